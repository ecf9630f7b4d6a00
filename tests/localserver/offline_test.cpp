/*
 * Runs the offline game as the client sees it, through the messenger in a loaded scene, and then
 * whole games between computer players. The fixture enters a scene with local servers, sends
 * requests and drains the queue into a list of names, which makes order and completeness easy to
 * check. The self-play tests attach a Referee to the message traffic; it judges the rules, while
 * the recorded text shows that a seed fixes the whole game.
 */
#include "foundation/localization/localize.h"
#include "localserver/local_server.h"
#include "localserver/offline_game_messenger.h"
#include "localserver/referee.h"
#include "net/messengers.h"
#include "protocol/messages/common.h"
#include "protocol/messages/game.h"
#include "protocol/messages/lobby.h"
#include "protocol/messages/zedivi.h"
#include "selfplay/selfplay.h"
#include "support/engine_test.h"

namespace zedivi::localserver {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;

class OfflineGame : public EngineTest {
 protected:
  void EnterScene() {
    // The offline mode is set before the scene is loaded and the network started. The start queues
    // the CONNECTED that the first Drain finds.
    MainConfig().SetBool("OnlineMode", false);
    LoadScene([](Node& root) { InstallLocalServers(root); });
    messenger.InitNetwork();
  }

  template <class Request, class... Values>
  void Send(Values... values) {
    messenger.SendRequest(MakeMessage<Request>(values...));
  }

  /// Leaves the first computer seat thinking about the turned card.
  void StartAndPass() {
    // The human opens as seat 0, so after its pass the turn is with seat 1.
    Send<JoinRoomRequest>();
    Send<StartGameRequest>();
    Send<AcceptTrump>(false);
  }

  /// Hands out all that is queued.
  std::vector<std::string> Drain() {
    std::vector<std::string> names;
    // Ends both registrations on return. The handlers write to a local list and must not outlive
    // this call.
    Lifetime listening;
    const auto all = [](const auto&) { return true; };
    messenger.RegisterForAllLocalActionMessagerHandler(
        all, {listening, [&](net::LocalMessageID id) { names.emplace_back(NameOf(id)); }});
    messenger.RegisterForAllActionMessagerHandler(all, {listening, [&](const IFromServerMessage& message) {
                                                          const std::string text = message.ToString();
                                                          // Keeps the name in front of the brace; a text
                                                          // without a brace is kept whole.
                                                          names.push_back(text.substr(0, text.find('{')));
                                                        }});
    // A fixed count, well above the seven messages of the longest list expected here, so handlers
    // that queue more cannot keep this going for ever.
    for (int i = 0; i < 50; ++i) messenger.CheckMessages();
    return names;
  }

