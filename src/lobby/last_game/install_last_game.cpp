/*
 * Connects the lobby's start graph to two managers, one that offers to rejoin a game in progress
 * and one that shows the result of a finished game. Both follow one loop: entering a state calls a
 * manager or sends a request, and the outcome sets a trigger that moves the graph on. It relies on
 * parts made earlier, among them the network node, the start graph, the popups and the logic.
 */
#include "lobby/last_game/on_going_game.h"
#include "lobby/last_game/pending_result_manager.h"
#include "lobby/last_game/pending_result_view.h"
#include "lobby/lobby_parts.h"
#include "net/dispatcher_scripts.h"
#include "net/messengers.h"

namespace zedivi::lobby {
namespace {

using namespace net;
using StartGraph = animbind::LobbyControllerReceiver;

void AddOnGoingGame(LobbyParts& parts) {
  using Manager = OnGoingGameManagerScript;
  Node& node = *parts.network;
  auto& states = *parts.start.events;
  auto& graph = *parts.start.receiver;
  auto& manager = node.Add<Manager>();
  manager.popupConfig =
      ui::AddQuestion(node, "POPUP_ONGOING_GAME_DESC", "POPUP_ONGOING_GAME_NO", "POPUP_ONGOING_GAME_YES");

  // The manager answers this state immediately from the configuration, with one of the two
  // triggers connected below.
  states.OnBaseLayer_OnGoingGameManagementCheckForOnGoingGameActivationEnter.Connect(
      manager, &Manager::CheckForOnGoingGameActivation);
  manager.onOnGoingGameReconnectionActivated.Connect(graph, &StartGraph::OnGoingGameReconnectionActivatedSet);
  manager.onOnGoingGameReconnectionDesactivated.Connect(graph, &StartGraph::OnGoingGameReconnectionDesactivatedSet);

  auto& ask = states.OnBaseLayer_OnGoingGameManagementAskForOngoingGameEnter;
  // The reset is connected before the request. The manager refuses a proposal while it still holds
  // an earlier one, so a second round would be rejected without it.
  ask.Connect(manager, &Manager::ResetOnGoingGameManager);
  ask.Connect(AddFor<game::AskForOnGoingGameRequestActionScript>(node, LobbyMessenger()),
              &AbstractRequestSenderScript::SendRequest);
  OnMessage<protocol::NoOnGoingGameAnswer>(node, LobbyMessenger()).Connect(graph, &StartGraph::NoOngoingGameToJoinSet);
  auto& proposal = OnMessage<protocol::YesOnGoingGameAnswer>(node, LobbyMessenger());
  // The manager must store the proposal before the graph moves on, because the popup state then
  // asks it to show a question about that stored message.
  proposal.Connect(manager, &Manager::SetOnGoingGameManagerConfigurationMessage);
  proposal.Connect(graph, &StartGraph::OngoingGameToJoinSet);

  states.OnBaseLayer_OnGoingGameManagementShowOngoingGamePopupEnter.Connect(manager,
                                                                            &Manager::TryToShowOnGoingGamePopup);
  manager.onWantToShowOnGoingGamePopup.Connect(*parts.popups, &ui::PopupManager::ShowPopup);
  manager.yesToOnGoingGamePopupAnswered.Connect(graph, &StartGraph::OngoingGameAcceptedSet);
  manager.noToOnGoingGamePopupAnswered.Connect(graph, &StartGraph::OngoingGameRejectedSet);

  // The yes and no states share one handler, since the manager has kept the answer and sends
  // whichever was given.
  for (auto* answered : {&states.OnBaseLayer_OnGoingGameManagementSendYesOnGoingGameAnswerEnter,
                         &states.OnBaseLayer_OnGoingGameManagementSendNoOnGoingGameAnswerEnter}) {
    answered->Connect(manager, &Manager::TryToSendOnGoingGameResponseToServer);
  }
  auto& respond = AddFor<game::OnGoingGameProposalResponseRequestActionScript>(node, LobbyMessenger());
  // The lambda passes on both the answer and the game's identifier, so the server knows which game
  // is meant.
  manager.onWantToSendOnGoingGamePopupAnswerToServer.Connect(
      respond, [&respond](bool accept, const std::string& game) { respond.SendRequest(accept, game); });
  states.OnBaseLayer_OnGoingGameManagementJoinOngoingGameEnter.Connect(manager, &Manager::TryToJoingOnGoingGame);
  // Joining hands over the server and room through this event, which the manager invokes before it
  // loads the table's scene.
  manager.GameServerConfigKnown.Connect(*parts.configureGameServer, &ConfigureGameServerScript::Configure);
}

void AddPendingResult(LobbyParts& parts) {
  using Manager = PendingGameResultManagerScript;
  auto& states = *parts.start.events;
  auto& manager = parts.root.Add<Manager>();
  // The manager and the view work on this one model, so what the manager puts there is what the
  // view is built with.
  manager.pendingGameResultModel = parts.root.Add<PendingGameResultModel>();
  // Its place among the panels, filled at the first result shown.
  Node& place = parts.root.AddChild("PendingResult");
  place.SetActive(false);
  auto& graph = *parts.start.receiver;
  // The view is built when the manager asks for it, and its buttons are connected in the same
  // step. The captured references are to scene objects and not to locals, so they stay valid after
  // this function has returned.
  manager.buildView = [&manager, &place, &graph]() -> PendingGameResultViewScript& {
    auto& view = Instantiate(
        [&]() -> PendingGameResultViewScript& { return BuildPendingResult(place, *manager.pendingGameResultModel); });
    // Winning and losing have separate triggers, so the graph can treat the two differently after
    // the tap.
    view.onWinContinueClicked.Connect(graph, &StartGraph::PendingGameResultWinAcceptedSet);
    view.onLoseContinueClicked.Connect(graph, &StartGraph::PendingGameResultLoseAcceptedSet);
    return view;
  };

  parts.logic->onPendingGameResultAvailable.Connect(graph, &StartGraph::PendingGameResultAvailableSet);
  states.OnBaseLayer_PendingGameResultManagementCheckPendingGameResultAvailableEnter.Connect(
      manager, &Manager::CheckPendingGameResultAvailableHandler);
  states.OnBaseLayer_PendingGameResultManagementGetPendingGameResultEnter.Connect(
      manager, &Manager::RequestGetPendingGameResultWS);
  manager.onWSParsingOK.Connect(graph, &StartGraph::GetPendingGameResultReceivedSet);
  manager.onWSParsingError.Connect(graph, &StartGraph::GetPendingGameResultErrorSet);
  // A failed request and an unreadable answer set the same error trigger, so the graph is not left
  // waiting in the request state.
  manager.requestFailed.Connect(graph, &StartGraph::GetPendingGameResultErrorSet);
  // When the new balance is not known, the logic is told to follow the server's chips.
  manager.balanceUnknown.Connect(*parts.logic, &LobbyLogicScript::FollowServerChips);

  states.OnBaseLayer_PendingGameResultManagementShowPendingGameResultEnter.Connect(manager, &Manager::ShowPopupHandler);
  states.OnBaseLayer_PendingGameResultManagementIncrementChipsAnimationEnter.Connect(
      manager, &Manager::SendChipsAnimationHandler);
  manager.onChipsOnAnimationDone.Connect(graph, &StartGraph::PendingGameResultAnimationDoneSet);
  states.OnBaseLayer_PendingGameResultManagementHidePendingGameResultEnter.Connect(manager,
                                                                                   &Manager::HideGameResultHandler);
}

}  // namespace

void InstallLastGame(LobbyParts& parts) {
  AddOnGoingGame(parts);
  AddPendingResult(parts);
}

}  // namespace zedivi::lobby
