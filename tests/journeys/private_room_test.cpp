#include "engine/anim/animator.h"
#include "engine/io/preferences.h"
#include "engine/scene/scenes.h"
#include "foundation/localization/localize.h"
#include "foundation/session/const.h"
#include "journeys/table_journey.h"
#include "table/friends/play_with_friends.h"

namespace zedivi {
namespace {

class PrivateRoomJourney : public TableJourney {
 protected:
  void FriendsAreListedAndInvited(const std::string& locale);
  /// Up to the panel of a private room's start popup, on its friends' tab.
  void OpenFriendsTab();
};

void PrivateRoomJourney::FriendsAreListedAndInvited(const std::string& locale) {
  const auto look = [&](const char* stage) {
    player().Frames(30);
    Stage(stage + ("-" + locale));
  };
  LaunchOnline({}, {.locale = locale});
  const size_t invitedBefore = Messages("InviteUsersToRoom").size();
  Do("goto lobby");
  for (const char* step : {"ZediviTile", "Dot0", "Room105"}) {
    player().Tap(step);
    player().RunFor(1s);
  }
  Node& inviteButton = player().Wait("StartPopup/InviteFriends");
  look("start");
  // The invite button bounces by its graph; the panel's tabs ring the current one by theirs.
  player().Tap("InviteFriends");
  EXPECT_TRUE(inviteButton.Get<Animator>()->IsIn("Bounce"));
  const auto ringed = [&](const char* tab) { return player().Wait(tab).Get<Animator>()->IsIn("Highlight"); };
  player().Wait("Camille");
  look("friends");
  ExpectUsable();
  EXPECT_TRUE(ringed("FriendsTab"));
  EXPECT_FALSE(ringed("ByIdTab"));
  const auto height = [&](const char* row) { return player().Wait(row).WorldPosition().y; };
  EXPECT_GT(height("Friend1001"), height("Friend1002"));
  EXPECT_GT(height("Friend1002"), height("Friend1003"));
  // Online, playing, offline: each row shows its friend's presence, and the one who is offline is dimmer.
  const auto row = [&](const char* name) -> table::PlayWithFriendsExposer& {
    return *player().Wait(name).Parent()->Get<table::PlayWithFriendsExposer>();
  };
  const auto shown = [](const Node& node) { return node.IsActiveInHierarchy(); };
  for (const auto& [name, status] : {std::pair{"Friend1001", 1}, {"Friend1002", 2}, {"Friend1003", 0}}) {
    SCOPED_TRACE(name);
    const table::PlayWithFriendsExposer& friendRow = row(name);
    const auto& pictures = friendRow.connectionStatusImages;
    EXPECT_TRUE(pictures[0] != pictures[1] && pictures[1] != pictures[2] && pictures[0] != pictures[2]);
    EXPECT_EQ(friendRow.connectionStatus->GetSprite(), pictures.at(status));
    EXPECT_TRUE(shown(friendRow.connectionStatus->GetNode()));
    EXPECT_TRUE(shown(friendRow.seeProfileImage->GetNode()));
    EXPECT_TRUE(shown(*friendRow.zediviFriendName));
    EXPECT_FALSE(shown(*friendRow.facebookFriendName));
    for (const Ref<Text>& text : friendRow.name) EXPECT_EQ(text->GetText(), friendRow.name.front()->GetText());
    EXPECT_FALSE(friendRow.name.front()->GetText().empty());
    const bool offline = status == 0;
    EXPECT_NE(friendRow.offlineUserInfoBackgroundColor, friendRow.onlineUserInfoBackgroundColor);
    EXPECT_NE(friendRow.offlineInviteButtonBackgroundColor, friendRow.onlineInviteButtonBackgroundColor);
    EXPECT_EQ(friendRow.userInfoBackground->GetColor(),
              offline ? friendRow.offlineUserInfoBackgroundColor : friendRow.onlineUserInfoBackgroundColor);
    EXPECT_EQ(friendRow.inviteButtonBackground->GetColor(),
              offline ? friendRow.offlineInviteButtonBackgroundColor : friendRow.onlineInviteButtonBackgroundColor);
    EXPECT_TRUE(shown(*friendRow.inviteButtonSend));
    EXPECT_FALSE(shown(*friendRow.inviteButtonSent));
  }

  // The pictogram leads into the field.
  player().Tap("Search/Icon");
  player().Type("MIL\n");
  player().WaitGone("Friend1002");
  // A refused invitation leaves the row as it was, to be tried again.
  Do("standin error invite 1202");
  player().Tap("Friend1001/Invite");
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees(Localize("PLAY_WITH_FRIENDS_REFUSED")));
  player().Tap("Friend1001/Invite");
  player().Wait(Localize("PLAY_WITH_FRIENDS_INVITED"));
  const table::PlayWithFriendsExposer& invited = row("Friend1001");
  EXPECT_FALSE(shown(*invited.inviteButtonSend));
  EXPECT_TRUE(shown(*invited.inviteButtonSent));
  EXPECT_FALSE(player().CanTap("Friend1001/Invite"));

