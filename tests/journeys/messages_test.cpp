#include <algorithm>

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

TEST_F(MessagesJourney, OfflineTheGiftButtonIsNotShown) {
  Start(drive::DriveOptions{});
  player().WaitUntil("the chooser", [&] { return player().CanTap("ZediviTile"); });
  EXPECT_TRUE(player().Sees("TopMenu/Buttons/Burger"));
  EXPECT_FALSE(player().Sees("TopMenu/Buttons/Gift"));
}

}  // namespace
}  // namespace zedivi
