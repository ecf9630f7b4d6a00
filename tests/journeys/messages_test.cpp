#include <algorithm>
#include <limits>
#include <set>

#include "engine/anim/tween.h"
#include "engine/canvas/input/input.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config_asset.h"
#include "foundation/session/const.h"
#include "journeys/journey.h"
#include "player/sight.h"
#include "social/friends/friend_invitations.h"
#include "social/friends/friend_suggestions.h"
#include "social/invitations/game_invitations.h"
#include "social/message_center/message_center.h"
#include "social/send_gifts/send_gifts.h"
#include "standin/kits/simulated_kits.h"
#include "standin/stand_in.h"
#include "standin/zones/zones.h"
#include "ui/widgets/input_disabler.h"

namespace zedivi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kCenter[] = "MessagesCenter";
constexpr char kListChanged[] = "FriendListUpdatedNotification";

class MessagesJourney : public Journey {
 protected:
  void Launch(std::initializer_list<std::string> scenario = {}, drive::DriveOptions options = {}) {
    // No partner's incentive row, unless the journey asks for it.
    std::vector<std::string> lines{"startup googleIncentiveReward 0"};
    lines.insert(lines.end(), scenario);
    ReachOnlineLobby(lines, std::move(options));
  }
  /// From now on a phone, which can post notifications and is asked for them after some claims; a computer, as at
  /// the start, is never asked.
  void OnAPhone() { driver->Kits().permissions->canNotify = true; }
  void Opened(const std::string& stage) {
    player().Wait("MessagesCenter/Header/Close");
    player().RunFor(1s);
    Stage(stage);
    ExpectUsable();
  }
  /// The texts of one kind of label of the rows in sight, from the top.
  std::vector<std::string> Rows(const std::string& label) {
    return TextsInSight(player(), "GiftsTab/", "/Gift/" + label);
  }
  void ExpectLobby() {
    player().WaitGone(kCenter);
    WaitForChooser();
  }
  void OpenCenter(const std::string& stage) {
    player().WaitUntil("the badge", [&] { return player().Sees("TopMenu/Buttons/Gift/Badge"); });
    player().Tap("TopMenu/Buttons/Gift");
    Opened(stage);
  }
  /// The ids that the last call of that name claimed.
  std::vector<std::string> ClaimedIds(const std::string& name) {
    const auto calls = driver->StandIn().Calls(name);
    std::vector<std::string> ids;
    for (const Json& id : calls.back().body["ids"].Items()) ids.push_back(id.ToText().value_or(""));
    return ids;
  }
  bool Spinning() { return player().Sees("SpinnerTopMost"); }
  /// The answer to the push question that a friend's gift raises, once the claims are over.
  void AnswerPushQuestion(const std::string& later = "Later") {
    player().Tap(later);
    player().WaitGone(later);
  }
  /// The push question comes back at some answers, after the popups before it.
  void AnswerPushQuestionIfAsked() {
    player().RunFor(1s);
    if (player().Sees("Later")) AnswerPushQuestion();
  }
  /// Links the guest's account to the simulated social network, from the profile's options, back to the lobby.
  void LinkFacebook() {
    player().Tap("Burger");
    player().Tap("Online/Options");
    player().Wait("PlayerProfile/Top/Close");
    player().RunFor(1s);
    player().Tap("LoginFacebook/Button");
    player().Wait("Your Facebook account is linked");
    player().Tap("PopupNotification");
    WaitForChooser();
  }
  /// With no friend's gift left, the send screen opens over the center.
  void CloseSendScreen() {
    player().Wait("SendGifts/Header/Close");
    player().Tap("SendGifts/Header/Close");
    player().WaitGone("SendGifts/Header/Close");
  }
  /// Waits for a text, answering the push question whenever it comes first.
  void WaitPastPushQuestion(const std::string& text, const std::string& later = "Later") {
    player().WaitUntil(text, [&] {
      if (player().CanTap(later)) player().Tap(later);
      return player().Sees(text) && !player().Sees(later);
    });
  }
  /// Until the batch has ended and the center takes taps again.
  void WaitForTheBatch(Seconds limit = 60s) {
    // The claims hold the lobby's input through its count of critical animations until their rows are done.
    const auto& input = *Scenes().Root()->GetAllInChildren<ui::InputDisablerScript>().at(0);
    player().WaitUntil(
        "the batch's end",
        [&] { return input.CurrentCriticalAnimationCount() == 0 && player().CanTap("MessagesCenter/Header/Close"); },
        limit);
  }
  /// Taps the claim button of the row with that title.
  void Claim(const std::string& title) {
    const auto seen = player().Screen();
    const auto row = std::ranges::find_if(
        seen, [&](const drive::SeenNode& node) { return node.path.ends_with("/Gift/Title") && node.text == title; });
    ASSERT_NE(row, seen.end()) << title;
    // The rows' nodes have the same paths: the button is the one under the title.
    const auto claim = std::ranges::min_element(seen, {}, [&](const drive::SeenNode& node) {
      return node.path.ends_with("/Gift/Action/Claim") ? std::abs(node.rect.Center().x - row->rect.Center().x)
                                                       : std::numeric_limits<float>::max();
    });
    ASSERT_TRUE(claim->path.ends_with("/Gift/Action/Claim")) << title;
    player().Click(claim->rect.Center());
  }
};

