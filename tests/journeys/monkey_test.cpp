#include <fmt/ranges.h>

#include <map>

#include "drive/table_player.h"
#include "engine/canvas/screen.h"
#include "engine/io/files.h"
#include "engine/io/text.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config_asset.h"
#include "foundation/localization/localize.h"
#include "foundation/session/const.h"
#include "journeys/journey.h"
#include "standin/collector.h"
#include "standin/kits/simulated_kits.h"
#include "standin/stand_in.h"
#include "standin/world.h"

// Random input, after which a game must still be playable to its end. A test's name holds the seed that replays it;
// `ZEDIVI_SEEDS` (a count, or a range FROM-TO, the end left out) and `ZEDIVI_INPUTS` ask for a longer run.

namespace zedivi {
namespace {

/// An unreadable start-up answer ends the loading's routine, and the time-out popup takes over.
const auto kNoUncaughtException =
    testing::AnyOf(testing::Not(testing::StartsWith("Uncaught exception")), testing::HasSubstr("Invalid JSON"));

int Wanted(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  return text ? ParseInt(text).value() : usual;
}

/// The seeds that `ZEDIVI_SEEDS` asks for, so that several processes can share a long run.
auto Seeds(int usual) {
  const char* text = std::getenv("ZEDIVI_SEEDS");
  const std::string range = text ? text : std::to_string(usual);
  const size_t dash = range.find('-');
  if (dash == std::string::npos) return testing::Range(0, ParseInt(range).value());
  return testing::Range(ParseInt(range.substr(0, dash)).value(), ParseInt(range.substr(dash + 1)).value());
}

class MonkeyJourney : public Journey, public testing::WithParamInterface<int> {
 protected:
  /// The seed alone replays a failure only with as many inputs, in a run with as many seeds.
  void TearDown() override {
    Journey::TearDown();
    if (!HasFailure()) return;
    fmt::print("Replay it with ZEDIVI_SEEDS={}-{} ZEDIVI_INPUTS={} --gtest_filter={}.{}\n", GetParam(), GetParam() + 1,
               Inputs(), testing::UnitTest::GetInstance()->current_test_info()->test_suite_name(),
               testing::UnitTest::GetInstance()->current_test_info()->name());
  }

  virtual int Inputs() const { return Wanted("ZEDIVI_INPUTS", 200); }

  /// Does what a player who wants to play would do next, whatever is on screen.
  void HeadForAGame() {
    // A question that keeps coming back gets the other answer in the end.
    if (player().CanTap("Yes") && player().Random(4) == 0) return player().Tap("Yes");
    for (const char* step :
         {"PopupNotification", "Stay", "No", "Cancel", "Later", "Continue", "StayGuest", "Close", "Collect",
          "LeaveTable", "Guest", "ZediviTile", "StartPopup/Play", "StartPopup/PlayAlone"}) {
      if (TapUnlessCovered(step)) return;
    }
    if (!player().CanTap("Dot0")) {
      // A screen that the back key leaves open has a close button.
      for (const drive::SeenNode& seen : player().Screen()) {
        if (seen.tap && (seen.path.ends_with("/Close") || seen.path.ends_with("CloseButton"))) {
          player().Click(seen.rect.Center());
          return player().RunFor(500ms);
        }
      }
      return player().Back();
    }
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
        return player().Sees("GameOver") || player().CanTap("PopupNotification") ||
               Scenes().CurrentIndex() != Const::LevelInGame;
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

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyJourney, Seeds(4));

/// The shop's special offer, shown at the lobby's first start.
constexpr char kOffer[] =
    R"(lobby pi {"ascd":300,"dd":3600,"cd":600,"maxcabl":1000,"pids":[)"
    R"({"Id":1113,"Price":"4.99","Currency":"EUR","OfferType":"Popular","ChipsAmount":12000,"FreeChipsAmount":2400,)"
    R"("FreeChipsPercent":20}]})";

/// Shown as it stands wherever it shows: never read as markup.
constexpr char kMarkup[] = "<b>Qux</b><color=red>y</color>";

/// The monkey let loose on one screen of the lobby, reached by its usual road: the seed chooses the screen. The
/// player is the president of a club with newcomers, invited to a table, with leagues, an event, the Grand Slam, the
/// wheel, the special offer and the event boost on.
class ScreenMonkeyJourney : public MonkeyJourney {
 protected:
  struct Road {
    std::string screen;
    /// Taps from the lobby, then what shows once the screen is open, if a tap's target does not stay.
    std::vector<std::string> taps;
    std::string shows;
    /// The stand-in's lines that this screen needs on top of the others; "-LINE" takes one of the others away, "+LINE"
    /// comes once signed in.
    std::vector<std::string> scenario = {};
  };

