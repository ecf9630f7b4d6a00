#include "engine/rx/source.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace zedivi::inline engine::rx_detail {
namespace {

Task<> Relay(TaskBase task, SinkPtr sink) {
  struct Awaiter : task_detail::AwaiterBase {
    using AwaiterBase::AwaiterBase;
    void await_resume() {}
  };
  co_await Awaiter(task.Core());
  const auto& core = *task.Core();
  if (core.error) {
    sink->Error(core.error);
    co_return;
  }
  static constexpr Unit kNothing;
  sink->Next(core.value ? core.value.get() : static_cast<Value>(&kNothing));
  sink->Complete();
}

}  // namespace

Sink::Sink(OnNext next, OnError error, Action completed, std::shared_ptr<Sink> down)
    : next_(std::move(next)), error_(std::move(error)), completed_(std::move(completed)), down_(std::move(down)) {}

Sink::Sink(Subscriber subscriber, OnNext next, OnError error, Action completed)
    : kind_(Kind::kSubscriber),
      next_(std::move(next)),
      error_(std::move(error)),
      completed_(std::move(completed)),
      owner_(std::move(subscriber.owner)) {}

Sink::Sink(Stepping stepping, std::shared_ptr<Sink> down)
    : kind_(Kind::kStepping), step_(std::move(stepping.step)), down_(std::move(down)) {}

Sink::Sink(std::shared_ptr<Hub> fed) : kind_(Kind::kFeedsHub), fed_(std::move(fed)) {}

Sink::~Sink() {
  // Only a sink that nothing tied to it keeps can go with some still tied: they end with it, as what it holds does.
  CloseTied();
}

void Sink::Next(Value value) {
  switch (kind_) {
    case Kind::kOperator:
      if (next_) next_(value);
      return;
    case Kind::kSubscriber:
      if (next_ && !owner_.IsCancellationRequested()) Guarded([&] { next_(value); });
      return;
    case Kind::kStepping: {
      if (!step_) return;
      // Kept for the call: this sink may close during it.
      const SinkPtr down = down_;
      try {
        step_(value, *down);
      } catch (...) {
        // Once the sink has ended, this is an unhandled error on its way back to the emitter.
        if (down->HasEnded()) throw;
        down->Error(std::current_exception());
      }
      return;
    }
    case Kind::kFeedsHub:
      if (const std::shared_ptr<Hub> fed = fed_) fed->Next(value);
      return;
  }
}

void Sink::Error(std::exception_ptr error) {
  const bool open = !HasEnded();
  const OnError report = error_;
  const SinkPtr down = down_;
  const std::shared_ptr<Hub> fed = fed_;
  const CancellationToken owner = owner_;
  Close();
  if (kind_ == Kind::kSubscriber) {
    if (!open || owner.IsCancellationRequested()) return;
    if (!report) std::rethrow_exception(error);
    Guarded([&] { report(error); });
  } else if (report) {
    report(std::move(error));
  } else if (fed) {
    fed->Error(std::move(error));
  } else if (down) {
    down->Error(std::move(error));
  }
}

void Sink::Complete() {
  const Action report = completed_;
  const SinkPtr down = down_;
  const std::shared_ptr<Hub> fed = fed_;
  const CancellationToken owner = owner_;
  Close();
  if (kind_ == Kind::kSubscriber) {
    if (report && !owner.IsCancellationRequested()) Guarded(report);
  } else if (report) {
    report();
  } else if (fed) {
    fed->Complete();
  } else if (down) {
    down->Complete();
  }
}

void Sink::Close() {
  if (closing_) return;
  closing_ = true;
  // Released last, as they may hold the only reference to this sink.
  SinkPtr self;
  const auto held = std::tuple(std::move(next_), std::move(error_), std::move(completed_), std::move(step_),
                               std::move(down_), std::move(owner_), std::move(fed_));
  const std::shared_ptr<Hub> feeder = std::move(feeder_);
  self = Untie();
  link_.Dispose();
  CloseTied();
  End();
  if (feeder) feeder->SinkEnded();
}

SinkPtr Sink::Untie() {
  Sink* const down = std::exchange(tiedTo_, nullptr);
  if (!down || tiedAt_ >= down->tiedCount_) return {};
  SinkPtr self = std::move(down->TiedAt(tiedAt_).sink);
  if (tiedAt_ + 1 == down->tiedCount_) {
    const auto dropLast = [down] {
      if (--down->tiedCount_ > 0) down->moreTied_.pop_back();
    };
    dropLast();
    // The emptied places just before the last one go with it.
    while (down->untied_ > 0 && down->tiedCount_ > 0 && !down->TiedAt(down->tiedCount_ - 1)) {
      dropLast();
      --down->untied_;
    }
  } else if (++down->untied_ * 2 > down->tiedCount_) {
    uint32_t kept = 0;
    for (uint32_t place = 0; place < down->tiedCount_; ++place) {
      Tied& tied = down->TiedAt(place);
      if (!tied) continue;
      if (tied.sink) tied.sink->tiedAt_ = kept;
      if (place != kept) down->TiedAt(kept) = std::move(tied);
      ++kept;
    }
    down->tiedCount_ = kept;
    down->moreTied_.resize(kept > 0 ? kept - 1 : 0);
    down->untied_ = 0;
  }
  return self;
}

