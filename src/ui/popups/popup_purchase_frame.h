#pragma once

#include "ui/popups/popup_views.h"

namespace zedivi::ui {

class UserAvatarExposer;

/// Offers a frame for the avatar. Its configuration is a `PopupModalConfig`, which hears the answer before the hide;
/// a hide from outside gives none.
class PopupPurchaseFrame final : public ScalingPopup {
 public:
  void SetUserAvatarAndFrame(const Sprite& userAvatar, const Sprite& frameToPurchase, int price);

  Ref<UserAvatarExposer> userAvatarExposer;
  Ref<Button> mainBackgroundButton;
  Ref<KitButton> purchaseButton, closeButton;
  Ref<Text> priceText;

 private:
  void PlayShow() override { StartRoutine(Ask()); }
  Task<> Ask();
};

PopupPurchaseFrame& BuildPopupPurchaseFrame(Node& parent);

}  // namespace zedivi::ui
