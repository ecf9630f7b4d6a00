/*
 * Checks how the game asks to connect, requests rooms, recovers from server errors and notices a
 * lost connection. The fixture's messenger records requests and connection attempts, and answers
 * only when a test reports a local message or queues one, so silence is the default. Each test
 * builds its scene with the scripts under test, then moves simulated time on, as retries, popups
 * and pings depend on it. Results are read from the recorded requests, the popup manager, the
 * preferences and the scene that was loaded last. The Watchdog fixture adds a running connection
 * checker to this.
 */
#include "engine/io/preferences.h"
#include "game/connection/connection_lost_checker.h"
#include "game/connection/connection_scripts.h"
#include "game/connection/room_scripts.h"
#include "game/game_test.h"
#include "game/request_senders.h"

namespace zedivi::game {
namespace {

using net::LocalMessageID;
using namespace protocol;
using namespace testing;

using Connection = GameTest;

TEST_F(Connection, ThreeRefusalsLeadToAnOfflineRestart) {
  Ref<ConnectionScript> connection;
  Build([&](Node& root) { connection = AddConnection(root, messenger, *popups); });
  connection->HandleStartConnect();
  // A retry is not immediate. The refusal comes 1 s into a round and the count is still the same
  // 1.5 s later; the next round's first second must then bring the new attempt, which puts it
  // between 1.5 s and 2.5 s after the refusal.
  for (int attempt = 1; attempt <= 3; ++attempt) {
    RunFor(1s);
    EXPECT_EQ(messenger.connects, attempt);
    messenger.Report(LocalMessageID::CONNECTION_KO);
    RunFor(1.5s);
    EXPECT_EQ(messenger.connects, attempt);
  }
  // The restart waits for the player: the third refusal opens a popup, and closing it must load
  // the loading scene and store the offline flag, without a fourth attempt.
  ClosePopup();
  EXPECT_EQ(messenger.connects, 3);
  EXPECT_EQ(loaded, Const::LevelLoading);
  EXPECT_EQ(Prefs().GetInt("ForceOfflineMode"), 1);
}

// Debug builds name each sender before its request by its own name, a form of a template too.
TEST_F(Connection, EachSenderLogsItsOwnName) {
  Ref<PassRequestActionScript> pass;
  Ref<SelectContractRequestActionScript> contract;
  Ref<PlayCardRequestActionScript> card;
  Build([&](Node& root) {
    pass = net::AddFor<PassRequestActionScript>(root, messenger);
    contract = net::AddFor<SelectContractRequestActionScript>(root, messenger);
    card = net::AddFor<PlayCardRequestActionScript>(root, messenger);
  });
  std::vector<std::string> logged;
  // The messenger's own lines start with its name, "Scripted", and are left out so that the order
  // of the senders' lines can be compared exactly. The subscription has to stay in scope while the
  // requests are sent.
  const Subscription heard = ListenToLog([&logged](const LogLine& line) {
    if (!line.text.starts_with("Scripted : ")) logged.push_back(line.text);
  });
  pass->SendRequest();
  contract->SendSelectContractRequest(CardColor::ColorHeart, 90);
  card->PlayCardRequest(5);
  EXPECT_THAT(logged, ElementsAre("PassRequestActionScript", StartsWith("SendSelectContractRequest color:"),
                                  "SelectContractRequestActionScript", "PlayCardRequestActionScript"));
}

TEST_F(Connection, TheJoinTypeChoosesTheRequest) {
  Ref<JoinRoomRequestActionScript> join;
  Build([&](Node& root) { join = net::AddFor<JoinRoomRequestActionScript>(root, messenger); });
  MainConfig().SetString("GameRoomId", "{a room}");
  // Types 1 to 3 give one request each, and only the private one must carry the room id. Type 4 is
  // unknown: it logs an error and sends nothing, which is why four calls leave three requests.
  for (const int type : {1, 2, 3, 4}) {
    MainConfig().SetInt("GameRoomJoinType", type);
    join->SendRequest();
  }
  EXPECT_THAT(messenger.requests, ElementsAre(AllOf(HasSubstr("JoinPrivateRoomRequest"), HasSubstr("{a room}")),
                                              HasSubstr("JoinRoomRequest"), HasSubstr("ReJoinRoomRequest")));
  EXPECT_THAT(TakeErrors(), ElementsAre("JoinType not set, this Should not happen"));
}

TEST_F(Connection, ARoomIsAskedForOnlyWithEnoughChips) {
  Ref<CreatePrivateOrJoinGameRoomRequestActionScript> enter;
  Build([&](Node& root) { enter = net::AddFor<CreatePrivateOrJoinGameRoomRequestActionScript>(root, messenger); });
  // This reference points into the data bound to the scene, so a change made here is seen by the
  // next SendRequest.
  auto& room = data.CurrentLobbyRoomConfig.emplace();
  room.BuyIn = 100;
  // The buy-in may equal the chips: 100 against 100 passes, first as a plain join and then, with
  // invitations allowed, as a private room. At 101 no request leaves; the error quotes both
  // amounts and the player goes to the lobby.
  MainConfig().SetInt("NbChips", 100);
  enter->SendRequest();
  room.InviteAllowed = true;
  enter->SendRequest();
  room.BuyIn = 101;
  enter->SendRequest();
  Frames();
  EXPECT_THAT(messenger.requests, ElementsAre(HasSubstr("JoinGameRoomRequest"), HasSubstr("CreatePrivateGameRoom")));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("(100/101)")));
  EXPECT_EQ(loaded, Const::LevelLobby);
}