void Sink::AddTied(Tied tied) {
  if (tiedCount_++ == 0) {
    firstTied_ = std::move(tied);
  } else {
    moreTied_.push_back(std::move(tied));
  }
}

void Sink::CloseTied() {
  if (tiedCount_ == 0) return;
  // Nothing is tied once the closing has begun; those that end meanwhile find their places gone.
  const auto end = [](Tied& place) {
    if (const SinkPtr sink = std::move(place.sink)) {
      Guarded([&] { sink->Close(); });
    } else if (const Action action = std::move(place.end)) {
      Guarded([&] { action.CallHeld(); });
    }
  };
  const bool more = tiedCount_ > 1;
  tiedCount_ = untied_ = 0;
  end(firstTied_);
  if (!more) return;
  auto others = std::move(moreTied_);
  moreTied_.clear();
  for (auto& place : others) end(place);
}

void Sink::CloseWith(const std::shared_ptr<Sink>& sink, Lifetime& owner) {
  if (sink->HasEnded()) return;
  // The owner's entry keeps the sink until either ends.
  Subscription link = owner.OnEnd([sink] { sink->Close(); });
  if (!sink->HasEnded()) sink->link_ = std::move(link);
}

void Sink::Tie(const std::shared_ptr<Sink>& up, Sink& down) {
  if (up->HasEnded()) return;
  if (down.HasEnded()) return Guarded([&] { up->Close(); });
  // Once the sink below holds anything else, the ends run in its lifetime, in the order they came.
  if (!down.OwnsNothing()) return CloseWith(up, static_cast<Lifetime&>(down));
  up->tiedTo_ = &down;
  up->tiedAt_ = down.tiedCount_;
  down.AddTied({up, {}});
}

void Sink::HoldToEnd(Action end) {
  if (!end) return;
  // Once the sink has ended, it is called at once, as a subscription held then is ended at once.
  if (HasEnded()) return end.CallHeld();
  if (!OwnsNothing()) return Hold(Subscription(std::move(end)));
  AddTied({nullptr, std::move(end)});
}

SinkPtr Feed(const Source& source, const SinkPtr& down, Sink::OnNext next, Action completed) {
  // The error, and the completion unless it is handled, go on to `down` without a callback of their own.
  const auto up = std::make_shared<Sink>(std::move(next), nullptr, std::move(completed), down);
  Sink::Tie(up, *down);
  if (!up->HasEnded()) source(up);
  return up;
}

Subscription Subscribe(const Source& source, Sink::OnNext next, Sink::OnError error, Action completed) {
  const auto sink = std::make_shared<Sink>(Sink::Subscriber{}, std::move(next), std::move(error), std::move(completed));
  Subscription subscription([sink] { sink->Close(); });
  source(sink);
  return subscription;
}

void Subscribe(const Source& source, Lifetime& owner, Sink::OnNext next, Sink::OnError error, Action completed) {
  if (owner.HasEnded()) return;
  const auto sink =
      std::make_shared<Sink>(Sink::Subscriber{owner.Token()}, std::move(next), std::move(error), std::move(completed));
  Sink::CloseWith(sink, owner);
  source(sink);
}

task_detail::CorePtr FirstAsync(const Source& source, Boxer boxer, const CancellationToken& token) {
  struct Pending : TaskSourceBase {
    using TaskSourceBase::core_;
    using TaskSourceBase::Start;
  };
  const Pending pending;
  const auto core = pending.Start(token);
  if (!pending.IsWanted()) return core;
  pending.Hold(Subscribe(
      Take(source, 1),
      [pending, boxer](Value value) { pending.core_->Finish(std::const_pointer_cast<void>(boxer(value)), nullptr); },
      [pending](std::exception_ptr error) { pending.TrySetException(error); },
      [pending] { pending.TrySetException(std::make_exception_ptr(std::runtime_error("The stream gave no item"))); }));
  return core;
}

Source Items(std::vector<Box> items) {
  return [items = std::move(items)](const SinkPtr& sink) {
    for (const auto& item : items) sink->Next(item.get());
    sink->Complete();
  };
}

Source Failing(std::exception_ptr error) {
  return [error](const SinkPtr& sink) { sink->Error(error); };
}

Source Defer(Function<Source()> make) {
  return [make](const SinkPtr& sink) {
    Source source;
    try {
      source = make();
    } catch (...) {
      source = Failing(std::current_exception());
    }
    source(sink);
  };
}

