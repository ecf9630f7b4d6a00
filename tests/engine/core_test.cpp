#include <malloc.h>

#include <array>
#include <functional>
#include <stdexcept>
#include <thread>

#include "engine/async/shared_task.h"
#include "engine/async/worker.h"
#include "engine/core/block_cache.h"
#include "engine/core/hand_over.h"
#include "engine/di/late.h"
#include "engine/heap_count.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using Core = EngineTest;
using Tasks = EngineTest;

struct Listener : Lifetime {
  void Hear(int value) { heard.push_back(value); }
  std::vector<int> heard;
};

TEST_F(Core, LateViewsReachWhatWaitedForThemOnceSetAndWhatAsksLaterAtOnce) {
  LateAll<Listener> late;
  Listener first, second;
  std::vector<int> sizes;
  Lifetime waiting;
  auto gone = std::make_unique<Lifetime>();
  late.Use(waiting, [&](const LateAll<Listener>::Views& views) { sizes.push_back(static_cast<int>(views.size())); });
  late.Use(*gone, [&](const LateAll<Listener>::Views&) { sizes.push_back(-1); });
  gone.reset();
  EXPECT_THAT(sizes, testing::IsEmpty()) << "nothing runs before the views are there";
  late.Set({&first, &second});
  EXPECT_THAT(sizes, ElementsAre(2)) << "an owner that is gone is not called";
  late.Use(waiting, [&](const LateAll<Listener>::Views& views) {
    views[1]->Hear(7);
    sizes.push_back(static_cast<int>(views.size()));
  });
  EXPECT_THAT(sizes, ElementsAre(2, 2));
  EXPECT_THAT(second.heard, ElementsAre(7));
  EXPECT_THROW(late.Set({&first}), std::logic_error);
}

// A block that another thread's heap made goes back to that heap, which hands it out again; a cache of this thread's
// that kept it would let that heap grow as its blocks move across. The sanitizers' allocators have no such heaps.
TEST(BlockCache, LeavesTheBlocksOfAnotherThreadsHeapToIt) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
  GTEST_SKIP() << "the sanitizer's allocator has one heap";
#endif
#endif
  std::array<void*, 2> theirs{};
  std::thread([&theirs] {
    for (void*& block : theirs) block = std::malloc(40);
  }).join();
  void* ours = std::malloc(40);
  BlockCache cache;
  EXPECT_FALSE(cache.Keep(theirs[0]));
  EXPECT_FALSE(cache.Keep(theirs[1], 40));
  EXPECT_EQ(cache.Bytes(), 0u);
  ASSERT_TRUE(cache.Keep(ours, 40));
  EXPECT_EQ(cache.Take(40), ours);
  std::free(ours);
  // Freed on a thread, they go back to their heap when it ends, not to this thread's hand of freed blocks.
  std::thread([&theirs] {
    for (void* block : theirs) std::free(block);
  }).join();
}