TEST_F(MessagesJourney, TheBadgeCountsTheGiftsAndTheCenterListsThemInTheirOrder) {
  Launch({"gift reminder", "gift multipass 5 2", "gift refund", "gift daily off"});
  // The start fetches the gifts with the center closed, for the badge: the wheel, the multipass, the reminder, two
  // friends' gifts and the refund; the daily gift is not ready. It asks once too whom gifts can be sent to.
  EXPECT_EQ(Calls("GetMessages"), 1u);
  EXPECT_EQ(Calls("GetGiftUsers"), 1u);
  player().WaitUntil("the badge", [&] { return player().Sees("TopMenu/Buttons/Gift/Badge"); });
  EXPECT_EQ(player().Read("TopMenu/Buttons/Gift/Badge/Count"), "6");
  Stage("badge");

  player().Tap("TopMenu/Buttons/Gift");
  Opened("gifts");
  EXPECT_EQ(Calls("GetMessages"), 2u);
  EXPECT_EQ(player().Read("MessagesCenter/Header/Title/Text"), "Gifts");
  EXPECT_EQ(player().Read("GiftsButton/Badge/Count"), "6");
  EXPECT_FALSE(player().CanTap("GiftsButton"));
  EXPECT_TRUE(player().CanTap("MessagesCenter/Header/Shop"));
  EXPECT_EQ(player().Read("PiggyBank/Remaining"), "Friends’ gifts collected: 0/20");
  const auto first = Rows("Title");
  ASSERT_GE(first.size(), 3u);
  EXPECT_THAT(std::vector(first.begin(), first.begin() + 3),
              ElementsAre("WHEEL OF FORTUNE", "DAILY GIFT", "MULTIPASS: 5 GIFTS"));
  // The daily gift counts down to its next coming, and has nothing to collect.
  EXPECT_TRUE(player().Sees("Gift/Action/Countdown/Next"));
  EXPECT_EQ(player().Read("Gift/Action/Countdown/Next"), "Next gift in");
  // The icons that the rows show are drawn as they first show.
  EXPECT_TRUE(player().Sees("Gift/From/Multipass/Icon"));
  EXPECT_TRUE(player().Sees("Gift/From/Wheel/Icon"));

  player().DragBy("GiftsTab/Gifts/List", {-1200, 0});
  player().RunFor(1s);
  Stage("scrolled");
  EXPECT_THAT(Rows("Title"), testing::IsSupersetOf({"MYSTERY GIFT", "REFUND"}));
  EXPECT_THAT(Rows("Name"), testing::IsSupersetOf({"Camille", "Hugo", "From the Zedivi team"}));

  // No friend has asked. The tab acts once its squeeze is over.
  player().Tap("RequestsButton");
  EXPECT_EQ(player().Read("MessagesCenter/Header/Title/Text"), "Gifts");
  player().Wait("No friend request for now.");
  EXPECT_EQ(player().Read("MessagesCenter/Header/Title/Text"), "Friend requests");
  player().Tap("GiftsButton");
  player().Wait("WHEEL OF FORTUNE");

  // The back key closes it; the next opening starts on the gifts again, and fetches again.
  player().Back();
  ExpectLobby();
  player().OpenLink(kLinkScheme + "ingamelink/?link=/messagecenter");
  Opened("link");
  EXPECT_EQ(player().Read("MessagesCenter/Header/Title/Text"), "Gifts");
  EXPECT_EQ(Calls("GetMessages"), 3u);
  // The shop button's highlight grows while it is held; the release closes the center, then opens the shop.
  EXPECT_FALSE(player().Sees("Header/Shop/Face/Highlight"));
  player().Hold("MessagesCenter/Header/Shop");
  player().RunFor(0.3s);
  EXPECT_TRUE(player().Sees("Header/Shop/Face/Highlight"));
  player().Release();
  player().WaitGone(kCenter);
  player().Wait("CanvasShop");
  Stage("shop");
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// With no gift at all, the send button that the tab shows is still there after a look at the requests.
TEST_F(MessagesJourney, WithNoGiftTheSendButtonStaysAcrossATabSwitch) {
  Launch({"gift friends 3", R"(answer GetMessages {"pbq":20})"});
  player().Tap("TopMenu/Buttons/Gift");
  Opened("no-gift");
  ASSERT_THAT(Rows("Title"), IsEmpty());
  player().WaitUntil("the send button", [&] { return player().CanTap("SendButton"); });
  player().Tap("RequestsButton");
  player().Wait("No friend request for now.");
  player().Tap("GiftsButton");
  player().RunFor(1s);
  EXPECT_TRUE(player().CanTap("SendButton"));
}

TEST_F(MessagesJourney, TheInfoButtonOpensTheHelpOnChipsOrItsFrontPage) {
  // The shipped settings name no section: the help's front page.
  Launch();
  OpenCenter("info");
  player().Tap("MessagesCenter/Header/Info");
  EXPECT_THAT(driver->GetHost().openedUrls, ElementsAre("https://zedivi.example/en/help"));
  // The center stays open and usable beneath the help.
  EXPECT_TRUE(player().CanTap("MessagesCenter/Header/Close"));

  // A section named by the settings opens that section.
  driver->GetHost().openedUrls.clear();
  MainConfig().SetString(social::CanvasMessagesCenterScript::ChipsFAQIdKey, "leagues");
  player().Tap("MessagesCenter/Header/Info");
  EXPECT_THAT(driver->GetHost().openedUrls, ElementsAre("https://zedivi.example/en/help/leagues"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(MessagesJourney, AFailedFetchLeavesTheCenterUsableInFrenchAndOnASmallScreen) {
  Launch({"gift invite 1003"}, {.size = {800, 360}, .locale = "fr_FR"});
  player().WaitUntil("the badge", [&] { return player().Sees("TopMenu/Buttons/Gift/Badge"); });
  player().Tap("TopMenu/Buttons/Gift");
  Opened("gifts-fr-small");
  EXPECT_EQ(player().Read("MessagesCenter/Header/Title/Text"), "Cadeaux");
  EXPECT_EQ(Rows("Title").front(), "ROUE DE LA FORTUNE");

  player().Back();
  ExpectLobby();
  Do("standin fail GetMessages");
  player().OpenLink(kLinkScheme + "ingamelink/?link=/mysterygifts");
  Opened("failed-fr-small");
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  player().Tap("MessagesCenter/Header/Close");
  ExpectLobby();
  TakeErrors();
}

TEST_F(MessagesJourney, AFullPiggyBankSaysSoOnceAndTheCenterSurvivesAMonkey) {
  Launch({"gift piggybank 20 20"});
  // Not while the center is closed.
  player().WaitUntil("the badge", [&] { return player().Sees("TopMenu/Buttons/Gift/Badge"); });
  EXPECT_FALSE(player().Sees("Piggy bank full"));
  player().Tap("TopMenu/Buttons/Gift");
  player().Wait("Piggy bank full");
  player().RunFor(1s);
  Stage("full");
  EXPECT_TRUE(player().Sees("You have collected all your friends’ gifts for today. 2 more are waiting for tomorrow."));
  player().Back();
  player().WaitGone("Piggy bank full");
  player().Tap("MessagesCenter/Header/Close");
  ExpectLobby();
  player().Tap("TopMenu/Buttons/Gift");
  Opened("full-again");
  EXPECT_FALSE(player().Sees("Piggy bank full"));

  player().Monkey(200);
  player().RunFor(3s);
  EXPECT_FALSE(player().Sees("SpinnerTopMost"));
  player().WaitUntil("something to tap", [&] { return std::ranges::any_of(player().Screen(), &drive::SeenNode::tap); });
  TakeErrors();
}

/// The message center once built, and the states of its graphs.
social::CanvasMessagesCenterScript& Center() {
  return *Scenes().Root()->Context().Resolve<social::MessagesCenterEntryScript>().screen;
}
bool CenterIn(std::string_view state) { return Center().messagesCenterReceiver->animator->IsIn(state); }

TEST_F(MessagesJourney, CollectingAllPaysOnceTheLastAnswerHasComeAndTheClaimedRowsLeave) {
  Launch({"gift reminder"});
  OnAPhone();
  OpenCenter("claim");
  EXPECT_EQ(player().Read("GiftsButton/Badge/Count"), "5");
  // The reminder answers last, two seconds after the others.
  Do("standin stall AcceptReminderGift 1 2");
  player().Tap("AcceptAll");
  player().RunFor(1s);
  Stage("claiming");
  EXPECT_EQ(Calls("AcceptDailyGift"), 1u);
  EXPECT_EQ(Calls("AcceptReminderGift"), 1u);
  ASSERT_EQ(Calls("AcceptMysteryGift"), 1u);
  EXPECT_THAT(ClaimedIds("AcceptMysteryGift"), ElementsAre("mystery-1", "mystery-2"));
  EXPECT_TRUE(Spinning());
  EXPECT_FALSE(player().Sees("+1,000"));
  EXPECT_FALSE(player().CanTap("MessagesCenter/Header/Close"));

  player().Wait("+1,000");
  Stage("gains");
  EXPECT_TRUE(player().Sees("+500"));
  EXPECT_FALSE(Spinning());
  // The rows of the friends' gifts and the reminder leave together: the list fades out by its graph, then fills
  // again without them.
  const Animator& list = *Center().giftsScript->giftsAnimator->animator;
  player().WaitUntil("the list fading", [&] { return list.IsIn("GiftListHiddenTransition"); });
  player().WaitUntil("the list without them", [&] { return Rows("Title").size() == 2; });
  player().WaitUntil("the list back", [&] { return list.IsIn("GiftsListVisible"); });
  AnswerPushQuestion();
  CloseSendScreen();
  player().RunFor(1s);
  Stage("claimed");
  EXPECT_THAT(Rows("Title"), ElementsAre("WHEEL OF FORTUNE", "DAILY GIFT"));
  EXPECT_EQ(player().Read("Gift/Action/Countdown/Next"), "Next gift in");
  EXPECT_EQ(player().Read("GiftsButton/Badge/Count"), "1");
  EXPECT_EQ(player().Read("PiggyBank/Remaining"), "Friends’ gifts collected: 2/20");
  EXPECT_FALSE(player().Sees("AcceptAll"));
  EXPECT_TRUE(player().CanTap("SendButton"));
  player().Tap("MessagesCenter/Header/Close");
  ExpectLobby();
  // 5,000 to start, the daily gift, two friends' gifts and the reminder.
  EXPECT_EQ(player().Read("Chips/Amount"), "7,100");
  EXPECT_EQ(player().Read("TopMenu/Buttons/Gift/Badge/Count"), "1");

  // Claimed, they are gone for good.
  player().Tap("TopMenu/Buttons/Gift");
  Opened("again");
  EXPECT_THAT(Rows("Title"), ElementsAre("WHEEL OF FORTUNE", "DAILY GIFT"));
}

TEST_F(MessagesJourney, ADeviceThatCannotNotifyIsNotAskedAfterAClaimNorAfterAFriendRequest) {
  Launch({"gift reminder", "player friendRequests [1004]"});
  OpenCenter("claim");
  player().Tap("AcceptAll");
  player().Wait("+1,000");
  player().WaitUntil("the list without them", [&] { return Rows("Title").size() == 2; });
  CloseSendScreen();
  player().RunFor(2s);
  EXPECT_FALSE(player().Sees(Localize("POPUP_PUSH_PERMISSION_DESC")));

  player().Tap("RequestsButton");
  player().WaitUntil("the request", [&] { return TextsInSight(player(), "", "/Request/Name").size() == 1; });
  player().RunFor(1s);
  player().Click(InSight(player(), "RequestsTab/", "/Request/Accept").front().rect.Center());
  player().WaitUntil("the request answered", [&] { return TextsInSight(player(), "", "/Request/Name").empty(); });
  player().RunFor(2s);
  EXPECT_FALSE(player().Sees(Localize("POPUP_PUSH_PERMISSION_DESC")));
}

// The center may close while a claim is out: the chips that the server gave still reach the counter.
TEST_F(MessagesJourney, ChipsClaimedAsTheCenterClosesReachTheCounter) {
  Launch({"gift refund"});
  OpenCenter("refund");
  Do("standin stall ValidateRefund 1 3");
  player().DragBy("GiftsTab/Gifts/List", {-1200, 0});
  player().RunFor(1s);
  ASSERT_EQ(Rows("Title").back(), "REFUND");
  player().Click(InSight(player(), "", "/Gift/Action/Claim").back().rect.Center());
  player().RunFor(1s);
  ASSERT_EQ(Calls("ValidateRefund"), 1u);
  player().Back();
  ExpectLobby();
  player().RunFor(5s);
  EXPECT_EQ(player().Read("Chips/Amount"), "5,500");
}

TEST_F(MessagesJourney, OneTappedGiftSwipesOutAndTwoQuickTapsClaimItOnce) {
  Launch({"gift refund"});
  OpenCenter("refund");
  player().DragBy("GiftsTab/Gifts/List", {-1200, 0});
  player().RunFor(1s);
  const auto before = Rows("Title");
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(before.back(), "REFUND");
  const auto buttons = InSight(player(), "", "/Gift/Action/Claim");
  ASSERT_FALSE(buttons.empty());
  const Vec2 refund = buttons.back().rect.Center();
  player().Click(refund);
  player().Frames(6);
  player().Click(refund);
  player().Wait("+500");
  EXPECT_EQ(InSight(player(), "", "/Gift/Action/Claim").size(), buttons.size())
      << "the claim button stays while the chips rise";
  EXPECT_EQ(Calls("ValidateRefund"), 1u);
  player().WaitUntil("the row gone", [&] { return !std::ranges::count(Rows("Title"), "REFUND"); });
  player().RunFor(1s);
  Stage("swiped");
  EXPECT_FALSE(Spinning());
  EXPECT_TRUE(player().CanTap("MessagesCenter/Header/Close"));
}

// A row takes a tap anywhere as its claim button's: the button is squeezed and clicks once, whether the tap fell beside
// it or on it.
TEST_F(MessagesJourney, ATapOnARowOrItsButtonSqueezesTheButtonWithOneClick) {
  Launch({"gift refund", "gift daily off", "gift wheel off"});
  OpenCenter("row tap");
  auto& played = driver->GetHost().silentSpeaker.played;
  // The first row of that title, from the left.
  const auto title = [&](const std::string& text) {
    const auto seen = InSight(player(), "GiftsTab/", "/Gift/Title");
    const auto row = std::ranges::find(seen, text, &drive::SeenNode::text);
    EXPECT_NE(row, seen.end()) << text;
    return *row;
  };
  const auto squeezedWithOneClick = [&](const drive::SeenNode& row) {
    const Node& button = *row.node->Parent()->Get<social::GiftsExposer>()->btn;
    player().Frames(1);
    EXPECT_NE(button.Scale().x, 1);
    EXPECT_EQ(std::ranges::count(played, "click"), 1);
  };

  const drive::SeenNode mystery = title("MYSTERY GIFT");
  played.clear();
  player().Click(mystery.rect.Center());
  squeezedWithOneClick(mystery);
  player().WaitUntil("the row gone", [&] { return std::ranges::count(Rows("Title"), "MYSTERY GIFT") == 1; });
  WaitForTheBatch();
  player().RunFor(1s);

  const drive::SeenNode refund = title("REFUND");
  const auto buttons = InSight(player(), "GiftsTab/", "/Gift/Action/Claim");
  const auto claim = std::ranges::min_element(buttons, {}, [&](const drive::SeenNode& button) {
    return std::abs(button.rect.Center().x - refund.rect.Center().x);
  });
  ASSERT_NE(claim, buttons.end());
  played.clear();
  player().Click(claim->rect.Center());
  squeezedWithOneClick(refund);
  player().Wait("+500");
  EXPECT_EQ(Calls("ValidateRefund"), 1u);
  WaitForTheBatch();
}

// The gifts lie side by side: a claimed one rises out of the strip, and the one after it glides into its place.
TEST_F(MessagesJourney, AClaimedGiftLeavesTheStripAndTheNextGlidesIntoItsPlace) {
  Launch({"gift refund", "gift daily off", "gift wheel off"});
  OpenCenter("strip");
  const auto titles = InSight(player(), "GiftsTab/", "/Gift/Title");
  const auto refund = std::ranges::find(titles, "REFUND", &drive::SeenNode::text);
  ASSERT_NE(refund, titles.end());
  ASSERT_NE(refund, titles.begin());
  const auto claimed = std::prev(refund);
  ASSERT_EQ(claimed->text, "MYSTERY GIFT");
  EXPECT_EQ(claimed->rect.min.y, refund->rect.min.y);
  const float from = refund->rect.min.x, to = claimed->rect.min.x;
  const auto buttons = InSight(player(), "GiftsTab/", "/Gift/Action/Claim");
  const auto claim = std::ranges::min_element(buttons, {}, [&](const drive::SeenNode& node) {
    return std::abs(node.rect.Center().x - claimed->rect.Center().x);
  });
  player().Click(claim->rect.Center());
  // Looked at in every frame, for the glide lasts a few.
  std::vector<float> places;
  const auto arrived = [&] {
    const auto now = InSight(player(), "GiftsTab/", "/Gift/Title");
    const auto seen = std::ranges::find(now, "REFUND", &drive::SeenNode::text);
    if (seen != now.end() && (places.empty() || places.back() != seen->rect.min.x)) places.push_back(seen->rect.min.x);
    return !places.empty() && std::abs(places.back() - to) < 0.5f && std::ssize(now) == std::ssize(titles) - 1;
  };
  for (int frame = 0; frame < 600 && !arrived(); ++frame) player().Frames(1);
  ASSERT_TRUE(arrived()) << testing::PrintToString(places);
  // It went by the places between, from where it was.
  EXPECT_EQ(places.front(), from);
  EXPECT_TRUE(std::ranges::any_of(places, [&](float x) { return x < from - 1 && x > to + 1; }));
  EXPECT_TRUE(std::ranges::is_sorted(places, std::greater<>()));
  WaitForTheBatch();
}

// A few views show all the gifts: scrolled to the end and closed, the strip opens again on its first gifts, its views
// in their first order and places; the content is as wide as all the rows.
TEST_F(MessagesJourney, TheStripsFewViewsShowEveryGiftAndComeBackToTheirFirstPlaces) {
  std::vector<std::string> scenario{"gift daily off", "gift wheel off"};
  for (int gift = 0; gift < 12; ++gift) scenario.push_back("gift mystery 1001");
  scenario.push_back("gift refund");
  ReachOnlineLobby([&] {
    std::vector<std::string> lines{"startup googleIncentiveReward 0"};
    lines.insert(lines.end(), scenario.begin(), scenario.end());
    return lines;
  }());
  OpenCenter("many");
  const auto& views = Scenes().Root()->GetAllInChildren<social::GiftsDismissableList>().at(0)->items;
  auto* list = Scenes().Root()->GetAllInChildren<social::GiftsManagerList>().at(0);
  ASSERT_GT(list->Count(), std::ssize(views));
  EXPECT_EQ(list->scrollRect->content->Size().x, list->decal + list->sizeElem * list->Count());
  // A view builds the countdown, the icons, the badges and the chips won that its gifts show, once the first shows
  // them: here the views of the daily gift and of the wheel alone have a countdown, wherever they go, none has the
  // icons of the gifts not there, and the badges of those are not made.
  const auto countingDown = [&] {
    return std::ranges::count_if(views, [](const auto& view) { return !view->timerContainer->Children().empty(); });
  };
  EXPECT_EQ(countingDown(), 2);
  for (const auto& view : views) {
    for (const Ref<Node>& unseen : {view->iconVideo, view->nbChips}) {
      EXPECT_THAT(unseen->Children(), IsEmpty()) << unseen->Name();
    }
    for (const Ref<Node>& unmade : {view->multiPass, view->wheelPremium, view->google, view->video}) {
      EXPECT_FALSE(unmade);
    }
    EXPECT_EQ(view->badges->ChildCount(), view->wheelFree ? 2 : 1) << view->textTitle->GetText();
  }
  const std::vector<Ref<social::GiftsExposer>> first(views.begin(), views.end());
  std::vector<Vec2> places;
  for (const auto& view : views) places.push_back(view->ExposedTransform->LocalPosition());

  for (int drag = 0; drag < 6; ++drag) player().DragBy("GiftsTab/Gifts/List", {-600, 0});
  player().RunFor(2s);
  EXPECT_EQ(Rows("Title").back(), "REFUND");
  EXPECT_NE(std::vector<Ref<social::GiftsExposer>>(views.begin(), views.end()), first);
  EXPECT_EQ(countingDown(), 2);
  Stage("end");

  player().Tap("MessagesCenter/Header/Close");
  ExpectLobby();
  // The strip went back to its first row as its tab went.
  EXPECT_EQ(list->scrollRect->content->AnchoredPosition(), Vec2{});
  OpenCenter("again");
  EXPECT_EQ(std::vector<Ref<social::GiftsExposer>>(views.begin(), views.end()), first);
  for (size_t i = 0; i < views.size(); ++i) EXPECT_EQ(views[i]->ExposedTransform->LocalPosition(), places[i]) << i;
  EXPECT_EQ(views.front()->GetExposedGift(), list->Items.front());
}

// A jump across the strip moves each view many times in one frame: each view fades once, to the colours of the gift
// where it stops, and the strip starts no fade for the gifts that it only passed.
TEST_F(MessagesJourney, AJumpAcrossTheStripFadesEachViewOnceToTheGiftWhereItStops) {
  std::vector<std::string> lines{"startup googleIncentiveReward 0", "gift daily off", "gift wheel off"};
  for (int gift = 0; gift < 40; ++gift) lines.push_back("gift mystery 1001");
  ReachOnlineLobby(lines);
  OpenCenter("many");
  const auto& views = Scenes().Root()->GetAllInChildren<social::GiftsDismissableList>().at(0)->items;
  auto* list = Scenes().Root()->GetAllInChildren<social::GiftsManagerList>().at(0);
  ASSERT_GT(list->Count(), 4 * std::ssize(views));
  for (const float end : {1.f, 0.f, 1.f}) {
    const size_t before = RunningTweens();
    list->scrollRect->SetHorizontalPosition(end);
    player().Frames(1);
    EXPECT_LE(RunningTweens(), before + views.size()) << end;
    player().RunFor(1s);
    for (const auto& view : views) {
      if (!view->GetNode().IsActiveInHierarchy()) continue;
      const auto index = std::ranges::find(list->Items, view->GetExposedGift()) - list->Items.begin();
      EXPECT_EQ(view->backgroundGift->GetColor(),
                social::GiftsExposer::ColorsFor(view->GetExposedGift()->GiftType, static_cast<int>(index)).back)
          << end << " " << index;
    }
  }
}

// The list's own additions: a gift added while the strip is in sight glides from the strip's end to its place.
TEST_F(MessagesJourney, AGiftAddedToTheStripGlidesIntoItsPlace) {
  Launch({"gift refund", "gift daily off", "gift wheel off"});
  OpenCenter("before");
  const auto& views = Scenes().Root()->GetAllInChildren<social::GiftsDismissableList>().at(0)->items;
  auto* list = Scenes().Root()->GetAllInChildren<social::GiftsManagerList>().at(0);
  const int place = list->Count();
  ASSERT_LT(place, std::ssize(views));
  Node& added = *views[place]->ExposedTransform;
  const Vec2 rest = added.LocalPosition();
  auto refund = std::make_shared<social::RefundGift>();
  refund->IdGift = "added";
  list->AddItem(refund);
  EXPECT_EQ(views[place]->GetExposedGift(), refund);
  EXPECT_EQ(added.WorldPosition(), added.Parent()->Parent()->Find("Entrance")->WorldPosition());
  std::set<float> seen;
  for (int frame = 0; frame < 60; ++frame, player().Frames(1)) seen.insert(added.LocalPosition().x);
  EXPECT_EQ(added.LocalPosition(), rest);
  EXPECT_GT(seen.size(), 2u);
  player().DragBy("GiftsTab/Gifts/List", {-1200, 0});
  player().RunFor(1s);
  EXPECT_EQ(std::ranges::count(Rows("Title"), "REFUND"), 2);
}

// Gifts taken out while a row leaves wait for it, then leave the latest first, each the one that was asked.
TEST_F(MessagesJourney, GiftsTakenOutWhileARowLeavesFollowItTheLatestFirst) {
  Launch({"gift refund", "gift refund", "gift refund", "gift daily off", "gift wheel off"});
  OpenCenter("three");
  auto* dismiss = Scenes().Root()->GetAllInChildren<social::GiftsDismissableList>().at(0);
  auto* list = Scenes().Root()->GetAllInChildren<social::GiftsManagerList>().at(0);
  std::vector<std::shared_ptr<social::Gift>> refunds;
  for (const auto& gift : list->Items) {
    if (gift->GiftType == social::Gift::GiftEnum::RefundGift) refunds.push_back(gift);
  }
  ASSERT_EQ(refunds.size(), 3u);
  const std::vector<std::shared_ptr<social::Gift>> before = list->Items;
  const auto other = std::ranges::find_if(before, [&](const auto& gift) { return !std::ranges::count(refunds, gift); });
  ASSERT_NE(other, before.end());
  const auto& kept = *other;
  const auto place = std::ranges::find(before, refunds[0]) - before.begin();
  const auto count = list->Count();
  for (const auto& refund : refunds) dismiss->Dismiss(refund);
  // Meanwhile the gifts are given again, without the leaving one, and another in its place.
  player().Frames(2);
  std::vector<std::shared_ptr<social::Gift>> renewed = list->Items;
  std::erase(renewed, refunds[0]);
  std::erase(renewed, kept);
  renewed.insert(renewed.begin() + place, kept);
  list->ResetAllItems(renewed);
  std::vector<std::shared_ptr<social::Gift>> left;
  for (int frame = 0; frame < 600 && left.size() < 3; ++frame) {
    player().Frames(1);
    for (const auto& refund : refunds) {
      if (!std::ranges::count(list->Items, refund) && !std::ranges::count(left, refund)) left.push_back(refund);
    }
  }
  EXPECT_EQ(left, (std::vector{refunds[0], refunds[2], refunds[1]}));
  EXPECT_EQ(list->Count(), count - 3);
  EXPECT_EQ(std::ranges::count(list->Items, kept), 1);
  EXPECT_EQ(list->scrollRect->content->Size().x, list->decal + list->sizeElem * list->Count());
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees("REFUND"));
}

TEST_F(MessagesJourney, AFailedClaimKeepsItsGiftAndPaysTheOthersWithTheirBalance) {
  for (const char* fault :
       {"fail AcceptDailyGift always", "garbage AcceptDailyGift always", "stall AcceptDailyGift always 120"}) {
    SCOPED_TRACE(fault);
    Launch({fault});
    OnAPhone();
    OpenCenter(std::string("failure-") + fault[0]);
    player().Tap("AcceptAll");
    player().Wait("+300", 150s);
    AnswerPushQuestion();
    WaitForTheBatch(150s);
    EXPECT_FALSE(Spinning());
    // The daily gift stays to be claimed; the friends' gifts are gone.
    player().WaitUntil("the list without them", [&] { return Rows("Title").size() == 2; });
    EXPECT_THAT(Rows("Title"), ElementsAre("WHEEL OF FORTUNE", "DAILY GIFT"));
    EXPECT_TRUE(player().Sees("Gift/Action/Claim"));
    player().Tap("MessagesCenter/Header/Close");
    ExpectLobby();
    EXPECT_EQ(player().Read("Chips/Amount"), "5,600");
    TakeErrors();
    TearDown();
  }
}

// An answer to the friends' gifts without its list pays nothing, leaves the balance as it was and keeps the gifts.
TEST_F(MessagesJourney, AFriendsGiftsAnswerWithoutItsListKeepsTheGiftsAndTheBalance) {
  Launch({"gift daily off"});
  OpenCenter("no-list");
  Do(R"(standin answer AcceptMysteryGift {"cb":0,"agc":1,"nbpc":0})");
  Claim("MYSTERY GIFT");
  WaitForTheBatch();
  player().RunFor(1s);
  EXPECT_EQ(std::ranges::count(Rows("Title"), "MYSTERY GIFT"), 2);
  player().Tap("MessagesCenter/Header/Close");
  ExpectLobby();
  EXPECT_EQ(player().Read("Chips/Amount"), "5,000");
  EXPECT_THAT(TakeErrors(), ElementsAre("Error parsing Mystery gift answer, no \"m\" or is null:"));
}

TEST_F(MessagesJourney, AFriendsGiftLeftOutOfItsAnswerStaysToBeClaimed) {
  // One more friend's gift fills the piggy bank, and the server leaves the other out of its answer.
  Launch({"gift piggybank 19 20"});
  OnAPhone();
  OpenCenter("omitted");
  player().Tap("AcceptAll");
  player().Wait("+300");
  AnswerPushQuestion();
  player().Wait("Piggy bank full");
  player().RunFor(1s);
  Stage("omitted-after");
  EXPECT_FALSE(Spinning());
  player().Back();
  player().WaitGone("Piggy bank full");
  WaitForTheBatch();
  EXPECT_THAT(Rows("Title"), ElementsAre("WHEEL OF FORTUNE", "DAILY GIFT", "MYSTERY GIFT"));
  EXPECT_EQ(player().Read("PiggyBank/Remaining"), "Friends’ gifts collected: 20/20");
}

TEST_F(MessagesJourney, ARefusedMultipassSaysWhyAndFetchesAgain) {
  const std::tuple<const char*, const char*, size_t> cases[] = {
      {R"({"ca":0,"cb":5000,"nis":3600,"rcc":0,"cr":4})", "You have collected every gift of this multipass.", 1},
      {R"({"ca":2000,"cb":7000,"nis":3600,"rcc":2,"cr":66})", nullptr, 0},
  };
  for (const auto& [answer, popup, refetches] : cases) {
    SCOPED_TRACE(answer);
    Launch({"gift multipass 5 3", "gift daily off", "answer ClaimMultiPass " + std::string(answer)});
    OpenCenter("multipass");
    const size_t fetched = Calls("GetMessages");
    Claim("MULTIPASS: 5 GIFTS");
    if (popup) {
      player().Wait(popup);
      EXPECT_EQ(player().Read("PopupNotification/Panel/Bottom/BottomText"), popup);
      Stage("multipass-refused");
      player().Tap("PopupNotification");
    } else {
      player().Wait("+2,000");
    }
    WaitForTheBatch();
    EXPECT_EQ(Calls("GetMessages"), fetched + refetches);
    EXPECT_FALSE(Spinning());
    if (!popup) EXPECT_THAT(Rows("Name"), testing::Contains("2/5"));
    TakeErrors();
    TearDown();
  }
}

TEST_F(MessagesJourney, ClaimingInFrenchOnASmallScreen) {
  Launch({}, {.size = {800, 360}, .locale = "fr_FR"});
  OnAPhone();
  OpenCenter("claim-fr-small");
  EXPECT_EQ(player().Read("AcceptAll"), "Tout récupérer");
  player().Tap("AcceptAll");
  player().WaitUntil("the gains", [&] {
    return std::ranges::any_of(player().Screen(), [](const auto& seen) { return seen.text.starts_with("+1"); });
  });
  Stage("gains-fr-small");
  AnswerPushQuestion("Plus tard");
  CloseSendScreen();
  WaitForTheBatch();
  player().RunFor(1s);
  Stage("claimed-fr-small");
  ExpectUsable();
}

TEST_F(MessagesJourney, TheWheelRowOpensTheWheelAndShowsWhatTheVisitLeftAndAFailedSpinFetchesAgain) {
  constexpr char kSpin[] = "WheelOfFortune/Content/Wheels/Texts/Spin";
  for (const bool failing : {false, true}) {
    SCOPED_TRACE(failing ? "failing" : "spun");
    Launch({"gift daily off"});
    OpenCenter(failing ? "wheel-failing" : "wheel");
    if (failing) Do("standin fail AcceptFreeWheelOfFortuneGift always");
    const size_t fetched = Calls("GetMessages");
    Claim("WHEEL OF FORTUNE");
    WaitPastPushQuestion(kSpin);
    player().RunFor(1s);
    player().Tap(kSpin);
    player().RunFor(8s);
    if (failing) {
      // The server's refusal is told there; the center asks for its gifts again.
      player().Wait("PopupNotification");
      player().Tap("PopupNotification");
      player().WaitGone("WheelOfFortune/Header/Close");
      player().WaitUntil("a new fetch", [&] { return Calls("GetMessages") > fetched; });
      EXPECT_TRUE(player().Sees("Gift/Action/Claim"));
      TakeErrors();
    } else {
      player().Click({640, 360});
      player().WaitGone("WheelOfFortune/Header/Close");
      player().RunFor(2s);
      Stage("wheel-after");
      EXPECT_EQ(Calls("GetMessages"), fetched);
      EXPECT_TRUE(player().Sees("Next spin in"));
      EXPECT_TRUE(player().CanTap("MessagesCenter/Header/Close"));
    }
    TearDown();
  }
}

TEST_F(MessagesJourney, TheGiftsShowBehindTheWheelAsItClosesWithoutASpin) {
  Launch({"gift daily off"});
  OpenCenter("wheel");
  Claim("WHEEL OF FORTUNE");
  WaitPastPushQuestion("WheelOfFortune/Content/Wheels/Texts/Spin");
  player().RunFor(1s);
  EXPECT_TRUE(player().Sees("WheelOfFortune/Backdrop"));
  player().Tap("WheelOfFortune/Header/Close");
  // Well before the wheel has slid away.
  player().Frames(8);
  Stage("wheel-closing");
  EXPECT_TRUE(player().Sees("WheelOfFortune/Header/Close"));
  EXPECT_FALSE(player().Sees("WheelOfFortune/Backdrop"));
  EXPECT_TRUE(player().Sees("MessagesCenter/Header/Title/Text"));
  player().WaitGone("WheelOfFortune/Header/Close");
  EXPECT_TRUE(player().CanTap("MessagesCenter/Header/Close"));
}

TEST_F(MessagesJourney, APremiumWheelThatTheStoreCannotSellIsNotOffered) {
  Prepare({.online = true});
  driver->Kits().store->start = standin::StoreStart::Fails;
  for (const char* line :
       {"player tutorialsSeen [1,2,6]", "startup googleIncentiveReward 0", "gift wheel off", "wheel premium 3"}) {
    Do(std::string("standin ") + line);
  }
  Start();
  PlayAsGuest();
  WaitForChooser();
  OpenCenter("premium-unsold");
  EXPECT_THAT(Rows("Title"), testing::Contains("WHEEL OF FORTUNE"));
  EXPECT_FALSE(player().Sees("PREMIUM WHEEL"));
  EXPECT_TRUE(WasLogged("Error while adding product"));
  TakeErrors();
}

// The row switches the account through the sign-in, which asks first.
TEST_F(MessagesJourney, ThePartnersIncentiveRowAsksToSwitchTheAccount) {
  for (const std::string locale : {"en_US", "fr_FR"}) {
    SCOPED_TRACE(locale);
    Launch({"startup googleIncentiveReward 2000"}, {.locale = locale});
    OpenCenter("partner-" + locale);
    const std::string title = Rows("Title").front();
    if (locale == "en_US") {
      EXPECT_EQ(title, "CONNECT YOUR GAMES ACCOUNT");
      EXPECT_EQ(Rows("Name").front(), "and win 2,000 chips");
    }
    Do("standin partner google google-player 1003");
    Claim(title);
    player().Wait(Localize("LOGIN_SWITCH_TITLE"));
    Stage("partner-switch-" + locale);
    EXPECT_EQ(driver->Kits().google->signIns, 1);
    player().Tap(Localize("COMMON_CANCEL"));
    TakeErrors();
  }
}

TEST_F(MessagesJourney, AShareGiftPaysOncePublishedAndStaysWhenTheShareFails) {
  Launch({"gift share 2", "gift daily off", "gift wheel off"});
  LinkFacebook();
  auto& facebook = *driver->Kits().facebook;
  const auto shareOnce = [&](const std::string& stage) {
    OpenCenter(stage);
    player().Wheel("GiftsTab/Gifts/List", -20);
    player().RunFor(1s);
    Claim("SHARE AND WIN");
  };

  // Published: the server pays it and the success popup gives the reward.
  shareOnce("share");
  player().Wait("You won 300 chips");
  Stage("share-success");
  EXPECT_EQ(Calls("ValidateShareRewardGift"), 1u);
  EXPECT_NE(facebook.graphCalls.back().form["free_gift"].find("giftType=3"), std::string::npos);
  player().Tap("PopupNotification");
  player().Wait("+300");
  WaitForTheBatch();
  player().WaitUntil("one share left", [&] { return std::ranges::count(Rows("Title"), "SHARE AND WIN") == 1; });
  player().Tap("MessagesCenter/Header/Close");
  ExpectLobby();

  // The story fails, or the server refuses: the error popup, no gain, and the gift stays.
  const std::string story = facebook.graphCalls.back().path;
  for (const std::string fault : {"signedOut", "story", "server"}) {
    SCOPED_TRACE(fault);
    if (fault == "signedOut") facebook.loggedIn = false;
    if (fault == "story") facebook.graphAnswers[story] = sdk::IFacebook::Outcome{.error = "(#200) Permissions error"};
    if (fault == "server") {
      facebook.graphAnswers.erase(story);
      Do("standin garbage ValidateShareRewardGift always");
    }
    shareOnce("share-" + fault);
    player().Wait("Nothing was shared");
    Stage("share-failed-" + fault);
    player().Tap("PopupNotification");
    WaitForTheBatch();
    EXPECT_FALSE(Spinning());
    EXPECT_FALSE(std::ranges::any_of(player().Screen(), [](const auto& seen) { return seen.text == "+300"; }));
    EXPECT_EQ(std::ranges::count(Rows("Title"), "SHARE AND WIN"), 1);
    player().Tap("MessagesCenter/Header/Close");
    ExpectLobby();
    facebook.loggedIn = true;
  }
  EXPECT_GE(Calls("ValidateShareRewardGift"), 2u);
  EXPECT_TRUE(WasLogged("FBGift ERROR : (#200) Permissions error"));
  EXPECT_TRUE(WasLogged("FBGift WS ERROR : result was ill formatted"));
  TakeErrors();

  // An answer without its share counters leaves them as they were: the last share is still offered.
  Do("standin gift share unsent");
  OpenCenter("share-unsent");
  player().Wheel("GiftsTab/Gifts/List", -20);
  player().RunFor(1s);
  EXPECT_EQ(std::ranges::count(Rows("Title"), "SHARE AND WIN"), 1);
}

/// The rows of the requests' tab, by name, from the top.
std::vector<std::string> Requests(drive::Player& player) { return TextsInSight(player, "", "/Request/Name"); }
/// The rows in sight, a row that leaves included until it has left.
size_t RequestRows(const drive::Player& player) { return InSight(player, "", "/Request/Picture").size(); }

/// Taps that answer on the row of that name: the button of that name nearest to it.
void TapAnswer(drive::Player& player, const std::string& name, const std::string& button) {
  const auto seen = player.Screen();
  const auto row = std::ranges::find_if(
      seen, [&](const auto& node) { return node.path.ends_with("/Request/Name") && node.text == name; });
  ASSERT_NE(row, seen.end()) << name;
  const auto tap = std::ranges::min_element(seen, {}, [&](const drive::SeenNode& node) {
    return node.path.ends_with("/Request/" + button) ? (node.rect.Center() - row->rect.Center()).Length()
                                                     : std::numeric_limits<float>::max();
  });
  player.Click(tap->rect.Center());
}

/// Where the text shows, within the node of that path if one is named, in pixels, or nothing.
std::optional<Vec2> CentreOf(drive::Player& player, const std::string& text, std::string_view within = "") {
  for (const auto& seen : player.Screen()) {
    if (seen.text == text && seen.path.find(within) != std::string::npos) return seen.rect.Center();
  }
  return std::nullopt;
}

// The requests stand side by side; once one has left, the next glides into its place rather than jumping there.
TEST_F(MessagesJourney, TheRequestsRunAcrossAndTheNextGlidesIntoAnAnsweredOnesPlace) {
  Launch({"player friendRequests [1004,1005,1006]"});
  OpenCenter("across");
  player().Tap("RequestsButton");
  player().WaitUntil("the requests", [&] {
    return Requests(player()).size() == 3 && !std::ranges::count(Requests(player()), "Player");
  });
  player().RunFor(1s);
  const Vec2 mathis = *CentreOf(player(), "Mathis"), ines = *CentreOf(player(), "Inès");
  const Vec2 gaspard = *CentreOf(player(), "Gaspard");
  EXPECT_EQ(mathis.y, ines.y);
  EXPECT_EQ(ines.y, gaspard.y);
  EXPECT_LT(mathis.x, ines.x);
  EXPECT_LT(ines.x, gaspard.x);

  TapAnswer(player(), "Mathis", "Decline");
  // Inès's row goes from its place to Mathis's, passing between them.
  bool between = false;
  player().WaitUntil("Inès in Mathis's place", [&] {
    if (player().CanTap("Later")) player().Tap("Later");
    const auto now = CentreOf(player(), "Inès");
    if (now && now->x > mathis.x + 1 && now->x < ines.x - 1) between = true;
    return now && *now == mathis;
  });
  EXPECT_TRUE(between);
  WaitForTheBatch();
}

// The requests' row views wait for the tab's first showing; then they are as many as the window shows, and two more.
TEST_F(MessagesJourney, TheRequestsTabBuildsItsRowViewsAsItFirstShows) {
  Launch();
  OpenCenter("late-rows");
  player().RunFor(1s);
  const auto& center = *Scenes().Root()->GetAllInChildren<social::CanvasMessagesCenterScript>().at(0);
  const auto& rows = center.friendInvitationsPanelScript->friendInvitationsDismissableList->items;
  EXPECT_TRUE(rows.empty());
  player().Tap("RequestsButton");
  player().RunFor(1s);
  EXPECT_EQ(rows.size(), 6u);
  TakeErrors();
}

// Three recipients one above the other make a column, and the next ones stand in the column to its right.
TEST_F(MessagesJourney, TheRecipientsStandThreeToAColumn) {
  Launch({"gift friends 14", "gift daily off"});
  OpenCenter("columns");
  // The bottom menu shows once the screen knows whom gifts can go to.
  Do("standin stall GetGiftUsers 1 3");
  player().Tap("AcceptAll");
  player().WaitUntil("the screen", [&] {
    return !Scenes().Root()->GetAllInChildren<social::SendGiftsScript>().empty() && Spinning();
  });
  player().RunFor(1s);
  const Animator& menu = *Scenes().Root()->GetAllInChildren<social::SendGiftsScript>().front()->MenuAnimator->animator;
  EXPECT_TRUE(menu.IsIn("MenuHidden"));
  // Each column glides in from the list's end to its place: the first, whose players the gifts have made known.
  std::set<float> places;
  int still = 0;
  player().WaitUntil("the columns at rest", [&] {
    if (player().CanTap("Later")) player().Tap("Later");
    const auto now = CentreOf(player(), "Camille", "SendGifts/Recipients/");
    if (!now) return false;
    still = places.insert(now->x).second ? 0 : still + 1;
    return still > 30;
  });
  EXPECT_GT(places.size(), 2u);
  EXPECT_TRUE(menu.IsIn("MenuShown"));
  player().Wait("Friend 4");
  player().RunFor(1s);
  std::vector<Vec2> friends;
  for (int i = 1; i <= 4; ++i) friends.push_back(*CentreOf(player(), fmt::format("Friend {}", i)));
  EXPECT_EQ(friends[0].x, friends[1].x);
  EXPECT_EQ(friends[1].x, friends[2].x);
  EXPECT_LT(friends[0].y, friends[1].y);
  EXPECT_LT(friends[1].y, friends[2].y);
  EXPECT_GT(friends[3].x, friends[0].x);
  EXPECT_EQ(friends[3].y, friends[0].y);
  // The later columns come in sight as the list is dragged across.
  EXPECT_FALSE(CentreOf(player(), "Friend 14"));
  player().DragBy("SendGifts/Recipients/List", {-2000, 0});
  player().RunFor(1s);
  EXPECT_TRUE(CentreOf(player(), "Friend 14"));
  TakeErrors();
}

// A request answered while the one before it still leaves: each leaves in turn, and the next one stays.
TEST_F(MessagesJourney, ARequestAnsweredWhileTheOneBeforeItLeavesLeavesInItsTurn) {
  Launch({"player friendRequests [1004,1005,1006]"});
  OpenCenter("quick");
  player().Tap("RequestsButton");
  player().WaitUntil("the requests", [&] {
    return Requests(player()).size() == 3 && !std::ranges::count(Requests(player()), "Player");
  });
  player().RunFor(1s);
  TapAnswer(player(), "Mathis", "Accept");
  // The center takes taps again as Mathis's row starts to leave.
  player().WaitUntil("Mathis leaving", [&] {
    if (player().CanTap("Later")) player().Tap("Later");
    return player().CanTap("MessagesCenter/Header/Close");
  });
  TapAnswer(player(), "Inès", "Accept");
  player().WaitUntil("both gone", [&] {
    if (player().CanTap("Later")) player().Tap("Later");
    return RequestRows(player()) == 1 && player().CanTap("MessagesCenter/Header/Close");
  });
  player().RunFor(2s);
  EXPECT_THAT(Requests(player()), ElementsAre("Gaspard"));
  std::vector<std::string> replied;
  for (const auto& call : driver->StandIn().Calls("ReplyFriendInvitation"))
    replied.push_back(call.body["uId"].ToText().value_or(""));
  EXPECT_THAT(replied, ElementsAre("1004", "1005"));
  EXPECT_EQ(player().Read("RequestsButton/Badge/Count"), "1");

  // The one left is answered as any.
  TapAnswer(player(), "Gaspard", "Decline");
  player().WaitUntil("Gaspard gone", [&] {
    if (player().CanTap("Later")) player().Tap("Later");
    return RequestRows(player()) == 0 && player().CanTap("MessagesCenter/Header/Close");
  });
  EXPECT_EQ(driver->StandIn().Calls("ReplyFriendInvitation").back().body["uId"].ToText(), "1006");
}

TEST_F(MessagesJourney, FriendRequestsAreAnsweredOneByOneAndAFailedAnswerKeepsItsRow) {
  Launch({"player friendRequests [1004,1005,1006]"});
  OnAPhone();
  // The start counts the requests with the gifts.
  player().WaitUntil("the badge", [&] { return player().Read("TopMenu/Buttons/Gift/Badge/Count") == "7"; });
  player().Tap("TopMenu/Buttons/Gift");
  Opened("requests-closed");
  player().Tap("RequestsButton");
  player().WaitUntil("the requests", [&] {
    return Requests(player()).size() == 3 && !std::ranges::count(Requests(player()), "Player");
  });
  Stage("requests");
  EXPECT_THAT(Requests(player()), ElementsAre("Mathis", "Inès", "Gaspard"));
  EXPECT_EQ(player().Read("RequestsButton/Badge/Count"), "3");

  const auto answer = [&](const std::string& name, const std::string& button) { TapAnswer(player(), name, button); };
  SentChannels(kListChanged);
  answer("Mathis", "Accept");
  player().Wait("You are now friends");
  // The server hears of the new friend, on the lobby's channel.
  EXPECT_THAT(SentChannels(kListChanged), ElementsAre(standin::kLobbyChannel));
  AnswerPushQuestion();
  // The answer covers the row before it leaves; a press is kept for the rows once the list has closed up.
  player().WaitUntil("Mathis gone", [&] { return RequestRows(player()) == 2; });
  WaitForTheBatch();
  const auto replies = driver->StandIn().Calls("ReplyFriendInvitation");
  ASSERT_EQ(replies.size(), 1u);
  EXPECT_EQ(replies.back().body["uId"].ToText(), "1004");
  EXPECT_EQ(replies.back().body["accept"].ToBool(), true);
  EXPECT_EQ(player().Read("RequestsButton/Badge/Count"), "2");

  answer("Gaspard", "Decline");
  WaitPastPushQuestion("Request declined");
  AnswerPushQuestionIfAsked();
  player().WaitUntil("Gaspard gone", [&] { return RequestRows(player()) == 1; });
  WaitForTheBatch();
  EXPECT_EQ(driver->StandIn().Calls("ReplyFriendInvitation").back().body["accept"].ToBool(), false);

  // A garbled answer is only logged, and the request stays.
  constexpr char kReplyFailed[] = "Your answer could not be sent. Please try again later.";
  Do("standin garbage ReplyFriendInvitation");
  const Animator& list = *Center().friendInvitationsPanelScript->friendInvitationsPanelAnimator->animator;
  answer("Inès", "Accept");
  // A batch that answered none fades the list and fills it again, as any batch but one of a single answer.
  player().WaitUntil("the list fading", [&] { return list.IsIn("FriendInvitationsListHiddenTransition"); });
  AnswerPushQuestionIfAsked();
  WaitForTheBatch();
  Stage("reply-unreadable");
  EXPECT_FALSE(Spinning());
  EXPECT_FALSE(player().Sees(kReplyFailed));
  EXPECT_THAT(Requests(player()), ElementsAre("Inès"));
  // One past the friends limit: the popup says so, and the request stays.
  Do("standin lobby mb 3");
  answer("Inès", "Accept");
  WaitPastPushQuestion("Too many friends");
  player().Tap("PopupNotification");
  player().WaitGone("Too many friends");
  AnswerPushQuestionIfAsked();
  EXPECT_THAT(Requests(player()), ElementsAre("Inès"));
  EXPECT_EQ(player().Read("RequestsButton/Badge/Count"), "1");
  // A refusal, and answers that did not go through, change no friend.
  EXPECT_THAT(SentChannels(kListChanged), IsEmpty());
  EXPECT_TRUE(player().CanTap("MessagesCenter/Header/Close"));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::StartsWith("Impossible to parse ParseClassicFriendInvitation")));

  // The tabs keep their lists.
  player().Tap("GiftsButton");
  player().Wait("WHEEL OF FORTUNE");
  player().Tap("RequestsButton");
  player().WaitUntil("the request", [&] { return Requests(player()).size() == 1; });
  EXPECT_EQ(Calls("GetFriends"), 2u);

  // A call that fails shows the web's own popup, and no other behind it.
  Do("standin fail ReplyFriendInvitation always");
  answer("Inès", "Accept");
  WaitPastPushQuestion(Localize("POPUP_WEBSERVICE_ERROR_TITLE"));
  player().RunFor(1s);
  EXPECT_THAT(The<ui::PopupManager>().WaitingPopups(), IsEmpty());
  EXPECT_FALSE(player().Sees(kReplyFailed));
  TakeErrors();
}

// A refusal whose error's type is no number is a technical error, and says so.
TEST_F(MessagesJourney, ARefusalOfNoKnownTypeKeepsTheRequest) {
  Launch({"player friendRequests [1004]"});
  OpenCenter("refusal-type");
  player().Tap("RequestsButton");
  player().WaitUntil("the request", [&] { return Requests(player()) == std::vector<std::string>{"Mathis"}; });
  Do(R"(standin answer ReplyFriendInvitation {"s":false,"e":{"t":"two"}})");
  TapAnswer(player(), "Mathis", "Accept");
  WaitPastPushQuestion("Your answer could not be sent. Please try again later.");
  player().Tap("PopupNotification");
  AnswerPushQuestionIfAsked();
  WaitForTheBatch();
  EXPECT_THAT(Requests(player()), ElementsAre("Mathis"));
  EXPECT_THAT(
      TakeErrors(),
      ElementsAre("FriendInvitationsPanelScript Invalid Cast Exception : Expected an integer but found a text"));
}

TEST_F(MessagesJourney, AnAnsweredRequestsAppRequestIsDeletedOnTheSocialNetworkOnlyWithAnId) {
  Launch({"player friendRequests [1004,1005]"});
  LinkFacebook();
  auto& facebook = *driver->Kits().facebook;
  player().Tap("TopMenu/Buttons/Gift");
  Opened("requests-app");
  player().Tap("RequestsButton");
  player().WaitUntil("the requests", [&] { return Requests(player()).size() == 2; });
  for (const std::string grid : {R"("987_654")", R"("../me/permissions")"}) {
    SCOPED_TRACE(grid);
    Do(R"(standin answer ReplyFriendInvitation {"s":true,"grid":)" + grid + "}");
    const size_t left = Requests(player()).size();
    player().Tap("Request/Decline");
    AnswerPushQuestionIfAsked();
    player().WaitUntil("the row gone", [&] { return Requests(player()).size() == left - 1; });
    WaitForTheBatch();
  }
  // The request's id becomes a path of the network's API; what is no id does not.
  std::vector<std::string> deleted;
  for (const auto& call : facebook.graphCalls) {
    if (call.method == sdk::IFacebook::Method::Delete) deleted.push_back(call.path);
  }
  EXPECT_THAT(deleted, ElementsAre("/987_654"));
  EXPECT_TRUE(WasLogged("Game Request Id Consumption"));
  // Each consumption is unexpected, and logged as an exception with its own text.
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("This was supposed to be dead code")));
}

