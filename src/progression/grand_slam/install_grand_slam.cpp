#include "progression/grand_slam/install_grand_slam.h"

#include <memory>

#include "engine/canvas/button.h"
#include "engine/core/time.h"
#include "foundation/streams/lobby_contracts.h"
#include "progression/competition_strip.h"
#include "progression/grand_slam/grand_slam_calls.h"
#include "progression/grand_slam/grand_slam_contracts.h"
#include "progression/grand_slam/grand_slam_leaderboard.h"
#include "progression/grand_slam/grand_slam_popup.h"
#include "progression/grand_slam/grand_slam_streams.h"
#include "protocol/model/game_type.h"
#include "shop/chips/canvas_shop.h"
#include "ui/icons.h"
#include "ui/popups/popup_manager.h"
#include "ui/screen_host.h"
#include "ui/widgets/spinner.h"
#include "web/client.h"

namespace zedivi::progression {
namespace {

/// The Grand Slam and the result that waits, as the lobby's start describes them.
struct GrandSlamStartSection {
  GrandSlamInformation::GrandSlamConfig gsi;
  InitLobbyGrandSlamResult gsr;

  void Fields(auto& field) { field("gsi", gsi)("gsr", gsr); }
};

/// The popup of a variant, from its room in the carousel and on return from one of its games, built at its first
/// showing. `toLeaderboard` opens the leaderboard over it.
void AddPopup(ui::ScreenHost& host, std::shared_ptr<Function<void(int)>> toLeaderboard) {
  Container& context = host.Root().Context();
  auto& rooms = context.Resolve<IGrandSlamRooms>();
  // What the lobby heard before the popup was built.
  auto latest = std::make_shared<std::shared_ptr<GrandSlamInformation>>();
  const auto wire = [&context, &host, &rooms, latest, toLeaderboard](CanvasGrandSlamScript& popup) {
    popup.notEnoughChipsPopup = rooms.NotEnoughChipsPopup();
    popup.roomUnavailablePopup = rooms.RoomUnavailablePopup();
    if (*latest) popup.ReceiveGrandSlamInfo(*latest);
    popup.showSpinner.Connect(context.Resolve<ui::SpinnerScript>(ui::kSpinnerTopMost), &ui::SpinnerScript::ShowSpinner);
    popup.showPopup.Connect(context.Resolve<ui::PopupManager>(), &ui::PopupManager::ShowPopup);
    popup.reinitLobby.Connect(popup, [&context] { context.Resolve<ILobbyStart>().Restart(); });
    // The room is the selected one: the lobby's join leads to the table.
    popup.joinGameRoom.Connect(popup, [&rooms] { rooms.CallConfirmRoom(); });
    // On the way to the table, as on the rooms' own road, the top menu goes.
    popup.toGameRoom.Connect(popup, [&host] { host.ShowTopBar(false); });
    popup.updateRooms.Connect(popup, [&rooms] { rooms.RefreshRooms(); });
    // Over the popup, which is there again when the leaderboard closes.
    popup.toLeaderboard.Connect(popup, [toLeaderboard](int variantId) { (*toLeaderboard)(variantId); });
    // The Grand Slam's section of the help, over the popup.
    popup.toInfo.Connect(
        popup, [&context](const std::string& section) { context.Resolve<IHelpSections>().ShowFAQSection(section); });
  };
  const GrandSlamPopupPanel panel = AddGrandSlamPopup(host, wire);
  auto& information = context.Resolve<ICurrentGrandSlamInfoStream>();
  information.Subscribe(host, [panel, latest](const std::shared_ptr<GrandSlamInformation>& info) {
    *latest = info;
    if (auto* popup = panel.IfBuilt()) popup->ReceiveGrandSlamInfo(info);
  });
  rooms.GrandSlamRoomClicked().Connect(host, [panel, &rooms](int variantId) {
    CanvasGrandSlamScript& popup = panel.Popup();
    std::vector<protocol::GameRoomConfig5> found;
    if (auto room = rooms.GetRoomConfigGrandSlam(variantId); room.IsOk()) found.push_back(room.Value());
    popup.ReceiveRoomsConfig(std::move(found));
    popup.ShowParticipateOrSummary(variantId);
  });
}

/// The leaderboards, built at their first opening: the running one from the strip, the burger's entry and the popup,
/// and a result at the start.
void AddLeaderboard(ui::ScreenHost& host, Function<void(int)>& toLeaderboard) {
  Container& context = host.Root().Context();
  auto& rooms = context.Resolve<IGrandSlamRooms>();
  auto& start = context.Resolve<ILobbyStart>();
  // What the lobby heard before the screen was built.
  auto latest = std::make_shared<std::shared_ptr<GrandSlamInformation>>();
  const auto wire = [&context, &rooms, &start, latest](CanvasGrandSlamLeaderboard& board) {
    board.notEnoughChipsPopup = rooms.NotEnoughChipsPopup();
    board.roomUnavailablePopup = rooms.RoomUnavailablePopup();
    if (*latest) board.ReceiveGrandSlamInfo(*latest);
    board.nextState.Connect(board, [&start] { start.AnnouncementOver(); });
    board.reinitLobby.Connect(board, [&start] { start.Restart(); });
    board.selectRoom.Connect(board, [&rooms](const protocol::GameRoomConfig5& room) { rooms.SelectRoom(room); });
    board.goToShop.Connect(board, [&context] { context.Resolve<shop::ChipsShopEntryScript>().GoToShop(); });
    board.showFaq.Connect(
        board, [&context](const std::string& section) { context.Resolve<IHelpSections>().ShowFAQSection(section); });
    board.goToGrandSlam.Connect(board, [&rooms](int variantId) { rooms.GrandSlamRoomClicked().Invoke(variantId); });
    // A ticket bought on any tab needs its variant's room, whichever way the board was opened.
    board.BecameEnabled().Subscribe(
        board, [&rooms, &board](Unit) { board.ReceiveGameRoomConfig(rooms.CurrentRoomConfigs()); });
  };
  const GrandSlamLeaderboardPanel panel = AddGrandSlamLeaderboard(host, wire);
  auto& information = context.Resolve<ICurrentGrandSlamInfoStream>();
  information.Subscribe(host, [panel, latest](const std::shared_ptr<GrandSlamInformation>& info) {
    *latest = info;
    if (auto* board = panel.IfBuilt()) board->ReceiveGrandSlamInfo(info);
  });
  // The result of the last Grand Slam, at its turn in the start.
  auto resultId = std::make_shared<int>(0);
  context.Resolve<IInitLobbyAnswerStream>().Subscribe(
      host, [resultId](const LobbyStartAnswer& answer) { *resultId = answer.Read<GrandSlamStartSection>().gsr.gsid; });
  context.Resolve<ILobbyAnnouncementStream>().Subscribe(host, [panel, resultId](LobbyAnnouncement announcement) {
    if (announcement != LobbyAnnouncement::GrandSlamResult) return;
    panel.Board().RequestGrandSlamResult(*resultId, protocol::GameType::VariantIdZediviClassic);
  });
  // Every room the lobby was last given: the tabs switch the variant, and a ticket bought on any of them needs its
  // variant's room.
  const auto open = [panel, &rooms](int variantId) {
    CanvasGrandSlamLeaderboard& board = panel.Board();
    board.ReceiveGameRoomConfig(rooms.CurrentRoomConfigs());
    board.RequestGrandSlamStatus(variantId);
  };
  toLeaderboard = open;
  auto& strip = context.Resolve<InfoEventAndLeagueScript>();
  strip.onGoToGrandSlam.Connect(strip, [open] { open(1); });
}

}  // namespace

void InstallGrandSlam(ui::ScreenHost& host) {
  web::AddCalls<GrandSlamCalls>(host.Root());

  auto toLeaderboard = std::make_shared<Function<void(int)>>();
  AddPopup(host, toLeaderboard);
  AddLeaderboard(host, *toLeaderboard);
}

}  // namespace zedivi::progression