// A freed block comes back for the requests that it holds, and only those; large blocks and those over the cache's
// capacity go back to the C library, and clearing frees every block kept (the leak checker sees any left).
TEST(BlockCache, HandsBackWhatItKeptForTheSizesItHolds) {
  BlockCache cache;
  // The C library sometimes hands out a block larger than asked; those are set aside.
  std::vector<void*> aside;
  auto exactly = [&aside](std::size_t size) {
    for (;;) {
      void* block = std::malloc(size);
      if (malloc_usable_size(block) < size + 16) return block;
      aside.push_back(block);
    }
  };
  void* forty = exactly(40);
  void* small = std::malloc(1);
  ASSERT_TRUE(cache.Keep(forty));
  EXPECT_EQ(cache.Take(41), nullptr);
  EXPECT_EQ(cache.Take(24), nullptr);
  EXPECT_EQ(cache.Take(33), forty);
  EXPECT_EQ(cache.Take(40), nullptr);
  EXPECT_EQ(cache.Bytes(), 0u);
  // Given the size asked for, a block is filed as the C library's block for it, whatever its header says.
  ASSERT_TRUE(cache.Keep(forty, 33));
  EXPECT_EQ(cache.Bytes(), 48u);
  EXPECT_EQ(cache.Take(41), nullptr);
  EXPECT_EQ(cache.Take(40), forty);
  EXPECT_FALSE(cache.Keep(forty, BlockCache::kLargest + 1));

  void* large = std::malloc(BlockCache::kLargest + 16);
  EXPECT_FALSE(cache.Keep(large));
  std::free(large);
  // A block is kept only if it holds the least size (the sanitizer's allocator gives a byte for a byte).
  const bool kept_small = cache.Keep(small);
  EXPECT_EQ(kept_small, malloc_usable_size(small) >= 24);
  if (kept_small) EXPECT_EQ(cache.Take(0), small);
  std::free(small);

  std::vector<void*> kept;
  void* refused = nullptr;
  while (!refused) {
    void* block = exactly(BlockCache::kLargest);
    if (cache.Keep(block)) {
      kept.push_back(block);
    } else {
      refused = block;
    }
  }
  EXPECT_EQ(kept.size(), BlockCache::kCapacity / BlockCache::kLargest);
  EXPECT_EQ(cache.Bytes(), kept.size() * (BlockCache::kLargest + 8)) << "as the C library counts them";
  EXPECT_EQ(cache.Take(BlockCache::kLargest), kept.back());
  std::free(kept.back());
  std::free(refused);
  for (void* block : aside) std::free(block);
  cache.Keep(forty);
  cache.Clear();
  EXPECT_EQ(cache.Bytes(), 0u);
  EXPECT_EQ(cache.Take(40), nullptr);
}

