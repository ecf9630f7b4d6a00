/*
 * Subscribes to streams, writes what each subscriber hears into a string and compares it with the
 * expected text. Most subscriptions go through `Record` and belong to the fixture's `owner`, so
 * they stay live until `owner.End()` or the end of their stream. Delivery is synchronous in most
 * tests, and the strings can be checked right after an emission; the timed test has to run frames
 * first. Two tests work below the operators, on the hub and the sinks of `rx_detail`.
 */
#include "engine/rx/subject.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

using testing::ElementsAre;

struct Streams : EngineTest {
  /// The items so far, then "." for completion or "!" for an error.
  std::string& Record(const IObservable<int>& stream) {
    // The callbacks and the caller keep a reference to this string. A `std::list` never moves its
    // elements, so earlier records stay valid as more are added.
    auto& text = records.emplace_back();
    stream.Subscribe(
        owner, [&](int item) { text += std::to_string(item) + ' '; }, [&](std::exception_ptr) { text += '!'; },
        [&] { text += '.'; });
    return text;
  }

  std::list<std::string> records;
  Subject<int> left, right;
};

TEST_F(Streams, OperatorsOnAKnownSequence) {
  const auto source = rx::From<int>({1, 1, 2, 3, 1});
  const auto sum = [](int a, int b) { return a + b; };
  const auto failing = source.Map([](int x) { return x < 2 ? x : throw std::runtime_error("two"); });
  // `failing` throws on the first 2, so its cases hear both ones and then the error.
  // `CombineLatest` has run through the whole source before the second stream starts, so it pairs
  // the last 1 with 10 and 20; `Zip` pairs by position and ends with the shorter stream. In `Race`
  // the silent `left` loses to the stream that emits. `TakeUntil` hears its signal before the
  // first item and so only completes.
  const std::pair<Observable<int>, const char*> cases[] = {
      {source.Filter([](int x) { return x > 1; }).Map([](int x) { return x * 10; }), "20 30 ."},
      {source.MapSome([](int x) { return x > 1 ? std::optional(x * 10) : std::nullopt; }), "20 30 ."},
      {failing.MapSome([](int x) { return std::optional(x); }), "1 1 !"},
      {source.Skip(1).Take(2).StartWith(0), "0 1 2 ."},
      {source.SkipWhile([](int x) { return x < 2; }).TakeWhile([](int x) { return x > 1; }), "2 3 ."},
      {source.DistinctUntilChanged(), "1 2 3 1 ."},
      {source.Distinct(), "1 2 3 ."},
      {source.Scan(0, sum), "1 2 4 7 8 ."},
      {source.Pairwise().Map([](auto pair) { return pair.second - pair.first; }), "0 1 1 -2 ."},
      {source.Take(2).FlatMap([](int x) { return rx::From<int>({x, 9}); }), "1 9 1 9 ."},
      {source.Zip(rx::From<int>({10, 20}), sum), "11 21 ."},
      {source.CombineLatest(rx::From<int>({10, 20}), sum), "11 21 ."},
      {source.Take(1).WithLatestFrom(rx::Return(5), sum), "6 ."},
      {rx::Merge(rx::Empty<int>(), source.First(), rx::Return(7)), "1 7 ."},
      {left.Race(source.First()), "1 ."},
      {source.TakeUntil(rx::Return(true)), "."},
      {failing, "1 1 !"},
      {failing.Catch([](std::exception_ptr) { return rx::Return(0); }), "1 1 0 ."},
  };
  for (const auto& [stream, expected] : cases) EXPECT_EQ(Record(stream), expected);
}

TEST_F(Streams, DeliveryIsReentrantAndSurvivesChangesOfObservers) {
  std::string* added = nullptr;
  Subscription first;
  first = left.Subscribe([&] {
    // Ending itself first keeps the nested `OnNext(2)` from calling this callback again without
    // end.
    first.Dispose();
    left.OnNext(2);
    added = &Record(left);
  });
  const auto& second = Record(left);
  // The nested 2 reaches `second` before the outer 1 does, hence "2 1 .". The observer added
  // during the delivery comes after the 2 and misses the 1 that was already under way, so it hears
  // only the completion.
  left.OnNext(1);
  left.OnCompleted();
  EXPECT_EQ(second, "2 1 .");
  EXPECT_EQ(*added, ".");
  // A subject that has completed tells a newcomer so at once.
  EXPECT_EQ(Record(left), ".");
}

TEST_F(Streams, ADisposedSubjectLetsGoOfItsSubscribersWithoutAWord) {
  ReplaySubject<int> replayed;
  const auto& direct = Record(left);
  const auto& mapped = Record(left.Map([](int x) { return x * 10; }));
  const auto& late = Record(replayed);
  replayed.OnNext(1);
  left.OnNext(1);
  left.Dispose();
  replayed.Dispose();
  // From here on, neither subject passes on an item, an error or a completion, and the records
  // keep just what came before. A subscriber that comes later gets nothing either, not even the 1
  // that `replayed` once held.
  EXPECT_FALSE(left.HasObservers());
  left.OnNext(2);
  left.OnCompleted();
  replayed.OnError(std::make_exception_ptr(std::runtime_error("after")));
  EXPECT_EQ(direct, "1 ");
  EXPECT_EQ(mapped, "10 ");
  EXPECT_EQ(late, "1 ");
  EXPECT_EQ(Record(left), "");
  EXPECT_EQ(Record(replayed), "");

  // Disposed by one of its subscribers while it delivers: the later ones miss that item.
  const auto first = right.Subscribe([&](int) { right.Dispose(); });
  const auto& after = Record(right);
  right.OnNext(1);
  EXPECT_EQ(after, "");
}

