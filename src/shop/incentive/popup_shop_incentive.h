#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/text.h"
#include "engine/rx/subject.h"
#include "shop/products.h"
#include "ui/buttons/base_buttons.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/timer.h"

namespace zedivi::shop {

/// One product of the special offer: its badges, its chips before and after the bonus, its price and its button.
class PopupShopIncentiveSub final : public ui::BaseButtonSound {
 public:
  void SetProduct(std::shared_ptr<ShopProductChips> product, const Sprite& sprite);
  /// Ends with the product when its button is pressed.
  Task<std::shared_ptr<ShopProductChips>> OnPurchaseProduct(CancellationToken token);
  void ResetView();

  Ref<Node> specialOfferContainer;
  Ref<Text> specialOfferText;
  Ref<Image> productImage;
  Ref<Node> percentFreeContainer;
  Ref<Text> percentFreeText, oldChipsText, newChipsText, priceText;
  Ref<ui::KitButton> purchaseButton;

 private:
  std::shared_ptr<ShopProductChips> currentProduct_;
};

/// The special offer's popup, shown by the popup manager for its configurations of the `ShopPromotion` layout and
/// run by the offer's controller: one product alone, or two side by side.
class PopupShopIncentive final : public ui::PopupShopIncentive {
 public:
  static constexpr int MaxCapacityPopup = 2;

  void SetPopupConfig(ui::PopupConfig& config) override { popupConfig_ = config; }
  ui::PopupConfig* GetPopupConfig() const override { return popupConfig_.Get(); }
  void Show() override { requestShow_.OnNext({}); }
  void Hide() override { requestHide_.OnNext({}); }
  void CleanHideEvent() override { endHidePopup_.RemoveAllListeners(); }
  void SetHideEvent(Lifetime& owner, Action toCallWhenHideOver) override {
    endHidePopup_.AddListener(owner, std::move(toCallWhenHideOver));
  }
  bool IsClosing() const override { return isClosing_; }

  Observable<Unit> RequestShow() const { return requestShow_; }
  Observable<Unit> RequestHide() const { return requestHide_; }
  void SetProducts(const std::vector<std::shared_ptr<ShopProductChips>>& products);
  void SetTimePromotion(float timeLeftInSeconds, float start);
  void PrepareToShow();
  Task<> ShowPopupTask(CancellationToken token);
  Task<> HidePopupTask(CancellationToken token);
  Task<> OnRequestHideAsync(CancellationToken token);
  Task<std::shared_ptr<ShopProductChips>> OnPurchaseProduct(CancellationToken token);
  void CallHideOver() const { endHidePopup_.Invoke(); }

  Seconds appearDuration{0.22}, disappearDuration{0.14};
  Gradient backgroundSoloColor, backgroundLeftColor, backgroundRightColor;
  std::vector<Sprite> productImages;
  Ref<Node> root;
  Ref<ui::KitButton> closeButton;
  Ref<ui::TimerV3Script> timer;
  Ref<Text> title;
  Ref<Shape> backgroundLeft, backgroundRight;
  std::string duoTitleKey, soloTitleKey;
  Ref<Node> duoContainer, soloContainer;
  Ref<PopupShopIncentiveSub> leftSub, rightSub, soloSub;
  Ref<Node> decorationContainer;
  Ref<CanvasGroup> decorationCanvas;

 private:
  void ResetView();

  Ref<ui::PopupConfig> popupConfig_;
  bool isClosing_ = false;
  std::vector<std::shared_ptr<ShopProductChips>> currentProducts_;
  Subject<Unit> requestShow_, requestHide_;
  Event<> endHidePopup_;
};

/// The popup, inactive, over the other popups' layer.
PopupShopIncentive& BuildPopupShopIncentive(Node& layer);

}  // namespace zedivi::shop
