#include "drive/table_player.h"
#include "engine/io/files.h"
#include "engine/io/text.h"
#include "engine/scene/scenes.h"
#include "foundation/session/const.h"
#include "journeys/journey.h"

// Random input, after which a game must still be playable to its end. A test's name holds the seed that replays it;
// `ZEDIVI_SEEDS` and `ZEDIVI_INPUTS` ask for a longer run.

namespace zedivi {
namespace {

/// An unreadable start-up answer ends the loading's routine, and the time-out popup takes over.
const auto kNoUncaughtException =
    testing::AnyOf(testing::Not(testing::StartsWith("Uncaught exception")), testing::HasSubstr("Invalid JSON"));

int Wanted(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  return text ? ParseInt(text).value() : usual;
}

class MonkeyJourney : public Journey, public testing::WithParamInterface<int> {
 protected:
  /// The seed alone replays a failure only with as many inputs, in a run with as many seeds.
  void TearDown() override {
    Journey::TearDown();
    if (!HasFailure()) return;
    fmt::print("Replay it with ZEDIVI_SEEDS={} ZEDIVI_INPUTS={} --gtest_filter={}.{}\n", GetParam() + 1, Inputs(),
               testing::UnitTest::GetInstance()->current_test_info()->test_suite_name(),
               testing::UnitTest::GetInstance()->current_test_info()->name());
  }

  static int Inputs() { return Wanted("ZEDIVI_INPUTS", 200); }

  /// Does what a player who wants to play would do next, whatever is on screen.
  void HeadForAGame() {
    // A question that keeps coming back gets the other answer in the end.
    if (player().CanTap("Yes") && player().Random(4) == 0) return player().Tap("Yes");
    for (const char* step : {"OK", "Stay", "No", "Cancel", "Later", "Continue", "StayGuest", "Collect", "Close",
                             "LeaveTable", "Guest", "ZediviTile", "StartPopup/Play"}) {
      if (TapUnlessCovered(step)) return;
    }
    if (!player().CanTap("Dot0")) return player().Back();
    // The first room is the free one.
    for (const char* step : {"ZediviTab", "Dot0", "Room105"}) {
      TapUnlessCovered(step);
      player().RunFor(1s);
    }
  }

  /// What the last input set moving may go away, or cover the target (a menu that drops in over the lobby): the
  /// next look at the screen decides what to do then.
  bool TapUnlessCovered(const char* target) {
    if (!player().CanTap(target)) return false;
    try {
      player().Tap(target, 2s);
      return true;
    } catch (const drive::PlayerError&) {
      return false;
    }
  }

  /// Once the server is sound again, the player soon has something to tap: never a spinner that stays.
  void ExpectAWayOn() {
    player().WaitUntil("something to tap",
                       [&] { return std::ranges::any_of(player().Screen(), &drive::SeenNode::tap); });
  }

  static bool IsAsked() {
    return !drive::TablePlayer::Answers().empty() || !drive::TablePlayer::PlayableCards().empty();
  }

  void ReachATurn() {
    for (int step = 0; step < 60 && !IsAsked(); ++step) {
      HeadForAGame();
      for (int look = 0; look < 20 && !IsAsked(); ++look) player().RunFor(200ms);
    }
    player().WaitUntil("a turn at a table", IsAsked);
  }

  void StartWithShortGames(bool online) {
    const int seed = GetParam();
    drive::DriveOptions options{
        .online = online, .seed = static_cast<uint64_t>(seed), .locale = seed & 4 ? "fr_FR" : "en_US"};
    options.launch.config.assignments = {"OfflineZediviPoints=100", "OfflineCoinchePoints=100"};
    Start(options);
    if (online) Do("standin table points 100");
  }

  /// A table that a failure has doomed may ask once more before it says so: the player then finds another.
  void FinishAGame() {
    for (int table = 0; table < 3 && !player().Sees("GameOver"); ++table) {
      ReachATurn();
      drive::TablePlayer(player()).PlayUntil("the game's result", [&] {
        return player().Sees("GameOver") || player().CanTap("OK") || Scenes().CurrentIndex() != Const::LevelInGame;
      });
    }
    EXPECT_TRUE(player().Sees("GameOver"));
  }
};

TEST_P(MonkeyJourney, LeavesAGameThatCanBePlayed) {
  const bool online = GetParam() & 1, fromTheTable = GetParam() & 2;
  StartWithShortGames(online);
  WaitForScene(Const::LevelLobby);
  if (fromTheTable) ReachATurn();

  player().Monkey(Inputs());
  FinishAGame();
  // Online, it may have deleted its account, or lost the focus while the table was connecting.
  if (online) EXPECT_THAT(TakeErrors(), testing::Each(kNoUncaughtException));
}

TEST_P(MonkeyJourney, SurvivesAServerThatFailsAtRandom) {
  StartWithShortGames(true);
  if (GetParam() & 1) ReachATurn();

  Do(fmt::format("standin chaos 0.08 {}", GetParam()));
  player().Monkey(Inputs());
  Do("standin clear");
  ExpectAWayOn();
  FinishAGame();
  EXPECT_THAT(TakeErrors(), testing::Each(kNoUncaughtException));
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyJourney, testing::Range(0, Wanted("ZEDIVI_SEEDS", 4)));

using DamagedDataJourney = Journey;

TEST_F(DamagedDataJourney, NoFileStopsTheNextStart) {
  Prepare({.online = true});
  Do("standin startup skinId 6");
  Do("standin startup locVersion next");
  Start();
  Do("goto lobby");
  Start();

  std::map<std::filesystem::path, std::string> sound;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(driver->Options().home)) {
    if (entry.is_regular_file()) sound[entry.path()] = ReadTextFile(entry.path());
  }
  ASSERT_GE(sound.size(), 5);
  for (const auto& [file, content] : sound) {
    for (const std::string& damaged : {std::string(), content.substr(0, content.size() / 2), std::string(64, '\xFF')}) {
      SCOPED_TRACE(file);
      const Subscription damaging = driver->stopped.Listen([&] {
        for (const auto& [other, text] : sound) WriteTextFile(other, other == file ? damaged : text);
      });
      Start();
      Do("goto lobby");
      EXPECT_TRUE(MainConfig().GetBoolean("OnlineMode"));
      EXPECT_THAT(TakeErrors(), testing::Each(kNoUncaughtException));
    }
  }
}

}  // namespace
}  // namespace zedivi
