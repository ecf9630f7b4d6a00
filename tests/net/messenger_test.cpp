/*
 * Checks how the offline and switchable messengers queue, hold and hand out messages, and how a
 * game server's address reaches the configuration. An offline messenger answers requests itself,
 * without a network. Listen builds a scene in which one script pumps the messenger and others note
 * what they are given, and HeardIn runs some frames and returns those notes.
 */
#include "net/configure_game_server.h"
#include "net/dispatcher_scripts.h"
#include "net/message_hold.h"
#include "net/offline_messenger.h"
#include "net/switchable_messenger.h"
#include "protocol/messages/common.h"
#include "protocol/messages/lobby.h"
#include "support/engine_test.h"

namespace zedivi::net {
namespace {

using namespace protocol;

struct Messengers : EngineTest {
  Messengers() { Scenes().Project().BindInstance(data); }

  /// Builds a scene that pumps the messenger and notes all that it hands out.
  void Listen(AbstractMessengerSO& source, const SceneBuilder& more = [](Node&) {}) {
    LoadScene([&](Node& root) {
      AddFor<MessengerPoolerScript>(root, source);
      AddFor<NoFilterForAllMessageActionDispatcherScript>(root, source).fromServerMessageHandled.Connect(owner, [this] {
        // The time scale is noted with each message, which shows how fast the game runs at that
        // moment.
        heard += fmt::format("any@{} ", TimeScale());
      });
      AddFor<NoFilterForAllLocalMessageActionDispatcherScript>(root, source)
          .fromServerLocalMessageHandled.Connect(
              owner, [this](LocalMessageID id) { heard += fmt::format("{} ", NameOf(id)); });
      more(root);
    });
  }

  std::string HeardIn(int frames) {
    Frames(frames);
    return std::exchange(heard, {});
  }