  // Each tab clicks once, and a tap on the tab shown switches nothing.
  auto& menu = *Scenes().Root()->GetAllInChildren<table::PlayWithFriendsMenuScript>().at(0);
  Lifetime listening;
  int began = 0, ended = 0;
  menu.beginSwitchScreen.Connect(listening, [&] { ++began; });
  menu.endSwitchScreen.Connect(listening, [&] { ++ended; });
  auto& played = driver->GetHost().silentSpeaker.played;
  played.clear();
  for (int twice = 0; twice < 2; ++twice) {
    player().Tap("ByIdTab");
    player().RunFor(1s);
  }
  EXPECT_EQ(std::ranges::count(played, "click"), 2);
  EXPECT_EQ(began, 1);
  EXPECT_EQ(ended, 1);
  const auto invite = [&](const std::string& id) {
    player().Tap("ById/Id");
    player().Type(std::string(8, '\b') + id);
    player().Tap("Send");
  };
  auto& panel = *Scenes().Root()->GetAllInChildren<table::PlayWithFriendsScript>().at(0);
  int refusedOwnId = 0;
  panel.errorInviteCurrentPlayerPopupClosed.Connect(listening, [&] { ++refusedOwnId; });
  invite("5001");
  player().Wait(Localize("PLAY_WITH_FRIENDS_OWN_ID"));
  player().Tap("PopupNotification");
  player().WaitGone(Localize("PLAY_WITH_FRIENDS_OWN_ID"));
  EXPECT_EQ(refusedOwnId, 1);
  invite("999");
  player().Wait(Localize("PLAY_WITH_FRIENDS_REFUSED"));
  player().Tap("PopupNotification");
  invite("1004");
  look("by-id");
  EXPECT_TRUE(ringed("ByIdTab"));
  EXPECT_FALSE(ringed("FriendsTab"));
  EXPECT_FALSE(player().CanTap("Send"));
  // Sent: the field is veiled, and the button shows the invitation gone.
  const auto& byId = *panel.playWithFriendsInviteWithIdScript;
  EXPECT_TRUE(shown(byId.overlay->GetNode()));
  EXPECT_TRUE(shown(*byId.inviteButtonSent));
  EXPECT_FALSE(shown(*byId.sendButtonIcon));
  EXPECT_EQ(Messages("InviteUsersToRoom").size(), invitedBefore + 2);

  player().Tap("MyIdTab");
  player().Tap("Copy");
  look("my-id");
  EXPECT_TRUE(ringed("MyIdTab"));
  EXPECT_FALSE(ringed("ByIdTab"));
  EXPECT_EQ(driver->GetHost().Clipboard(), "5001");
  player().Back();
  player().WaitGone("PlayWithFriends");
  player().Wait("Camille");
  WaitForOwnCard();
}

TEST_F(PrivateRoomJourney, FriendsAreListedAndInvitedAndARefusalCanBeTriedAgainInBothLanguages) {
  for (const std::string locale : {"en_US", "fr_FR"}) {
    SCOPED_TRACE(locale);
    FriendsAreListedAndInvited(locale);
    TearDown();
  }
}

void PrivateRoomJourney::OpenFriendsTab() {
  Do("goto lobby");
  for (const char* step : {"ZediviTile", "Dot0", "Room105"}) {
    player().Tap(step);
    player().RunFor(1s);
  }
  player().Tap("InviteFriends");
  player().Wait("MyIdTab");
  player().RunFor(1s);
  player().Tap("FriendsTab");
  player().RunFor(1s);
}

TEST_F(PrivateRoomJourney, ManyFriendsShareAFewRowsWhoseInvitationsLastAsTheyScroll) {
  LaunchOnline({"player friends [1001,1002,1003,1004,1005,1006,1007,1008,1009,1010,1011,1012]"});
  OpenFriendsTab();
  const auto views = [] { return Scenes().Root()->GetAllInChildren<table::PlayWithFriendsExposer>().size(); };
  // The list hands its manager the views that it laid out, which show the first friends in their order.
  const auto& manager = *Scenes().Root()->GetAllInChildren<table::PlayWithFriendsListManager>().at(0);
  ASSERT_TRUE(manager.VisibleItems());
  const auto& laidOut = *manager.VisibleItems();
  ASSERT_FALSE(laidOut.empty());
  EXPECT_EQ(laidOut.size(), views());
  for (size_t row = 0; row < laidOut.size(); ++row) EXPECT_EQ(laidOut[row]->FriendUser(), manager.Items.at(row));
  player().Tap("Friend1001/Invite");
  player().Wait(Localize("PLAY_WITH_FRIENDS_INVITED"));
  EXPECT_LT(views(), 12u);
  player().DragBy("Rows", {0, -1500});
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees("Friend1001"));
  EXPECT_FALSE(player().Sees(Localize("PLAY_WITH_FRIENDS_INVITED")));
  // The views in sight, and one more for a row half in sight: the same ones serve all the way back.
  const size_t pool = views();
  EXPECT_LT(pool, 12u);
  player().DragBy("Rows", {0, 1500});
  player().RunFor(1s);
  EXPECT_TRUE(player().Sees("Friend1001"));
  EXPECT_FALSE(player().CanTap("Friend1001/Invite"));
  EXPECT_EQ(views(), pool);

