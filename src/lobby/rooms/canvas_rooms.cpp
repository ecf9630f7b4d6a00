/*
 * Drives the rooms' screen: it filters and sorts the rooms of the current variant, lays them out
 * in the carousel, and leads from a chosen room to the table. `GameModeScript` holds the variant
 * and whether rooms are still awaited; a change of either comes back here as a fresh layout. The
 * selected index links the carousel to the taps, since only a tap on the selected page chooses a
 * room. `RoomsScreenScript` stands in front of the canvas and forwards calls once it is built.
 */
#include "lobby/rooms/canvas_rooms.h"

#include <algorithm>

#include "engine/core/frame.h"
#include "engine/scene/scenes.h"
#include "foundation/config/setting_keys.h"
#include "foundation/session/const.h"
#include "lobby/setting_keys.h"
#include "lobby/start/lobby_logic_script.h"

namespace zedivi::lobby {

using protocol::GameRoomConfig5;

void CanvasRoomsScript::MyInitialize() {
  using Receiver = animbind::RoomsModeMenuControllerReceiver;
  const auto shows = [this](Button& button, void (Receiver::*selected)(), void (GameModeScript::*show)()) {
    button.onClick.AddListener(*this, [this, selected, show] {
      (*ModeMenuAnimator.*selected)();
      (*gameModeScript.*show)();
      soundManagerScript_->PlaySound(ESounds::FX_CLICK);
    });
  };
  shows(*modeZediviButton, &Receiver::ZediviModeSelectedSetTrue, &GameModeScript::SetZediviToShow);
  shows(*modeCoincheButton, &Receiver::CoincheModeSelectedSetTrue, &GameModeScript::SetCoincheToShow);
  shows(*modeAllTrumpNoTrumpDeclarationsButton, &Receiver::AllTrumpNoTrumpDeclarationsModeSelectedSetTrue,
        &GameModeScript::SetAllTrumpNoTrumpDeclarationToShow);
}

void CanvasRoomsScript::OnEnabled() {
  RoomList->ResetPreviousRoom();
  // Cleared before `ShowRooms`, so that each visit opens on the configured start room or a forced
  // one, and not on the page of the last visit.
  currentRoomIndexSelected_ = -1;
  ShowRooms();
  if (Config->GetBoolean(kConnectionAvailableKey) && HasRoomsToShow()) RoomScrollPanelReceiver->StartSet();
}

void CanvasRoomsScript::OnDisabled() {
  for (const auto& animator : RoomPagesAnimators) animator->animator->GetNode().SetActive(true);
  RoomScrollPanelAnimator->GetNode().SetActive(true);
}

void CanvasRoomsScript::ShowAllTrumpTab() {
  if (GameMode->AllTrumpOffered()) modeAllTrumpNoTrumpDeclarationsButton->GetNode().SetActive(true);
}

void CanvasRoomsScript::ShowRooms() {
  ShowAllTrumpTab();
  if (!Config->GetBoolean(kConnectionAvailableKey)) return;
  // Runs before the early return below, so the content is also hidden while rooms are awaited or
  // no variant is set.
  for (const auto& node : Content) node->SetActive(HasRoomsToShow());
  spinner_->ShowSpinner(GameMode->RequestingRooms());
  if (!HasRoomsToShow()) return;
  AnimatorOperation();
  LayOutRooms();
}

void CanvasRoomsScript::LayOutRooms() {
  const Rooms rooms = GetRoomConfigs(GameMode->CurrentVariantId());
  RoomList->Init(rooms, std::ssize(rooms), GetStartIndexRoomConfigs(rooms));
  // A forced room counts for one layout only; left set, it would pull every later layout back to
  // the same room.
  persistentData_->ForceCarousel = false;
  persistentData_->ForceRoomConfigIdToSearch = -1;
}

void CanvasRoomsScript::HandleOnModeShowSet() {
  if (!GetNode().IsActiveSelf()) return;
  AnimatorOperation();
  // The old pages stay in place while they fade; laying out the new rooms at once would swap them
  // in full view.
  After(*this, HideAnimationDuration, [this] { ChangeModeAnimation(); });
}

void CanvasRoomsScript::ChangeModeAnimation() {
  for (const auto& animator : RoomPagesAnimators) animator->VisibleSetTrue();
  LayOutRooms();
}

void CanvasRoomsScript::AnimatorOperation() {
  // Enabled, not yet awake: at the screen's first showing the strip's animator wakes after the screen, and its first
  // variant must still be set.
  const Animator& animator = *ModeMenuAnimator->animator;
  if (!animator.IsEnabled() || !animator.GetNode().IsActiveInHierarchy()) return;
  switch (GameMode->CurrentVariantId()) {
    case kZedivi: return ModeMenuAnimator->ZediviModeSelectedSetTrue();
    case kCoinche: return ModeMenuAnimator->CoincheModeSelectedSetTrue();
    case kAllTrump: return ModeMenuAnimator->AllTrumpNoTrumpDeclarationsModeSelectedSetTrue();
  }
  // Reached only for a value outside the three variants, such as `noVariantId` before any choice.
  ModeMenuAnimator->ZediviModeSelectedSetFalse();
  ModeMenuAnimator->CoincheModeSelectedSetFalse();
}

CanvasRoomsScript::Rooms CanvasRoomsScript::GetRoomConfigs(int variantId) const {
  Rooms rooms = lobbyScripts->RoomConfigs;
  // Works on a copy, so the lobby's full list stays whole for the other variants. A room of an
  // unknown game maps to `noVariantId` and so matches none of the three.
  std::erase_if(rooms, [&](const GameRoomConfig5& room) {
    return VariantOf(room) != variantId || room.Solo || (room.IsGrandSlam && !grandSlamInfo);
  });
  return SortRooms(std::move(rooms));
}

CanvasRoomsScript::Rooms CanvasRoomsScript::SortRooms(Rooms rooms) {
  std::ranges::stable_sort(rooms, {}, &GameRoomConfig5::BuyIn);
  const auto found = std::ranges::find(rooms, true, &GameRoomConfig5::IsGrandSlam);
  // Nothing to move when there is no grand slam or it is already second.
  if (found == rooms.end() || found == rooms.begin() + 1) return rooms;
  // A copy, since the erasure below removes what `found` points at.
  const GameRoomConfig5 grandSlam = *found;  // NOLINT(performance-unnecessary-copy-initialization)
  std::erase_if(rooms, [](const GameRoomConfig5& room) { return room.IsGrandSlam; });
  // Buy-ins of 100, 200, 500 and 1000, with the grand slam at 500, become 100, 500, 200, 1000. If
  // no other room is left, the offset is 0 and the grand slam stands alone; a fixed offset of 1
  // would then point past the end.
  rooms.insert(rooms.begin() + !rooms.empty(), grandSlam);
  return rooms;
}

int CanvasRoomsScript::GetStartIndexRoomConfigs(const Rooms& rooms) const {
  int index = currentRoomIndexSelected_;
  if (persistentData_->ForceCarousel) {
    const auto room =
        std::ranges::find(rooms, persistentData_->ForceRoomConfigIdToSearch, &GameRoomConfig5::RoomConfigId);
    // A forced room that is not in the list gives -1, which falls through to the configured start
    // room.
    index = room == rooms.end() ? -1 : room - rooms.begin();
  }
  if (index == -1) index = Config->GetInt(lobby::kStartRoomKey);
  // The index may come from a longer list: index 4 with 3 rooms gives 2. An empty list gives -1.
  return std::min<int>(index, std::ssize(rooms) - 1);
}

void CanvasRoomsScript::ReceiveGrandSlamInfo(const progression::GrandSlamInformation& info) {
  grandSlamInfo = info;
  RoomList->ReceiveGrandSlamInfo(info);
}

void CanvasRoomsScript::OnRoomClicked(GameRoomConfig5 roomClicked, int indexClicked, int roomType) {
  // The tap only slides the carousel here; the selected index changes when
  // `ReceiveRoomIndexSelected` is called, and a further tap can then choose the room.
  if (indexClicked != currentRoomIndexSelected_) return elasticScrollScript->GoToIndex(indexClicked);
  VanishRooms(roomClicked.RoomConfigId);
  // The room is handed over before the click is announced, so whatever reacts to the click can
  // already find it.
  lobbyScripts->OnSetSeletectedRoomConfig(roomClicked, roomType);
  lobbyScripts->OnRoomConfigClicked();
}

void CanvasRoomsScript::VanishRooms(int roomConfigId) {
  for (const auto& page : RoomPages) page->Vanish(roomConfigId);
}

void CanvasRoomsScript::ResetRooms() {
  for (const auto& animator : RoomPagesAnimators) animator->ResetSet();
}

void CanvasRoomsScript::GoToGame(int /*roomConfigId*/) {
  if (!Config->GetBoolean(kOnlineModeKey)) return LoadInGameScene();
  // Online, the table is not loaded here: the panel's animation is started instead, and it can
  // only play while the panel is active.
  if (!RoomScrollPanelReceiver->IsActiveAndEnabled()) return;
  RoomScrollPanelReceiver->GoToGameSet();
  ModeMenuAnimator->RoomClickedSet();
}

void CanvasRoomsScript::MenuTopHiddenHandler() {
  if (RoomScrollPanelReceiver->IsActiveAndEnabled()) RoomScrollPanelReceiver->TopMenuHiddenSet();
}

void CanvasRoomsScript::LoadInGameScene() { Scenes().Load(Const::LevelInGame); }

void RoomsScreenScript::HandleOnModeShowSet() {
  if (canvas) canvas->HandleOnModeShowSet();
}

void RoomsScreenScript::HandleOnRoomConfigsReceived() {
  if (canvas) canvas->HandleOnRoomConfigsReceived();
}

void RoomsScreenScript::ReceiveGrandSlamInfo(const progression::GrandSlamInformation& info) {
  if (canvas) return canvas->ReceiveGrandSlamInfo(info);
  // Only the latest information is kept, for the canvas that does not exist yet.
  grandSlam_ = info;
}

void RoomsScreenScript::GoToGame(int roomConfigId) {
  if (canvas) return canvas->GoToGame(roomConfigId);
  // The rooms have never shown, so their carousel cannot lead there.
  if (!MainConfig().GetBoolean(kOnlineModeKey)) Scenes().Load(Const::LevelInGame);
}

void RoomsScreenScript::MenuTopHiddenHandler() {
  if (canvas) canvas->MenuTopHiddenHandler();
}

bool RoomsScreenScript::CarouselShows() const {
  return canvas && canvas->RoomScrollPanelReceiver->IsActiveAndEnabled();
}

}  // namespace zedivi::lobby