// Stands for the running game and notes which recovery was asked of it. The words are appended, so
// a recovery asked twice would read "shopshop" and fail the comparison.
struct Game final : Lifetime, IGameRecovery {
  void GoToShopFromGame() override { asked += "shop"; }
  void ResetWithoutSceneLoading() override { asked += "reset"; }

  std::string asked;
};

TEST_F(Connection, EachErrorCodeHasItsRecovery) {
  // One row per code and place. An empty scene means that nothing is loaded, and an empty string
  // that the game is asked for nothing. Code 340, for example, offers the shop within a game, but
  // outside one it merely logs an error.
  const struct {
    int code;
    bool inGame, popup, logsError;
    std::optional<int> scene;
    std::string asked;
  } cases[] = {
      {340, true, true, false, {}, "shop"}, {340, false, false, true, {}, ""},   {1205, true, true, false, 1, ""},
      {1205, false, true, false, {}, ""},   {1211, true, true, true, 1, ""},     {1600, true, true, false, 0, "reset"},
      {1600, false, true, false, 0, ""},    {16001, true, false, false, {}, ""},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(fmt::format("{} in game: {}", expected.code, expected.inGame));
    Game game;
    Ref<ErrorHandlerScript> handler;
    // The rows share one fixture, so the scene and the stored flag of the row before must go
    // first. Otherwise a 1600 row would leave ForceOfflineMode set for the row after it.
    loaded.reset();
    Prefs().DeleteAll();
    Build([&](Node& root) { handler = AddErrorHandler(root, *popups, *inputDisabler); });
    // A null game is how the handler learns that the error came outside a game.
    handler->HandleError(expected.code, expected.inGame ? &game : nullptr);
    Frames(2);
    ASSERT_EQ(popups->PopupOpen(), expected.popup);
    if (expected.popup) ClosePopup();
    EXPECT_EQ(loaded, expected.scene);
    EXPECT_EQ(game.asked, expected.asked);
    EXPECT_EQ(Prefs().Has("ForceOfflineMode"), expected.code == 1600);
    // The flag converts to a size: false expects no error and true exactly one.
    EXPECT_THAT(TakeErrors(), SizeIs(expected.logsError));
  }
}

TEST_F(Connection, TwoErrorsInARowRecoverOnce) {
  for (const auto& [code, asked] : {std::pair{340, "shop"}, std::pair{1600, "reset"}}) {
    SCOPED_TRACE(code);
    Game game;
    Ref<ErrorHandlerScript> handler;
    Prefs().DeleteAll();
    Build([&](Node& root) { handler = AddErrorHandler(root, *popups, *inputDisabler); });
    // The second error arrives before a frame has run, while the first is still being handled. One
    // popup is closed and one recovery must follow.
    handler->HandleError(code, &game);
    handler->HandleError(code, &game);
    Frames(2);
    ClosePopup();
    Frames(2);
    EXPECT_EQ(game.asked, asked);
  }
}

// Counts the restarts that the checker asks for; the other ways to log in do nothing here.
struct Logins final : signin::IChangeLoginController {
  void TryToConnectWithFacebook() override {}
  void TryToConnectWithApple() override {}
  void TryToConnectWithGoogle() override {}
  void TryToConnectWithGuestOnly() override {}
  void TryToConnectWithPreviousLogin(signin::LoginType) override {}
  void UIRestartClickedWithoutUserCleaning() override { ++restarts; }
  void Disconnect() override {}

  int restarts = 0;
};

// Runs the checker in a scene with a ping sender and the popups. Init is called once the scene is
// loaded, so the times in the tests count from about there.
class Watchdog : public GameTest {
 protected:
  void SetUp() override {
    MainConfig().SetBool("ConnectionAvailable", true);
    Build([&](Node& root) {
      root.Context().BindInstance(logins).As<signin::IChangeLoginController>();
      auto& ping = net::AddFor<ClientPingRequestActionScript>(root, messenger);
      checker = AddConnectionLostChecker(root, messenger, ping, *inputDisabler);
    });
    checker->Init();
  }

