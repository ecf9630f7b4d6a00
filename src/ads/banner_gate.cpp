/*
 * Folds several independent conditions into one open or closed state for the banner's slot and
 * publishes it when it changes. The handlers store their input and then refresh: configuration and
 * width go through RefreshInitOrDestroy, the others straight to RefreshShow, which alone compares
 * with shown_ and feeds the subject. The slot starts closed, so the first value published is an
 * opening.
 */
#include "ads/banner_gate.h"

#include "engine/canvas/screen.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "foundation/session/const.h"
#include "ui/screen_host.h"

namespace zedivi::ads {

void AdBannerGameModeScript::ConfigShowHandler(bool activated) {
  if (std::exchange(configShow_, activated) != activated) RefreshInitOrDestroy();
}

void AdBannerGameModeScript::SetMaxBannerWidth(int width) {
  // The latch is set in RefreshInitOrDestroy, only once the configuration is on and the width
  // fits. A maximum that is too small, or that comes while the configuration is off, can therefore
  // still be replaced.
  if (maxBannerWidthOK_) return;
  maxBannerWidth_ = width;
  CalculateMaxWidthShow();
  RefreshInitOrDestroy();
}

void AdBannerGameModeScript::ContextVisibilityChangedHandler(bool visible) {
  if (std::exchange(contextShow_, visible) != visible) RefreshShow();
}

void AdBannerGameModeScript::MyInitialize() {
  // Without the toast nothing is subscribed, and its flag stays at false unless it is set from
  // outside. Only the lobby logs this as an error.
  if (!friendToast_) {
    if (Scenes().CurrentIndex() == Const::LevelLobby) {
      LogError("Value cannot be null. Parameter name: friendOnlineNotificationCanvasAnimationControllerDispatcher");
    }
    return;
  }
  friendToast_->OnBaseLayerFriendOnlineNotificationCanvasOpenEnter.Observe()
      .MapTo(true)
      .Merge(friendToast_->OnBaseLayerFriendOnlineNotificationCanvasClosedEnter.Observe().MapTo(false))
      .Subscribe(*this, [this](bool shown) { FriendNotificationShown(shown); });
}

void AdBannerGameModeScript::OnDestroyed() {
  // Its subscribers hear nothing more: the subject goes with the component.
  LogDebug("AdBannerGameModeScript: showBanner disposed");
}

void AdBannerGameModeScript::FriendNotificationShown(bool shown) {
  if (std::exchange(friendNotificationShown_, shown) != shown) RefreshShow();
}

void AdBannerGameModeScript::CalculateMaxWidthShow() {
  // Cleared first, so that a density of zero or less leaves the width refused.
  maxWidthShow_ = false;
  if (screenDensity <= 0) return LogError("Invalid dpi:{0}", screenDensity);
  const float unitsPerPixel = canvasRect->Size().x / static_cast<float>(TheScreen().Pixels().width);
  // At 96 dots per inch the 320 become 192 pixels. On a canvas 960 units wide over 1920 pixels
  // that is 96 units, which fits a maximum of 100 but not one of 90.
  const float width = unitsPerPixel * (BANNER_SIZE.x * (screenDensity / DEFAULT_BANNER_DPI));
  LogDebug("Banner width {}, at most {}, canvas size delta x {}", width, maxBannerWidth_, canvasRect->ExtraSize().x);
  maxWidthShow_ = width <= static_cast<float>(maxBannerWidth_);
}

void AdBannerGameModeScript::RefreshInitOrDestroy() {
  if (!configShow_ || !maxWidthShow_) return LogDebug("AdBannerGameModeScript:Destroy");
  maxBannerWidthOK_ = true;
  LogDebug("AdBannerGameModeScript:Initialize");
  RefreshShow();
}

void AdBannerGameModeScript::RefreshShow() {
  // AllowBanner is asked anew at each refresh, which is why FullscreenPopupVisible can ignore its
  // argument. Writing gdprPopupEnable triggers nothing by itself and counts from the next refresh
  // on.
  const bool open = configShow_ && maxWidthShow_ && contextShow_ && androidBackButtonManagerScript_->AllowBanner() &&
                    !friendNotificationShown_ && !gdprPopupEnable;
  if (std::exchange(shown_, open) == open) return;
  if (open) {
    LogDebug("AdBannerGameModeScript:Show");
  } else {
    LogDebug("AdBannerGameModeScript:Hide");
  }
  showBanner_.OnNext(open);
}

void InstallTableBannerGate(ui::ScreenHost& host, Node& table) {
  auto& banner = host.Root().Add<AdBannerGameModeScript>();
  // CalculateMaxWidthShow measures this node, so it must be set before the first maximum width
  // arrives.
  banner.canvasRect = table;
  host.Root().Context().BindInstance(banner);
  host.backKey->fullscreenPopupVisible.Connect(banner, &AdBannerGameModeScript::FullscreenPopupVisible);
}

}  // namespace zedivi::ads