  // The content is as high as its friends; closed, the list is back at its top with each view in its first place.
  auto& list = const_cast<table::PlayWithFriendsListManager&>(manager);
  Node& content = *list.scrollRect->content;
  EXPECT_GT(list.ItemHeight(), 0);
  EXPECT_EQ(content.Size().y, list.decalY + list.ItemHeight() * 12 + list.spacing * 10);
  player().DragBy("Rows", {0, -700});
  player().RunFor(1s);
  ASSERT_FALSE(player().Sees("Friend1001"));
  player().Back();
  player().WaitGone("PlayWithFriends");
  EXPECT_EQ(content.AnchoredPosition(), (Vec2{0, 0}));
  for (size_t row = 0; row < laidOut.size(); ++row) {
    EXPECT_EQ(laidOut[row]->ExposedTransform->LocalPosition(), list.InitialItemsPosition().at(row)) << row;
  }
  // The height for none and for one, with a gap and a margin of the list's own.
  const auto friends = list.Items;
  list.spacing = 10;
  list.decalY = 30;
  list.SetFriends({});
  EXPECT_EQ(content.Size().y, 10);
  for (const auto& view : laidOut) EXPECT_FALSE(view->Active());
  list.SetFriends({friends.front()});
  EXPECT_EQ(content.Size().y, 30 + list.ItemHeight() - 10);
  EXPECT_TRUE(laidOut.front()->Active());
  EXPECT_FALSE(laidOut.back()->Active());
}

TEST_F(PrivateRoomJourney, ARefreshWhileScrolledShowsTheFirstFriendsFromTheTopRow) {
  LaunchOnline({"player friends [1001,1002,1003,1004,1005,1006,1007,1008,1009,1010,1011,1012]"});
  OpenFriendsTab();
  auto& friends = *Scenes().Root()->GetAllInChildren<table::PlayWithFriendsZediviFriendsScript>().at(0);
  const auto& manager = *Scenes().Root()->GetAllInChildren<table::PlayWithFriendsListManager>().at(0);
  player().DragBy("Rows", {0, -700});
  player().RunFor(1s);
  ASSERT_FALSE(player().Sees("Friend1001"));

  // The list asks again while it is open, as when the screen comes back.
  friends.GetZediviFriends();
  player().Wait("Friend1001");
  player().RunFor(1s);
  std::vector<const table::PlayWithFriendsExposer*> shown;
  for (const auto& view : *manager.VisibleItems()) {
    if (view->Active()) shown.push_back(view.Get());
  }
  ASSERT_GE(shown.size(), 2u);
  std::ranges::sort(shown, std::greater(), [](const auto* view) { return view->GetNode().WorldPosition().y; });
  for (size_t row = 0; row < shown.size(); ++row) {
    EXPECT_EQ(shown[row]->FriendUser()->Uid, manager.Items.at(row)->Uid) << row;
  }
}

TEST_F(PrivateRoomJourney, WithoutFriendsTheSocialNetworkLeavesTheTableToSignInAgain) {
  for (const std::string locale : {"en_US", "fr_FR"}) {
    SCOPED_TRACE(locale);
    LaunchOnline({"player friends []"}, {.locale = locale});
    OpenFriendsTab();
    player().Wait("NoFriends/FacebookConnect");
    Stage("no-friends-" + locale);
    ExpectUsable();
    // Opened again, the panel shows its first tab alone.
    player().Back();
    player().WaitGone("PlayWithFriends");
    player().Tap("InviteFriends");
    player().Wait("Copy");
    player().RunFor(1s);
    EXPECT_FALSE(player().Sees("NoFriends/FacebookConnect"));
    player().Tap("FriendsTab");
    player().Wait("NoFriends/FacebookConnect");
    const size_t exits = Messages("ExitRequest").size();
    player().Tap("NoFriends/FacebookConnect");
    // The sign-in starts again, with no kind of sign-in and no last player kept.
    player().Wait(Localize("LOGIN_SCREEN_TITLE"));
    EXPECT_EQ(Messages("ExitRequest").size(), exits + 1);
    EXPECT_FALSE(Prefs().Has("LoginType"));
    EXPECT_FALSE(Prefs().Has("LastPlayerUID"));
    TearDown();
  }
}

}  // namespace
}  // namespace zedivi