/// The graph of each friend request's row in sight, from the left.
std::vector<Ref<social::FriendInvitationExposer>> RequestRows() {
  auto rows = Center().friendInvitationsPanelScript->managerFriendInvitationsList->LiveRows();
  std::ranges::sort(rows, {}, [](const auto& row) { return row->GetNode().WorldPosition().x; });
  return rows;
}

TEST_F(MessagesJourney, TheCenterTheListsAndTheRowsMoveByTheirGraphs) {
  Launch({"player friendRequests [1004,1005,1006]"});
  OpenCenter("graphs-gifts");
  EXPECT_TRUE(CenterIn("Gifts"));
  EXPECT_TRUE(Center().messagesCenterReceiver->GiftsGet());
  EXPECT_TRUE(Center().messagesCenterReceiver->SendGiftsReceiveGet());
  EXPECT_TRUE(player().Sees("GiftsTab"));
  EXPECT_FALSE(player().Sees("RequestsTab"));

  player().Tap("RequestsButton");
  player().WaitUntil("the requests", [&] { return Requests(player()).size() == 3; });
  player().RunFor(1s);
  EXPECT_TRUE(CenterIn("FriendsRequests"));
  EXPECT_EQ(Center().messagesCenterReceiver->StateGet(), 2);
  EXPECT_TRUE(Center().messagesCenterReceiver->FriendsRequestsGet());
  EXPECT_FALSE(player().Sees("GiftsTab"));
  // The underline follows the tab by its own graph.
  const Animator& underline = *Center().GetNode().Find("TabsUnderline/Line")->Get<Animator>();
  EXPECT_TRUE(underline.IsIn("FriendsRequest"));
  // The rows alternate their colours and show a player's request with its two answers.
  const auto rows = RequestRows();
  ASSERT_EQ(rows.size(), 3u);
  for (size_t i = 0; i < rows.size(); ++i) {
    const Animator& graph = *rows[i]->animatorReceiver->animator;
    EXPECT_TRUE(graph.IsIn("ClassicFriendInvitation")) << i;
    EXPECT_TRUE(graph.IsIn(i % 2 == 0 ? "FontColorLayer.ColorEven" : "FontColorLayer.ColorOdd")) << i;
  }
  EXPECT_THAT(TextsInSight(player(), "RequestsTab/", "/Request/Asks"), testing::SizeIs(3));
  EXPECT_THAT(TextsInSight(player(), "RequestsTab/", "/Request/Reward"), IsEmpty());

  // The answer's layer covers the row by its graph, whose end lets the row go.
  Ref<social::FriendInvitationExposer> first = rows.front();
  player().Click(InSight(player(), "RequestsTab/", "/Request/Decline").front().rect.Center());
  EXPECT_TRUE(first->declineButton->GetNode().Get<Animator>()->IsIn("Click"));
  player().WaitUntil("the answer", [&] { return first->animatorReceiver->animator->IsIn("DeclineInvitation"); });
  EXPECT_TRUE(first->declineTransform->IsActiveInHierarchy());
  AnswerPushQuestionIfAsked();
  WaitForTheBatch();
  EXPECT_EQ(Requests(player()).size(), 2u);
  player().Tap("GiftsButton");
  player().RunFor(1s);
  EXPECT_TRUE(CenterIn("Gifts"));
  EXPECT_TRUE(underline.IsIn("Gifts"));

  // Closing plays the way out before the panel goes.
  player().Tap("MessagesCenter/Header/Close");
  player().WaitUntil("the way out", [&] { return CenterIn("ClosedTransition"); });
  EXPECT_TRUE(Center().GetNode().IsActiveSelf());
  ExpectLobby();
  EXPECT_FALSE(Center().GetNode().IsActiveSelf());
}