  static const std::vector<Road>& Roads() {
    static const std::vector<Road> roads = {
        {"profile", {"Portrait"}, "PlayerProfile/Top/Portrait"},
        {"avatar menu", {"Portrait", "PlayerProfile/Top/Portrait"}, "AvatarGrid/Content/Row/Avatar/Container"},
        {"message center", {"TopMenu/Buttons/Gift"}, "MessagesCenter/Header/Close"},
        {"sending gifts", {"TopMenu/Buttons/Gift", "AcceptAll"}, "SendGifts/Header/Close"},
        {"invitations", {"GameInvites"}, "GameInvitations/Header/Close"},
        {"diary", {"TopMenu/Buttons/News"}, ""},
        {"leagues", {"Burger", "Online/Leagues"}, ""},
        {"event", {"CompetitionStrip/Competition"}, ""},
        // The burger's entry shows while no event runs.
        {"Grand Slam", {"Burger", "Online/EventOrGrandSlam"}, "", {"-event on"}},
        {"wheel",
         {"TopMenu/Buttons/Gift", "Gift/Action/Claim"},
         "WheelOfFortune/Header/Close",
         {"startup googleIncentiveReward 0", "gift daily off"}},
        {"shop", {"TopMenu/Buttons/Shop"}, ""},
        {"chest", {"TopMenu/Buttons/Shop", "1.99\u20ac"}, "+5,000 chips"},
        {"special offer", {}, "PopupShopIncentive/Panel/Close", {kOffer}},
        {"boost and pre-roll", {"ZediviTile", "Room102/Card/Play"}, ""},
        {"club chat", {"Burger", "Online/Clubs", "Clubs/TopMenu/Tabs/ChatButton"}, ""},
        {"club members", {"Burger", "Online/Clubs", "Clubs/TopMenu/Tabs/MembersButton"}, ""},
        {"club journal", {"Burger", "Online/Clubs", "Clubs/TopMenu/Tabs/ActionsButton"}, ""},
        {"club edition", {"Burger", "Online/Clubs", "Clubs/TopMenu/Tabs/EditClubsButton"}, ""},
        {"club search", {"Burger", "Online/Clubs", "Clubs/TopMenu/Tabs/SearchButton"}, "SearchClub/Bar/NewClubsButton"},
        {"club information",
         {"Burger", "Online/Clubs", "Clubs/TopMenu/Tabs/SearchButton", "SearchClub/Bar/NewClubsButton", "Club/Name"},
         "ClubsInformation/Panel/ButtonClose"},
        {"join requests",
         {"Burger", "Online/Clubs", "Clubs/TopMenu/Tabs/MembersButton", "Members/ClubApplications"},
         "CanvasClubsJoinRequests/Sheet/Top/Close"},
        {"recruits",
         {"Burger", "Online/Clubs", "RecuitClubButton"},
         "CanvasClubsRecruitRequests/Sheet",
         {"-club newcomers 42 president", "club newcomers 0 member", "+requests invite 7 1006"}},
        {"top clubs", {"Burger", "Online/Clubs", "Clubs/TopMenu/Tabs/SearchButton", "LeaderboardButton"}, ""},
        {"boosters shop",
         {"Burger", "Online/Clubs", "Clubs/TopMenu/Tabs/ActionsButton", "Journal/Boosters/BuyButton"},
         "CanvasBoostersShop/Panel"},
        {"licence shop",
         {"Burger", "Online/Clubs", "Clubs/TopMenu/Tabs/MembersButton", "Members/LicencePack/BuyButton"},
         "CanvasLicencePackShop/Panel"},
        {"coat-of-arms editor",
         {"Burger", "Online/Clubs", "Clubs/TopMenu/Header/BlasonAndName/CoatOfArms"},
         "CoatOfArmsEditor/Window/Body/Content/TopMenu/Decoration"},
    };
    return roads;
  }
  int Inputs() const override { return Wanted("ZEDIVI_INPUTS", 1000); }
  const Road& ItsRoad() const { return Roads()[GetParam() % Roads().size()]; }
  /// Every other round of the screens is in French, where the chest's road, which goes by the price, is closed.
  bool English() const { return (GetParam() / Roads().size()) % 2 == 0; }

