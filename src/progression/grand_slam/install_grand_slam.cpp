#include <memory>

#include "app/lobby_parts.h"
#include "engine/canvas/button.h"
#include "foundation/streams/bindings.h"
#include "lobby/start/lobby_streams.h"
#include "net/dispatcher_scripts.h"
#include "net/messengers.h"
#include "progression/competition_strip.h"
#include "progression/grand_slam/grand_slam_leaderboard.h"
#include "progression/grand_slam/grand_slam_popup.h"
#include "progression/grand_slam/grand_slam_streams.h"
#include "protocol/messages/lobby.h"
#include "signin/account/support.h"
#include "ui/icons.h"

namespace zedivi::app {

using namespace progression;

namespace {

/// The popup of a variant, from its room in the carousel and on return from one of its games, built at its first
/// showing. `toLeaderboard` opens the leaderboard over it.
void AddGrandSlamPopup(LobbyParts& parts, std::shared_ptr<Function<void(int)>> toLeaderboard) {
  Container& context = parts.root.Context();
  auto& logic = *parts.logic;
  // What the lobby heard before the popup was built.
  auto latest = std::make_shared<std::shared_ptr<GrandSlamInformation>>();
  // Run at the first showing, once the scene's parts have gone: it keeps what it needs of them.
  const auto wire = [logic = parts.logic, spinner = parts.spinnerTopMost, popups = parts.popups,
                     top = parts.top.bar.receiver, gameMode = parts.gameMode, latest,
                     toLeaderboard](CanvasGrandSlamScript& popup) {
    popup.notEnoughChipsPopup = logic->notEnoughChipsPopup;
    popup.roomUnavailablePopup = logic->roomUnavailablePopup;
    if (*latest) popup.ReceiveGrandSlamInfo(*latest);
    popup.showSpinner.Connect(*spinner, &ui::SpinnerScript::ShowSpinner);
    popup.showPopup.Connect(*popups, &ui::PopupManager::ShowPopup);
    popup.reinitLobby.Connect(*logic, &lobby::LobbyLogicScript::Reinit);
    // The room is the selected one: the lobby's join leads to the table.
    popup.joinGameRoom.Connect(*logic, [logic] { logic->CallConfirmRoom(); });
    // On the way to the table, as on the rooms' own road, the top menu goes.
    popup.toGameRoom.Connect(popup, [top] { top->visibleSet(false); });
    popup.updateRooms.Connect(*gameMode, [gameMode] { gameMode->AskForRoomsConfigRefresh.Invoke(); });
    // Over the popup, which is there again when the leaderboard closes.
    popup.toLeaderboard.Connect(popup, [toLeaderboard](int variantId) { (*toLeaderboard)(variantId); });
  };
  const GrandSlamPopupPanel panel = progression::AddGrandSlamPopup(*parts.host, wire);
  context.Resolve<ICurrentGrandSlamInfoStream>().Subscribe(
      logic, [panel, latest](const std::shared_ptr<GrandSlamInformation>& info) {
        *latest = info;
        if (auto* popup = panel.IfBuilt()) popup->ReceiveGrandSlamInfo(info);
      });
  logic.grandSlamRoomClicked.Connect(logic, [panel, &logic](int variantId) {
    CanvasGrandSlamScript& popup = panel.Popup();
    std::vector<protocol::GameRoomConfig5> rooms;
    if (auto room = logic.GetRoomConfigGrandSlam(variantId); room.IsOk()) rooms.push_back(room.Value());
    popup.ReceiveRoomsConfig(std::move(rooms));
    popup.ShowParticipateOrSummary(variantId);
  });
  net::OnMessage<protocol::JoinGameRoomKO>(*parts.network, net::LobbyMessenger()).Connect(logic, [panel](const auto&) {
    if (auto* popup = panel.IfBuilt()) popup->JoinRefused();
  });
}

/// The leaderboards, built at their first opening: the running one from the strip, the burger's entry and the popup,
/// and a result at the start.
void AddGrandSlamLeaderboard(LobbyParts& parts, Function<void(int)>& toLeaderboard) {
  Container& context = parts.root.Context();
  auto& logic = *parts.logic;
  // What the lobby heard before the screen was built.
  auto latest = std::make_shared<std::shared_ptr<GrandSlamInformation>>();
  // Run at the first opening, once the scene's parts have gone: it keeps what it needs of them.
  const auto wire = [logic = parts.logic, &context, latest](CanvasGrandSlamLeaderboard& board) {
    board.notEnoughChipsPopup = logic->notEnoughChipsPopup;
    board.roomUnavailablePopup = logic->roomUnavailablePopup;
    if (*latest) board.ReceiveGrandSlamInfo(*latest);
    board.nextState.Connect(*logic, [logic] { logic->NextState(false); });
    board.reinitLobby.Connect(*logic, &lobby::LobbyLogicScript::Reinit);
    board.selectRoom.Connect(
        *logic, [logic](const protocol::GameRoomConfig5& room) { logic->OnSetSeletectedRoomConfig(room, 0); });
    board.goToShop.Connect(*logic, [logic] { logic->GoToShop.Invoke(); });
    board.showFaq.Connect(board, [&context](const std::string& section) {
      context.Resolve<signin::SupportService>().ShowFAQSection(section);
    });
    board.goToGrandSlam.Connect(board, [logic](int variantId) { logic->grandSlamRoomClicked.Invoke(variantId); });
  };
  const GrandSlamLeaderboardPanel panel = progression::AddGrandSlamLeaderboard(*parts.host, wire);
  context.Resolve<ICurrentGrandSlamInfoStream>().Subscribe(
      logic, [panel, latest](const std::shared_ptr<GrandSlamInformation>& info) {
        *latest = info;
        if (auto* board = panel.IfBuilt()) board->ReceiveGrandSlamInfo(info);
      });
  logic.OnGrandSlamResult.Connect(
      logic, [panel](int grandSlamId, int variantId) { panel.Board().RequestGrandSlamResult(grandSlamId, variantId); });
  // Every room the lobby was last given: the tabs switch the variant, and a ticket bought on any of them needs its
  // variant's room.
  const auto open = [panel, &logic](int variantId) {
    CanvasGrandSlamLeaderboard& board = panel.Board();
    board.ReceiveGameRoomConfig(logic.RoomConfigs);
    board.RequestGrandSlamStatus(variantId);
  };
  toLeaderboard = open;
  if (auto* strip = parts.chooser.panel->GetNode().Find("CompetitionStrip")) {
    strip->Get<InfoEventAndLeagueScript>()->onGoToGrandSlam.Connect(logic, [open] { open(1); });
  }
  // The burger's entry while a Grand Slam runs and no event does.
  Button& entry =
      parts.host->AddMenuRow({"GrandSlam", ui::icons::kTrophy, "BURGER_MENU_GRAND_SLAM", ui::RowShown::Online}).button;
  entry.GetNode().SetActive(false);
  auto shown = std::make_shared<std::pair<bool, bool>>(false, false);
  const auto update = [&entry, shown] { entry.GetNode().SetActive(shown->first && !shown->second); };
  context.Resolve<ICurrentGrandSlamInfoStream>().Subscribe(
      entry, [shown, update](const std::shared_ptr<GrandSlamInformation>& info) {
        shown->first = info && !info->ActiveVariants().empty();
        update();
      });
  logic.SendGameEventInformation.Connect(entry, [shown, update](const GameEventInformation& info) {
    shown->second = info.Id != GameEventInformation::UNKNOWN_EVENT_ID;
    update();
  });
  entry.onClick.Connect(entry, [open] { open(1); });
}

}  // namespace

void AddGrandSlam(LobbyParts& parts) {
  Container& context = parts.root.Context();
  // The leaderboard's tab controller comes with the leaderboard's screen, built late.
  GrandSlamInstaller::InstallStreams(context);

  // One information for the whole lobby: the popup completes it variant by variant, and the rooms read it.
  auto& logic = *parts.logic;
  logic.SendGrandSlamInformation.Connect(logic, [&context](const GrandSlamInformation& info) {
    context.Resolve<ICurrentGrandSlamInfoSetter>().SetInfo(std::make_shared<GrandSlamInformation>(info));
  });
  auto& rooms = *parts.rooms;
  auto* strip = parts.chooser.panel->GetNode().Find("CompetitionStrip");
  context.Resolve<ICurrentGrandSlamInfoStream>().Subscribe(
      rooms, [&rooms, strip](const std::shared_ptr<GrandSlamInformation>& info) {
        rooms.ReceiveGrandSlamInfo(*info);
        if (strip) strip->Get<InfoEventAndLeagueScript>()->ReceiveGrandSlamInfo(*info);
      });
  auto toLeaderboard = std::make_shared<Function<void(int)>>();
  AddGrandSlamPopup(parts, toLeaderboard);
  AddGrandSlamLeaderboard(parts, *toLeaderboard);
  context.Resolve<lobby::IInitLobbyAnswerStream>().Subscribe(logic, [&context](const lobby::InitLobby& answer) {
    context.Resolve<IGrandSlamResultAvailableSetter>().SetResultAvailable(answer.gsr.ra);
  });
}

}  // namespace zedivi::app
