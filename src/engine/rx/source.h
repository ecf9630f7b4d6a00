#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/lifetime.h"
#include "engine/core/time.h"

/// The operators behind `Observable`, written once for items of any type so that a pipeline is cheap to compile.
namespace zedivi::inline engine::rx_detail {

/// An item, valid for the call that delivers it.
using Value = const void*;
/// A kept copy of an item, and what makes one.
using Box = std::shared_ptr<const void>;
using Boxer = Box (*)(Value);

template <class T>
Box BoxOf(Value value) {
  return std::make_shared<T>(*static_cast<const T*>(value));
}

class Hub;

/// One subscription's receiving end. It ends with its first error or completion, and what it holds ends with it.
class Sink final : public Lifetime {
 public:
  using OnNext = Function<void(Value)>;
  using OnError = Function<void(std::exception_ptr)>;
  using Step = Function<void(Value, Sink&)>;

  /// An error or a completion that it does not handle goes on to `down`, if it has one.
  Sink(OnNext next, OnError error, Action completed, std::shared_ptr<Sink> down = {});

  /// The last sink of a pipeline, a subscriber's: nothing reaches it once its owner's token is cancelled, what its
  /// callbacks throw is logged, and an error that it does not handle is thrown.
  struct Subscriber {
    CancellationToken owner;
  };
  Sink(Subscriber subscriber, OnNext next, OnError error, Action completed);

  /// An operator's sink that turns each item into any number of items for `down`, what the step throws becoming
  /// `down`'s error; errors and completion go on to `down`.
  struct Stepping {
    Step step;
  };
  Sink(Stepping stepping, std::shared_ptr<Sink> down);

  /// The sink that feeds a hub with all that it gets.
  explicit Sink(std::shared_ptr<Hub> fed);

  ~Sink() override;

  void Next(Value value);
  void Error(std::exception_ptr error);
  void Complete();
  void Close();
  /// True from the start of its closing on: what reaches it while the sinks tied to it close is dropped.
  bool HasEnded() const { return closing_ || Lifetime::HasEnded(); }

  /// Ties the end of `sink` to that of `owner`, which closes it, as the first thing that the sink holds: kept apart
  /// from the rest, since most sinks hold nothing else.
  static void CloseWith(const std::shared_ptr<Sink>& sink, Lifetime& owner);
  /// Ties the end of `up` to that of `down`. While `down` holds nothing else, it keeps `up` in a list of its own,
  /// which it closes in order as the first of its ends, just where its lifetime would have closed them.
  static void Tie(const std::shared_ptr<Sink>& up, Sink& down);
  /// Calls `end` when the sink ends, as a held subscription's end, in the same list as the sinks tied to it while it
  /// can: an operator's state that ends with its subscription.
  void HoldToEnd(Action end);

 private:
  friend class Hub;
  enum class Kind : uint8_t { kOperator, kSubscriber, kStepping, kFeedsHub };
  // A sink tied to it, or what it keeps to its end.
  struct Tied {
    std::shared_ptr<Sink> sink;
    Action end;
    explicit operator bool() const { return sink || end; }
  };

  /// Leaves the list of the sink that it is tied to, and returns the reference that the list held.
  std::shared_ptr<Sink> Untie();
  Tied& TiedAt(uint32_t place) { return place == 0 ? firstTied_ : moreTied_[place - 1]; }
  void AddTied(Tied tied);
  void CloseTied();