  void StartInTheLobby() { StartInTheLobby({ItsRoad()}); }

  /// With the lines of every road to come.
  void StartInTheLobby(const std::vector<Road>& roads) {
    const int seed = GetParam();
    drive::DriveOptions options{
        .online = true, .seed = static_cast<uint64_t>(seed), .locale = English() ? "en_US" : "fr_FR"};
    options.launch.config.assignments = {"OfflineZediviPoints=100", "OfflineCoinchePoints=100"};
    std::vector<std::string> scenario = {"table points 100",
                                         "club newcomers 42 president",
                                         "club config dtp true",
                                         "chat seed 42 20",
                                         "invite 1002 room-a 105",
                                         "league on 3",
                                         "event on",
                                         "grandslam on 1 2 6",
                                         "wheel premium 1",
                                         R"(player es [{"bs":2,"bsc":3}])"};
    // Texts from the server that look like markup: a friend's name, the club's name and description.
    for (const char* line : {"player 1001 nickname ", "club name ", "club description "}) {
      scenario.push_back(line + std::string(kMarkup));
    }
    for (const Road& road : roads) {
      for (const std::string& line : road.scenario) {
        if (line.starts_with('-')) {
          std::erase(scenario, line.substr(1));
        } else if (!line.starts_with('+')) {
          scenario.push_back(line);
        }
      }
    }
    // Not up to the chooser: a popup at the start may be the screen.
    Prepare(std::move(options));
    Do("standin player tutorialsSeen [1,2,6]");
    for (const std::string& line : scenario) Do("standin " + line);
    Start();
    PlayAsGuest();
    for (const Road& road : roads) {
      for (const std::string& line : road.scenario) {
        if (line.starts_with('+')) Do("standin " + line.substr(1));
      }
    }
    // A chat line that looks like markup.
    if (std::ranges::none_of(roads, [](const Road& road) { return road.screen == "recruits"; })) {
      Do(R"(standin chat group chat_message {"senderId":"1001","content":")" + std::string(kMarkup) + "\"}");
    }
    player().RunFor(2s);
  }

  /// Follows the road as far as it goes, answering the popups on the way: whatever stands in the way is the
  /// monkey's.
  /// Gives the step where the road was closed, if it was.
  std::optional<std::string> Open() { return Open(ItsRoad()); }
  std::optional<std::string> Open(const Road& road) {
    const auto reached = [&](const std::string& target) {
      for (int look = 0; look < 20 && !player().CanTap(target); ++look) {
        // The burger menu's lower entries are below the fold.
        if (look == 4 && player().CanTap("BurgerMenu/Content/Panel/Rows")) {
          player().DragBy("BurgerMenu/Content/Panel/Rows", {0, -300}, 20);
        }
        for (const char* answer : {"PopupNotification", "Ok", "Later", "Plus tard"}) {
          if (!player().CanTap(target) && player().CanTap(answer)) TapUnlessCovered(answer);
        }
        player().RunFor(250ms);
      }
      return player().Sees(target);
    };
    for (const std::string& step : road.taps) {
      if (!reached(step) || !TapUnlessCovered(step.c_str())) return step;
      player().RunFor(1s);
    }
    if (!road.shows.empty() && !reached(road.shows)) return road.shows;
    return std::nullopt;
  }