// Input waits while an answer is out, so only the panel can answer a second request meanwhile; the two then leave
// together, the list fading out by its graph and filling again.
TEST_F(MessagesJourney, TwoRequestsAnsweredTogetherLeaveAsTheListFadesAndFillsAgain) {
  Launch({"player friendRequests [1004,1005,1006]"});
  OpenCenter("together");
  player().Tap("RequestsButton");
  player().WaitUntil("the requests", [&] { return Requests(player()).size() == 3; });
  player().RunFor(1s);
  Do("standin stall ReplyFriendInvitation 1 2");
  const auto rows = RequestRows();
  ASSERT_EQ(rows.size(), 3u);
  player().Click(InSight(player(), "RequestsTab/", "/Request/Accept").front().rect.Center());
  EXPECT_TRUE(rows[0]->acceptButton->GetNode().Get<Animator>()->IsIn("Clicked"));
  Center().friendInvitationsPanelScript->ReceiveDeclineFriendInvitation(*rows[1]);
  const Animator& list = *Center().friendInvitationsPanelScript->friendInvitationsPanelAnimator->animator;
  player().WaitUntil("the list fading", [&] { return list.IsIn("FriendInvitationsListHiddenTransition"); });
  player().WaitUntil("the list back", [&] { return list.IsIn("FriendInvitationsListVisible"); });
  AnswerPushQuestionIfAsked();
  WaitForTheBatch();
  EXPECT_EQ(Requests(player()).size(), 1u);
  EXPECT_EQ(driver->StandIn().Calls("ReplyFriendInvitation").size(), 2u);
}