  net::AbstractMessengerSO& messenger = net::GameMessenger();
};

TEST_F(OfflineGame, OpensAGameLikeARealServer) {
  MainConfig().SetString("uid", "77");
  MainConfig().SetInt("OfflineGameRoomType", 6);
  MainConfig().SetFloat("InGameAnimationTimeMaxValue", 4);  // too slow for the sync events
  EnterScene();
  // No room has been joined yet, so the request is only logged and leaves no trace in the queue.
  Send<StartGameRequest>();
  EXPECT_TRUE(WasLogged("Cannot forward message, no active game set."));
  Send<LoginRequest>();
  Send<JoinChannelRequest>("GameRoom");
  EXPECT_THAT(Drain(), ElementsAre("CONNECTED", "LogOKResponse", "JoinChannelOKResponse"));

  Send<JoinRoomRequest>();
  // Looks into the queue before Drain empties it; index 3 is the fourth message of the list below.
  EXPECT_EQ(messenger.QueuedMessages().at(3)->As<PlayerIn>()->Uid, "77");
  EXPECT_THAT(Drain(), ElementsAre("CanStartGameNotification", "JoinGameAnswer", "CanStartGameNotification", "PlayerIn",
                                   "RoomStatus"));
  Send<StartGameRequest>();
  EXPECT_THAT(Drain(), ElementsAre("NewNpcNotification", "NewNpcNotification", "NewNpcNotification", "StartingGame",
                                   "UpdateOpenPlayerNotification", "DistributeCards1", "AskForTrumpRequest"));

  // The human has been asked for trumps and stays silent. Had a time-out answered, its messages
  // would stand before DISCONNECT.
  RunFor(30s);
  Send<ExitRequest>();
  EXPECT_THAT(Drain(), ElementsAre("DISCONNECT")) << "the human is never timed out";
}

TEST_F(OfflineGame, AComputerSeatThinksForASecondOfGameTime) {
  EnterScene();
  StartAndPass();
  Drain();
  SetTimeScale(2);
  // At double speed 450 ms are 0.9 s of game time, just too short; the next 100 ms bring it to 1.1
  // s.
  RunFor(450ms);
  EXPECT_THAT(messenger.QueuedMessages(), IsEmpty());
  RunFor(100ms);
  EXPECT_EQ(messenger.QueuedMessages().at(0)->As<AcceptedTrumpNotification>()->PlayerId, 1);
}

TEST_F(OfflineGame, NothingOfAGameThatWasQuitReachesTheNext) {
  EnterScene();
  StartAndPass();
  Send<ExitRequest>();
  messenger.SetCanDequeue(2);
  // Five seconds at this speed are 20 s of game time, far beyond the second that the computer seat
  // was still thinking when the game was quit.
  SetTimeScale(4);
  LoadScene();
  const size_t leftOver = messenger.QueuedMessages().size();
  RunFor(5s);
  Send<JoinChannelRequest>("GameRoom");
  Send<AcceptTrump>(true);
  // One more message, the answer to the channel request. Neither the old computer seat nor the
  // late trump answer has added any.
  EXPECT_EQ(messenger.QueuedMessages().size(), leftOver + 1);
  EXPECT_TRUE(WasLogged("no active game"));

  EnterScene();
  // Entering a scene with servers restores the normal speed and drops what was left in the queue.
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_THAT(Drain(), ElementsAre("CONNECTED"));
}

TEST_F(OfflineGame, CharactersHaveTheNamesThatTheTableShows) {
  // The table looks names up by avatar, so the two lists must agree in the current language.
  for (const NpcUser& npc : DefaultCharacters())
    EXPECT_EQ(Localize("BOT_NAME_" + std::to_string(npc.AvatarId)), npc.UserName);
}

struct Outcome {
  Referee referee;
  std::string trace;
};

Outcome PlaySeeded(GameVariant variant, uint64_t seed, int games) {
  SetLogPrinted(false);
  Outcome outcome;
  selfplay::SelfPlay table(variant, seed);
  Lifetime listening;
  // The trace takes the traffic in both directions, the referee only what the server says. It
  // learns variant and target from the join answer, so it must be listening before the first game.
  net::MessageTraffic().AddListener(listening, [&](const IProtocolMessage& message) {
    if (const auto* heard = message.As<IFromServerMessage>()) outcome.referee.Hear(*heard);
    outcome.trace += message.ToString();
  });
  for (int game = 0; game < games; ++game) table.PlayGame();
  // Without these counts a referee that heard nothing would pass as well.
  EXPECT_EQ(outcome.referee.games, games);
  EXPECT_EQ(outcome.referee.deals, table.Deals());
  return outcome;
}

TEST(SelfPlay, SeededGamesKeepTheRules) {
  using testing::Key;
  // Makes sure that these outcomes really came up, so that the scoring rules behind them were put
  // to use.
  EXPECT_THAT(PlaySeeded(GameVariant::Zedivi, 1, 30).referee.seen,
              testing::IsSupersetOf({Key("made"), Key("failed"), Key("capot"), Key("pair"), Key("lost")}));
  EXPECT_THAT(PlaySeeded(GameVariant::Coinche, 1, 60).referee.seen,
              testing::IsSupersetOf({Key("made"), Key("failed"), Key("capot"), Key("coinched"), Key("lost")}));
}

TEST(SelfPlay, OneSeedGivesOneGame) {
  const std::string trace = PlaySeeded(GameVariant::Coinche, 5, 1).trace;
  // A plain comparison keeps two whole traces out of the output on failure. The other seed below
  // shows that the trace does depend on it.
  EXPECT_TRUE(trace == PlaySeeded(GameVariant::Coinche, 5, 1).trace);
  EXPECT_FALSE(trace == PlaySeeded(GameVariant::Coinche, 6, 1).trace);
}

}  // namespace
}  // namespace zedivi::localserver