  /// The players' tokens, the parts of the store's receipts that prove a payment, the chat's key and the
  /// preferences' cipher key and vector.
  std::vector<std::string> Secrets() {
    std::vector<std::string> secrets = {"purchaseToken", "signed-"};
    for (const char* setting : {"ChatServerAPIKey", "ProtectedPreferencesKey", "ProtectedPreferencesVector"}) {
      secrets.push_back(MainConfig().GetString(setting));
    }
    for (const auto& [id, account] : driver->StandIn().Shared<standin::World>().accounts) {
      secrets.push_back(account.token);
    }
    std::erase(secrets, "");
    return secrets;
  }

  /// No secret is on the screen, in the log, or in what the analytics collected.
  void ExpectNoSecretOut() {
    for (const std::string& secret : Secrets()) {
      for (const drive::SeenNode& seen : player().Screen()) {
        EXPECT_EQ(seen.text.find(secret), std::string::npos) << seen.path << " shows " << secret;
      }
      EXPECT_EQ(TimesLogged(secret), 0) << secret;
      for (const auto& upload : driver->StandIn().Shared<standin::Collector>().uploads) {
        EXPECT_EQ(std::string(upload.batch.begin(), upload.batch.end()).find(secret), std::string::npos)
            << "the analytics were sent " << secret;
      }
    }
  }

  /// No secret shows, and a text from the server shows with its tags.
  void LookAtTheScreen() {
    const std::vector<std::string> secrets = Secrets();
    for (const drive::SeenNode& seen : player().Screen()) {
      for (const std::string& secret : secrets) {
        EXPECT_EQ(seen.text.find(secret), std::string::npos) << seen.path << " shows " << secret;
      }
      if (seen.text.find("Qux") != std::string::npos) {
        EXPECT_NE(seen.text.find("<b>Qux</b>"), std::string::npos) << seen.path << " read markup: " << seen.text;
      }
    }
  }

  /// The inputs, in bursts; between two, the screen shows no secret, and `between` may make things go wrong.
  void LetTheMonkeyLoose(const Function<void()>& between = {}) {
    const int inputs = Inputs();
    for (int done = 0; done < inputs; done += 100) {
      player().Monkey(std::min(100, inputs - done));
      LookAtTheScreen();
      if (between) between();
    }
  }

