#pragma once

#include <array>
#include <optional>

#include "animbind/room_page_controller.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "foundation/config/config_asset.h"
#include "foundation/sound/sound_manager_script.h"
#include "lists/infinite_scroll.h"
#include "progression/grand_slam.h"
#include "progression/grand_slam_repositories.h"
#include "protocol/messages/room_config.h"

namespace zedivi::ui {
class TimerScript;
}

namespace zedivi::lobby {

class CanvasRoomsScript;
class FreeRoomConfigRepo;

inline constexpr Vec2 kRoomPageSize{306, 384};

/// One page of the carousel. It is given another room each time that it is recycled.
/// Its `ExposedTransform`, the page's root, is where the carousel moves it.
class HorizontalRoomExposerScript final : public Component, public lists::IExposeTransform {
 public:
  static constexpr std::array RoomsTitleKeys{"GAME_MODE_MISE_SOLO", "GAME_MODE_MISE_PRUDENTE",
                                             "GAME_MODE_MISE_SERIEUSE", "GAME_MODE_MISE_VIP", "GAME_MODE_MISE_DINGUE"};

  void SetRoomConfig(const protocol::GameRoomConfig5& newConfig, int newId);
  void SetVisible(bool visible) { mainContainer->SetActive(visible); }
  void ReceiveGrandSlamInfo(const progression::GrandSlamInformation& info, int roomIndex);
  /// The index of the centred page.
  void ReceiveCurrentlSelected(int currentIndex);
  void OnRoomClick();
  /// Answers the choice of that room, if it is this page's.
  void Vanish(int configId);

  int ExposedRoomId() const { return exposedRoomId_; }
  int ExposedRoomType() const { return exposedRoomType_; }
  /// None before the first room.
  const std::optional<protocol::GameRoomConfig5>& ExposedGameRoomConfig() const { return room_; }

  Ref<Node> mainContainer, regularInfoContainer, betAndRewardContainer, freeGameContainer, grandSlamInfoContainer;
  Ref<animbind::RoomPageControllerReceiver> roomAnimator;
  Ref<Text> exposedTitle, exposedPlay, exposedBet, exposedReward, grandSlamText;
  Ref<Image> header, exposedIcon, grandSlamIcon, grandSlamIconLocked;
  Ref<Graphic> freeGameBackground, grandSlamInfoBackground;
  /// Laid over each block of a page that is off centre or locked.
  Ref<Graphic> freeBlackBackground, betBlackBackground, grandSlamBlackBackground;
  Ref<ui::TimerScript> grandSlamInfoTimer;
  std::array<Sprite, RoomsTitleKeys.size()> CoinsIcons, headers;
  /// The coin picture's size and anchored position for each room type.
  std::array<Vec2, RoomsTitleKeys.size()> CoinsIconsSizes, CoinsPositions;
  Sprite LockIcon;
  Vec2 LockSize, LockPosition;

 private:
  void OnEnabled() override;
  void OnDestroyed() override;
  void Reset();
  void SetRegularRoomConfig();
  void SetGrandSlamConfig();
  void SetGrandSlamTimer();
  void SetBlackFilter(bool filter);
  void CancelBlackFilterToken();
  void PlayClickSound();
  bool IsLocked() const;

  Inject<AbstractConfigAsset> config_;
  Inject<CanvasRoomsScript> canvasRoomsScript_;
  Inject<FreeRoomConfigRepo> freeRoomConfigRepo_;
  Inject<progression::GrandSlamIconRepositoryScript> grandSlamIconRepository_;
  Inject<progression::GrandSlamLobbyRepositoryScript> grandSlamParticipateRepository_;
  InjectOptional<SoundManagerScript> soundManagerScript_;

  std::optional<protocol::GameRoomConfig5> room_;
  std::optional<progression::GrandSlamInformation> grandSlamInfo_;
  int exposedRoomId_ = 0;
  int exposedRoomType_ = 0;
  int grandSlamRoomIndex_ = 0;
  int currentSelected_ = 0;
  bool isBlack_ = false;
  Lifetime blackFilterCancellationTokenSource_;
};

/// On the root of a page of the carousel.
HorizontalRoomExposerScript& BuildRoomPage(Node& node);

}  // namespace zedivi::lobby
