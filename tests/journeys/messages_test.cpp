#include <algorithm>
#include <limits>

#include "journeys/journey.h"
#include "standin/stand_in.h"

namespace zedivi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kCenter[] = "MessagesCenter";
constexpr char kScheme[] = "com.tavelogames.zedivi://";

class MessagesJourney : public Journey {
 protected:
  void Launch(std::initializer_list<std::string> scenario = {}, drive::DriveOptions options = {}) {
    options.online = true;
    Prepare(std::move(options));
    Do("standin player tutorialsSeen [1,2,6]");
    for (const std::string& line : scenario) Do("standin " + line);
    Start();
    for (const char* button : {"Guest", "StayGuest", "Collect"}) player().Tap(button);
    player().WaitUntil("the chooser", [&] { return player().CanTap("ZediviTile"); });
  }
  void Opened(const std::string& stage) {
    player().Wait("MessagesCenter/Header/Close");
    player().RunFor(1s);
    Stage(stage);
    ExpectUsable();
  }
  size_t Calls(const std::string& name) { return driver->StandIn().Calls(name).size(); }
  /// The texts of one kind of label of the rows in sight, from the top.
  std::vector<std::string> Rows(const std::string& label) {
    std::vector<drive::SeenNode> rows;
    for (const auto& seen : player().Screen()) {
      if (seen.path.find("GiftsTab/") != std::string::npos && seen.path.ends_with("/Gift/" + label))
        rows.push_back(seen);
    }
    std::ranges::sort(rows, {}, [](const drive::SeenNode& seen) { return seen.rect.min.y; });
    std::vector<std::string> texts;
    for (const auto& seen : rows) texts.push_back(seen.text);
    return texts;
  }
  void ExpectLobby() {
    player().WaitGone(kCenter);
    player().WaitUntil("the chooser", [&] { return player().CanTap("ZediviTile"); });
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
  /// Until the batch has ended and the center takes taps again.
  void WaitForTheBatch(Seconds limit = 60s) {
    player().WaitUntil("the batch's end", [&] { return player().CanTap("MessagesCenter/Header/Close"); }, limit);
  }
  /// Taps the claim button of the row with that title.
  void Claim(const std::string& title) {
    const auto seen = player().Screen();
    const auto row = std::ranges::find_if(
        seen, [&](const drive::SeenNode& node) { return node.path.ends_with("/Gift/Title") && node.text == title; });
    ASSERT_NE(row, seen.end()) << title;
    // The rows' nodes have the same paths: the button is the one beside the title.
    const auto claim = std::ranges::min_element(seen, {}, [&](const drive::SeenNode& node) {
      return node.path.ends_with("/Gift/Action/Claim") ? std::abs(node.rect.Center().y - row->rect.Center().y)
                                                       : std::numeric_limits<float>::max();
    });
    ASSERT_TRUE(claim->path.ends_with("/Gift/Action/Claim")) << title;
    player().Click(claim->rect.Center());
  }
};

TEST_F(MessagesJourney, TheBadgeCountsTheGiftsAndTheCenterListsThemInTheirOrder) {
  Launch({"gift reminder", "gift multipass 5 2", "gift refund", "gift daily off"});
  // The start fetches the gifts with the center closed, for the badge: the wheel, the multipass, the reminder, two
  // friends' gifts and the refund; the daily gift is not ready.
  EXPECT_EQ(Calls("GetMessages"), 1u);
  player().WaitUntil("the badge", [&] { return player().Sees("TopMenu/Buttons/Gift/Badge"); });
  EXPECT_EQ(player().Read("TopMenu/Buttons/Gift/Badge/Count"), "6");
  Stage("badge");

  player().Tap("TopMenu/Buttons/Gift");
  Opened("gifts");
  EXPECT_EQ(Calls("GetMessages"), 2u);
  EXPECT_EQ(player().Read("MessagesCenter/Header/Title/Text"), "Gifts");
  EXPECT_EQ(player().Read("GiftsButton/Badge/Count"), "6");
  EXPECT_FALSE(player().CanTap("GiftsButton"));
  EXPECT_FALSE(player().Sees("MessagesCenter/Header/Shop"));
  EXPECT_EQ(player().Read("PiggyBank/Remaining"), "Friends’ gifts collected: 0/20");
  const auto first = Rows("Title");
  ASSERT_GE(first.size(), 3u);
  EXPECT_THAT(std::vector(first.begin(), first.begin() + 3),
              ElementsAre("WHEEL OF FORTUNE", "DAILY GIFT", "MULTIPASS: 5 GIFTS"));
  // The daily gift counts down to its next coming, and has nothing to collect.
  EXPECT_TRUE(player().Sees("Gift/Action/Countdown/Next"));
  EXPECT_EQ(player().Read("Gift/Action/Countdown/Next"), "Next gift in");

  player().DragBy("GiftsTab/Gifts/List", {0, -800});
  player().RunFor(1s);
  Stage("scrolled");
  EXPECT_THAT(Rows("Title"), testing::IsSupersetOf({"MYSTERY GIFT", "REFUND"}));
  EXPECT_THAT(Rows("Name"), testing::IsSupersetOf({"Camille", "Hugo", "From the Zedivi team"}));

  // Nothing fills the requests' tab yet, so it is not offered.
  EXPECT_FALSE(player().Sees("RequestsButton"));

  // The back key closes it; the next opening starts on the gifts again, and fetches again.
  player().Back();
  ExpectLobby();
  player().OpenLink(std::string(kScheme) + "ingamelink/?link=/messagecenter");
  Opened("link");
  EXPECT_EQ(player().Read("MessagesCenter/Header/Title/Text"), "Gifts");
  EXPECT_EQ(Calls("GetMessages"), 3u);
  player().Tap("MessagesCenter/Header/Close");
  ExpectLobby();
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
  player().OpenLink(std::string(kScheme) + "ingamelink/?link=/mysterygifts");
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

TEST_F(MessagesJourney, CollectingAllPaysOnceTheLastAnswerHasComeAndTheClaimedRowsLeave) {
  Launch({"gift reminder"});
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
  // The rows of the friends' gifts and the reminder leave together: the list fills again without them.
  player().WaitUntil("the list without them", [&] { return Rows("Title").size() == 2; });
  player().RunFor(1s);
  Stage("claimed");
  EXPECT_THAT(Rows("Title"), ElementsAre("WHEEL OF FORTUNE", "DAILY GIFT"));
  EXPECT_EQ(player().Read("Gift/Action/Countdown/Next"), "Next gift in");
  EXPECT_EQ(player().Read("GiftsButton/Badge/Count"), "1");
  EXPECT_EQ(player().Read("PiggyBank/Remaining"), "Friends’ gifts collected: 2/20");
  EXPECT_FALSE(player().Sees("AcceptAll"));
  AnswerPushQuestion();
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

TEST_F(MessagesJourney, OneTappedGiftSwipesOutAndTwoQuickTapsClaimItOnce) {
  Launch({"gift refund"});
  OpenCenter("refund");
  player().DragBy("GiftsTab/Gifts/List", {0, -800});
  player().RunFor(1s);
  const auto before = Rows("Title");
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(before.back(), "REFUND");
  std::vector<drive::SeenNode> buttons;
  for (const auto& seen : player().Screen())
    if (seen.path.ends_with("/Gift/Action/Claim")) buttons.push_back(seen);
  std::ranges::sort(buttons, {}, [](const drive::SeenNode& seen) { return seen.rect.min.y; });
  ASSERT_FALSE(buttons.empty());
  const Vec2 refund = buttons.back().rect.Center();
  player().Click(refund);
  player().Frames(6);
  player().Click(refund);
  player().Wait("+500");
  EXPECT_EQ(Calls("ValidateRefund"), 1u);
  player().WaitUntil("the row gone", [&] { return !std::ranges::count(Rows("Title"), "REFUND"); });
  player().RunFor(1s);
  Stage("swiped");
  EXPECT_FALSE(Spinning());
  EXPECT_TRUE(player().CanTap("MessagesCenter/Header/Close"));
}

TEST_F(MessagesJourney, AFailedClaimKeepsItsGiftAndPaysTheOthersWithTheirBalance) {
  for (const char* fault :
       {"fail AcceptDailyGift always", "garbage AcceptDailyGift always", "stall AcceptDailyGift always 120"}) {
    SCOPED_TRACE(fault);
    Launch({fault});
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

TEST_F(MessagesJourney, AFriendsGiftLeftOutOfItsAnswerStaysToBeClaimed) {
  // One more friend's gift fills the piggy bank, and the server leaves the other out of its answer.
  Launch({"gift piggybank 19 20"});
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
      Stage("multipass-refused");
      player().Tap("OK");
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
  OpenCenter("claim-fr-small");
  EXPECT_EQ(player().Read("AcceptAll"), "Tout récupérer");
  player().Tap("AcceptAll");
  player().WaitUntil("the gains", [&] {
    return std::ranges::any_of(player().Screen(), [](const auto& seen) { return seen.text.starts_with("+1"); });
  });
  Stage("gains-fr-small");
  AnswerPushQuestion("Plus tard");
  WaitForTheBatch();
  player().RunFor(1s);
  Stage("claimed-fr-small");
  ExpectUsable();
}

TEST_F(MessagesJourney, OfflineTheGiftButtonIsNotShown) {
  Start(drive::DriveOptions{});
  player().WaitUntil("the chooser", [&] { return player().CanTap("ZediviTile"); });
  EXPECT_TRUE(player().Sees("TopMenu/Buttons/Burger"));
  EXPECT_FALSE(player().Sees("TopMenu/Buttons/Gift"));
}

}  // namespace
}  // namespace zedivi
