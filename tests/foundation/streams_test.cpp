/*
 * Compares how stream bases treat subscribers that come early, late or repeatedly, then checks
 * gating, controllers and the shapes of container bindings. Record subscribes and returns a list
 * that keeps growing, with -1 for an error; the tests push items through a subject and read those
 * lists. The order of container steps matters, because initialization and disposal mark the
 * connected life of the hot and replaying streams.
 */
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/rx_extensions.h"
#include "foundation/streams/validation.h"
#include "foundation/streams/wrapper_streams.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

using testing::ElementsAre;

struct StreamBases : EngineTest {
  std::vector<int>& Record(const IObservable<int>& stream) {
    auto& items = records.emplace_back();
    stream.Subscribe(owner, [&](int item) { items.push_back(item); }, [&](auto) { items.push_back(-1); });
    return items;
  }
  // A list, because Record hands out references and its callbacks hold them; a vector would move
  // its items as it grows.
  std::list<std::vector<int>> records;
};

struct INumbers : virtual IObservable<int> {};
struct Feed : SubjectStream<int> {};

template <template <class, class...> class Base>
class Numbers final : public Base<int, INumbers> {
  // The later StartWith comes out first: 1, 2, then the feed.
  Observable<int> Describe() override { return feed_->StartWith(2).StartWith(1); }
  Inject<Feed> feed_;
};