TEST_F(MessagesJourney, AClaimsChipsAndTheButtonWhereNoGiftIsLeftBounceByTheirGraphs) {
  Launch({"gift refund", "gift daily off"});
  OpenCenter("bounces");
  player().DragBy("GiftsTab/Gifts/List", {-1200, 0});
  player().RunFor(1s);
  const auto buttons = InSight(player(), "", "/Gift/Action/Claim");
  ASSERT_FALSE(buttons.empty());
  // The claim's button is in its row's action.
  const Ref<Animator> row = *buttons.back().node->Parent()->Parent()->Get<Animator>();
  const Ref<Node> gain = *row->GetNode().Get<social::GiftsExposer>()->transformNbChips;
  player().Click(buttons.back().rect.Center());
  player().WaitUntil("the chips", [&] { return row->IsIn("ShowChipsAnimation"); });
  player().Wait("+500");
  // The amount rises from (10, 0) to (10, 40).
  EXPECT_EQ(gain->AnchoredPosition().x, 10);
  player().WaitUntil("the amount's rise", [&] { return gain->AnchoredPosition() == Vec2{10, 40}; });
  player().WaitUntil("the chips' end", [&] { return row->IsIn("EndAnimation"); });
  WaitForTheBatch();

  player().Tap("AcceptAll");
  WaitPastPushQuestion("Send free gifts");
  CloseSendScreen();
  Node& send = player().Wait("PiggyBank/Actions/SendButton");
  player().Tap("PiggyBank/Actions/SendButton");
  EXPECT_TRUE(send.Get<Animator>()->IsIn("Clicked"));
  CloseSendScreen();
}

