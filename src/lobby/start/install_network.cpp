/*
 * Builds the lobby's network node and ties the server's messages to the graphs, the rooms and the
 * popups. A graph enters a state, the state's event sends a request, and the answer sets the
 * trigger that lets the graph go on. The first connection and the reconnection are separate graphs
 * that share one set of request senders and answer events, so an answer reaches both. Failures
 * meet in connectionFailed, which the time limits and most login refusals raise.
 * InstallLobbyNetwork fixes the order, since later steps use what earlier ones put in the parts.
 */
#include "animbind/automatically_reconnect_to_lobby.h"
#include "foundation/session/const.h"
#include "game/connection/connection_scripts.h"
#include "game/connection/room_scripts.h"
#include "game/connection/step_limits.h"
#include "game/friend_requests.h"
#include "lobby/lobby_parts.h"
#include "lobby/start/private_rooms.h"
#include "net/dispatcher_scripts.h"
#include "net/messengers.h"
#include "progression/grand_slam/grand_slam_popup.h"
#include "protocol/messages/lobby.h"

namespace zedivi::lobby {
namespace {

using namespace animbind;
using namespace game;
using namespace net;
using StartGraph = LobbyControllerReceiver;
using ReconnectGraph = AutomaticallyReconnectToLobbyReceiver;

/// The steps of the handshake and their outcomes, which the start and the reconnection share.
struct Handshake {
  // These refer to components on the network node and own nothing. The wiring therefore stays
  // valid once the struct itself is gone, but not beyond the life of that node.
  ConnectionScript& connection;
  AbstractRequestSenderScript &logIn, &joinGameLobby, &joinRelationshipLobby;
  Event<LocalMessageID>&connected, &disconnected;
  Event<protocol::LogOKResponse>& loggedIn;
  Event<>&gameLobbyJoined, &relationshipLobbyJoined;
};

Handshake AddHandshake(LobbyParts& parts) {
  Node& node = *parts.network;
  auto& messenger = LobbyMessenger();
  auto& connection = AddConnection(node, messenger, *parts.popups);
  connection.connectionAttempt.Connect(*parts.loadingText, &shell::LobbyLoadingTextScript::OnConnexionAttempt);
  OnLocalMessage(node, messenger, LocalMessageID::CONNECT).Connect(connection, &ConnectionScript::HandleStartConnect);

  auto& logIn = AddFor<LoginRequestActionScript>(node, messenger);
  logIn.zone = Const::LobbyZone;
  const auto join = [&](const char* channel) -> AbstractRequestSenderScript& {
    auto& request = AddFor<JoinChannelRequestActionScript>(node, messenger);
    request.channelName = channel;
    return request;
  };
  // The values follow the order of the struct's members. The two joins share a type, as do the two
  // local events, so swapping a pair would still compile and send the wrong request or report a
  // loss as a connection.
  return {connection,
          logIn,
          join(Const::GameLobby),
          join(Const::RelationshipLobby),
          OnLocalMessage(node, messenger, LocalMessageID::CONNECTED),
          OnLocalMessage(node, messenger, LocalMessageID::DISCONNECT),
          OnMessage<protocol::LogOKResponse>(node, messenger),
          AddFor<GameLobbyChannelJoinOKHandlerScript>(node, messenger).GameLobbyChannelJoined,
          AddFor<RelationshipLobbyChannelJoinOKHandlerScript>(node, messenger).RelationshipLobbyChannelJoined};
}

void Sends(Event<>& event, AbstractRequestSenderScript& sender) {
  event.Connect(sender, &AbstractRequestSenderScript::SendRequest);
}

/// A server that leaves a step unanswered has failed the connection, which leads to an offline start.
void LimitWaits(Animator& graph, std::initializer_list<const char*> states, ConnectionScript& connection) {
  static constexpr Seconds kLimit{15};
  // The limit covers only the states named by the caller, and by plain strings: a state renamed in
  // the graph must be renamed in these lists too.
  LimitStepWaits(graph, states, kLimit, [&connection] { connection.connectionFailed.Invoke(); });
}

void WireFirstConnection(LobbyParts& parts, const Handshake& steps) {
  auto& states = *parts.start.events;
  auto& graph = *parts.start.receiver;
  Node& node = *parts.network;
  states.OnBaseLayerActivateNetworkMessengersEnter.Connect(node, [&node] { node.SetActive(true); });
  states.OnBaseLayerConnectEnter.Connect(node, [] {
    // What an earlier lobby's connection left in the queues is not for this one.
    LobbyMessenger().Disconnect();
    // Flushed after the disconnection, as an open connection could still queue messages behind the
    // flush, and before InitNetwork, so that nothing from the new connection is dropped.
    LobbyMessenger().FlushMessages();
    LobbyMessenger().InitNetwork();
  });
  Sends(states.OnBaseLayerLoginEnter, steps.logIn);
  Sends(states.OnBaseLayerJoinGameLobbyEnter, steps.joinGameLobby);
  Sends(states.OnBaseLayerJoinRelationshipLobbyEnter, steps.joinRelationshipLobby);
  steps.connected.Connect(graph, &StartGraph::ConnectedSet);
  steps.loggedIn.Connect(graph, &StartGraph::LoggedSet);
  steps.gameLobbyJoined.Connect(graph, &StartGraph::GameLobbyJoinedSet);
  steps.relationshipLobbyJoined.Connect(graph, &StartGraph::RelationshipLobbyJoinedSet);
  LimitWaits(*graph.animator, {"Login", "JoinGameLobby", "JoinRelationshipLobby", "GetRoomConfigs"}, steps.connection);
}

void WireReconnection(LobbyParts& parts, const Handshake& steps, AbstractRequestSenderScript& askRooms) {
  Node& node = parts.network->AddChild("Reconnection");
  // Inactive until the start graph comes to check for an on-going game. Whether this node is
  // active is how the handlers below tell a reconnection from the first handshake.
  node.SetActive(false);
  parts.start.events->OnBaseLayer_OnGoingGameManagementCheckForOnGoingGameActivationEnter.Connect(
      node, [&node] { node.SetActive(true); });

  auto [receiver, states] = AddAnimator<AutomaticallyReconnectToLobby>(node);
  auto& graph = *receiver;
  auto& connection = steps.connection;
  // A loss during the first handshake only costs one of its attempts.
  steps.disconnected.Connect(graph, [&graph, &connection] {
    // A loss during the first login finds the graph inactive and counts as a failed attempt; a
    // loss once the lobby is running starts the reconnection instead.
    graph.IsActiveAndEnabled() ? graph.LobbyDisconnectedSet() : connection.HandleConnectKO();
  });
  // So does a server that accepts and then hangs up, until a handshake has gone through.
  states->OnBaseLayerWaitingForLobbyConnectionProblemEnter.Connect(connection, &ConnectionScript::Reset);
  // Reconnecting goes through the same call as a loss in the first handshake, so both use up the
  // same attempts. Only the return to the waiting state resets them, which keeps a server that
  // hangs up each time from being tried forever.
  states->OnBaseLayerConnectEnter.Connect(connection, &ConnectionScript::HandleConnectKO);
  Sends(states->OnBaseLayerLoginEnter, steps.logIn);
  Sends(states->OnBaseLayerJoinGameLobbyEnter, steps.joinGameLobby);
  Sends(states->OnBaseLayerJoinRelationshipLobbyEnter, steps.joinRelationshipLobby);
  steps.connected.Connect(graph, &ReconnectGraph::LobbyConnectedSet);
  steps.loggedIn.Connect(graph, &ReconnectGraph::LobbyLoggedInSet);
  steps.gameLobbyJoined.Connect(graph, &ReconnectGraph::LobbyGameLobbyChannelJoinedSet);
  steps.relationshipLobbyJoined.Connect(graph, &ReconnectGraph::LobbyRelationshipChannelJoinedSet);
  // The list of rooms is no step of this graph, so it has no limit here; it is asked for below,
  // once the last channel is joined.
  LimitWaits(*graph.animator, {"Login", "JoinGameLobby", "JoinRelationshipLobby"}, connection);

  auto& spinner = *parts.spinnerTopMost;
  states->OnBaseLayerWaitSomeTimeEnter.Connect(spinner,
                                               [&spinner] { spinner.ShowTextSpinner(true, "LOBBY_RECONNECTING"); });
  // Runs for a failure of the first connection too, when this spinner may not be showing.
  connection.connectionFailed.Connect(spinner, [&spinner] { spinner.ShowSpinner(false); });
  connection.connectionFailed.Connect(*parts.gameMode, &GameModeScript::StopRequestingRooms);
  // What was asked over the lost connection is asked again; a place in a room takes another tap.
  steps.relationshipLobbyJoined.Connect(graph, [&, gameMode = parts.gameMode, start = parts.start.receiver] {
    // The first handshake raises this event as well, and must neither reset the start graph nor
    // ask for the rooms twice.
    if (!graph.IsActiveAndEnabled()) return;
    spinner.ShowSpinner(false);
    start->ReinitSet();
    if (gameMode->RequestingRooms()) askRooms.SendRequest();
  });
}

AbstractRequestSenderScript& AddRoomList(LobbyParts& parts) {
  // One sender serves the start graph, the refresh asked for by the game mode and, through the
  // return value, the reconnection.
  auto& ask = AddFor<GameRoomsConfigRequestActionScript>(*parts.network, LobbyMessenger());
  Sends(parts.start.events->OnBaseLayerGetRoomConfigsEnter, ask);
  Sends(parts.gameMode->AskForRoomsConfigRefresh, ask);

  auto& answer = AddFor<GameRoomsConfigAnswerMessageActionHandlerScript>(*parts.network, LobbyMessenger());
  answer.lobbyModel = parts.logic;
  auto& received = answer.GameRoomsConfigAnswerReceived;
  // The graph is told last, so that the game mode and the rooms already have the configurations
  // when the start goes on.
  received.Connect(*parts.gameMode, &GameModeScript::SetRoomConfigs);
  received.Connect(*parts.rooms, &RoomsScreenScript::HandleOnRoomConfigsReceived);
  received.Connect(*parts.start.receiver, &StartGraph::RoomsReceivedSet);
  return ask;
}

void AddRoomAssignment(LobbyParts& parts) {
  Node& node = *parts.network;
  auto& spinner = *parts.spinnerTopMost;
  parts.logic->ConfirmVanishRoom.Connect(spinner, [&spinner] { spinner.ShowSpinner(true); });
  Sends(parts.logic->ConfirmVanishRoom, AddFor<CreatePrivateOrJoinGameRoomRequestActionScript>(node, LobbyMessenger()));

  parts.configureGameServer = node.Add<ConfigureGameServerScript>();
  // Joining a room repeats the first two of these connections by hand, because its last step has
  // to choose between the rooms and the popup.
  const auto leadsToTable = [&](auto& answer) {
    answer.GameServerConfigKnown.Connect(*parts.configureGameServer, &ConfigureGameServerScript::Configure);
    answer.GoToGame.Connect(spinner, [&spinner] { spinner.ShowSpinner(false); });
    answer.GoToGame.Connect(*parts.rooms, &RoomsScreenScript::GoToGame);
  };
  auto& joined = AddFor<JoinGameRoomOKMessageActionHandlerScript>(node, LobbyMessenger());
  joined.GameServerConfigKnown.Connect(*parts.configureGameServer, &ConfigureGameServerScript::Configure);
  joined.GoToGame.Connect(spinner, [&spinner] { spinner.ShowSpinner(false); });
  // The Grand Slam's popup, while it is up, takes its own seat to the table; else the rooms lead there.
  joined.GoToGame.Connect(*parts.rooms, [&root = parts.root, rooms = parts.rooms](int32_t roomConfigId) {
    const auto* panel = root.Context().TryResolve<progression::GrandSlamPopupPanel>();
    auto* grandSlam = panel ? panel->IfBuilt() : nullptr;
    // A popup that is built but hidden does not count: the player then came through the rooms,
    // which lead to the table. The panel is looked up at each answer, as it may be built long
    // after this wiring.
    if (grandSlam && grandSlam->GetNode().IsActiveInHierarchy()) return grandSlam->JoinGameOK();
    rooms->GoToGame(roomConfigId);
  });
  leadsToTable(AddFor<CreatePrivateGameRoomOKMessageActionHandlerScript>(node, LobbyMessenger()));

  auto& privateRooms = node.Add<PrivateRoomsScript>();
  privateRooms.logic = parts.logic;
  // Set after configureGameServer was added above; taken earlier, it would be empty.
  privateRooms.configureGameServer = parts.configureGameServer;
  privateRooms.request = AddFor<JoinPrivateGameRoomRequestActionScript>(node, LobbyMessenger());
  parts.root.Context().BindInstance(privateRooms);
  parts.privateRooms = privateRooms;
}

/// The friends who come online, for the toast that tells of them; and the notice that the player's friends changed.
void AddFriendsOnline(LobbyParts& parts) {
  auto& online = AddFor<FriendBecomeOnlineNotificationMessageActionHandlerScript>(*parts.network, LobbyMessenger());
  parts.root.Context().BindInstance(online);
  AddFriendListUpdates(*parts.network);
}

void AddRefusals(LobbyParts& parts, ConnectionScript& connection) {
  Node& node = *parts.network;
  auto& errors = AddErrorHandler(node, *parts.popups, *parts.inputDisabler);
  errors.ShowTopMostSpinner.Connect(*parts.spinnerTopMost, &ui::SpinnerScript::ShowSpinner);
  errors.ShowNormalSpinner.Connect(*parts.spinner, &ui::SpinnerScript::ShowSpinner);

  // Takes the base type, so that one handler serves three kinds of refusal. The spinner goes
  // first, before any popup. A refusal for lack of chips then asks for the balance again and shows
  // its own popup, and other codes go to the common handler.
  const auto roomRefused = [&errors, logic = parts.logic](const protocol::IErrorMessage& refusal) {
    errors.ShowTopMostSpinner.Invoke(false);
    if (refusal.ErrorCode != Const::NotEnoughChips) return errors.HandleError(refusal);
    // The balance on screen was out of date.
    logic->GetCurrentUserChipsAmmount();
    logic->ShowNotEnoughChipsPopup();
  };
  OnMessage<protocol::JoinGameRoomKO>(node, LobbyMessenger()).Connect(errors, roomRefused);
  // The Grand Slam's popup, once built, no longer leads to the table.
  OnMessage<protocol::JoinGameRoomKO>(node, LobbyMessenger()).Connect(errors, [&root = parts.root](const auto&) {
    const auto* panel = root.Context().TryResolve<progression::GrandSlamPopupPanel>();
    if (auto* grandSlam = panel ? panel->IfBuilt() : nullptr) grandSlam->JoinRefused();
  });
  OnMessage<protocol::CreatePrivateGameRoomKO>(node, LobbyMessenger()).Connect(errors, roomRefused);
  OnMessage<protocol::JoinPrivateGameRoomKO>(node, LobbyMessenger()).Connect(errors, roomRefused);

  // Without its login the lobby cannot go on: either popup leads to an offline start.
  OnMessage<protocol::LogKOResponse>(node, LobbyMessenger())
      .Connect(errors, [&errors, &connection](const protocol::IErrorMessage& refusal) {
        // Only maintenance has a popup of its own; a wrong login, for one, ends as a failed
        // connection.
        refusal.ErrorCode == Const::Maintenance ? errors.HandleError(refusal) : connection.connectionFailed.Invoke();
      });
  // A refused channel only informs here: there is no game to leave.
  auto& channelRefused = AddFor<JoinChannelKOActionScript>(node, LobbyMessenger());
  channelRefused.spinner = parts.spinnerTopMost->GetNode();
  channelRefused.errorHandler = errors;
}

}  // namespace

void InstallLobbyNetwork(LobbyParts& parts) {
  // Comes first because the helpers below dereference it. It stays inactive while they wire it,
  // until the start graph activates the messengers.
  parts.network = parts.root.AddChild("Network");
  parts.network->SetActive(false);
  AddFor<MessengerPoolerScript>(*parts.network, LobbyMessenger());

  const Handshake handshake = AddHandshake(parts);
  parts.connection = handshake.connection;
  WireFirstConnection(parts, handshake);
  // AddRoomList runs before the body of WireReconnection, which needs its sender to repeat a
  // request for the rooms.
  WireReconnection(parts, handshake, AddRoomList(parts));
  AddRoomAssignment(parts);
  AddRefusals(parts, handshake.connection);
  AddFriendsOnline(parts);
}

}  // namespace zedivi::lobby