  PersistentData data;
  OfflineLobbyMessengerSO messenger;
  std::string heard;
};

TEST_F(Messengers, HandOutOneItemAFrameLocalEventsFirstAndNothingWhileHeld) {
  Listen(messenger, [&](Node& root) {
    OnMessage<LogOKResponse>(root, messenger).Connect(owner, [&] { heard += "tagged "; });
    auto& muted = AddFor<MessageDispatcherScript<LogOKResponse>>(root, messenger);
    muted.fromServerMessageHandled.Connect(owner, [&] { heard += "muted "; });
    muted.SetEnabled(false);
  });
  // The login's answer is queued before the local event, yet CONNECTED must come out first.
  messenger.SendRequest(MakeMessage<LoginRequest>());
  messenger.InitNetwork();
  messenger.RaiseCanDequeue();
  EXPECT_EQ(HeardIn(3), "");
  // Forcing the count below zero ends the hold and logs that animations were cut off. The two
  // waiting items then need one frame each.
  messenger.SetCanDequeue(-1);
  EXPECT_TRUE(WasLogged("Animations were interrupted"));
  EXPECT_EQ(HeardIn(1), "CONNECTED ");
  EXPECT_EQ(HeardIn(1), "tagged any@1 ");
}

TEST_F(Messengers, AHoldCountsOnceAndEndsWithWhatHoldsIt) {
  {
    MessageHold hold = HoldMessages(messenger);
    // Taking the same messenger again while already holding it must not raise the count to 2.
    hold.Take(messenger);
    MessageHold moved = std::move(hold);
    hold.Release();  // NOLINT(bugprone-use-after-move): what a move leaves behind releases nothing
    EXPECT_EQ(messenger.CanDequeue(), 1);
    MessageHold replaced = HoldMessages(messenger);
    EXPECT_EQ(messenger.CanDequeue(), 2);
    // Assigning gives up the hold that `replaced` had and takes over the one from `moved`, so the
    // count falls from 2 to 1.
    replaced = std::move(moved);
    EXPECT_EQ(messenger.CanDequeue(), 1);
  }
  EXPECT_EQ(messenger.CanDequeue(), 0);

  MessageHold left = HoldMessages(messenger);
  // The count is reset while `left` still holds. Its later release must neither push the count
  // below zero nor log an interruption.
  messenger.SetCanDequeue(0);
  left.Release();
  EXPECT_FALSE(WasLogged("Animations were interrupted")) << "Leaving a game is no fault of the holds";

  auto gone = std::make_unique<OfflineLobbyMessengerSO>();
  MessageHold outlived = HoldMessages(*gone);
  // The hold outlives its messenger, so releasing it must not touch the destroyed object.
  gone.reset();
  outlived.Release();
  EXPECT_FALSE(outlived.IsHeld());
}

TEST_F(Messengers, ABacklogPlaysFasterAndSaysSoAboveFive) {
  MainConfig().SetFloat("InGameAnimationTimeMaxValue", 7);
  Listen(messenger);
  for (int i = 0; i < 8; ++i) messenger.SendRequest(MakeMessage<AskForOnGoingGame>());
  // The speed is the number of waiting messages, limited to the 7 set above: 8 and 7 waiting both
  // give 7, and 6 gives 6. Syncing stops once five are left.
  EXPECT_EQ(HeardIn(9), "STARTSYNCING any@7 any@7 any@6 STOPSYNCING any@5 any@4 any@3 any@2 any@1 ");
}

TEST_F(Messengers, AHandlerStaysWithTheMessengerThatTookIt) {
  OfflineLobbyMessengerSO online;
  OnlineOfflineSwitchableMessengerSO switchable(online, messenger);
  MainConfig().SetBool("OnlineMode", false);
  Listen(switchable, [&](Node& root) { OnLocalMessage(root, switchable, LocalMessageID::CONNECTED); });
  MainConfig().SetBool("OnlineMode", true);
  // The handlers were registered while OnlineMode was off, so they belong to the offline messenger
  // and hear nothing from the online one.
  switchable.InitNetwork();
  EXPECT_EQ(HeardIn(2), "");
  // Unloading the scene removes the handlers. They must be looked up in the messenger that took
  // them, or a warning would be logged.
  LoadScene();
  EXPECT_FALSE(WasLogged("wasn't found"));
}

TEST_F(Messengers, TheOfflineLobbyOffersARoomForEachVariant) {
  MainConfig().SetInt("OfflineCoinchePoints", 1500);
  messenger.SendRequest(MakeMessage<ClientPingRequest>());
  messenger.SendRequest(MakeMessage<GameRoomsConfigRequest5>());
  // The ping leaves nothing in the queue, so the only entry is the answer about the rooms.
  ASSERT_EQ(messenger.QueuedMessages().size(), 1u);
  const auto& rooms = messenger.QueuedMessages().front()->As<GameRoomsConfigAnswer5>()->Rooms;
  ASSERT_EQ(rooms.size(), 2u);
  EXPECT_EQ(rooms[1].MinPointsToWinGame, 1500);
}

TEST_F(Messengers, AnAssignmentSetsTheGameServerOnlyWhenItIsWellFormed) {
  auto& script = LoadScene().Add<ConfigureGameServerScript>();
  auto& config = MainConfig();
  config.SetString("ServerHost", "lobby");
  config.SetInt("ServerPort", 9);
  // The cases run in order on one configuration. A malformed assignment logs an error and keeps
  // "game:4200" from the first case, while a missing one goes back to the lobby's server without
  // an error.
  const std::tuple<std::optional<std::string>, const char*, size_t> cases[] = {
      {"game:4200", "game:4200", 0}, {"other:80a", "game:4200", 1}, {"a:b:c", "game:4200", 1},
      {"", "game:4200", 1},          {std::nullopt, "lobby:9", 0},
  };
  for (const auto& [server, expected, errors] : cases) {
    script.Configure({.GameRoomServer = server});
    EXPECT_EQ(fmt::format("{}:{}", config.GetString("GameServerHost"), config.GetInt("GameServerPort")), expected);
    // Taking the errors also clears them, so each case counts only its own.
    EXPECT_EQ(TakeErrors().size(), errors);
  }
}

TEST_F(Messengers, TheDebugOverrideSetsItsHostAsWrittenAndItsPortAsAnInteger) {
  auto& script = LoadScene().Add<ConfigureGameServerScript>();
  auto& config = MainConfig();
  script.debugForceGSServer = true;
  // This host contains colons, so it would fail if it were split like an assignment.
  script.debugGSServerIP = "::1";
  script.debugGSServerPort = "4300";
  script.Configure({.GameRoomServer = "game:4200"});
  EXPECT_EQ(config.GetString("GameServerHost"), "::1");
  EXPECT_EQ(config.GetInt("GameServerPort"), 4300);
  EXPECT_TRUE(TakeErrors().empty());

  // The port isn't a whole number, so the earlier 4300 stays and one error is logged.
  script.debugGSServerPort = "43a";
  script.Configure({.GameRoomServer = "game:4200"});
  EXPECT_EQ(config.GetInt("GameServerPort"), 4300);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace zedivi::net
