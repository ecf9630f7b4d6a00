#include <fmt/format.h>

#include <tuple>

#include "engine/canvas/screen.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text/text_layout.h"
#include "engine/core/frame.h"
#include "engine/di/container.h"
#include "engine/scene/scenes.h"
#include "foundation/config/config_asset.h"
#include "foundation/localization/localize.h"
#include "foundation/session/const.h"
#include "foundation/sound/sound_preferences.h"
#include "journeys/journey.h"
#include "lobby/start/lobby_logic_script.h"
#include "standin/stand_in.h"

namespace zedivi {
namespace {

using testing::IsEmpty;
using testing::Not;

class LobbyJourney : public Journey {
 protected:
  // Sends the scenario after Prepare and before Start, so that it already applies to the start-up
  // calls. The size belongs to Prepare as well, since Start is called without options.
  void StartOnline(std::initializer_list<const char*> scenario = {}, PictureSize size = {1280, 720}) {
    Prepare({.online = true, .size = size});
    for (const char* line : scenario) Do(std::string("standin ") + line);
    Start();
  }
  void SignIn() { PlayAsGuest(); }
  void Settle(const std::string& stage) {
    player().RunFor(1s);
    Stage(stage);
  }
  /// Past the variant's tutorial, if it shows.
  void OpenRooms(const std::string& button, const std::string& room) {
    player().Tap(button);
    player().Wait(room);
    // The tutorial may come up after the rooms do, so it gets a second to appear before it is
    // looked for. The second wait lets it go again, or lets the rooms settle.
    player().RunFor(1s);
    if (player().Sees("CanvasTutorial")) player().Tap("Close");
    player().RunFor(1s);
  }
  float Middle(const std::string& room) { return player().Wait(room).WorldBounds().Center().x; }
  // Measures after a second, when the scrolling has come to rest, and allows less than one unit
  // either way: on a canvas 1280 wide the middle must lie between 639 and 641.
  bool IsCentred(const std::string& room) {
    player().RunFor(1s);
    return std::abs(Middle(room) - Scenes().CanvasSize().x / 2) < 1;
  }
  // Asks the current scene's context at each call, so after a restart the new scene's objects
  // answer and not those of the scene before.
  template <class T>
  static T& The() {
    return Scenes().Root()->Context().Resolve<T>();
  }
};

class FirstStartOffline : public LobbyJourney, public testing::WithParamInterface<const char*> {};

TEST_P(FirstStartOffline, PlaysAGameKeepsItsSwitchesAndAsksBeforeQuitting) {
  const std::string locale = GetParam();
  const bool english = locale == "en_US";
  // Each language brings its own screen size, and further down its own variant of the game, so two
  // runs cover both sizes and both games.
  Start({.size = english ? PictureSize{1280, 720} : PictureSize{800, 360},
         .locale = locale,
         .launch = {.config = {.assignments = {"OfflineZediviPoints=1", "OfflineCoinchePoints=1"}}}});
  player().WaitUntil("the chooser", [&] { return player().CanTap("CoincheTile"); });
  EXPECT_LT(UnscaledTime(), 3s);
  Settle("chooser-" + locale);
  ExpectUsable();
  EXPECT_TRUE(player().Sees(english ? "Bid high, dare to double" : "Annoncez haut, osez coincher"));
  // Offline there is neither this third variant nor a balance to show.
  EXPECT_FALSE(player().Sees("AllTrumpTile") || player().Sees("Chips"));

  player().Tap(english ? "ZediviTile" : "CoincheTile");
  WaitForScene(Const::LevelInGame);
  // The tapped tile decides the kind of room: 1 for Zedivi, 2 for Coinche.
  EXPECT_EQ(MainConfig().GetInt("OfflineGameRoomType"), english ? 1 : 2);
  player().RunFor(1s);
  if (player().Sees("CanvasTutorial")) player().Tap("Close");
  Do("play");
  player().Tap("LeaveTable");
  player().Tap("Burger");
  // Turned off here and looked at again after the quit below, which shows that the setting
  // outlives the run.
  player().Tap("Music");
  Settle("menu-" + locale);
  ExpectUsable();
  EXPECT_FALSE(player().Sees("Support"));

  player().Back();
  // The first back closes the menu. It must be gone before the second one, which is meant for the
  // chooser and brings up the question.
  player().WaitGone("Music");
  player().Back();
  player().Wait(Localize("LOBBY_QUIT_QUESTION"));
  Settle("quit-" + locale);
  player().Tap("No");
  player().Tap("Burger");
  // The menu stops the pointer from the moment it starts to drop in.
  EXPECT_FALSE(player().CanTap("CoincheTile"));
  // "No" has left the game running; a quit would have raised the count to 2.
  EXPECT_EQ(driver->Starts(), 1);
  player().Tap("Quit");
  player().Tap("Yes");
  player().WaitUntil("the game to quit", [&] { return driver->Starts() == 2; });

  player().Tap("Burger");
  // Music is still off from the run before and the effects, not touched until now, are on. One tap
  // on each then turns both round.
  EXPECT_FALSE(The<IUpdateMusicPreferenceController>().Value());
  EXPECT_TRUE(The<IUpdateSoundEffectsPreferenceController>().Value());
  player().Tap("Music/Switch");
  player().Tap("Sounds");
  EXPECT_TRUE(The<IUpdateMusicPreferenceController>().Value());
  EXPECT_FALSE(The<IUpdateSoundEffectsPreferenceController>().Value());

  player().Tap("Language");
  player().Tap("Yes");
  // The other language's text, the reverse of the check at the start of the test: the change takes
  // effect on the chooser.
  player().Wait(english ? "Annoncez haut, osez coincher" : "Bid high, dare to double");
}

INSTANTIATE_TEST_SUITE_P(Languages, FirstStartOffline, testing::Values("en_US", "fr_FR"));

TEST_F(LobbyJourney, ABurgerMenuTooLongForTheScreenShowsItsBar) {
  for (const PictureSize size : {PictureSize{1280, 720}, PictureSize{1024, 768}}) {
    SCOPED_TRACE(size.width);
    ReachOnlineLobby({"league on", "event on", "grandslam on 1 2"}, {.size = size});
    player().Tap("Burger");
    Settle(fmt::format("burger-{}", size.width));
    constexpr char kBar[] = "BurgerMenu/Content/Panel/Rows/ScrollBar/Handle";
    // The rows overflow: the bar says so, and the wheel moves them.
    EXPECT_TRUE(player().Sees(kBar));
    // Upwards is the positive direction, so max.y is the upper edge of the visible part of the
    // rows.
    const float top = player().Wait("BurgerMenu/Content/Panel/Rows").WorldBounds().max.y;
    Node& name = player().Wait("BurgerMenu/Content/Panel/Rows/Content/Player");
    // Unscrolled, the first row starts at that edge. Turning the wheel must then carry it more
    // than 10 units beyond.
    EXPECT_NEAR(name.WorldBounds().max.y, top, 1);
    player().Wheel("BurgerMenu/Content/Panel/Rows", -10);
    player().RunFor(1s);
    EXPECT_GT(name.WorldBounds().max.y, top + 10);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // Ends the run inside the loop, so the next size starts a game of its own with its scenario
    // sent anew.
    TearDown();
  }
}

// The rooms' bar holds the home button too: on a 4:3 screen in French, a guest's name takes one smaller line there, and
// a name too long for one line at the least size takes two.
TEST_F(LobbyJourney, TheNameInTheRoomsBarTakesOneLineWhenItFitsSo) {
  for (const auto& [nickname, shown, lines] :
       {std::tuple{"", "Invité 5001", 1}, std::tuple{"Bartholomew-Jean", "Bartholomew-Jean", 2}}) {
    SCOPED_TRACE(shown);
    std::vector<std::string> scenario;
    // An empty nickname stands for a guest: no command is sent, and the name is the game's own in
    // French, "Invité 5001".
    if (*nickname) scenario.push_back(fmt::format("player nickname {}", nickname));
    ReachOnlineLobby(scenario, {.size = {1024, 768}, .locale = "fr_FR"});
    OpenRooms("ZediviTile", "Room101");
    Stage(fmt::format("rooms-bar-4-3-fr-{}", lines));
    const Text& name = *player().Wait("TopMenu/Buttons/PlayerName").Get<Text>();
    EXPECT_EQ(name.GetText(), shown);
    EXPECT_EQ(name.Layout().lineCount, lines);
    // A name cut short could also fit the expected number of lines, so it must be whole as well.
    EXPECT_FALSE(name.Layout().cut);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    TearDown();
  }
}

TEST_F(LobbyJourney, RoomsGoByBuyInAndAnAffordableOneLeadsToAGameAndBack) {
  // On a 4:3 screen, the narrowest that the canvas keeps its height on.
  StartOnline({"table points 1"}, {1024, 768});
  Do("goto lobby");
  Settle("chooser");
  ExpectUsable();
  EXPECT_EQ(player().Read("Chips"), "5,000");
  EXPECT_EQ(player().Read("PlayerName"), "Guest 5001");

  OpenRooms("ZediviTile", "Room101");
  Stage("rooms");
  ExpectUsable();
  EXPECT_TRUE(IsCentred("Room101"));
  // The order is not that of the numbers: 105 lies left of 101, and 101 left of 102.
  EXPECT_LT(Middle("Room105"), Middle("Room101"));
  EXPECT_LT(Middle("Room101"), Middle("Room102"));
  // A tap on a room at the side brings it to the middle without entering it. A tap on the one in
  // the middle, as with Room103 below, tries to enter.
  player().Tap("Room102");
  EXPECT_TRUE(IsCentred("Room102"));
  // Dragging to the left brings the next room on the right to the middle.
  player().DragBy("Room102", {-150, 0});
  EXPECT_TRUE(IsCentred("Room103"));

  player().Tap("Room103");
  player().Wait("Not enough chips");
  Settle("poor");
  player().Tap("PopupNotification");
  // Closing it opens the shop.
  player().Tap("CanvasShop/Header/Close");
  player().WaitGone("CanvasShop/Header/Close");
  player().Tap("NextRoom");
  Settle("last");
  // At the last room there is nothing further to go to, so the arrow is gone.
  EXPECT_FALSE(player().Sees("NextRoom"));
  player().Tap("Room104");
  player().Wait("Play 50 games or gather 250,000 chips to unlock this room.");
  Settle("locked");
  player().Tap("PopupNotification");
  // Too few chips and a locked room are both settled in the lobby; the server has not been asked
  // about either.
  EXPECT_EQ(Calls("lobby/JoinGameRoomRequest"), 0u);

  OpenRooms("CoincheTab", "Room204");
  EXPECT_TRUE(IsCentred("Room204"));
  player().Tap("Dot2");
  EXPECT_TRUE(IsCentred("Room202"));
  player().Tap("Room202");
  WaitForScene(Const::LevelInGame);
  EXPECT_EQ(MainConfig().GetInt("GameRoomConfigId"), 202);
  // The room's place in the list goes along with its id. On return the lobby has to centre that
  // room, not the one it would start with.
  EXPECT_EQ(MainConfig().GetInt("InGameRoomIndex"), 2);
  Do("play");
  player().Tap("LeaveTable");
  WaitForScene(Const::LevelLobby);
  player().Tap("Later");
  player().Wait("Room202");
  EXPECT_TRUE(IsCentred("Room202"));
  Stage("back");
  // The game may go either way, so both balances are accepted: 1,000 below the 5,000 of the start,
  // or 800 above it.
  EXPECT_THAT(player().Read("Chips"), testing::AnyOf("4,000", "5,800"));
  EXPECT_EQ(Calls("lobby/JoinGameRoomRequest"), 1u);
}

TEST_F(LobbyJourney, TheBackKeyRetracesTheScreensAndARestingOneDrawsNothing) {
  StartOnline();
  Do("goto lobby");
  OpenRooms("AllTrumpTile", "Room601");
  // Takes the request that opening the rooms left pending, so that one found after the two seconds
  // must come from the resting screen.
  TakeRedrawRequest();
  player().RunFor(2s);
  EXPECT_FALSE(TakeRedrawRequest());

  player().Tap("Home");
  player().Wait("ZediviTile");
  EXPECT_FALSE(player().Sees("Home"));
  // Home counts as a step like any other: back goes from the chooser to the rooms it was pressed
  // in, then to the chooser before them, and asks about quitting when no step is left.
  player().Back();
  player().Wait("Room601");
  player().Back();
  player().Wait("ZediviTile");
  player().Back();
  player().Wait("Quit the game?");
}

TEST_F(LobbyJourney, ARoomThatTheServerRefusesCanBeTriedAgain) {
  StartOnline();
  Do("goto lobby");
  OpenRooms("ZediviTile", "Room101");
  for (const char* code : {"340", "1202"}) {
    Do(std::string("standin error assign ") + code);
    player().Tap("Room101");
    player().Tap("PopupNotification");
    // The first refusal sends the player on to the shop, which has to be closed before the room
    // can be tapped again.
    if (code == std::string_view("340")) player().Tap("CanvasShop/Header/Close");
  }
  // Nothing was cleared in between: each ordered error applied to one request, and this one goes
  // through.
  player().Tap("Room101");
  WaitForScene(Const::LevelInGame);
}

TEST_F(LobbyJourney, AnIdleLobbyRestartsWithThePlayerStillSignedIn) {
  StartOnline({"lobby lrt 20"});
  Do("goto lobby");
  player().RunFor(15s);
  // Starts the 20 seconds over. After 15 + 15 seconds the game has run for 30 but rested for 15,
  // so nothing shows yet; the question is due about 5 seconds later, within the 7 allowed.
  player().Click({4, 400});
  player().RunFor(15s);
  EXPECT_FALSE(player().Sees("Still there?"));
  player().Wait("Still there?", 7s);
  Settle("popup");
  player().Tap("PopupNotification");
  WaitForScene(Const::LevelLoading);
  player().Wait("ZediviTile");

  player().Focus(false);
  // The host's clock moves on without the game running, as for a game left in the background. 21
  // seconds exceed the limit of 20, so on its return it restarts at once, without the question.
  driver->GetHost().Advance(21s);
  player().Focus(true);
  player().WaitUntil("a restart", [] { return Scenes().CurrentIndex() == Const::LevelLoading; }, 1s);
}

// A forced game server whose port does not read as a number is logged, and the lobby's answer gives the port.
TEST_F(LobbyJourney, AForcedGameServersPortThatIsNoNumberIsLoggedAndTheAnswersKept) {
  StartOnline();
  Do("goto lobby");
  auto& logic = The<lobby::LobbyLogicScript>();
  const int port = MainConfig().GetInt("ServerPort");
  // With a port of 0 the checks below could not tell a port that was kept from one that was not
  // set.
  ASSERT_NE(port, 0);
  logic.DebugForceGSServer = true;
  logic.DebugGSServerIP = "127.0.0.1";
  // The last text is all digits but larger than a 32-bit integer can hold, and it is treated like
  // the one with letters and the empty one.
  for (const char* text : {"game", "", "99999999999"}) {
    SCOPED_TRACE(text);
    logic.DebugGSServerPort = text;
    logic.InitializeLobby();
    player().RunFor(2s);
    EXPECT_EQ(MainConfig().GetInt("ServerPort"), port);
    EXPECT_TRUE(WasLogged(fmt::format("The forced game server's port \"{}\" is no number", text)));
  }
  // A port that does read as a number is used, which shows that the forcing was on all along. The
  // refusals above were logged, yet not as errors.
  logic.DebugGSServerPort = "4321";
  logic.InitializeLobby();
  player().RunFor(2s);
  EXPECT_EQ(MainConfig().GetInt("ServerPort"), 4321);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(LobbyJourney, ATimeOutOfZeroIsNotArmed) {
  StartOnline({"lobby lrt 0"});
  Do("goto lobby");
  // Losing and regaining the focus is where the idle time is checked too. A limit of 0 taken
  // literally would have passed by then.
  player().Focus(false);
  player().Focus(true);
  player().RunFor(3s);
  EXPECT_TRUE(player().CanTap("ZediviTile"));
  // A restart would have made this call a second time.
  EXPECT_EQ(Calls("InitLobby"), 1u);
}

TEST_F(LobbyJourney, ADroppedSocketIsReconnectedAndTheLostRequestSentAgain) {
  StartOnline();
  Do("goto lobby");
  // Leaves the request for the rooms without an answer, so that it is lost when the connection
  // drops.
  Do("standin stall lobby");
  player().Tap("ZediviTile");
  player().RunFor(1s);
  Do("standin drop lobby");
  player().Wait("Connection lost. Reconnecting…");
  Do("standin clear");
  Stage("reconnecting");
  // The tile is not tapped again: the lobby itself has to repeat the request after it has logged
  // in anew.
  player().Wait("Room101");
  EXPECT_EQ(Calls("lobby/LoginRequest"), 2u);
  EXPECT_EQ(Calls("lobby/JoinChannelRequest"), 4u);
  Do("goto table zedivi");

  Do("goto lobby");
  // Refused before it is dropped, so the attempts to reconnect find no server and the lobby has to
  // give up.
  Do("standin refuse lobby");
  Do("standin drop lobby");
  player().Wait("No connection");
  Settle("unreachable");
  EXPECT_THAT(
      TakeErrors(),
      testing::Each(testing::ContainsRegex("reset by peer|Error On Socket|Connection exception|HandleConnectKO")));
  player().Tap("PopupNotification");
  player().Wait("OfflineNote");
}

TEST_F(LobbyJourney, ARefusedChannelHidesTheSpinnerAndOnlyInforms) {
  StartOnline();
  Do("goto lobby");
  // Set before the drop, so it is the reconnection's own request for a channel that is refused.
  Do("standin error channel 1202");
  Do("standin drop lobby");
  player().Wait("Connection lost. Reconnecting…");
  player().Wait("Table unavailable");
  // The refusal ends the reconnecting notice and does not count as a lost connection: closing the
  // popup leaves the player in the lobby.
  EXPECT_FALSE(player().Sees("Connection lost. Reconnecting…"));
  EXPECT_FALSE(player().Sees("No connection"));
  TakeErrors();
  player().Tap("PopupNotification");
  player().Wait("ZediviTile");
  EXPECT_EQ(Scenes().CurrentIndex(), Const::LevelLobby);
}

TEST_F(LobbyJourney, AReconnectionThatIsGivenUpEndsTheWaitForTheRooms) {
  StartOnline();
  Do("goto lobby");
  Do("standin stall lobby");
  player().Tap("ZediviTile");
  player().RunFor(1s);
  // Has to hold first, or the spinner's absence at the end would prove nothing.
  ASSERT_TRUE(player().Sees("Spinner"));
  Do("standin drop lobby");
  player().Wait("Connection lost. Reconnecting…");
  // Cleared before the new stall is set, as clearing afterwards would lift that one too. The
  // reconnection then gets through to the server but waits in vain for the answer to its login.
  Do("standin clear");
  Do("standin stall LogOKResponse");
  player().Wait("No connection");
  player().RunFor(1s);
  EXPECT_FALSE(player().Sees("Spinner"));
  TakeErrors();
  player().Tap("PopupNotification");
  player().Wait("OfflineNote");
}

TEST_F(LobbyJourney, AServerThatKeepsHangingUpIsGivenUp) {
  StartOnline({"fail lobby always"});
  SignIn();
  // The attempts are counted on screen, and after the last of them the lobby offers the offline
  // game instead of trying for ever.
  player().Wait("Connecting, attempt 3…");
  Stage("attempt");
  player().Wait("No connection");
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("Socket is not writable")));
  player().Tap("PopupNotification");
  player().Wait("OfflineNote");
}

TEST_F(LobbyJourney, AServerThatNeverAnswersTheLoginIsGivenUp) {
  // Unlike a server that hangs up, this one takes the connection and then stays silent, so it is a
  // time limit that has to end the login.
  StartOnline({"stall LogOKResponse"});
  SignIn();
  player().Wait("No connection");
  player().Tap("PopupNotification");
  player().Wait("Offline: you play with the computer");
}

TEST_F(LobbyJourney, TheChoosersNotesFoldAwayAndMaintenancesStaysGoneOnceOver) {
  for (const std::string locale : {"en_US", "fr_FR"}) {
    const bool english = locale == "en_US";
    Start({.size = english ? PictureSize{1280, 720} : PictureSize{800, 360},
           .locale = locale,
           .launch = {.config = {.assignments = {"Maintenance=true"}}}});
    player().WaitUntil("the chooser", [&] { return player().CanTap("CoincheTile"); });
    Settle("notes-" + locale);
    ExpectUsable();
    EXPECT_TRUE(player().Sees(Localize("GAME_MODE_MAINTENANCE_NOTE")));
    player().Tap("OfflineNote/Row/Close");
    player().RunFor(1s);
    EXPECT_FALSE(player().CanTap("OfflineNote/Row/Close"));
    // Closing one note leaves the other in place with a button of its own.
    EXPECT_TRUE(player().CanTap("MaintenanceNote/Row/Close"));
  }
  // Two steps up from the text: its row, then the note as a whole, which is the node that is
  // switched off.
  Node& maintenance = *player().Wait("MaintenanceNote/Row/Text").Parent()->Parent();
  // The end of the maintenance puts the note away, and a new one in the same lobby does not bring
  // it back.
  for (const bool on : {false, true}) {
    MainConfig().SetBool("Maintenance", on);
    player().RunFor(1s);
    EXPECT_FALSE(maintenance.IsActiveSelf());
  }
}

TEST_F(LobbyJourney, TheTopBarsColourReachesOverANotch) {
  Start({});
  player().WaitUntil("the chooser", [&] { return player().CanTap("CoincheTile"); });
  Node& band = *Scenes().Root()->Find("TopMargin");
  EXPECT_EQ(band.Size().y, 0);
  // The same screen size with 45 pixels taken off the top, as a notch would; the layout has to
  // follow while the game runs.
  TheScreen().Resize({1280, 720}, {.top = 45});
  player().RunFor(1s);
  // The band and the safe area share the height between them.
  EXPECT_GT(band.Size().y, 40);
  EXPECT_NEAR(band.Size().y + Scenes().Root()->Find("SafeArea")->Size().y, Scenes().CanvasSize().y, 0.5f);
  EXPECT_TRUE(player().CanTap("CoincheTile"));
}

TEST_F(LobbyJourney, AFailedStartCallShowsTheErrorPopup) {
  for (const std::string call : {"InitLobby", "GetGamePlayCount"}) {
    if (driver) TearDown();
    // The text made here lasts until the call returns, and StartOnline copies it into a string of
    // its own, so the bare pointer does not outlive what it points to.
    StartOnline({("fail " + call + " always").c_str()});
    SignIn();
    player().WaitUntil("the error popup", [&] { return player().CanTap("PopupNotification"); });
    Settle(call);
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
    Do("standin clear");
    // The lobby must still be reachable from the error popup once the server answers again.
    Do("goto lobby");
  }
}

TEST_F(LobbyJourney, GotoFindsEveryTableFromTheOneBefore) {
  StartOnline({"player chips 150"});
  for (const auto& [variant, id] : {std::pair{"alltrump", 6}, {"coinche", 2}, {"zedivi", 1}}) {
    Do(std::string("goto table ") + variant);
    EXPECT_EQ(Scenes().CurrentIndex(), Const::LevelInGame);
    // Rooms are numbered by variant in hundreds: 601 / 100 is 6 in whole numbers, whichever room
    // of the variant was chosen.
    EXPECT_EQ(MainConfig().GetInt("GameRoomConfigId") / 100, id);
  }
}

}  // namespace
}  // namespace zedivi