TEST_F(MessagesJourney, ASuggestedFriendsPictureExplainsTheSponsorshipInBothLanguages) {
  for (const auto& [locale, text] :
       {std::pair{"en_US", "Each friend who joins the game through your invitation earns you 500 chips."},
        std::pair{"fr_FR", "Chaque ami qui rejoint le jeu grâce à votre invitation vous rapporte 500 jetons."}}) {
    SCOPED_TRACE(locale);
    // The reward is the server's, told as the lobby starts.
    Launch({"player friendRequests [1004]", "lobby ssga 500"}, {.locale = locale});
    OpenCenter(std::string("suggestion-") + locale);
    // Nothing in the lobby suggests friends yet: the journey gives the center one, which its next opening lists.
    Center().GetNode().Get<social::FriendInvitationsSuggestionsScript>()->friendsSuggestionsData.push_back(
        Json::Object({{"id", "77"}, {"name", "Zoé"}, {"picture", Json::Object({{"data", Json::Object()}})}}));
    player().Tap("MessagesCenter/Header/Close");
    ExpectLobby();
    player().Tap("TopMenu/Buttons/Gift");
    Opened(std::string("suggestion-open-") + locale);
    player().Tap("RequestsButton");
    player().WaitUntil("the suggestion", [&] { return std::ranges::count(Requests(player()), "Zoé") == 1; });
    player().RunFor(1s);
    const auto rows = RequestRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows.back()->animatorReceiver->animator->IsIn("SuggestedFriendInvitation"));
    EXPECT_THAT(TextsInSight(player(), "RequestsTab/", "/Request/Reward"), testing::SizeIs(1));
    Stage(std::string("suggestion-row-") + locale);

    player().Click(InSight(player(), "RequestsTab/", "/Request/Picture").back().rect.Center());
    player().Wait(text);
    EXPECT_EQ(player().Read("PopupNotification/Panel/Bottom/BottomText"), text);
    player().RunFor(1s);
    Stage(std::string("suggestion-popup-") + locale);
    ExpectUsable();
    player().Tap("PopupNotification");
    player().WaitGone(text);
    // The panel's own word for the same information shows the same popup.
    Center().friendInvitationsPanelScript->ShowFriendInvitationSuggestionInfo();
    player().Wait(text);
    player().Tap("PopupNotification");
    player().WaitGone(text);
    TearDown();
  }
}

TEST_F(MessagesJourney, FriendRequestsInFrenchOnASmallScreen) {
  Launch({"player friendRequests [1004,1010]"}, {.size = {800, 360}, .locale = "fr_FR"});
  OpenCenter("requests-fr-small-gifts");
  player().Tap("RequestsButton");
  player().WaitUntil("the requests", [&] {
    return Requests(player()).size() == 2 && !std::ranges::count(Requests(player()), "Joueur");
  });
  player().RunFor(1s);
  Stage("requests-fr-small");
  ExpectUsable();
  EXPECT_EQ(player().Read("MessagesCenter/Header/Title/Text"), "Demandes d’amis");
}

TEST_F(MessagesJourney, TheLastFriendsGiftCollectedOpensTheSendScreenWhichSendsInCallsOfTwentyFive) {
  Launch({"gift friends 57", "gift daily off"});
  OpenCenter("before-sending");
  player().Tap("AcceptAll");
  WaitPastPushQuestion("Send free gifts");
  player().Wait("Friend 1");
  player().RunFor(1s);
  Stage("recipients");
  ExpectUsable();
  // All chosen at first; one tap leaves one out, select-all takes everyone back, then nobody.
  player().Tap("Friend 1");
  player().Tap("SelectAll");
  player().Tap("SelectAll");
  player().Frames(2);
  EXPECT_FALSE(player().CanTap("SendGifts/Bar/Send"));
  Stage("nobody");
  player().Tap("SelectAll");
  player().WaitUntil("the send button", [&] { return player().CanTap("SendGifts/Bar/Send"); });

  const auto listed = driver->StandIn().Calls("GetGiftUsers").size();
  player().Tap("SendGifts/Bar/Send");
  player().Wait("None of your friends can receive a gift today.");
  Stage("all-sent");
  const auto sends = driver->StandIn().Calls("SendGifts");
  ASSERT_EQ(sends.size(), 3u);
  std::vector<std::string> sent;
  std::vector<size_t> sizes;
  for (const auto& call : sends) {
    const Json& group = call.body["users"].Items().front();
    sizes.push_back(group["uIds"].Items().size());
    EXPECT_EQ(group["grId"].ToText(), "-1");
    for (const Json& id : group["uIds"].Items()) sent.push_back(id.ToText().value_or(""));
  }
  EXPECT_THAT(sizes, ElementsAre(25, 25, 10));
  EXPECT_EQ(sent.front(), "1001");
  EXPECT_TRUE(std::ranges::is_sorted(sent, {}, [](const std::string& id) { return std::stoi(id); }));
  EXPECT_EQ(driver->StandIn().Calls("GetGiftUsers").size(), listed + 1);
  EXPECT_FALSE(Spinning());
  // Nobody left: the button invites more friends, through the device's share sheet.
  player().Tap("SendGifts/Bar/Send");
  EXPECT_EQ(driver->Kits().sharing->shared.size(), 1u);
  Stage("send-invite");

  // It fades out by its graph before it goes.
  const Animator& screen = *player().Wait("SendGifts").Get<Animator>();
  player().Back();
  player().Frames(2);
  EXPECT_TRUE(screen.IsIn("CloseTransition"));
  EXPECT_TRUE(player().Sees("Send free gifts"));
  player().WaitGone("Send free gifts");
  EXPECT_TRUE(player().CanTap("MessagesCenter/Header/Close"));
}