  /// No spinner stays once the server is sound again, and something takes a tap.
  void ExpectAWorkingScreen() { ExpectAWorkingScreen(ItsRoad().screen); }
  void ExpectAWorkingScreen(const std::string& screen) {
    Do("standin clear");
    player().RunFor(30s);
    // Neither of the scene's spinners, the one over everything and the other.
    for (const char* spinner : {"SpinnerTopMost", "Spinner"}) {
      for (const Node* node : drive::Sight().Find(spinner)) {
        if (node->Parent() != Scenes().Root()) continue;
        std::string states;
        for (const auto& describe : player().diagnostics) states += '\n' + describe();
        ADD_FAILURE() << spinner << " stays over the " << screen << ", which shows " << drive::Sight().Describe()
                      << states;
      }
    }
    ExpectAWayOn();
  }
};

TEST_P(ScreenMonkeyJourney, LeavesAGameThatCanBePlayed) {
  StartInTheLobby();
  const std::optional<std::string> closed = Open();
  LookAtTheScreen();
  LetTheMonkeyLoose();
  ExpectAWorkingScreen();
  FinishAGame();
  ExpectNoSecretOut();
  if (English() || ItsRoad().screen != "chest") {
    EXPECT_EQ(closed, std::nullopt) << "the road to the " << ItsRoad().screen << " was closed";
  }
  // The errors that the game logs with a sound server, each for a reason.
  EXPECT_THAT(TakeErrors(), testing::Each(testing::AnyOf(
                                // The first display of the special offer finds no earlier one.
                                testing::HasSubstr("Impossible to parse Last time show Popup Shop Incentive"),
                                // The account that the monkey asked to delete is refused at the next sign-in.
                                testing::StartsWith("Login Ko Status: "),
                                // A Grand Slam ticket refused, for want of chips or because the player holds one.
                                testing::HasSubstr("Error while subscribing to grand slam"),
                                // A ticket asked for on the leaderboard of a variant that has no Grand Slam room.
                                testing::HasSubstr("No room grand slam to subscribe"),
                                // A gift's row tapped once its gift had been collected with the others.
                                testing::StartsWith("Error, gift not in list! "))));
}

TEST_P(ScreenMonkeyJourney, SurvivesAServerAndAChatThatFailAtRandom) {
  StartInTheLobby();
  Open();
  LookAtTheScreen();
  Do(fmt::format("standin chaos 0.08 {}", GetParam()));
  // The club chat's socket is closed, or reset, now and then.
  LetTheMonkeyLoose([&] {
    if (player().Random(3) == 0) Do(player().Random(2) ? "standin chat close" : "standin chat drop");
  });
  ExpectAWorkingScreen();
  FinishAGame();
  ExpectNoSecretOut();
  EXPECT_THAT(TakeErrors(), testing::Each(kNoUncaughtException));
}

INSTANTIATE_TEST_SUITE_P(Seed, ScreenMonkeyJourney, Seeds(3));

/// The links that a player may be given, whole, garbled or repeating a key.
std::vector<std::string> OddLinks() {
  std::vector<std::string> links;
  for (const char* path :
       {"shop", "messagecenter", "earn-free-chips", "game-invites", "custom-avatar", "club", "events",
        "eventgift/?eventId=7&eventId=8", "eventgift/?eventId=", "duderivo/?duderivoId=%zz", "ingamelink/?link=/shop",
        "ingamelink/?link=%2F%2E%2E", "leaguegift/?seasonId=1&&=&", "\xFF\xFE?=", ""}) {
    links.push_back(kLinkScheme + path);
  }
  links.push_back("https://example.invalid/");
  return links;
}

/// Three screens a seed, each reached by taps from the lobby after the one before: on each, the monkey taps, double
/// taps, drags, presses back, loses the focus, resizes the window, opens links and types odd texts into the fields, as
/// the server's faults come and go, and the game restarts now and then. Once the server is sound: no spinner stays, the
/// lobby shows the server's chips, and a game is played to its end.
class ScreenWalkJourney : public ScreenMonkeyJourney {
 protected:
  static constexpr int kScreens = 3;
  int Inputs() const override { return Wanted("ZEDIVI_INPUTS", 120); }

  std::vector<Road> ItsRoads() const {
    std::vector<Road> roads;
    for (int screen = 0; screen < kScreens; ++screen) {
      roads.push_back(Roads()[(GetParam() * kScreens + screen) % Roads().size()]);
    }
    return roads;
  }

  /// The faults come and go between bursts of input, the chat's socket is closed now and then, and the game restarts.
  void Meddle() {
    switch (player().Random(8)) {
      case 0: Do(fmt::format("standin chaos 0.{} {}", 1 + player().Random(3), player().Random(1000))); break;
      case 1:
      case 2: Do("standin clear"); break;
      case 3: Do(player().Random(2) ? "standin chat close" : "standin chat drop"); break;
      case 4: Do("restart"); break;
      default: break;
    }
  }

