// Operators that wait.
#include <deque>

#include "engine/core/frame.h"
#include "engine/rx/observable.h"

namespace zedivi::inline engine {
namespace rx_detail {
namespace {

/// State of one subscription whose waits stop when `down` ends.
template <class State>
std::shared_ptr<State> StateOf(const SinkPtr& down) {
  auto state = std::make_shared<State>();
  down->HoldToEnd([state] { *state = State(); });
  return state;
}

struct Ticking {
  Subscription timer;
  int64_t count = 0;
};

void Tick(const std::shared_ptr<Ticking>& state, const SinkPtr& sink, Seconds due, Seconds period, Clock clock) {
  if (sink->HasEnded()) return;
  const auto tick = [=] {
    const int64_t count = state->count++;
    sink->Next(&count);
    Tick(state, sink, std::max(due + period, TimeOn(clock)), period, clock);
  };
  state->timer = After(due - TimeOn(clock), tick, clock);
}

}  // namespace

Wait WaitTime(Seconds time, Clock clock) {
  return [=](Action done) { return After(time, std::move(done), clock); };
}

Wait WaitFrames(int frames) {
  return [=](Action done) { return AfterFrames(frames, std::move(done)); };
}

Wait WaitPosted() {
  return [](Action done) { return AtNext(Phase::Posted, std::move(done)); };
}

Source Delay(Source source, Boxer boxer, Wait wait) {
  return [=](const SinkPtr& down) {
    const auto waits = StateOf<std::deque<Subscription>>(down);
    const auto later = [waits, wait](Action deliver) {
      waits->push_back(wait([waits, deliver] {
        waits->pop_front();
        deliver();
      }));
    };
    Feed(
        source, down, [=](Value value) { later([down, item = boxer(value)] { down->Next(item.get()); }); },
        [=] { later([down] { down->Complete(); }); });
  };
}

Source Throttle(Source source, Boxer boxer, Wait wait) {
  return [=](const SinkPtr& down) {
    struct State {
      Box pending;
      Subscription timer;
    };
    const auto state = StateOf<State>(down);
    const auto flush = [state, down] {
      if (const Box item = std::move(state->pending)) down->Next(item.get());
    };
    const auto next = [=](Value value) {
      state->pending = boxer(value);
      state->timer = wait(flush);
    };
    Feed(source, down, next, [flush, down] {
      flush();
      down->Complete();
    });
  };
}

Source ThrottleFirst(Source source, Wait wait) {
  return [=](const SinkPtr& down) {
    const auto window = StateOf<Subscription>(down);
    Feed(source, down, [=](Value value) {
      if (*window) return;
      *window = wait([window] { window->Dispose(); });
      down->Next(value);
    });
  };
}

Source Buffer(Source source, Boxer boxer, Source boundaries) {
  return [=](const SinkPtr& down) {
    const auto items = std::make_shared<std::vector<Box>>();
    const auto flush = [items, down] {
      const auto full = std::exchange(*items, {});
      down->Next(&full);
    };
    const auto finish = [flush, down] {
      flush();
      down->Complete();
    };
    Feed(source, down, [items, boxer](Value value) { items->push_back(boxer(value)); }, finish);
    Feed(boundaries, down, [flush](Value) { flush(); }, finish);
  };
}

}  // namespace rx_detail

Observable<int64_t> rx::Timer(Seconds first, Seconds period, Clock clock) {
  using namespace rx_detail;
  return Observable<int64_t>(
      [=](const SinkPtr& sink) { Tick(StateOf<Ticking>(sink), sink, TimeOn(clock) + first, period, clock); });
}

Observable<int64_t> rx::Timer(Seconds delay, Clock clock) { return Timer(delay, delay, clock).Take(1); }

Observable<int64_t> rx::Interval(Seconds period, Clock clock) { return Timer(period, period, clock); }

Observable<int64_t> rx::EveryFrame(Phase phase) {
  return Observable<int64_t>([phase](const rx_detail::SinkPtr& sink) {
    OnPhase(phase, *sink, [sink, next = int64_t{0}]() mutable {
      const int64_t count = next++;
      RequestFrame();
      sink->Next(&count);
    });
    RequestFrame();
  });
}

}  // namespace zedivi::inline engine