// A player of the social network who has not let the game read the friends is asked before the recipients are listed;
// a refusal lists them all the same.
TEST_F(MessagesJourney, TheSendScreenAsksASocialNetworkPlayerForTheFriendsFirst) {
  Launch({"gift friends 3", "gift daily off"});
  LinkFacebook();
  const std::string question = Localize("FACEBOOK_FRIENDS_PERMISSION_QUESTION");
  OpenCenter("before-sending");
  player().Tap("AcceptAll");
  WaitPastPushQuestion(question);
  EXPECT_FALSE(player().Sees("Friend 1"));
  player().Tap("No");
  WaitPastPushQuestion("Friend 1");
  EXPECT_FALSE(player().Sees(question));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(MessagesJourney, TheSendScreenClosedWhileItSendsLeavesNoSpinnerAndTheGiftsGo) {
  Launch({"gift friends 3", "gift daily off"});
  OpenCenter("before-sending");
  player().Tap("AcceptAll");
  WaitPastPushQuestion("Send free gifts");
  player().Wait("Friend 1");
  player().RunFor(1s);
  Do("standin stall SendGifts 1 5");
  player().Tap("SendGifts/Bar/Send");
  player().Frames(10);
  EXPECT_TRUE(Spinning());
  // The spinner veils the screen's close button; the back key still closes it.
  player().Back();
  player().WaitGone("Send free gifts");
  EXPECT_FALSE(Spinning());
  EXPECT_TRUE(player().CanTap("MessagesCenter/Header/Close"));
  player().RunFor(6s);
  EXPECT_EQ(Calls("SendGifts"), 1u);
  EXPECT_FALSE(Spinning());
  EXPECT_TRUE(player().CanTap("MessagesCenter/Header/Close"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(MessagesJourney, AThousandRecipientsFillTheListOnceAndOnlyTheRowsInSightAreAskedFor) {
  Launch({"gift friends 1000", "gift daily off"});
  OpenCenter("before-a-thousand");
  const size_t askedBefore = driver->StandIn().Calls("GetUsersInformation").size();
  player().Tap("AcceptAll");
  WaitPastPushQuestion("Send free gifts");
  player().Wait("Friend 1");
  player().RunFor(2s);
  const auto lists = Scenes().Root()->GetAllInChildren<social::DismissSendGiftListManager>();
  ASSERT_EQ(lists.size(), 1u);
  const auto& list = *lists.front();
  const size_t views =
      Scenes().Root()->GetAllInChildren<social::DismissSendGiftListDismiss>().front()->GetItems().size();
  EXPECT_GE(list.Count(), 334);
  EXPECT_EQ(views, 5u) << "as many column views as the window shows, and two more";
  // Each column view is given its recipients about once, not once for each of the 334 columns added one by one.
  player().RunFor(6s);
  EXPECT_LE(list.Binds(), 2 * views);
  // Each recipient in sight is asked for once, and nobody else.
  std::set<std::string> asked;
  size_t uids = 0;
  const auto calls = driver->StandIn().Calls("GetUsersInformation");
  for (size_t call = askedBefore; call < calls.size(); ++call) {
    for (const Json& uid : calls[call].body["userIds"].Items()) {
      asked.insert(uid.ToText().value_or(""));
      ++uids;
    }
  }
  EXPECT_EQ(uids, asked.size());
  EXPECT_LE(asked.size(), 3 * views + 1);
}

TEST_F(MessagesJourney, TheSendScreenInFrenchOnASmallScreenAndAFailedList) {
  Launch({"gift daily off"}, {.size = {800, 360}, .locale = "fr_FR"});
  OpenCenter("send-fr-small-center");
  player().Tap("AcceptAll");
  WaitPastPushQuestion("Offrir des cadeaux", "Plus tard");
  player().Wait("Camille");
  player().RunFor(1s);
  Stage("send-fr-small");
  ExpectUsable();
  player().Tap("SendGifts/Header/Close");
  player().WaitGone("SendGifts/Header/Close");

  Do("standin garbage GetGiftUsers");
  player().Tap("MessagesCenter/Header/Close");
  ExpectLobby();
  player().Tap("TopMenu/Buttons/Gift");
  Opened("send-failed-center");
  // The list could not be read: nobody to send to, so the center offers no sending.
  EXPECT_FALSE(player().Sees("SendGifts"));
  EXPECT_FALSE(Spinning());
}

TEST_F(MessagesJourney, ABackKeyInTheFrameThatOpensTheSendScreenClosesIt) {
  Launch({"gift daily off"});
  OpenCenter("send-back-center");
  player().Tap("AcceptAll");
  WaitPastPushQuestion("Send free gifts");
  CloseSendScreen();
  const std::optional<Vec2> point = drive::Sight().TapPoint(player().Wait("PiggyBank/Actions/SendButton"));
  ASSERT_TRUE(point);
  TheInput().Push({InputEvent::Kind::Down, *point});
  player().Frames(1);
  TheInput().Push({InputEvent::Kind::Up, *point});
  TheInput().Push({InputEvent::Kind::Leave});
  TheInput().Push({.kind = InputEvent::Kind::Key, .key = Key::Back});
  player().Frames(1);
  // The screen had opened and leaves nothing over the center, which stays open.
  player().WaitUntil("the center", [&] { return player().CanTap("MessagesCenter/Header/Close"); });
  EXPECT_FALSE(player().Sees("Send free gifts"));
  player().Tap("PiggyBank/Actions/SendButton");
  player().Wait("SendGifts/Header/Close");
  CloseSendScreen();
}

TEST_F(MessagesJourney, AListUnreadableBeforeTheSendScreenWasEverOpenedOffersNoSending) {
  Launch({"gift daily off"});
  OnAPhone();
  Do("standin garbage GetGiftUsers always");
  OpenCenter("send-unreadable-center");
  player().Tap("AcceptAll");
  player().Wait("+300");
  AnswerPushQuestion();
  WaitForTheBatch();
  player().RunFor(2s);
  // Nobody to send to: the send screen does not open over the center, which offers no sending either.
  EXPECT_FALSE(player().Sees("SendGifts"));
  EXPECT_FALSE(player().Sees("Send free gifts"));
  EXPECT_FALSE(Spinning());
  EXPECT_TRUE(player().CanTap("MessagesCenter/Header/Close"));
}

TEST_F(MessagesJourney, TheCenterOpenedWhileTheStartsFetchIsUnderWayFetchesItsOwn) {
  Launch({"gift reminder", "gift daily off", "stall GetMessages 1 10"});
  EXPECT_FALSE(player().Sees("TopMenu/Buttons/Gift/Badge"));
  player().Tap("TopMenu/Buttons/Gift");
  player().Wait("MessagesCenter/Header/Close");
  player().RunFor(1s);
  Stage("opened-before-the-answer");
  // The opening asks for the gifts itself, and its answer fills the tab; the start's, later, gives the same.
  EXPECT_EQ(Calls("GetMessages"), 2u);
  player().WaitUntil("the center's answer", [&] { return Rows("Title").size() >= 3; });
  EXPECT_FALSE(Spinning());
  // The start's answer, stalled for ten seconds, changes nothing.
  player().RunFor(10s);
  Stage("answered");
  EXPECT_EQ(Calls("GetMessages"), 2u);
  EXPECT_EQ(Rows("Title").front(), "WHEEL OF FORTUNE");
  EXPECT_EQ(player().Read("GiftsButton/Badge/Count"), "4");
  EXPECT_FALSE(Spinning());
  player().Tap("MessagesCenter/Header/Close");
  ExpectLobby();
  EXPECT_EQ(player().Read("TopMenu/Buttons/Gift/Badge/Count"), "4");
}

// What the start fetched for the badge is the center's once built: the scene keeps no copy of it, and the center's
// own fetch frees those records.
TEST_F(MessagesJourney, TheGiftsFetchedForTheBadgeGoOnceTheCentersFetchHasAnswered) {
  Launch({"gift mystery 1001", "gift refund"});
  player().WaitUntil("the badge", [&] { return player().Sees("TopMenu/Buttons/Gift/Badge"); });
  driver->StandIn().Command("stall GetMessages 1 5");
  player().Tap("TopMenu/Buttons/Gift");
  player().Wait("MessagesCenter/Header/Close");
  const auto* list = Scenes().Root()->GetAllInChildren<social::GiftsManagerList>().at(0);
  ASSERT_FALSE(list->Items.empty());
  const std::weak_ptr<social::Gift> kept = list->Items.back();
  EXPECT_EQ(kept.lock()->GiftType, social::Gift::GiftEnum::RefundGift);
  player().RunFor(6s);
  EXPECT_EQ(Calls("GetMessages"), 2u);
  EXPECT_TRUE(kept.expired());
}

TEST_F(MessagesJourney, ABackKeyInTheFrameThatBuildsTheCenterClosesIt) {
  Launch({"player friendRequests [1004]"});
  player().WaitUntil("the badge", [&] { return player().Read("TopMenu/Buttons/Gift/Badge/Count") == "5"; });
  const std::optional<Vec2> point = drive::Sight().TapPoint(player().Wait("TopMenu/Buttons/Gift"));
  ASSERT_TRUE(point);
  const size_t fetched = Calls("GetMessages");
  // The press's end opens the center, which builds it, and the back key comes with it.
  TheInput().Push({InputEvent::Kind::Down, *point});
  player().Frames(1);
  TheInput().Push({InputEvent::Kind::Up, *point});
  TheInput().Push({InputEvent::Kind::Leave});
  TheInput().Push({.kind = InputEvent::Kind::Key, .key = Key::Back});
  player().Frames(1);
  ExpectLobby();
  // It had opened, and fetched as it did; the back key closed it and asked nothing of the lobby.
  EXPECT_EQ(Calls("GetMessages"), fetched + 1);
  EXPECT_FALSE(player().Sees(Localize("LOBBY_QUIT_QUESTION")));
  EXPECT_FALSE(Spinning());
  EXPECT_EQ(player().Read("TopMenu/Buttons/Gift/Badge/Count"), "5");
  // Built once, it opens again with the counts that the start gave it.
  player().Tap("TopMenu/Buttons/Gift");
  Opened("reopened");
  EXPECT_EQ(player().Read("GiftsButton/Badge/Count"), "4");
  EXPECT_EQ(player().Read("RequestsButton/Badge/Count"), "1");
  player().Back();
  ExpectLobby();
}

/// The titles of the diary's notifications in sight, from the top.
std::vector<std::string> News(drive::Player& player) { return TextsInSight(player, "", "/Notification/Title"); }

/// The count on the diary's button.
std::string DiaryCount(drive::Player& player) {
  for (const auto& seen : player.Screen())
    if (seen.path.ends_with("TopMenu/Buttons/News/Badge/Count")) return seen.text;
  return "";
}

TEST_F(MessagesJourney, TheDiaryListsTheNewsByCategoryAndReportsWhatWasReadAsItCloses) {
  Launch({"diary b 2", "diary a 1", "diary c 1", "diary d 3 https://example.org/news"});
  EXPECT_EQ(Calls("GetMobileNotifications"), 1u);
  player().WaitUntil("the count", [&] { return DiaryCount(player()) == "4"; });
  player().Tap("TopMenu/Buttons/News");
  player().WaitUntil("the news", [&] { return News(player()).size() >= 3; });
  player().RunFor(1s);
  Stage("diary");
  ExpectUsable();
  EXPECT_EQ(Calls("GetMobileNotifications"), 1u);
  EXPECT_THAT(News(player()), testing::IsSupersetOf({"News a", "News c", "News b"}));
  EXPECT_EQ(News(player()).front(), "News a");

  player().Tap("Category2");
  player().WaitUntil("one category", [&] { return News(player()) == std::vector<std::string>{"News b"}; });
  // The category stays until the list has settled in sight.
  player().Tap("Category0");
  player().RunFor(0.1s);
  EXPECT_EQ(News(player()), std::vector<std::string>{"News b"});
  player().RunFor(1s);
  Stage("category");
  player().Tap("Category0");
  player().WaitUntil("all", [&] { return News(player()).size() >= 3; });

  // Read without a link: the count falls, the diary stays.
  player().Tap("News a");
  player().Tap("News a");
  player().RunFor(1s);
  EXPECT_TRUE(player().Sees("Diary/Header/Close"));
  player().Tap("Category3");
  player().WaitUntil("the offer", [&] { return News(player()) == std::vector<std::string>{"News d"}; });
  EXPECT_EQ(Calls("MarkMobileNotificationsAsRead"), 0u);
  // A link closes the diary and is followed; the reads go out once, in the order of the taps.
  player().Tap("News d");
  player().WaitGone("Diary/Header/Close");
  const auto reads = driver->StandIn().Calls("MarkMobileNotificationsAsRead");
  ASSERT_EQ(reads.size(), 1u);
  std::vector<std::string> ids;
  for (const Json& id : reads.front().body["notificationIds"].Items()) ids.push_back(id.ToText().value_or(""));
  EXPECT_THAT(ids, ElementsAre("a", "d"));
  EXPECT_TRUE(WasLogged("https://example.org/news"));
  player().WaitUntil("the count", [&] { return DiaryCount(player()) == "2"; });
  TakeErrors();
}

TEST_F(MessagesJourney, TheDiarysListScrollsAndShowsItsBarOnlyWhileItHoldsANotification) {
  Launch({"diary a 1", "diary b 1"});
  player().Tap("TopMenu/Buttons/News");
  player().WaitUntil("the news", [&] { return News(player()).size() == 2; });
  player().RunFor(1s);
  const auto& list = *player().Wait("Diary/Notifications/List").Get<ScrollView>();
  const auto scrolls = [&] { return std::pair{list.vertical, player().Sees("Diary/Notifications/ScrollBar")}; };
  EXPECT_EQ(scrolls(), std::pair(true, true));
  // A category without news: nothing to scroll, and it says so.
  player().Tap("Category2");
  player().WaitUntil("the empty category", [&] { return News(player()).empty(); });
  player().RunFor(1s);
  EXPECT_EQ(scrolls(), std::pair(false, false));
  EXPECT_TRUE(player().Sees("Diary/Notifications/NoNotification"));
  player().Tap("Category0");
  player().WaitUntil("the news again", [&] { return News(player()).size() == 2; });
  EXPECT_EQ(scrolls(), std::pair(true, true));
  EXPECT_FALSE(player().Sees("Diary/Notifications/NoNotification"));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(MessagesJourney, AFailedDiaryLeavesNoSpinnerAndIsAskedForAgainInFrenchOnASmallScreen) {
  // Unreadable as the lobby starts, and again as the diary opens.
  Launch({"diary a 1", "garbage GetMobileNotifications 2"}, {.size = {800, 360}, .locale = "fr_FR"});
  player().Tap("TopMenu/Buttons/News");
  player().WaitUntil("the second answer", [&] { return Calls("GetMobileNotifications") == 2; });
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees("Diary/Header/Close"));
  EXPECT_FALSE(Spinning());
  const size_t asked = Calls("GetMobileNotifications");
  EXPECT_THAT(TakeErrors(), testing::Each(testing::StartsWith("Diary answer could not be read")));
  player().Tap("TopMenu/Buttons/News");
  player().WaitUntil("the news", [&] { return News(player()).size() == 1; });
  EXPECT_GT(Calls("GetMobileNotifications"), asked);
  player().RunFor(1s);
  Stage("diary-fr-small");
  ExpectUsable();
  EXPECT_EQ(player().Read("Diary/Header/Title/Text"), "Actualités");
  TakeErrors();
}

/// The invitations' sentences in sight, from the top.
std::vector<std::string> Invitations(drive::Player& player) { return TextsInSight(player, "", "/Invitation/Text"); }

TEST_F(MessagesJourney, FriendsInvitationsAreListedOnceARoomAndAnsweredFromTheirPanel) {
  // Two friends, a room already offered, and a room of a configuration that the lobby does not know.
  Launch({"invite 1002 room-a 105", "invite 1003 room-b 205", "invite 1004 room-a 105", "invite 1005 room-c 999"});
  player().WaitUntil("the badge", [&] { return player().Sees("GameInvites/Badge"); });
  EXPECT_EQ(player().Read("GameInvites/Badge/Count"), "2");
  EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("wrong game Type : 999")));
  Stage("invitations-badge");
  player().Tap("GameInvites");
  player().WaitUntil("the rows", [&] {
    return Invitations(player()).size() == 2 && !Invitations(player()).front().starts_with("Player");
  });
  player().RunFor(1s);
  Stage("invitations");
  ExpectUsable();
  EXPECT_THAT(Invitations(player()),
              ElementsAre("Hugo invites you to a game of Zedivi", "Léa invites you to a game of Coinche"));

  // The back key closes the panel, and a second close while it slides away changes nothing; the link opens it again.
  const std::vector<drive::SeenNode> seen = player().Screen();
  const Rect close = std::ranges::find_if(seen, [](const drive::SeenNode& node) {
                       return node.path.ends_with("GameInvitations/Header/Close");
                     })->rect;
  player().Back();
  player().Frames(5);
  player().Click(close.Center());
  player().WaitGone("GameInvitations/Header/Close");
  player().RunFor(1s);
  EXPECT_TRUE(player().CanTap("GameInvites"));
  player().RunFor(1s);
  player().OpenLink(kLinkScheme + "ingamelink/?link=/game-invites");
  player().Wait("GameInvitations/Header/Close");
  player().WaitUntil("the rows", [&] { return Invitations(player()).size() == 2; });

  // A row's picture opens the inviting player's profile, and the row goes on answering.
  player().Tap("Invitation/Profile");
  player().Wait("PlayerProfileOther/Top/Close");
  player().RunFor(1s);
  EXPECT_THAT(player().Read("PlayerProfileOther/Top/UserId"), testing::AnyOf("ID: 1002", "ID: 1003"));
  player().Tap("PlayerProfileOther/Top/Close");
  player().WaitGone("PlayerProfileOther/Top/Close");
  player().RunFor(1s);

  // A dismissal bounces its row by the row's graph.
  const auto bounced = [](const char* state) {
    return std::ranges::any_of(
        Scenes().Root()->GetAllInChildren<social::GameInvitationListItemExposer>(),
        [state](const auto* row) { return row->GetNode().template Get<Animator>()->IsIn(state); });
  };
  // Dismissing asks first; "no" changes nothing.
  player().Tap("Dismiss");
  EXPECT_TRUE(bounced("RefuseInvitation"));
  player().Tap("No");
  player().RunFor(1s);
  EXPECT_EQ(Calls("SetMissionCompleted"), 0u);
  EXPECT_EQ(Invitations(player()).size(), 2u);
  player().Tap("Dismiss");
  player().Tap("Yes");
  player().WaitUntil("one row", [&] { return Invitations(player()).size() == 1; });
  const auto dismissed = driver->StandIn().Calls("SetMissionCompleted");
  ASSERT_EQ(dismissed.size(), 1u);
  EXPECT_EQ(dismissed.back().body["missionType"].ToInt(), 1);
  const std::string left = Invitations(player()).front();
  const std::string room = left.starts_with("Hugo") ? "room-a" : "room-b";

  // The friend's room has gone: the server refuses the seat, and the lobby stays usable.
  player().Tap("Join");
  player().Wait("Table unavailable");
  Stage("invitation-refused");
  EXPECT_EQ(Calls("SetMissionCompleted"), 2u);
  const auto joins = driver->StandIn().Calls("JoinPrivateGameRoomRequest");
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins.back().body["RoomId"].ToText(), room);
  EXPECT_FALSE(Spinning());
  player().Tap("PopupNotification");
  player().WaitGone("GameInvitations/Header/Close");
  EXPECT_FALSE(player().Sees("GameInvites"));
  WaitForChooser();
  TakeErrors();
}

TEST_F(MessagesJourney, TheInvitationsHoldStillWhileThePanelSlidesAndFollowTheWindowOnceItRests) {
  Launch({"invite 1002 room-a 105", "invite 1003 room-b 205", "invite 1004 room-c 105", "invite 1005 room-d 205"});
  player().WaitUntil("the badge", [&] { return player().Read("GameInvites/Badge/Count") == "4"; });
  const auto bound = [] {
    return std::ranges::count_if(Scenes().Root()->GetAllInChildren<social::GameInvitationListItemExposer>(),
                                 [](const auto* row) { return row->GetNode().IsActiveInHierarchy(); });
  };
  player().Tap("GameInvites");
  auto& list = *Scenes().Root()->GetAllInChildren<social::GameInvitationItemList>().at(0);
  player().WaitUntil("the rows sliding in", [&] { return list.IsUserAnimationRunning() && bound() == 4; });
  EXPECT_EQ(list.movement, ScrollMovement::Clamped);
  // The window shrinks to a row during the slide: the rows keep their places until the panel rests.
  list.GetNode().SetPlacement(TopBand(100));
  player().Frames(3);
  EXPECT_TRUE(list.IsUserAnimationRunning());
  EXPECT_EQ(bound(), 4);
  player().WaitUntil("the panel at rest", [&] { return !list.IsUserAnimationRunning(); });
  player().Frames(1);
  EXPECT_LT(bound(), 4);
  EXPECT_EQ(list.movement, ScrollMovement::Elastic);

  // Closing holds it still too, and lets it go once closed.
  player().Back();
  player().Frames(2);
  EXPECT_TRUE(list.IsUserAnimationRunning());
  EXPECT_EQ(list.movement, ScrollMovement::Clamped);
  player().WaitUntil("the panel closed", [&] { return !list.GetNode().IsActiveInHierarchy(); });
  EXPECT_FALSE(list.IsUserAnimationRunning());
  EXPECT_EQ(list.movement, ScrollMovement::Elastic);
}

TEST_F(MessagesJourney, AnAcceptedInvitationTakesThePlayerToTheFriendsTable) {
  Launch();
  Do("standin host 1002 105");
  // The invitation is a mission, which the next start lists.
  Start();
  player().WaitUntil("the badge", [&] { return player().Sees("GameInvites/Badge"); });
  player().Tap("GameInvites");
  player().Wait("Hugo invites you to a game of Zedivi");
  player().Tap("Join");
  player().RunFor(0.1s);
  Stage("invitation-joining");
  WaitForScene(2);
  EXPECT_EQ(Calls("SetMissionCompleted"), 1u);
  const auto joins = driver->StandIn().Calls("JoinPrivateGameRoomRequest");
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins.back().body["RoomId"].ToText(), "room-1");
  player().Wait("Hugo");
  Stage("invitation-table");
}

