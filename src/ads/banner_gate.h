#pragma once

#include "ads/lobby/lobby_contracts.h"
#include "animbind/friend_online_notification_canvas_animation_controller.h"
#include "engine/rx/subject.h"
#include "engine/scene/node.h"
#include "foundation/config/config_asset.h"
#include "social/friend_online/friend_online.h"
#include "ui/back_button.h"

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::ads {

/// Tells, on each change, whether the slot of the advertising banner is open. It shows nothing itself.
class AdBannerGameModeScript final : public Component, public Implements<IAdBannerSlotStream> {
 public:
  static constexpr int DEFAULT_BANNER_DPI = 160;
  static constexpr Vec2 BANNER_SIZE{320, 50};

  /// Switching off closes the slot only at the next change of anything else.
  void ConfigShowHandler(bool activated);
  /// In canvas units. Once a width has been accepted, later ones are ignored.
  void SetMaxBannerWidth(int width);
  void ContextVisibilityChangedHandler(bool visible);
  void UpdateContextShow(bool visible) { ContextVisibilityChangedHandler(visible); }
  void GameModesHidingHandler() { ContextVisibilityChangedHandler(false); }
  void FullscreenPopupVisible(bool) { RefreshShow(); }
  /// The toast that tells of a friend who comes online takes the banner's place, from its opening to its closing.
  void FriendNotificationShown(bool shown);

  rx_detail::Source Untyped() const override { return showBanner_.Untyped(); }

  /// The scene's configuration, which the gate does not read.
  AbstractConfigAsset* config = &MainConfig();
  Ref<Node> canvasRect;
  /// Dots per inch; a desktop's by default.
  float screenDensity = 96;
  bool gdprPopupEnable = false;

 private:
  void MyInitialize() override;
  void OnDestroyed() override;
  void CalculateMaxWidthShow();
  void RefreshInitOrDestroy();
  void RefreshShow();

  Inject<ui::AndroidBackButtonManagerScript> androidBackButtonManagerScript_;
  /// The lobby's toast; the table has none.
  InjectOptional<animbind::FriendOnlineNotificationCanvasAnimationControllerDispatcher> friendToast_{
      social::kFriendOnlineNotification};
  bool configShow_ = false;
  bool maxWidthShow_ = false;
  bool contextShow_ = false;
  bool shown_ = false;
  bool friendNotificationShown_ = false;
  int maxBannerWidth_ = -1;
  bool maxBannerWidthOK_ = false;
  Subject<bool> showBanner_;
};

/// The table's banner gate over `table`, which the game's controller feeds and whose context is a profile over the
/// table.
void InstallTableBannerGate(ui::ScreenHost& host, Node& table);

}  // namespace zedivi::ads