  // First, where they take the room that the lifetime leaves after its own flag.
  Kind kind_ = Kind::kOperator;
  bool closing_ = false;
  // Its place in the list of the sink that it is tied to.
  uint32_t tiedAt_ = 0;
  OnNext next_;
  OnError error_;
  Action completed_;
  Step step_;
  std::shared_ptr<Sink> down_;
  CancellationToken owner_;
  Subscription link_;
  // The hub that it feeds, and the hub that feeds it, which it keeps until it ends, as the hub keeps it.
  std::shared_ptr<Hub> fed_, feeder_;
  Sink* tiedTo_ = nullptr;
  // The sinks tied to it and what it keeps to its end, in the order they came: the first in place, since most sinks
  // have one, the others in a list. The places of the sinks that ended first are empty.
  Tied firstTied_;
  std::vector<Tied> moreTied_;
  uint32_t tiedCount_ = 0, untied_ = 0;
};
using SinkPtr = std::shared_ptr<Sink>;
using Source = Function<void(const SinkPtr&)>;
using Sources = std::vector<Source>;
using Predicate = Function<bool(Value)>;
/// Turns an item into any number of items; what it throws becomes the stream's error.
using Step = Sink::Step;

/// Subscribes on behalf of `down`, until `down` ends. Errors go to `down`; so does completion, unless it is handled.
SinkPtr Feed(const Source& source, const SinkPtr& down, Sink::OnNext next, Action completed = {});

Subscription Subscribe(const Source& source, Sink::OnNext next, Sink::OnError error, Action completed);
void Subscribe(const Source& source, Lifetime& owner, Sink::OnNext next, Sink::OnError error, Action completed);
task_detail::CorePtr FirstAsync(const Source& source, Boxer boxer, const CancellationToken& token);

Source Items(std::vector<Box> items);
Source Failing(std::exception_ptr error);
Source Defer(Function<Source()> make);
Source FromTask(Function<TaskBase(CancellationToken)> start);

Source Transform(Source source, Step step);
/// A fresh step for each subscription, for operators that remember.
Source Stateful(Source source, Function<Step()> makeStep);
Source Filter(Source source, Predicate keep);
Source Take(Source source, int count);
Source TakeWhile(Source source, Predicate keep);
Source TakeUntil(Source source, Source stop);
Source Skip(Source source, int count);
Source SkipWhile(Source source, Predicate skip);
Source DistinctUntilChanged(Source source, Boxer boxer, bool (*equal)(Value, Value));
Source Distinct(Source source, Boxer boxer, bool (*equal)(Value, Value));
Source Catch(Source source, Function<Source(std::exception_ptr)> recover);
Source Finally(Source source, Action action);

Source Merge(Sources sources);
Source Concat(Sources sources);
Source Race(Sources sources);
Source FlatMap(Source source, Function<Source(Value)> inner);
Source SwitchMap(Source source, Function<Source(Value)> inner);
// These three emit an array of one `Box` for each source.
Source CombineLatest(Sources sources, std::vector<Boxer> boxers);
Source WithLatestFrom(Sources sources, std::vector<Boxer> boxers);
Source Zip(Sources sources, std::vector<Boxer> boxers);

/// Starts a wait, and calls back at its end.
using Wait = Function<Subscription(Action)>;
Wait WaitTime(Seconds time, Clock clock);
Wait WaitFrames(int frames);
Wait WaitPosted();

Source Delay(Source source, Boxer boxer, Wait wait);
Source Throttle(Source source, Boxer boxer, Wait wait);
Source ThrottleFirst(Source source, Wait wait);
/// Emits the `std::vector<Box>` of the items since the last item of `boundaries`.
Source Buffer(Source source, Boxer boxer, Source boundaries);

/// Fans items out to many sinks, replaying the last few to each newcomer.
class Hub : public std::enable_shared_from_this<Hub> {
 public:
  explicit Hub(Boxer boxer = nullptr, size_t replayed = 0) : boxer_(boxer), replayed_(replayed) {}

  Source AsSource();
  /// What `AsSource` does for a sink, without a source of its own.
  void Add(const SinkPtr& sink);
  void Next(Value value);
  /// As `Next`, but gives way to an item pushed from inside it: every sink ends on the newest.
  void Supersede(Box value);
  void Error(std::exception_ptr error);
  void Complete();
  /// Lets go of every sink without telling it anything, and hears nothing more: a later sink gets nothing either.
  void Dispose();
  /// Feeds the hub from a source while the handle is kept.
  Subscription Connect(const Source& source);
  bool HasSinks() const;
  const Box& Latest() const { return replay_.back(); }
  /// The places of sinks that deliveries and clean-ups have looked at so far: a measure of the hub's work, which
  /// follows the sinks that are live, not those that have come and gone.
  uint64_t Visits() const { return visits_; }

 private:
  /// Delivers to the sinks that were there when it starts and are live when their turn comes.
  template <class Deliver>
  void ForEachSink(Deliver deliver);
  friend class Sink;
  void SinkEnded();
  /// Drops the places of ended sinks, once they are as many as the live ones and nothing walks the list.
  void Compact();

  Boxer boxer_;
  size_t replayed_;
  std::vector<Box> replay_;
  /// In subscription order. An ended sink keeps its place until the next compaction, so that a removal costs no
  /// search and a delivery needs no copy of the list.
  std::vector<SinkPtr> sinks_;
  /// Ends heard since the last compaction: when to compact next.
  size_t ended_ = 0;
  int walking_ = 0;
  uint64_t visits_ = 0;
  uint64_t version_ = 0;
  bool stopped_ = false;
  bool disposed_ = false;
  std::exception_ptr error_;
};

Source Share(Source source, Boxer boxer, size_t replayed);

}  // namespace zedivi::inline engine::rx_detail