// Copies of a Function share one callable, be it small or large, stateless or changed by its calls.
TEST(Function, CopiesActAsOneCallableWhateverItsSize) {
  int calls = 0;
  const std::array<int*, 6> many{&calls, &calls, &calls, &calls, &calls, &calls};
  auto fill = [](const Function<int()>& first) {
    Function<int()> copy = first;
    Function<int()> moved = std::move(copy);
    EXPECT_FALSE(copy);  // NOLINT(bugprone-use-after-move): what a move leaves behind is empty
    Function<int()> assigned;
    assigned = moved;
    return std::vector<int>{first(), moved(), assigned(), first()};
  };
  EXPECT_THAT(fill([&calls] { return ++calls; }), ElementsAre(1, 2, 3, 4));
  calls = 0;
  EXPECT_THAT(fill([many] { return *many[0] += 1; }), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(fill([count = 0]() mutable { return ++count; }), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(fill([count = 0, many]() mutable { return ++count + (many[5] - many[0]); }), ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(fill(+[] { return 7; }), ElementsAre(7, 7, 7, 7));
}

TEST(Function, ACallableMayReplaceTheFunctionThatRunsItAndKeepsItsCaptures) {
  int small = 0;
  int large = 0;
  const std::array<int*, 6> many{&large, &large, &large, &large, &large, &large};
  Function<void()> run;
  run = [&run, &small, step = 2] {
    run = [&small, step = 100] { small += step; };
    small += step;
  };
  run();
  run();
  EXPECT_EQ(small, 102);
  run = [&run, many] {
    run = nullptr;
    for (int* value : many) *value += 1;
  };
  run();
  EXPECT_EQ(large, 6);
  EXPECT_FALSE(run);
  EXPECT_THROW(run(), std::bad_function_call);
}

TEST(Function, ACallableThatCopiesWithEffectsIsNeverCopiedAndEndsOnceAfterItsLastCopy) {
  struct Counted {
    int* ends;
    bool throws = false;
    Counted(int* ends) : ends(ends) {}
    Counted(const Counted& other) : ends(other.ends), throws(other.throws) {
      if (throws) throw std::runtime_error("copied");
    }
    Counted(Counted&& other) noexcept : ends(std::exchange(other.ends, nullptr)), throws(other.throws) {}
    ~Counted() {
      if (ends) ++*ends;
    }
    int operator()() const { return 5; }
  };
  int ends = 0;
  {
    Counted counted(&ends);
    counted.throws = true;
    EXPECT_THROW(Function<int()>{counted}, std::runtime_error);
    Function<int()> first = std::move(counted);
    Function<int()> second = first;
    Function<int()> third;
    third = second;
    first = nullptr;
    EXPECT_EQ(second() + third(), 10);
    EXPECT_EQ(ends, 0);
  }
  EXPECT_EQ(ends, 1);
}

TEST(Function, EmptyCallablesMakeAnEmptyFunction) {
  EXPECT_FALSE(Function<int()>{std::function<int()>{}});
  EXPECT_FALSE(Function<long()>{Function<int()>{}});
  EXPECT_TRUE(Function<long()>{Function<int()>{[] { return 1; }}});
  EXPECT_THROW(Function<int()>{}(), std::bad_function_call);
}

TEST_F(Core, AnOwnerMayEndInsideItsOwnCallback) {
  Event<int> event;
  auto first = std::make_unique<Listener>();
  Listener second;
  const Ref<Listener> watch = *first;
  event.Connect(*first, [&] { first.reset(); });
  event.Connect(*first, &Listener::Hear);
  event.Connect(second, &Listener::Hear);
  After(*first, 0s, [] { ADD_FAILURE(); });

  event.Invoke(1);
  Frames(2);

  EXPECT_THAT(second.heard, ElementsAre(1));
  EXPECT_FALSE(watch);
  EXPECT_THROW(watch->Hear(2), std::logic_error);
}

TEST_F(Core, AnOwnerEndsWhatItHoldsOnceInOrderAndSkipsWhatWasDroppedMeanwhile) {
  std::vector<int> ended;
  auto owner = std::make_unique<Lifetime>();
  const CancellationToken token = owner->Token();
  Subscription tokenHolder = token.Register([&] { ended.push_back(9); });
  owner->Hold(Subscription([&] { ended.push_back(1); }));
  Subscription dropped = owner->OnEnd([&] { ended.push_back(0); });
  Subscription later;
  Subscription second = owner->OnEnd([&] {
    ended.push_back(2);
    later.Dispose();  // Dropped while its owner ends: it does not run.
  });
  later = owner->OnEnd([&] { ended.push_back(3); });
  owner->Hold(Subscription([&] { ended.push_back(4); }));
  dropped.Dispose();

  owner->Renew();
  // What waits on the token hears first, then what the owner holds, in order.
  EXPECT_THAT(ended, ElementsAre(9, 1, 2, 4));
  EXPECT_TRUE(token.IsCancellationRequested());

  ended.clear();
  owner->Hold(Subscription([&] { ended.push_back(5); }));
  Subscription gone = owner->OnEnd([&] { ended.push_back(6); });
  gone.Dispose();
  second.Dispose();  // Of the scope that ended: nothing.
  owner.reset();
  EXPECT_THAT(ended, ElementsAre(5));
}

TEST_F(Core, DroppingMostOfALongListInAnyOrderLeavesTheRestToEndInOrder) {
  std::vector<int> ended;
  Lifetime owner;
  owner.Hold(Subscription([&] { ended.push_back(-1); }));
  std::vector<Subscription> callbacks;
  for (int i = 0; i < 40; ++i) callbacks.push_back(owner.OnEnd([&ended, i] { ended.push_back(i); }));
  // The middle first, the last ones, then the first ones again, past the point where the dropped ones are taken out.
  for (int i : {5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 39, 38, 36, 1, 3, 0, 2, 4}) {
    callbacks[i].Dispose();
  }
  callbacks[5].Dispose();  // Once more: nothing.
  callbacks.push_back(owner.OnEnd([&] { ended.push_back(40); }));
  callbacks[37].Dispose();
  owner.End();
  EXPECT_THAT(ended, ElementsAre(-1, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 40));
}

// What a callback captures goes when its handle is dropped, when it has run (thrown or not), or at once when its owner
// has already ended; a handle that outlives its owner does nothing.
TEST_F(Core, AnEndCallbackLetsGoOfItsCapturesOnceDroppedOrRun) {
  const auto captured = std::make_shared<int>(0);
  const std::weak_ptr<int> watch = captured;
  auto owner = std::make_unique<Lifetime>();
  auto capture = [&captured] { return [kept = captured] { ++*kept; }; };
  Subscription kept = owner->OnEnd(capture());
  Subscription dropped = owner->OnEnd(capture());
  Subscription last = owner->OnEnd(capture());
  Subscription thrown = owner->OnEnd([kept = captured]() -> void { throw std::runtime_error("end"); });
  EXPECT_EQ(captured.use_count(), 5);
  dropped.Dispose();
  EXPECT_EQ(captured.use_count(), 4) << "dropped in the middle of the list";
  owner.reset();
  EXPECT_EQ(*captured, 2);
  EXPECT_EQ(captured.use_count(), 1) << "run, and the one that threw";
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("end")));
  kept.Dispose();
  last = {};

  Lifetime ended;
  ended.End();
  Subscription late = ended.OnEnd(capture());
  EXPECT_FALSE(late);
  EXPECT_EQ(*captured, 3);
  EXPECT_EQ(captured.use_count(), 1);
  EXPECT_FALSE(watch.expired());
}

TEST_F(Core, AThrowingListenerIsLoggedAndTheOthersRun) {
  Event<int> event;
  Listener listener;
  event.Connect(listener, [] { throw std::runtime_error("boom"); });
  event.Connect(listener, &Listener::Hear);
  event.Invoke(7);
  EXPECT_THAT(listener.heard, ElementsAre(7));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(Core, RemovingListenersSparesTheWiredOnesAndWorksDuringARaise) {
  Event<int> event;
  Listener wired, removed, dropped, late;
  event.Connect(wired, &Listener::Hear);
  event.AddListener(dropped, [&] {
    event.RemoveListener(removed, &Listener::Hear);
    event.Connect(late, &Listener::Hear);
  });
  event.AddListener(removed, &Listener::Hear);
  event.AddListener(dropped, &Listener::Hear);

  event.Invoke(1);
  event.RemoveAllListeners();
  event.Invoke(2);

  EXPECT_THAT(wired.heard, ElementsAre(1, 2));
  EXPECT_THAT(removed.heard, ElementsAre());
  EXPECT_THAT(dropped.heard, ElementsAre(1));
  EXPECT_THAT(late.heard, ElementsAre(2));
}

// A list's rows listen to their records' events while they show them: an event whose listeners have all left, in any
// way, holds no memory, and one that a listener joins and leaves every frame costs the same each time.
TEST_F(Core, AnEventThatItsListenersLeftHoldsNothing) {
  if (!HeapCount::kCounts) GTEST_SKIP() << "Only the sanitizers' allocator counts";
  const std::vector<std::pair<std::string, Function<void(Event<int>&)>>> ways{
      {"its owner ends",
       [](Event<int>& event) {
         Listener row;
         event.AddListener(row, &Listener::Hear);
         event.Connect(row, [] {});
       }},
      {"removed by its method",
       [](Event<int>& event) {
         Listener row;
         event.AddListener(row, &Listener::Hear);
         event.RemoveListener(row, &Listener::Hear);
       }},
      {"all removed",
       [](Event<int>& event) {
         Listener row;
         event.AddListener(row, [] {});
         event.RemoveAllListeners();
       }},
      {"its handle dropped during a raise",
       [](Event<int>& event) {
         Subscription handle;
         handle = event.Listen([&] { handle.Dispose(); });
         event.Invoke(1);
       }},
      {"its observer unsubscribed",
       [](Event<int>& event) { const Subscription subscription = event.Observe().Subscribe([](int) {}); }},
  };
  for (const auto& [way, leave] : ways) {
    Event<int> event;
    std::vector<long> allocations;
    for (int frame = 0; frame < 3; ++frame) {
      const HeapCount count;
      leave(event);
      EXPECT_EQ(count.Bytes(), 0) << way;
      allocations.push_back(count.Allocations());
    }
    EXPECT_THAT(allocations, Each(allocations[0])) << way;
    EXPECT_FALSE(event.HasListeners()) << way;
  }
}

// The storage given back, an event still reaches what listens later: an observable made before, a moved event.
TEST_F(Core, AnEventEmptiedStillServesItsObservablesAndItsMoves) {
  auto event = std::make_unique<Event<int>>();
  const Observable<int> raises = event->Observe();
  {
    Listener row;
    event->AddListener(row, &Listener::Hear);
  }
  std::vector<int> seen;
  Subscription subscription = raises.Subscribe([&](int value) { seen.push_back(value); });
  event->Invoke(1);
  subscription.Dispose();
  event->Invoke(2);

  Listener moved;
  event->AddListener(moved, &Listener::Hear);
  Event<int> other = std::move(*event);
  event.reset();
  other.Invoke(3);
  moved.End();
  other.Invoke(4);
  Listener late;
  other.Connect(late, &Listener::Hear);
  other.Invoke(5);

  EXPECT_THAT(seen, ElementsAre(1));
  EXPECT_THAT(moved.heard, ElementsAre(3));
  EXPECT_THAT(late.heard, ElementsAre(5));
}

TEST_F(Core, AtTimeScaleZeroOnlyGameTimeStops) {
  std::string order;
  SetTimeScale(0);
  After(owner, 100ms, [&] { order += "game "; });
  After(owner, 100ms, [&] { order += "unscaled "; }, Clock::Unscaled);
  Post(owner, [&] { order += "posted "; });
  const auto frames = AfterFrames(2, [&] { order += "frames "; });
  RunFor(1s);
  EXPECT_EQ(order, "posted frames unscaled ");
  SetTimeScale(6);
  Frames(1);
  EXPECT_EQ(order, "posted frames unscaled game ");
}

/// How long after this frame's moment the next one has work.
Seconds NextWorkIn() { return Application::Current().NextWork() - UnscaledTime(); }

TEST_F(Core, TheLoopAsksForAFrameOnlyForWorkThatIsDue) {
  constexpr Seconds never{std::numeric_limits<double>::infinity()};
  Frames(2);
  ASSERT_EQ(NextWorkIn(), never);

  Subscription game = After(2s, [] {});
  EXPECT_NEAR(NextWorkIn().count(), 2, 1e-9);
  Subscription unscaled = After(500ms, [] {}, Clock::Unscaled);
  EXPECT_NEAR(NextWorkIn().count(), 0.5, 1e-9);
  unscaled.Dispose();
  SetTimeScale(0.5);
  EXPECT_NEAR(NextWorkIn().count(), 4, 1e-9);
  // At time scale 0 game timers wait for ever, and frame delays and posted work still run frames.
  SetTimeScale(0);
  EXPECT_EQ(NextWorkIn(), never);
  Subscription frame = AfterFrames(3, [] {});
  EXPECT_EQ(NextWorkIn(), Seconds{});
  frame.Dispose();
  Post(owner, [] {});
  EXPECT_EQ(NextWorkIn(), Seconds{});
  Frames(1);
  EXPECT_EQ(NextWorkIn(), never);

  RequestFrame(300ms);
  EXPECT_NEAR(NextWorkIn().count(), 0.3, 1e-9);
  // A request lasts for the frame that follows it only.
  Frames(1);
  EXPECT_EQ(NextWorkIn(), never);
  bool late = false;
  const Subscription past = After(-1s, [&] { late = true; }, Clock::Unscaled);
  EXPECT_LE(NextWorkIn(), Seconds{});
  Frames(1);
  EXPECT_TRUE(late);
}

TEST_F(Core, GameTimeStepsOverAWholeRestAndSkipsTheFixedStepsInIt) {
  int fixedSteps = 0;
  OnPhase(Phase::Fixed, owner, [&] { ++fixedSteps; });
  bool rang = false;
  After(owner, 5s, [&] { rang = true; });
  // A long frame that was no rest is a stall, which game time does not jump over.
  host.Advance(5s);
  application->RunFrame();
  EXPECT_FALSE(rang);
  EXPECT_NEAR(GameTime().count(), 1.0 / 3, 1e-6);
  fixedSteps = 0;
  host.Advance(5s);
  application->RunFrame(5s);
  EXPECT_TRUE(rang);
  EXPECT_NEAR(GameTime().count(), 5 + 1.0 / 3, 1e-6);
  EXPECT_EQ(fixedSteps, 1);
}

Task<int> Slowly(int value, Seconds time, CancellationToken token = {}) {
  co_await Delay(time, token);
  co_return value;
}

Task<> EndsItsOwner(Lifetime* owner, std::vector<int>* steps) {
  const Subscription unwound([steps] { steps->push_back(3); });
  co_await NextFrame();
  owner->End();
  steps->push_back(co_await TaskFromResult(1));
  co_await NextFrame();
  steps->push_back(2);
}

TEST_F(Tasks, ATaskThatEndsItsOwnerStopsAtItsNextWait) {
  std::vector<int> steps;
  EndsItsOwner(&owner, &steps).Forget(owner);
  Frames(3);
  EXPECT_THAT(steps, ElementsAre(1, 3));
}

// Awaited from an update, the late-update wait resumes in that frame's late updates, before its layout; awaited from
// the late updates, in the next frame's.
TEST_F(Tasks, TheLateUpdateWaitResumesInTheLateUpdatesOfItsFrame) {
  std::vector<std::pair<int64_t, std::string>> trace;
  OnPhase(Phase::Layout, owner, [&] { trace.emplace_back(FrameCount(), "layout"); });
  const auto resume = [&]() -> Task<> {
    co_await NextLateUpdate();
    trace.emplace_back(FrameCount(), "late");
    co_await NextLateUpdate();
    trace.emplace_back(FrameCount(), "late");
  };
  Subscription start = AtNext(Phase::Update, [&] { resume().Forget(owner); });
  Frames(2);
  ASSERT_FALSE(trace.empty());
  const int64_t first = trace[0].first;
  EXPECT_THAT(trace,
              ElementsAre(std::pair(first, std::string("late")), std::pair(first, std::string("layout")),
                          std::pair(first + 1, std::string("late")), std::pair(first + 1, std::string("layout"))));
}

// Where the frame-by-frame wait asks for every frame, the wait at updates rides the frames that come: a still screen
// stays still, and the frame whose work made it true ends it at its update.
TEST_F(Tasks, AWaitAtUpdatesAsksForNoFrameAndEndsAtTheUpdateOfTheFrameThatMadeItTrue) {
  constexpr Seconds never{std::numeric_limits<double>::infinity()};
  EXPECT_TRUE(WaitUntilAtUpdates([] { return true; }).IsDone());

  bool ready = false;
  std::vector<std::string> trace;
  const auto wait = [&]() -> Task<> {
    co_await WaitUntilAtUpdates([&] { return ready; });
    trace.emplace_back("ended");
  };
  auto waiting = wait();
  auto polling = WaitUntil([&] { return ready; });
  EXPECT_EQ(NextWorkIn(), Seconds{});
  polling = {};
  Frames(2);
  EXPECT_EQ(NextWorkIn(), never);
  EXPECT_FALSE(waiting.IsDone());

  OnPhase(Phase::Update, owner, [&] { trace.emplace_back("update"); });
  OnPhase(Phase::LateUpdate, owner, [&] { trace.emplace_back("late"); });
  Subscription shows = AtNext(Phase::Start, [&] { ready = true; });
  Frames(1);
  EXPECT_TRUE(waiting.IsDone());
  EXPECT_THAT(trace, ElementsAre("ended", "update", "late"));

  CancellationSource source;
  ready = false;
  auto cancelled = UnlessCanceled(WaitUntilAtUpdates([&] { return ready; }, source.Token()));
  source.Cancel();
  ASSERT_TRUE(cancelled.IsDone());
  EXPECT_EQ(cancelled.TakeResult(), std::nullopt);
  Frames(1);
}

TEST_F(Tasks, CancellingResumesTheWaiterAtOnce) {
  CancellationSource outer;
  const CancellationSource linked(outer.Token());
  auto task = UnlessCanceled(Slowly(1, 1s, linked.Token()));
  auto waiting = WaitUntilCanceled(linked.Token());
  outer.Cancel();
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.TakeResult(), std::nullopt);
  EXPECT_NO_THROW(waiting.TakeResult());
}

TEST_F(Tasks, Combinators) {
  auto kept = Slowly(5, 2s);
  EXPECT_EQ(Await(WhenAny(kept, Slowly(6, 1s), Delay(3s))), 1);
  EXPECT_EQ(Await(std::move(kept)), 5);
  EXPECT_EQ(Await(WhenAll(Slowly(1, 2s), Delay(1s))), std::tuple(1, Unit()));
  EXPECT_TRUE(WhenAll(std::vector<Task<>>()).IsDone());
  std::vector<Task<>> list;
  for (const Seconds delay : {3s, 1s, 2s}) list.push_back(Delay(delay));
  EXPECT_EQ(Await(WhenAny(std::move(list))), 1);
  EXPECT_EQ(Await(WithTimeout(Slowly(1, 2s), 1s)), std::nullopt);
  EXPECT_EQ(Await(WithTimeout(Slowly(1, 1s), 2s)), 1);
}

Task<int> Counted(int* runs, int value) {
  ++*runs;
  co_await Delay(1s);
  if (value < 0) throw std::runtime_error("no value");
  co_return value;
}

// The work starts at the first ask and runs once; every ask, before its end or after, has its result or its error,
// also the error of a start that throws before it hands back its task (-2).
TEST_F(Tasks, ASharedTaskRunsOnceAtItsFirstAskAndAnswersEveryAsk) {
  for (const int value : {7, -1, -2}) {
    int runs = 0;
    SharedTask<int> shared([&runs, value]() -> Task<int> {
      if (value == -2) {
        ++runs;
        throw std::runtime_error("no start");
      }
      return Counted(&runs, value);
    });
    EXPECT_EQ(runs, 0);
    auto first = shared.Get();
    auto second = shared.Get();
    EXPECT_EQ(runs, 1);
    RunFor(2s);
    ASSERT_TRUE(first.IsDone() && second.IsDone() && shared.IsDone());
    auto late = shared.Get();
    ASSERT_TRUE(late.IsDone());
    EXPECT_EQ(runs, 1);
    for (auto* task : {&first, &second, &late}) {
      if (value < 0) {
        EXPECT_THROW(task->TakeResult(), std::runtime_error);
      } else {
        EXPECT_EQ(task->TakeResult(), value);
      }
    }
  }
}

TEST_F(Tasks, AForgottenTaskLogsItsErrorButNotItsCancellation) {
  CancellationSource source;
  Slowly(1, 1s, source.Token()).Forget(owner);
  source.Cancel();
  OnWorker([] { throw std::runtime_error("disk"); }).Forget(owner);
  EXPECT_EQ(Await(OnWorker([] { return 4; })), 4);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("disk")));
}

TEST_F(Core, WorkHandedOverFromAThreadRunsOnTheMainThreadInOrderAndNotAfterItsOwnerEnded) {
  auto owner = std::make_unique<Listener>();
  const HandOver handOver(*owner);
  const auto main = std::this_thread::get_id();
  std::vector<int> ran;
  const auto send = [&](int from, int count) {
    auto hold = std::make_shared<ForeignWork>();
    std::thread([=, &ran, &main] {
      for (int i = from; i < from + count; ++i) {
        handOver.Send([i, &ran, &main] {
          EXPECT_EQ(std::this_thread::get_id(), main);
          ran.push_back(i);
        });
      }
      hold->Release();
    }).detach();
  };

  // Under the virtual clock the next frame waits for the thread, however slow it is.
  send(1, 3);
  EXPECT_TRUE(ran.empty());
  Frames(1);
  EXPECT_THAT(ran, ElementsAre(1, 2, 3));

  send(4, 1);
  owner.reset();
  Frames(2);
  EXPECT_THAT(ran, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace zedivi