  /// A pack bought in the shop, as the store and the server of the moment let it go: the store may refuse, defer or
  /// garble it, and its confirmation may fail or not read until the next clear. What stays unfinished is handed back
  /// at the store's later fetches, and at each restart.
  void BuyAPack() {
    using enum standin::PurchaseOutcome;
    constexpr standin::PurchaseOutcome kOutcomes[] = {Completes, Completes, Fails, IsCancelled, Defers, GarblesReceipt};
    driver->Kits().store->outcomes = {kOutcomes[player().Random(std::size(kOutcomes))]};
    switch (player().Random(4)) {
      case 0: Do("standin garbage ValidateGooglePurchaseWithCurrency always"); break;
      case 1: Do("standin fail ValidateGooglePurchaseWithCurrency always"); break;
      case 2: Do(fmt::format("standin shop answer Error {}", 1 + player().Random(6))); break;
      default: break;
    }
    if (!TapUnlessCovered("TopMenu/Buttons/Shop")) return;
    player().RunFor(2s);
    std::vector<Vec2> prices;
    for (const drive::SeenNode& seen : player().Screen()) {
      if (seen.tap && seen.text.ends_with("\u20ac")) prices.push_back(seen.rect.Center());
    }
    if (prices.empty()) return;
    player().Click(prices[player().Random(static_cast<int>(prices.size()))]);
    player().RunFor(3s);
  }

  /// No web call was sent more than 20 times in the last minute of game time: no retry runs away.
  void ExpectNoCallRunsAway() {
    const Seconds now = driver->StandIn().Now();
    std::map<std::string, std::vector<std::string>> sent;
    for (const standin::LoggedCall& call : driver->StandIn().Calls()) {
      if (call.kind == "connect" || call.kind == "message" || call.time < now - 60s) continue;
      sent[call.path].push_back(fmt::format("\n  {:.2f} s {:.160}", call.time.count(), call.body.Dump()));
    }
    for (const auto& [path, calls] : sent) {
      EXPECT_LE(calls.size(), 20u) << path << " was sent " << calls.size() << " times in the last minute, at "
                                   << fmt::format("{}", fmt::join(calls, ""));
    }
  }

  int ServerChips() { return driver->StandIn().Shared<standin::World>().Me().chips; }

  void ExpectTheServersChips() {
    std::string shown;
    try {
      player().WaitUntil(
          "the lobby's chips to be the server's",
          [&] {
            shown = player().CanTap("ZediviTile") ? player().Read("TopMenu/Buttons/Chips/Amount") : "";
            return shown == LocalizeNumber(ServerChips());
          },
          60s);
    } catch (const drive::PlayerError& error) {
      FAIL() << "The server holds " << LocalizeNumber(ServerChips()) << " chips and the lobby shows \"" << shown
             << "\"\n"
             << error.what();
    }
  }
};

TEST_P(ScreenWalkJourney, WalksTheScreensUnderFaultsAndRestarts) {
  const std::vector<Road> roads = ItsRoads();
  StartInTheLobby(roads);
  const drive::Mischief mischief{.more = true, .links = OddLinks()};
  for (const Road& road : roads) {
    SCOPED_TRACE(road.screen);
    Do("standin clear");
    Do("goto lobby");
    TheScreen().Resize(driver->Options().size);
    if (player().Random(2) == 0) BuyAPack();
    Do("goto lobby");
    Open(road);
    for (int done = 0; done < Inputs(); done += 40) {
      player().Monkey(std::min(40, Inputs() - done), mischief);
      Meddle();
    }
    ExpectNoCallRunsAway();
    TheScreen().Resize(driver->Options().size);
    ExpectAWorkingScreen(road.screen);
    ExpectNoCallRunsAway();
  }
  Do("goto lobby");
  // A start that the faults failed may have gone on offline, as its popup offers: the player starts again.
  if (!player().Sees("TopMenu/Buttons/Chips/Amount")) {
    Do("restart");
    Do("goto lobby");
  }
  ExpectTheServersChips();
  FinishAGame();
  EXPECT_THAT(TakeErrors(), testing::Each(kNoUncaughtException));
}

INSTANTIATE_TEST_SUITE_P(Seed, ScreenWalkJourney, Seeds(2));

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
