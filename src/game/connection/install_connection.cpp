/*
 * Wires a table's connection out of parts that do not know one another. The handshake is driven by
 * an animator graph: entering a state sends a request, and the answer calls the setter for the
 * next step. Beside it, a watchdog follows the messenger's signs of life, and an error handler
 * receives the refusals. `InstallConnection` sets the order, because the later parts use objects
 * that the earlier ones create or store in the scene's game.
 */
#include "animbind/init_game_sm_controller.h"
#include "engine/di/container.h"
#include "foundation/config/setting_keys.h"
#include "game/connection/connection_lost_checker.h"
#include "game/connection/connection_scripts.h"
#include "game/connection/room_scripts.h"
#include "game/connection/step_limits.h"
#include "game/game_scene_parts.h"
#include "game/handlers/handlers.h"
#include "game/request_senders.h"
#include "net/dispatcher_scripts.h"
#include "net/messengers.h"
#include "ui/widgets/input_disabler.h"
#include "ui/widgets/spinner.h"

namespace zedivi::game {
namespace {

using net::AddFor;
using net::LocalMessageID;
using Checker = ConnectionLostCheckerScript;

// `SendRequest` is virtual, so this one pointer to the base's method runs each sender's own
// override.
constexpr auto kSend = &net::AbstractRequestSenderScript::SendRequest;

auto& On(const GameSceneLogic& scene, LocalMessageID id) {
  return net::OnLocalMessage(scene.logic, scene.messenger, id);
}

// The path is `InitNetwork`, CONNECT, the Connect state with its retries, CONNECTED, then Login,
// JoinChannel and JoinRoom. A new step needs both halves: a request on entry and an answer that
// calls its setter.
void WireHandshake(const GameSceneLogic& scene) {
  using Receiver = animbind::InitGameSMControllerReceiver;
  Node& node = scene.logic;
  auto& messenger = scene.messenger;
  auto [steps, events] = animbind::AddAnimator<animbind::InitGameSMController>(node.AddChild("InitGameSM"));

  scene.game.InitNetwork.Connect(messenger, &net::AbstractMessengerSO::InitNetwork);
  On(scene, LocalMessageID::CONNECT).Connect(*steps, &Receiver::InitOKSet);
  events->OnBaseLayerConnectEnter.Connect(AddConnection(node, messenger, scene.popups),
                                          &ConnectionScript::HandleStartConnect);
  On(scene, LocalMessageID::CONNECTED).Connect(*steps, &Receiver::ConnectOKSet);

  auto& login = AddFor<LoginRequestActionScript>(node, messenger);
  login.zone = Const::GameZone;
  events->OnBaseLayerLoginEnter.Connect(login, kSend);
  net::OnMessage<protocol::LogOKResponse>(node, messenger).Connect(*steps, &Receiver::LoginOKSet);

  auto& channel = AddFor<JoinChannelRequestActionScript>(node, messenger);
  channel.channelName = Const::GameServerLobby;
  events->OnBaseLayerJoinChannelEnter.Connect(channel, kSend);
  // The handler stores the channel id before it raises this event, so the JoinRoom request that
  // follows has a channel to go to.
  AddFor<GameServerLobbyChannelJoinOKHandlerScript>(node, messenger)
      .GameServerLobbyJoined.Connect(*steps, &Receiver::JoinChannelOKSet);

  events->OnBaseLayerJoinRoomEnter.Connect(AddFor<JoinRoomRequestActionScript>(node, messenger), kSend);
  AddJoinHandlers(node, messenger, scene.spinner.GetNode(), [steps] { steps->JoinRoomOKSet(); });

  // A step left unanswered loses the connection, as a silent server does.
  static constexpr Seconds kStepLimit{20};
  // If Login is entered and not left within 20 seconds, the connection is dropped. Connect is not
  // in the list, as `ConnectionScript` paces that step itself. The messenger is captured by
  // reference and must outlive the graph.
  LimitStepWaits(*steps->animator, {"Login", "JoinChannel", "JoinRoom"}, kStepLimit,
                 [&messenger] { messenger.DropConnection(); });
}

Checker& WireWatchdog(const GameSceneLogic& scene, ui::InputDisablerScript& inputDisabler, bool online) {
  GameLogicScript& game = scene.game;
  auto& ping = AddFor<ClientPingRequestActionScript>(scene.logic, scene.messenger);
  auto& checker = AddConnectionLostChecker(scene.logic, scene.messenger, ping, inputDisabler);
  checker.gameLogicScript = game;
  // The answer to a ping is a sign of life and nothing more.
  net::OnMessage<protocol::ClientPongResponse>(scene.logic, scene.messenger);
  // The local server answers no ping.
  checker.SetEnabled(online);
  // Offline, `Init` is never wired here, so connecting to the local server does not start the
  // checks.
  if (online) On(scene, LocalMessageID::CONNECTED).Connect(checker, &Checker::Init);

  On(scene, LocalMessageID::CONNECTED).Connect(game, [&game] { game.ConnectionOpen = true; });
  // `ConnectionOpen` follows the link both ways: a retry that succeeds after a CONNECTION_KO sets
  // it to true again.
  for (const auto end : {LocalMessageID::DISCONNECT, LocalMessageID::CONNECTION_KO}) {
    On(scene, end).Connect(game, [&game] { game.ConnectionOpen = false; });
  }
  // A failed send counts here as well, though it leaves `ConnectionOpen` as it was.
  for (const auto end : {LocalMessageID::DISCONNECT, LocalMessageID::SEND_FAILED, LocalMessageID::CONNECTION_KO}) {
    On(scene, end).Connect(game, [&game] { game.ConnectionNotDisconnected = false; });
  }
  // No seat is coming on a connection that has ended: what shows then is the popup that says so.
  auto& spinner = scene.spinner;
  On(scene, LocalMessageID::DISCONNECT).Connect(spinner, [&spinner] { spinner.ShowSpinner(false); });
  return checker;
}

// Adds one handler per listed type and gives them all the same spinner, error handler and game.
// With the game set, a refusal takes the in-game path: closing its popup leaves the table.
template <class... Scripts>
void AddRefusals(const GameSceneLogic& scene) {
  const auto wire = [&](auto& refusal) {
    refusal.spinner = scene.spinner.GetNode();
    refusal.errorHandler = scene.game.ErrorHandler;
    refusal.gameModel = scene.game;
  };
  (wire(AddFor<Scripts>(scene.logic, scene.messenger)), ...);
}

}  // namespace

void InstallConnection(const GameSceneLogic& scene) {
  const bool online = MainConfig().GetBoolean(kOnlineModeKey);
  AddFor<net::MessengerPoolerScript>(scene.logic, scene.messenger);
  // Friends and invitations go through the lobby's connection.
  if (online) AddFor<net::MessengerPoolerScript>(scene.logic, net::LobbyMessenger());
  WireHandshake(scene);

  // One instance serves both the watchdog and the error handler.
  auto& inputDisabler = scene.logic.Add<ui::InputDisablerScript>();
  auto& checker = WireWatchdog(scene, inputDisabler, online);
  auto& errors = AddErrorHandler(scene.logic, scene.popups, inputDisabler);
  errors.ShowNormalSpinner.Connect(scene.spinner, &ui::SpinnerScript::ShowSpinner);
  // The spinner over everything, which a profile's recruitment shows, goes away with the other at an error.
  if (auto* topMost = scene.logic.Context().TryResolve<ui::SpinnerScript>(ui::kSpinnerTopMost)) {
    errors.ShowTopMostSpinner.Connect(*topMost, &ui::SpinnerScript::ShowSpinner);
  }
  errors.onMaintenanceDetected.Connect(checker, &Checker::MaintenanceDetectedHandler);
  errors.DisableConnectionLostChecker.Connect(checker, &Checker::StopChecking);
  scene.game.connectionChecker = checker;
  scene.game.ErrorHandler = errors;
  // Must come after `ErrorHandler` is set on the game, since `AddRefusals` copies the reference
  // from there.
  AddRefusals<RefusalActionScript<protocol::LogKOResponse>, JoinChannelKOActionScript, JoinRoomKOActionScript,
              JoinPrivateRoomKOActionScript, ReJoinRoomKOActionScript>(scene);
}

}  // namespace zedivi::game
