#include "social/friend_online/friend_online.h"
#include "foundation/streams/bindings.h"
#include "support/engine_test.h"
#include "users/settings.h"

namespace zedivi::social {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Ids = std::vector<std::string>;

struct Source final : SubjectStream<std::string, IFriendBecomeOnlineNotificationSream> {};
struct Ended final : SubjectStream<Unit, IDisplayAnimationEndedStream> {};
struct Option final : Implements<users::IAcceptFriendOnlineNotificationProvider> {
  bool AcceptFriendOnlineNotification() const override { return on; }
  bool on = true;
};

/// The chain from the friends who come online to the announcements, with the toast's closing played by hand.
struct FriendsOnline : EngineTest {
  FriendsOnline() { Load(true); }
  /// A new lobby whose start-up answer has not come yet.
  void Reload() {
    shown.clear();
    Load(false);
  }
  void Load(bool withPause) {
    Node& root = LoadScene([](Node& root) {
      Container& context = root.Context();
      BindStream<Source>(context);
      BindStream<Ended>(context);
      context.Bind<Option>();
      BindStream<WasRecentlyNotifiedToPlayerResolver>(context);
      BindStream<SingleNotificationStream>(context);
      BindStream<BufferedNotificationStream>(context);
      BindStream<ReadyToDisplayStream>(context);
      BindController<ReadyToDisplayProvider>(context);
      BindStream<DelayBetweenNotificationsStream>(context);
    });
    Container& context = root.Context();
    source = &dynamic_cast<Source&>(context.Resolve<IFriendBecomeOnlineNotificationSream>());
    ended = &dynamic_cast<Ended&>(context.Resolve<IDisplayAnimationEndedStream>());
    option = &context.Resolve<Option>();
    context.Resolve<IDelayBetweenSameUserNotificationsSetter>().SetDelayBetweenSameUserNotifications(60);
    if (withPause) context.Resolve<IDelayBetweenNotificationsSetter>().SetDelayBetweenNotifications(5);
    context.Resolve<ISingleNotificationStream>().Subscribe(owner,
                                                           [this](const std::string& uid) { shown.push_back({uid}); });
    context.Resolve<IBufferedNotificationStream>().Subscribe(owner, [this](const Ids& ids) { shown.push_back(ids); });
  }
  void ComeOnline(std::initializer_list<int> uids) {
    for (const int uid : uids) source->OnNext(std::to_string(uid));
  }
  /// The toast closes, and the pause after it passes.
  void ToastCloses() {
    ended->OnNext(Unit());
    RunFor(5.1s);
  }

  Source* source = nullptr;
  Ended* ended = nullptr;
  Option* option = nullptr;
  std::vector<Ids> shown;
};

TEST_F(FriendsOnline, TheFriendsWhoComeDuringAToastAreAnnouncedTogetherOnceItHasClosedAndThePausePassed) {
  ComeOnline({1});
  ComeOnline({2, 3, 2, 4, 5, 6});
  ended->OnNext(Unit());
  RunFor(4.9s);
  EXPECT_THAT(shown, ElementsAre(Ids{"1"}));
  RunFor(0.2s);
  // Once each, in their order.
  EXPECT_THAT(shown, ElementsAre(Ids{"1"}, Ids{"2", "3", "4", "5", "6"}));

  // That toast opened the next window: one friend gathered there is still a group of one.
  ComeOnline({7});
  ToastCloses();
  EXPECT_THAT(shown.back(), ElementsAre("7"));
  // A window that comes to nothing leaves the display ready: the next friend is announced alone, at once.
  ToastCloses();
  ComeOnline({8});
  EXPECT_THAT(shown.back(), ElementsAre("8"));
}

TEST_F(FriendsOnline, AFriendAnnouncedRecentlyIsNotAnnouncedAgainUntilTheQuietPeriodHasPassed) {
  ComeOnline({1});
  ToastCloses();
  ComeOnline({1});
  EXPECT_THAT(shown, ElementsAre(Ids{"1"}));
  // A window also drops them, and gives nothing when they were all it had.
  ComeOnline({2});
  ComeOnline({1, 2});
  ToastCloses();
  EXPECT_THAT(shown, ElementsAre(Ids{"1"}, Ids{"2"}));
  RunFor(60s);
  ComeOnline({1});
  EXPECT_THAT(shown.back(), ElementsAre("1"));
}

TEST_F(FriendsOnline, WithTheOptionOffNothingIsAnnouncedAndAGatheringWindowIsDropped) {
  ComeOnline({1, 2, 3});
  option->on = false;
  ToastCloses();
  ComeOnline({4});
  EXPECT_THAT(shown, ElementsAre(Ids{"1"}));
}

TEST_F(FriendsOnline, AWindowTakesNoMoreThanItsLimit) {
  ComeOnline({1});
  for (int uid = 100; uid < 220; ++uid) ComeOnline({uid});
  ToastCloses();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].size(), size_t{BufferedNotificationStream::MaxBufferedNotificationsHardLimit});
  EXPECT_EQ(shown[1].back(), "198");
}

TEST_F(FriendsOnline, BeforeThePauseIsKnownEachFriendIsAnnouncedAlone) {
  Reload();
  ComeOnline({1, 2, 1});
  EXPECT_THAT(shown, ElementsAre(Ids{"1"}, Ids{"2"}));
}

}  // namespace
}  // namespace zedivi::social