TEST_F(Streams, AHubsWorkFollowsItsLiveSubscribersNotThoseThatCameAndWent) {
  const auto hub = std::make_shared<rx_detail::Hub>();
  std::string heard;
  const auto listen = [&](char name) {
    // `name` is captured by copy because the parameter is gone once `listen` returns, while
    // `heard` outlives the subscriptions.
    return rx_detail::Subscribe(hub->AsSource(), [&heard, name](rx_detail::Value) { heard += name; }, nullptr, nullptr);
  };
  std::vector<Subscription> crowd;
  for (int i = 0; i < 4'000; ++i) crowd.push_back(listen('.'));
  Subscription a = listen('a'), b = listen('b'), c = listen('c');
  // Ending thousands, oldest first, costs a few visits each, not a search of the list each.
  uint64_t before = hub->Visits();
  // For 4000 subscribers the bound is 12000 visits in all, where a walk through the list for each
  // could take millions.
  for (Subscription& each : crowd) each.Dispose();
  EXPECT_LE(hub->Visits() - before, 3 * crowd.size());

  // A delivery visits about the live ones only; one ended during it hears nothing, one added meanwhile misses it.
  Subscription d, late;
  bool once = true;
  // The new subscription is made before the assignment ends the old `a`, so it stands behind `c`,
  // and the order of delivery becomes b, c, a, d.
  a = rx_detail::Subscribe(
      hub->AsSource(),
      [&](rx_detail::Value) {
        heard += 'a';
        // Only the first delivery changes the list. `d` is ended before its turn and `late` joins
        // too late for this item, which gives "bca"; the second item finds b, c, a and l, which
        // adds "bcal".
        if (!std::exchange(once, false)) return;
        d.Dispose();
        late = listen('l');
      },
      nullptr, nullptr);
  d = listen('d');
  before = hub->Visits();
  const int item = 1;
  hub->Next(&item);
  EXPECT_LE(hub->Visits() - before, 10u);
  EXPECT_EQ(heard, "bca");
  hub->Next(&item);
  EXPECT_EQ(heard, "bcabcal");
  EXPECT_TRUE(hub->HasSinks());
  for (Subscription* each : {&a, &b, &c, &late}) each->Dispose();
  EXPECT_FALSE(hub->HasSinks());
}

TEST_F(Streams, APropertyEndsOnItsNewestValue) {
  Property<int> property(1);
  // Subscribed before the recorder, so it corrects a value before the recorder's turn.
  property.Subscribe(owner, [&](int value) { property.SetValue(std::min(value, 5)); });
  const auto& seen = Record(property);
  // Setting the value that is already there notifies nobody. Setting 9 makes the first subscriber
  // set 5 in the middle of the delivery; the recorder hears that 5 and never the outdated 9.
  // `SetAndNotify` repeats the 5 though it is unchanged, which makes "1 5 5 ".
  property.SetValue(1);
  property.SetValue(9);
  property.SetAndNotify(5);
  EXPECT_EQ(seen, "1 5 5 ");
}

TEST_F(Streams, AnUnhandledErrorIsThrownIntoTheEmitter) {
  // This subscriber has no error handler, so the error comes back out of `OnError` with its type
  // kept. The recorder subscribed after it still gets its "!", so one missing handler doesn't cut
  // off the others.
  left.Map([](int x) { return x; }).Subscribe(owner, [] {});
  const auto& handled = Record(left);
  EXPECT_THROW(left.OnError(std::make_exception_ptr(std::range_error("lost"))), std::range_error);
  EXPECT_EQ(handled, "!");
}

TEST_F(Streams, SwitchEndsTheOldInnerFirstAndShareCountsItsSubscribers) {
  std::string order;
  // `order` gets a '+' for each subscription that `Share` makes to its source and a '-' for each
  // that ends.
  const auto shared = rx::Defer([&] {
                        order += '+';
                        return right.Finally([&] { order += '-'; });
                      }).Share();
  const auto& seen = Record(left.SwitchMap([&](int x) { return shared.Map([x](int y) { return x + y; }); }));
  left.OnNext(10);
  right.OnNext(1);
  // The old inner stream was the only subscriber, so ending it first drops the count to zero and
  // closes the source before it is opened again: "+-+". If the new one were subscribed first, the
  // source would stay open and no second '+' would appear.
  left.OnNext(20);
  // Joins the subscription that is already open and adds no '+'. `owner.End()` then takes both
  // subscribers away, and the source closes once.
  const auto& other = Record(shared);
  right.OnNext(2);
  owner.End();
  EXPECT_EQ(seen, "11 22 ");
  EXPECT_EQ(other, "2 ");
  EXPECT_EQ(order, "+-+-");
}

TEST_F(Streams, ASinksEndsRunInTheOrderTheyCameAndThoseThatEndFirstLeave) {
  // What a sink holds and the subscriptions made on its behalf end in one order, whichever came first.
  std::string ends;
  const auto noting = [&](char name) {
    return [&ends, name](const rx_detail::SinkPtr& sink) { sink->Hold(Subscription([&ends, name] { ends += name; })); };
  };
  // Held by the sink's own list, or by its lifetime once it holds something there.
  for (const bool own : {true, false}) {
    ends.clear();
    const auto down = std::make_shared<rx_detail::Sink>(nullptr, nullptr, nullptr);
    rx_detail::Feed(noting('a'), down, nullptr);
    rx_detail::Feed(noting('b'), down, nullptr);
    // Stands between `b` and `c`, so "abhc" shows that what the sink holds itself takes its turn
    // among what was fed to it.
    const Action held = [&] { ends += 'h'; };
    if (own) {
      down->HoldToEnd(held);
    } else {
      down->Hold(Subscription(held));
    }
    rx_detail::Feed(noting('c'), down, nullptr);
    down->Close();
    // Once it has ended, what would be made on its behalf ends at once, before it starts.
    rx_detail::Feed(noting('d'), down, nullptr);
    EXPECT_EQ(ends, "abhc");
  }

  // Merged streams that end first, in any order, leave; the rest end with the subscription, in their order.
  ends.clear();
  std::vector<std::unique_ptr<Subject<int>>> subjects;
  std::vector<Observable<int>> sources;
  for (char name = 'a'; name <= 'f'; ++name) {
    auto& subject = *subjects.emplace_back(std::make_unique<Subject<int>>());
    // Each source ends after one item and then notes its letter, so the order of the letters is
    // the order in which the sources left the merge.
    sources.push_back(subject.Take(1).Finally([&ends, name] { ends += name; }));
  }
  const auto& merged = Record(rx::Merge(sources));
  // Leaves out index 2, so `c` is still subscribed until `owner.End()`. For the same reason the
  // merged record has no "." at its end.
  for (const int index : {1, 3, 4, 0, 5}) subjects[index]->OnNext(index);
  EXPECT_EQ(ends, "bdeaf");
  owner.End();
  EXPECT_EQ(ends, "bdeafc");
  EXPECT_EQ(merged, "1 3 4 0 5 ");
  for (const auto& subject : subjects) EXPECT_FALSE(subject->HasObservers());
}

Task<int> Seven(CancellationToken token) {
  co_await Delay(1s, token);
  co_return 7;
}

TEST_F(Streams, TimedOperators) {
  const auto& delayed = Record(left.Delay(1s));
  const auto& throttled = Record(left.Throttle(500ms));
  const auto& first = Record(left.ThrottleFirst(500ms));
  const auto& batches = Record(left.Buffer(rx::Interval(1s)).Map([](auto items) { return int(items.size()); }));
  const auto& queued = Record(left.ObserveOnMain());
  const auto& task = Record(rx::FromTask(Seven));
  const auto& spinning = Record(rx::Interval(0s).Map([](int64_t n) { return int(n); }).Take(50));
  // The 1 and the 2 come two frames apart and the 3 about 600 ms later. `Throttle` waits for 500
  // ms of quiet, so the 1 gives way to the 2; `ThrottleFirst` lets the 1 through and drops the 2
  // inside its window.
  left.OnNext(1);
  EXPECT_EQ(queued, "");
  Frames(2);
  // An interval of zero ticks once a frame instead of looping within one.
  EXPECT_EQ(spinning, "0 1 ");
  left.OnNext(2);
  RunFor(600ms);
  left.OnNext(3);
  RunFor(700ms);
  // About 1.3 s have passed. The delayed 3 is due only at about 1.6 s, while the one-second buffer
  // has closed over all three items.
  EXPECT_EQ(delayed, "1 2 ");
  EXPECT_EQ(throttled, "2 3 ");
  EXPECT_EQ(first, "1 3 ");
  EXPECT_EQ(batches, "3 ");
  EXPECT_EQ(queued, "1 2 3 ");
  EXPECT_EQ(task, "7 .");
}

TEST_F(Streams, TheNextValueIsCountedFromTheCall) {
  Event<int, std::string> event;
  // Both waits begin at the call, before anything awaits them. The values sent below are therefore
  // caught, and the results can be taken without running a frame.
  auto raise = event.NextAsync();
  auto item = left.FirstAsync();
  event.Invoke(1, "one");
  left.OnNext(4);
  EXPECT_EQ(raise.TakeResult(), std::tuple(1, "one"));
  EXPECT_EQ(item.TakeResult(), 4);
  // The wait for the first item lets go of the subject once it has its value.
  EXPECT_FALSE(left.HasObservers());
  EXPECT_EQ(rx::Return(3).FirstAsync().TakeResult(), 3);
}

}  // namespace
}  // namespace zedivi