Source FromTask(Function<TaskBase(CancellationToken)> start) {
  return [start](const SinkPtr& sink) { Relay(start(sink->Token()), sink).Forget(*sink); };
}

Source Hub::AsSource() {
  return [self = shared_from_this()](const SinkPtr& sink) { self->Add(sink); };
}

template <class Deliver>
void Hub::ForEachSink(Deliver deliver) {
  // Sinks added meanwhile miss this item; places are only dropped once no walk is under way.
  struct Walk {
    Hub& hub;
    explicit Walk(Hub& walked) : hub(walked) { ++hub.walking_; }
    ~Walk() {
      if (--hub.walking_ == 0) hub.Compact();
    }
  } walk(*this);
  const size_t count = sinks_.size();
  for (size_t index = 0; index < count; ++index) {
    ++visits_;
    // A copy: the sink may end, and the list grow, during its delivery.
    const SinkPtr sink = sinks_[index];
    if (!sink->HasEnded() && !deliver(*sink)) break;
  }
}

bool Hub::HasSinks() const {
  return std::ranges::any_of(sinks_, [](const SinkPtr& sink) { return !sink->HasEnded(); });
}

void Hub::SinkEnded() {
  ++ended_;
  if (walking_ == 0) Compact();
}

void Hub::Compact() {
  if (ended_ == 0 || 2 * ended_ < sinks_.size()) return;
  visits_ += sinks_.size();
  std::erase_if(sinks_, [](const SinkPtr& sink) { return sink->HasEnded(); });
  ended_ = 0;
}

void Hub::Add(const SinkPtr& sink) {
  if (!stopped_ && !sink->HasEnded()) {
    sinks_.push_back(sink);
    // The sink keeps the hub, and the hub the sink, until it ends.
    if (!sink->feeder_) {
      sink->feeder_ = shared_from_this();
    } else {
      sink->Hold(Subscription([self = shared_from_this(), kept = sink] { self->SinkEnded(); }));
    }
  }
  if (disposed_) return;
  for (const auto& item : std::vector(replay_)) sink->Next(item.get());
  if (stopped_) error_ ? sink->Error(error_) : sink->Complete();
}

void Hub::Next(Value value) {
  if (stopped_) return;
  if (replayed_ > 0) {
    replay_.push_back(boxer_(value));
    if (replay_.size() > replayed_) replay_.erase(replay_.begin());
  }
  ForEachSink([value](Sink& sink) {
    sink.Next(value);
    return true;
  });
}

void Hub::Supersede(Box value) {
  const auto self = shared_from_this();
  replay_ = {value};
  const uint64_t version = ++version_;
  ForEachSink([&](Sink& sink) {
    if (version != version_) return false;
    sink.Next(value.get());
    return true;
  });
}

void Hub::Error(std::exception_ptr error) {
  if (std::exchange(stopped_, true)) return;
  error_ = error;
  const auto self = shared_from_this();
  // Every sink hears of it before an unhandled one is thrown into the emitter.
  std::exception_ptr unhandled;
  ForEachSink([&](Sink& sink) {
    try {
      sink.Error(error);
    } catch (...) {
      unhandled = std::current_exception();
    }
    return true;
  });
  sinks_.clear();
  ended_ = 0;
  if (unhandled) std::rethrow_exception(unhandled);
}

void Hub::Complete() {
  if (std::exchange(stopped_, true)) return;
  const auto self = shared_from_this();
  ForEachSink([](Sink& sink) {
    sink.Complete();
    return true;
  });
  sinks_.clear();
  ended_ = 0;
}

void Hub::Dispose() {
  if (std::exchange(disposed_, true)) return;
  stopped_ = true;
  replay_.clear();
  const auto self = shared_from_this();
  // A closed sink keeps its place until the walks under way are over, and hears nothing more.
  ForEachSink([](Sink& sink) {
    sink.Close();
    return true;
  });
}

Subscription Hub::Connect(const Source& source) {
  const auto sink = std::make_shared<Sink>(shared_from_this());
  Subscription connection([sink] { sink->Close(); });
  source(sink);
  return connection;
}

Source Share(Source source, Boxer boxer, size_t replayed) {
  struct Run {
    std::shared_ptr<Hub> hub;
    Subscription connection;
    int subscribers = 0;
  };
  return [source, boxer, replayed, current = std::weak_ptr<Run>()](const SinkPtr& sink) mutable {
    auto run = current.lock();
    const bool first = !run || run->subscribers == 0;
    if (first) current = run = std::make_shared<Run>(std::make_shared<Hub>(boxer, replayed));
    ++run->subscribers;
    sink->HoldToEnd([run] {
      if (--run->subscribers == 0) run->connection.Dispose();
    });
    run->hub->Add(sink);
    if (first) run->connection = run->hub->Connect(source);
  };
}

}  // namespace zedivi::inline engine::rx_detail
