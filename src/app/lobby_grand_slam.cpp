#include <memory>

#include "app/lobby_parts.h"
#include "lobby/start/lobby_streams.h"
#include "net/dispatcher_scripts.h"
#include "net/messengers.h"
#include "progression/competition_strip.h"
#include "progression/grand_slam/grand_slam_popup.h"
#include "progression/grand_slam/grand_slam_streams.h"
#include "protocol/messages/lobby.h"

namespace zedivi::app {

using namespace progression;

namespace {

/// The popup of a variant, from its room in the carousel and on return from one of its games.
void AddGrandSlamPopup(LobbyParts& parts) {
  Container& context = parts.root.Context();
  auto& popup = BuildGrandSlamPopup(*parts.host);
  auto& logic = *parts.logic;
  popup.notEnoughChipsPopup = logic.notEnoughChipsPopup;
  popup.roomUnavailablePopup = logic.roomUnavailablePopup;
  context.Resolve<ICurrentGrandSlamInfoStream>().Subscribe(
      popup, [&popup](const std::shared_ptr<GrandSlamInformation>& info) { popup.ReceiveGrandSlamInfo(info); });
  logic.grandSlamRoomClicked.Connect(popup, [&popup, &logic](int variantId) {
    std::vector<protocol::GameRoomConfig5> rooms;
    if (auto room = logic.GetRoomConfigGrandSlam(variantId); room.IsOk()) rooms.push_back(room.Value());
    popup.ReceiveRoomsConfig(std::move(rooms));
    popup.ShowParticipateOrSummary(variantId);
  });
  auto& spinner = *parts.spinnerTopMost;
  popup.showSpinner.Connect(spinner, &ui::SpinnerScript::ShowSpinner);
  popup.showPopup.Connect(*parts.popups, &ui::PopupManager::ShowPopup);
  popup.reinitLobby.Connect(logic, &lobby::LobbyLogicScript::Reinit);
  // The room is the selected one: the lobby's join leads to the table.
  popup.joinGameRoom.Connect(logic, [&logic] { logic.CallConfirmRoom(); });
  // On the way to the table, as on the rooms' own road, the top menu goes.
  popup.toGameRoom.Connect(popup, [top = parts.top.bar.receiver] { top->visibleSet(false); });
  net::OnMessage<protocol::JoinGameRoomKO>(*parts.network, net::LobbyMessenger()).Connect(popup, [&popup](const auto&) {
    popup.JoinRefused();
  });
  popup.updateRooms.Connect(*parts.gameMode,
                            [gameMode = parts.gameMode] { gameMode->AskForRoomsConfigRefresh.Invoke(); });
}

}  // namespace

void AddGrandSlam(LobbyParts& parts) {
  Container& context = parts.root.Context();
  // The leaderboard's tab controller comes with the leaderboard's screen.
  GrandSlamInstaller::InstallStreams(context);

  // One information for the whole lobby: the popup completes it variant by variant, and the rooms read it.
  auto& logic = *parts.logic;
  logic.SendGrandSlamInformation.Connect(logic, [&context](const GrandSlamInformation& info) {
    context.Resolve<ICurrentGrandSlamInfoSetter>().SetInfo(std::make_shared<GrandSlamInformation>(info));
  });
  auto& rooms = *parts.rooms.canvas;
  auto* strip = parts.chooser.panel->GetNode().Find("CompetitionStrip");
  context.Resolve<ICurrentGrandSlamInfoStream>().Subscribe(
      rooms, [&rooms, strip](const std::shared_ptr<GrandSlamInformation>& info) {
        rooms.ReceiveGrandSlamInfo(*info);
        if (strip) strip->Get<InfoEventAndLeagueScript>()->ReceiveGrandSlamInfo(*info);
      });
  AddGrandSlamPopup(parts);
  context.Resolve<lobby::IInitLobbyAnswerStream>().Subscribe(logic, [&context](const lobby::InitLobby& answer) {
    context.Resolve<IGrandSlamResultAvailableSetter>().SetResultAvailable(answer.gsr.ra);
  });
}

}  // namespace zedivi::app