TEST_F(MessagesJourney, APushOfAFriendsInvitationJoinsItsRoomAndTheOtherPushesAndLinksOpenTheirTabs) {
  Launch();
  auto& push = *driver->Kits().push;
  const auto launchedBy = [&](const std::string& action, const std::string& more = "") {
    push.launchNotification = fmt::format(R"({{"nbNotif":1,"start":{{"name":"{}"{}}}}})", action, more);
    Start();
  };

  // The friend's room is joined at once, with no mission marked done.
  Do("standin host 1002 105");
  launchedBy("GameInvitation", R"(,"parameters":{"roomId":"room-1","roomTypeId":"105"})");
  WaitForScene(2);
  Stage("push-joined");
  const auto joins = driver->StandIn().Calls("JoinPrivateGameRoomRequest");
  ASSERT_EQ(joins.size(), 1u);
  EXPECT_EQ(joins.back().body["RoomId"].ToText(), "room-1");
  EXPECT_EQ(Calls("SetMissionCompleted"), 0u);
  Do("goto lobby");

  // Several stacked: the invitations' panel alone. A room configuration that the lobby lacks: nothing.
  push.launchNotification =
      R"({"nbNotif":2,"start":{"name":"GameInvitation","parameters":{"roomId":"room-1","roomTypeId":"105"}}})";
  Start();
  player().Wait("GameInvitations/Header/Close");
  Stage("push-stacked");
  player().Tap("GameInvitations/Header/Close");
  player().WaitGone("GameInvitations/Header/Close");
  launchedBy("GameInvitation", R"(,"parameters":{"roomId":"room-1","roomTypeId":"999"})");
  WaitForChooser();
  player().RunFor(2s);
  EXPECT_FALSE(player().Sees("GameInvitations/Header/Close"));
  EXPECT_EQ(driver->StandIn().Calls("JoinPrivateGameRoomRequest").size(), 1u);
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("No room configuration 999")));

  // The gifts' notifications open the gifts, a friend request's the requests. The daily bonus's claims its gift and
  // the wheel's opens the wheel over them; on a computer, no claim asks about notifications.
  for (const auto& [action, title, over] : std::vector<std::tuple<std::string, std::string, std::string>>{
           {"DailyBonus", "Gifts", ""},
           {"FreeGift", "Gifts", ""},
           {"MessageCenter", "Gifts", ""},
           {"FreeWheelOfFortune", "Gifts", "WheelOfFortune/Header/Close"},
           {"InviteFriend", "Friend requests", ""}}) {
    SCOPED_TRACE(action);
    launchedBy(action);
    Opened("push-" + action);
    EXPECT_EQ(player().Read("MessagesCenter/Header/Title/Text"), title);
    if (!over.empty()) {
      player().Tap(over);
      player().WaitGone(over);
    }
    player().RunFor(2s);
    if (player().CanTap("Later")) player().Tap("Later");
    player().Tap("MessagesCenter/Header/Close");
    ExpectLobby();
  }

  // The links: the center, and the invitation to play, which the device's share sheet carries.
  player().OpenLink(kLinkScheme + "ingamelink/?link=/messagecenter");
  Opened("link-center");
  EXPECT_EQ(player().Read("MessagesCenter/Header/Title/Text"), "Gifts");
  player().Tap("MessagesCenter/Header/Invite");
  player().WaitUntil("the share sheet", [&] { return !driver->Kits().sharing->shared.empty(); });
  ASSERT_EQ(driver->Kits().sharing->shared.size(), 1u);
  EXPECT_EQ(driver->Kits().sharing->shared.back().title, "Invite your friends");
  player().Tap("MessagesCenter/Header/Close");
  ExpectLobby();
  player().OpenLink(kLinkScheme + "ingamelink/?link=/friends/invite");
  player().RunFor(1s);
  EXPECT_EQ(driver->Kits().sharing->shared.size(), 2u);
  TakeErrors();
}

TEST_F(MessagesJourney, TheCenterTheSendScreenAndTheInvitationsSurviveAMonkeyAlsoWithAFailingServer) {
  for (const bool failing : {false, true}) {
    for (const std::string screen : {"center", "send", "invitations"}) {
      SCOPED_TRACE(screen + (failing ? " failing" : ""));
      Launch({"invite 1002 room-a 105"});
      if (screen == "invitations") {
        player().WaitUntil("the badge", [&] { return player().Sees("GameInvites/Badge"); });
        player().Tap("GameInvites");
        player().Wait("GameInvitations/Header/Close");
      } else {
        OpenCenter("monkey-" + screen);
      }
      if (screen == "send") {
        player().Tap("AcceptAll");
        WaitPastPushQuestion("SendGifts/Header/Close");
      }
      if (failing) Do("standin chaos 0.3 7");
      player().Monkey(150);
      Do("standin clear");
      player().RunFor(20s);
      EXPECT_FALSE(Spinning());
      player().WaitUntil("something to tap",
                         [&] { return std::ranges::any_of(player().Screen(), &drive::SeenNode::tap); });
      TakeErrors();
      TearDown();
    }
  }
}

TEST_F(MessagesJourney, OfflineTheGiftButtonIsNotShownAndAPushOfAnInvitationDoesNothing) {
  // The stand-in does not answer the ping: the game starts offline, with the kits that can bring a push.
  Prepare({.online = true});
  Do("standin fail Ping always");
  driver->Kits().push->launchNotification =
      R"({"nbNotif":1,"start":{"name":"GameInvitation","parameters":{"roomId":"room-1","roomTypeId":"105"}}})";
  Start();
  WaitForChooser();
  player().RunFor(3s);
  EXPECT_FALSE(MainConfig().GetBoolean("OnlineMode"));
  EXPECT_EQ(Scenes().CurrentIndex(), Const::LevelLobby);
  EXPECT_FALSE(player().Sees("GameInvitations/Header/Close"));
  // Nothing is asked of the servers.
  for (const char* call : {"GetMessages", "GetFriends", "GetGiftUsers", "GetMobileNotifications", "GetMissionContents",
                           "JoinPrivateGameRoomRequest"}) {
    EXPECT_EQ(Calls(call), 0u) << call;
  }
  EXPECT_TRUE(player().Sees("TopMenu/Buttons/Burger"));
  EXPECT_FALSE(player().Sees("TopMenu/Buttons/Gift"));
  EXPECT_FALSE(player().Sees("TopMenu/Buttons/News"));
  EXPECT_FALSE(player().Sees("GameInvites"));
  EXPECT_FALSE(player().Sees("FriendOnlineNotification/Text"));
}

}  // namespace
}  // namespace zedivi