  // Queues a pong as if the server had sent it. It takes effect when the messenger is next pumped,
  // so a test has to let time pass afterwards.
  void Speak() { messenger.QueuedMessages().push_back(MakeMessage<ClientPongResponse>()); }

  Logins logins;
  Ref<ConnectionLostCheckerScript> checker;
};

TEST_F(Watchdog, PingsOnceThenWarnsUntilTheServerSpeaks) {
  RunFor(4.5s);
  EXPECT_THAT(messenger.requests, SizeIs(1));
  EXPECT_FALSE(popups->PopupOpen());
  // By 12.5 s of silence the warning is up, but still only one ping has gone: the checker does not
  // repeat it while it waits.
  RunFor(8s);
  EXPECT_THAT(messenger.requests, SizeIs(1));
  EXPECT_TRUE(popups->PopupOpen());
  Speak();
  RunFor(1s);
  EXPECT_FALSE(popups->PopupOpen());
  EXPECT_FALSE(checker->Suspicious());
}

TEST_F(Watchdog, ClosingTheWarningOpensANewGracePeriod) {
  RunFor(6s);
  // ClosePopup lets 1 s pass on either side of the closing. The first check thus comes 4 s after
  // the closing and the second 7 s after it, when the new period has sent its own ping and run
  // out.
  ClosePopup();
  RunFor(3s);
  EXPECT_FALSE(popups->PopupOpen());
  RunFor(3s);
  EXPECT_TRUE(popups->PopupOpen());
  EXPECT_THAT(messenger.requests, SizeIs(2));
}

TEST_F(Watchdog, ASilenceThatGoesOnOnlyKeepsTheWarning) {
  // However long it lasts, and however often the warning is closed, a silence loses nothing: a reported loss does.
  for (int closed = 0; closed < 2; ++closed) {
    RunFor(6s);
    ClosePopup();
  }
  RunFor(60s);
  EXPECT_TRUE(popups->IsPopupShowing(*checker->popupErrorConnectionIssue));
  EXPECT_FALSE(popups->IsPopupWaitingOrShowing(*checker->popupErrorConnectionLost));
  // One ping for each period: the first, and one after each of the two closings. The 60 s that
  // follow add none, since the warning stays open.
  EXPECT_THAT(messenger.requests, SizeIs(3));
  EXPECT_EQ(logins.restarts, 0);
}

TEST_F(Watchdog, NeitherALongAnimationNorAPauseIsSilence) {
  // While dequeuing is held back the pong stays in the queue, and these 10 s must not count as
  // silence. The 60 s of pause must not count either: had they done so, the warning would be up 3
  // s after the return.
  messenger.RaiseCanDequeue();
  Speak();
  RunFor(10s);
  EXPECT_FALSE(popups->PopupOpen());
  messenger.LowerCanDequeue();
  application->SetPaused(true);
  RunFor(60s);
  application->SetPaused(false);
  RunFor(3s);
  EXPECT_FALSE(popups->PopupOpen());
}

TEST_F(Watchdog, ALossReplacesTheWarningAndRestartsOnceHoweverOftenItIsTold) {
  RunFor(7s);
  // The warning is already showing when the loss is reported. The loss must take its place, and
  // the second report must not queue another popup or add a restart.
  messenger.Report(LocalMessageID::DISCONNECT);
  RunFor(1s);
  messenger.Report(LocalMessageID::DISCONNECT);
  RunFor(1s);
  EXPECT_TRUE(popups->IsPopupShowing(*checker->popupErrorConnectionLost));
  ClosePopup();
  EXPECT_EQ(logins.restarts, 1);
}

TEST_F(Watchdog, WithoutAPingSenderItSaysWhichArgumentLacksAndStillWarns) {
  // Cutting the reference after Init makes the ping step throw at its next check. The exception is
  // logged, and the warning must come regardless.
  checker->clientPingRequestActionScript = nullptr;
  RunFor(6.5s);
  // At each check, since no ping went.
  EXPECT_THAT(TakeErrors(), AllOf(Not(IsEmpty()), Each("Exception: Ping request impossible, null reference to "
                                                       "clientPingRequestActionScript (Parameter "
                                                       "'clientPingRequestActionScript')")));
  EXPECT_THAT(messenger.requests, IsEmpty());
  EXPECT_TRUE(popups->IsPopupShowing(*checker->popupErrorConnectionIssue));
}

TEST_F(Watchdog, ALossIsExpectedWhenLeaving) {
  // The exit has to be announced before the disconnection is reported; the same report without it
  // opens the loss popup.
  checker->PlayerExit();
  messenger.Report(LocalMessageID::DISCONNECT);
  RunFor(1s);
  EXPECT_FALSE(popups->PopupOpen());
}

}  // namespace
}  // namespace zedivi::game
