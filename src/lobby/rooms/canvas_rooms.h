#pragma once

#include <vector>

#include "animbind/rooms_scroll_panel_animator.h"
#include "engine/canvas/button.h"
#include "foundation/components/component_disposable.h"
#include "lobby/rooms/game_mode.h"
#include "lobby/rooms/room_list.h"
#include "ui/widgets/spinner.h"

namespace zedivi::lobby {

class LobbyLogicScript;

/// The screen of a variant's rooms. A tap on the centred page chooses it; a tap on another slides to it.
class CanvasRoomsScript final : public ComponentDisposable {
 public:
  using Rooms = std::vector<protocol::GameRoomConfig5>;

  void HandleOnRoomConfigsReceived() { ShowRooms(); }
  void HandleOnModeShowSet();
  void ReceiveRoomIndexSelected(int indexSelected) { currentRoomIndexSelected_ = indexSelected; }
  void ReceiveGrandSlamInfo(const progression::GrandSlamInformation& info);
  void OnRoomClicked(protocol::GameRoomConfig5 roomClicked, int indexClicked, int roomType);
  void ResetRooms();

  // The way to the table.
  void GoToGame();
  void MenuTopHiddenHandler();
  void LoadInGameScene();

  Rooms GetRoomConfigs(int variantId) const;
  /// By buy-in, with the first grand slam's room second.
  static Rooms SortRooms(Rooms gameModeRooms);

  AbstractConfigAsset* Config = &MainConfig();
  Ref<GameModeScript> GameMode;
  Ref<LobbyLogicScript> lobbyScripts;
  Ref<HorizontalRoomListManagerScript> RoomList;
  Ref<lists::ElasticScrollScript> elasticScrollScript;
  /// Shown only while there are rooms to show.
  std::vector<Ref<Node>> Content;
  std::vector<Ref<HorizontalRoomExposerScript>> RoomPages;
  std::vector<Ref<Animator>> RoomPagesAnimators;
  Ref<Animator> ModeMenuAnimator;
  Ref<animbind::RoomsScrollPanelAnimatorReceiver> RoomScrollPanelReceiver;
  /// What the pages take to fade before another variant's rooms are laid out.
  Seconds HideAnimationDuration{0.14};
  Ref<Button> modeZediviButton, modeCoincheButton, modeAllTrumpNoTrumpDeclarationsButton;

 private:
  void MyInitialize() override;
  void OnEnabled() override;
  void ShowRooms();
  void LayOutRooms();
  void ChangeModeAnimation();
  void AnimatorOperation();
  void VanishRooms(int roomConfigId);
  int GetStartIndexRoomConfigs(const Rooms& roomConfigs) const;
  bool HasRoomsToShow() const { return GameMode->IsCurrentVariantSet() && !GameMode->RequestingRooms(); }

  Inject<PersistentData> persistentData_;
  Inject<ui::SpinnerScript> spinner_{"Spinner"};
  Inject<SoundManagerScript> soundManagerScript_;
  /// -1 for none.
  int currentRoomIndexSelected_ = -1;
  bool grandSlamKnown_ = false;
};

struct RoomsView {
  Ref<CanvasRoomsScript> canvas;
  Ref<animbind::RoomsScrollPanelAnimatorDispatcher> events;
};

/// "Rooms": the variants' tabs, the pages "Room<id>", their arrows and dots. Inactive at first.
RoomsView BuildRooms(Node& parent, GameModeScript& gameMode, LobbyLogicScript& logic);

}  // namespace zedivi::lobby