TEST_F(StreamBases, DifferInWhatALateSubscriberGets) {
  Container container;
  container.Bind<Feed>();
  BindStream<Numbers<AbstractBasicStream>>(container).WithId("basic");
  BindStream<Numbers<AbstractHotStream>>(container).WithId("hot");
  BindStream<Numbers<AbstractReplayLastStream>>(container).WithId("replay");
  BindStream<Numbers<AbstractReplayAllStream>>(container).WithId("replayAll");
  // Stops short of Initialize, which connects the hot stream, so that one subscriber can be there
  // before it and receive 1 and 2.
  container.ConstructAndInject();
  // The subscriber that connects ends with the stream; a later one keeps its silent subscription.
  bool connectingEnded = false, hotEnded = false;
  const auto& connecting =
      Record(container.Resolve<INumbers>("hot").AsObservable().Finally([&] { connectingEnded = true; }));
  container.Initialize();
  const auto& basic = Record(container.Resolve<INumbers>("basic"));
  const auto& hot = Record(container.Resolve<INumbers>("hot").AsObservable().Finally([&] { hotEnded = true; }));
  const auto& replay = Record(container.Resolve<INumbers>("replay"));
  const auto& replayAll = Record(container.Resolve<INumbers>("replayAll"));
  container.Resolve<Feed>().OnNext(3);
  // Disposal ends the connected streams. The 4 that follows reaches the basic one alone, which is
  // not tied to the container's life.
  container.Dispose();
  container.Resolve<Feed>().OnNext(4);

  EXPECT_THAT(connecting, ElementsAre(1, 2, 3));
  EXPECT_TRUE(connectingEnded);
  EXPECT_FALSE(hotEnded);
  // Ends the remaining subscriptions while hotEnded, which a callback writes to, is still in
  // scope. The check that it is false has to come before.
  owner.End();
  EXPECT_THAT(basic, ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(hot, ElementsAre(3));
  EXPECT_THAT(replay, ElementsAre(2, 3));
  EXPECT_THAT(replayAll, ElementsAre(1, 2, 3));
}

TEST_F(StreamBases, WrappersShareOneSubscription) {
  auto& source = LoadScene().Add<SubjectStreamComponent<int>>();
  int subscriptions = 0;
  // Each subscription sends its own number, so an item tells how often the source had been
  // subscribed to.
  const auto counted = DoAfterSubscribe(source, [&] { source.OnNext(++subscriptions); });
  RepeatableStream<int> repeatable;
  SharedStream<int> shared;
  EXPECT_ANY_THROW(Record(shared));
  repeatable.SetObservable(counted);
  shared.SetObservable(counted);
  Record(repeatable);
  // The 1 is repeated from the first subscription; a new one would have sent 2.
  EXPECT_THAT(Record(repeatable), ElementsAre(1));
  EXPECT_THAT(Record(shared), ElementsAre(2));
  EXPECT_THAT(Record(shared), ElementsAre());
  EXPECT_THAT(Record(DoAfterSubscribe(source, [] { throw std::runtime_error("no"); })), ElementsAre(-1));
}

TEST_F(StreamBases, GatingAndQuickChains) {
  Subject<int> left;
  Subject<bool> right;
  const auto& gated = Record(WhereLatestFrom(left, right));
  const auto& chained =
      Record(AsQuickChainObservable(left.AsUnit(), 2, 500ms).WithLatestFrom(left, [](Unit, int x) { return x; }));
  // Scaled time stands still, yet the 500ms of the chain must still run out.
  SetTimeScale(0);
  int item = 0;
  for (const auto gap : {100ms, 100ms, 1300ms, 100ms}) {
    RunFor(gap);
    // left goes before right, so an item meets the flag set after the item before it: true follows
    // 2 and lets 3 through. Items come at 100, 200, 1500 and 1600 ms, so the pairs within 500 ms
    // are completed by 2 and 4.
    left.OnNext(++item);
    right.OnNext(item == 2);
  }
  EXPECT_THAT(gated, ElementsAre(3));
  EXPECT_THAT(chained, ElementsAre(2, 4));
}

TEST_F(StreamBases, AControllerLivesFromItsContextsStartToItsEnd) {
  struct Watcher : AbstractControllerOf<Watcher> {
    void InitializeController() override { token = Token(); }
    CancellationToken token;
  };
  Container container;
  BindController<Watcher>(container);
  container.Start();
  // Copied before Dispose, after which there is no instance to ask.
  const auto token = Watcher::OptionsInstance()->token;
  EXPECT_EQ(Watcher::Tag(), "[Watcher]");
  container.Dispose();
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_EQ(Watcher::OptionsInstance(), nullptr);

  // The validation's installer binds one validator, which finds nothing to check.
  Container validating;
  ValidatableComponentInstaller::InstallBindings(validating);
  validating.Start();
  EXPECT_NO_THROW(validating.Resolve<IValidatable>().Validate());
  EXPECT_EQ(&validating.Resolve<IValidatable>(), &validating.Resolve<ValidatableComponentValidator>());
}

TEST_F(StreamBases, BindingShapesShareOneInstanceUnderTheirContracts) {
  struct ISeats {
    virtual ~ISeats() = default;
  };
  struct IStakes {
    virtual ~IStakes() = default;
  };
  struct Table final : Lifetime, Implements<ISeats>, IStakes {};
  struct Dealer final : Lifetime, IStakes {};
  Container container;
  // The last type is the class and those before it are its contracts. The class itself is not one
  // of them, so resolving Table finds nothing.
  Bind<ISeats, IStakes, Table>(container).WithId("two");
  Bind<IStakes, Dealer>(container).WithId("one");
  Bind<IStakes, Table>(container).WithId("stakes");
  Bind<Dealer>(container, TypeList<Dealer, IStakes>()).WithId("listed");
  container.Start();

  // Both sides are cast to Table because the two interfaces are unrelated types whose pointers
  // cannot be compared directly.
  EXPECT_EQ(dynamic_cast<Table*>(&container.Resolve<ISeats>("two")),
            dynamic_cast<Table*>(&container.Resolve<IStakes>("two")));
  EXPECT_EQ(container.TryResolve<Table>("two"), nullptr);
  EXPECT_EQ(container.TryResolve<Dealer>("one"), nullptr);
  // Only the listed contracts: not the interfaces that the class declares besides.
  EXPECT_NE(container.TryResolve<IStakes>("stakes"), nullptr);
  EXPECT_EQ(container.TryResolve<ISeats>("stakes"), nullptr);
  EXPECT_EQ(&container.Resolve<IStakes>("listed"), &container.Resolve<Dealer>("listed"));
}

}  // namespace
}  // namespace zedivi
