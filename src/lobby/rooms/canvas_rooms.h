#pragma once

#include <vector>

#include "animbind/room_page_fade_controller.h"
#include "animbind/rooms_mode_menu_controller.h"
#include "animbind/rooms_scroll_panel_animator.h"
#include "engine/canvas/button.h"
#include "foundation/components/component_disposable.h"
#include "lobby/rooms/game_mode.h"
#include "lobby/rooms/room_list.h"
#include "progression/grand_slam.h"
#include "ui/screen_host.h"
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
  // What the carousel and the panel tell the scene; the screen needs nothing of them.
  void OnStartRoomsScroll() {}
  void OnEndRoomsScroll() {}
  void HiddenAnimationOver() {}

  // The way to the table. Any room leads there the same way.
  void GoToGame(int roomConfigId);
  void MenuTopHiddenHandler();
  void LoadInGameScene();

  Rooms GetRoomConfigs(int variantId) const;
  /// By buy-in, with the first grand slam's room second.
  static Rooms SortRooms(Rooms gameModeRooms);

  AbstractConfigAsset* Config = &MainConfig();
  Ref<GameModeScript> GameMode;
  /// The same chooser, which the variants' buttons set.
  Ref<GameModeScript> gameModeScript;
  Ref<LobbyLogicScript> lobbyScripts;
  Ref<HorizontalRoomListManagerScript> RoomList;
  Ref<lists::ElasticScrollScript> elasticScrollScript;
  /// Shown only while there are rooms to show.
  std::vector<Ref<Node>> Content;
  /// The page views, and their animators in the same order.
  std::vector<Ref<HorizontalRoomExposerScript>> RoomPages;
  std::vector<Ref<animbind::RoomPageFadeControllerReceiver>> RoomPagesAnimators;
  Ref<animbind::RoomsModeMenuControllerReceiver> ModeMenuAnimator;
  Ref<Animator> RoomScrollPanelAnimator;
  Ref<animbind::RoomsScrollPanelAnimatorReceiver> RoomScrollPanelReceiver;
  /// What the pages take to fade before another variant's rooms are laid out.
  Seconds HideAnimationDuration{0.14};
  Ref<Button> modeZediviButton, modeCoincheButton, modeAllTrumpNoTrumpDeclarationsButton;

 private:
  /// Its tab shows once the server has offered a room of that variant.
  void ShowAllTrumpTab();
  void MyInitialize() override;
  void OnEnabled() override;
  /// The pages and the panel come back active, for the next visit to start them.
  void OnDisabled() override;
  void ShowRooms();
  void LayOutRooms();
  void ChangeModeAnimation();
  void AnimatorOperation();
  void VanishRooms(int roomConfigId);
  int GetStartIndexRoomConfigs(const Rooms& roomConfigs) const;
  bool HasRoomsToShow() const { return GameMode->IsCurrentVariantSet() && !GameMode->RequestingRooms(); }

  Inject<PersistentData> persistentData_;
  Inject<ui::SpinnerScript> spinner_{ui::kRoomsSpinner};
  Inject<SoundManagerScript> soundManagerScript_;
  /// -1 for none.
  int currentRoomIndexSelected_ = -1;
  /// Until it comes, the grand slams' rooms are not listed.
  std::optional<progression::GrandSlamInformation> grandSlamInfo;
};

/// The rooms' screen as the lobby holds it from its start. The screen is built at its first showing; until then, what
/// the lobby tells it is kept (the Grand Slam's information) or has no use (it lays out the rooms as it shows).
class RoomsScreenScript final : public Component {
 public:
  void HandleOnModeShowSet();
  void HandleOnRoomConfigsReceived();
  void ReceiveGrandSlamInfo(const progression::GrandSlamInformation& info);
  /// Offline the table loads at once; online the rooms lead there, while their carousel shows.
  void GoToGame(int roomConfigId);
  void MenuTopHiddenHandler();
  /// Whether the carousel shows, which then waits for the felt before it leads to the table.
  bool CarouselShows() const;

  ui::Screen screen;
  /// Empty until the screen is built.
  Ref<CanvasRoomsScript> canvas;
  Ref<animbind::RoomsScrollPanelAnimatorDispatcher> events;
  /// Once the screen is built, before it wakes: the lobby wires there what leads from the rooms to the table.
  Event<> Built;

 private:
  friend void BuildRoomsCanvas(Node& root, RoomsScreenScript& screen, GameModeScript& gameMode,
                               LobbyLogicScript& logic);
  std::optional<progression::GrandSlamInformation> grandSlam_;
};

/// "Rooms": the variants' tabs, the pages "Room<id>", their arrows and dots, built at the first showing of the screen
/// that this adds to the host.
RoomsScreenScript& BuildRooms(Node& parent, ui::ScreenHost& host, GameModeScript& gameMode, LobbyLogicScript& logic);

}  // namespace zedivi::lobby
