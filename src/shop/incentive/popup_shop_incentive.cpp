/*
 * Shows one or two chip offers in a popup and waits for the player to buy or close. `SetProducts`
 * picks the solo or duo layout from the number of products kept and hands each to a sub-view,
 * which fills its own texts and remembers its product. The animations read that same number, so
 * the products must be set before the popup is shown. Waiting for a purchase or for a close are
 * separate tasks, each ended by the first of several events.
 */
#include "shop/incentive/popup_shop_incentive.h"

#include "engine/anim/tween.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "foundation/localization/localization_manager.h"

namespace zedivi::shop {

void PopupShopIncentiveSub::SetProduct(std::shared_ptr<ShopProductChips> product, const Sprite& sprite) {
  currentProduct_ = std::move(product);
  // The badges are hidden first because the code below only ever shows them; otherwise those of an
  // earlier product would remain.
  ResetView();
  if (!currentProduct_) return;
  auto& localization = LocalizationManager::Instance();
  const ShopOffer offer = currentProduct_->GetOfferType();
  if (offer == ShopOffer::SuperOffer || offer == ShopOffer::Popular) {
    specialOfferContainer->SetActive(true);
    specialOfferText->SetText(
        localization.Get(offer == ShopOffer::SuperOffer ? "SHOP_PRODUCT_BEST_OFFER" : "SHOP_PRODUCT_POPULAR_OFFER"));
  }
  if (currentProduct_->FreeChipsPercent > 0) {
    percentFreeContainer->SetActive(true);
    percentFreeText->SetText(localization.GetNumberStringFormat(currentProduct_->FreeChipsPercent) + "%");
  }
  const std::string chips = " " + localization.Get("SHOP_POPUP_CHIPS_NAME");
  oldChipsText->SetText(localization.GetNumberStringFormat(currentProduct_->ChipsAmount) + chips);
  // The new amount is the base plus the free chips: 1000 with 200 free shows 1000 as old and 1200
  // as new, before number formatting.
  newChipsText->SetText(
      localization.GetNumberStringFormat(currentProduct_->ChipsAmount + currentProduct_->FreeChipsAmount) + chips);
  priceText->SetText(currentProduct_->GetStringPrice());
  productImage->SetSprite(sprite);
}

void PopupShopIncentiveSub::ResetView() {
  specialOfferContainer->SetActive(false);
  percentFreeContainer->SetActive(false);
}

Task<std::shared_ptr<ShopProductChips>> PopupShopIncentiveSub::OnPurchaseProduct(CancellationToken token) {
  co_await purchaseButton->button->onClick.NextAsync(std::move(token));
  PlaySound();
  // The product is read after the click, so a `SetProduct` call made during the wait decides what
  // is returned.
  co_return currentProduct_;
}

void PopupShopIncentive::ResetView() {
  title->SetText("");
  soloContainer->SetActive(false);
  decorationContainer->SetActive(false);
  duoContainer->SetActive(false);
  decorationCanvas->SetAlpha(0);
}

// The layout follows the count kept, not the count passed. An empty list leaves the title blank
// and all containers hidden, as `ResetView` set them.
void PopupShopIncentive::SetProducts(const std::vector<std::shared_ptr<ShopProductChips>>& products) {
  ResetView();
  currentProducts_.clear();
  for (size_t index = 0; index < products.size(); ++index) {
    if (index < MaxCapacityPopup) {
      currentProducts_.push_back(products[index]);
    } else {
      // Products beyond the capacity are logged and dropped; a null one is logged with id 0.
      LogError("#PopupShopIncentive# - Impossible to add product index: \"{0}\" Id: \"{1}\"", index,
               products[index] ? products[index]->Id : 0);
    }
  }
  auto& localization = LocalizationManager::Instance();
  // A product without a picture of its own gets an empty sprite instead of an index out of range.
  const auto picture = [this](size_t index) { return index < productImages.size() ? productImages[index] : Sprite(); };
  if (currentProducts_.size() == 2) {
    title->SetText(localization.Get(duoTitleKey));
    duoContainer->SetActive(true);
    backgroundLeft->SetFill(backgroundLeftColor);
    backgroundRight->SetFill(backgroundRightColor);
    leftSub->SetProduct(currentProducts_[0], picture(0));
    rightSub->SetProduct(currentProducts_[1], picture(1));
  } else if (currentProducts_.size() == 1) {
    title->SetText(localization.Get(soloTitleKey));
    soloContainer->SetActive(true);
    backgroundLeft->SetFill(backgroundSoloColor);
    backgroundRight->SetFill(backgroundSoloColor);
    decorationContainer->SetActive(true);
    soloSub->SetProduct(currentProducts_[0], picture(0));
  }
}

void PopupShopIncentive::SetTimePromotion(float timeLeftInSeconds, float start) {
  timer->Initialize(Seconds(timeLeftInSeconds), Seconds(start));
}

// Starts from nothing, so that `ShowPopupTask` has a scale to grow from.
void PopupShopIncentive::PrepareToShow() { root->SetScale({0, 0}); }

Task<> PopupShopIncentive::ShowPopupTask(CancellationToken token) {
  std::vector<Task<>> moves;
  moves.push_back(TweenScale(*this, *root, 1, appearDuration).SetEase(Ease::OutBack).Wait(token, OnCancel::JumpToEnd));
  // Only the solo layout has the decoration, whose alpha `ResetView` left at 0. Its fade runs
  // along with the scaling, and the task ends when both are done.
  if (currentProducts_.size() == 1) {
    moves.push_back(TweenAlpha(*this, *decorationCanvas, 1, appearDuration).Wait(token, OnCancel::JumpToEnd));
  }
  co_await WhenAll(std::move(moves));
}

Task<> PopupShopIncentive::HidePopupTask(CancellationToken token) {
  // Stays set while the closing moves run and is cleared once they have all ended.
  isClosing_ = true;
  std::vector<Task<>> moves;
  moves.push_back(
      TweenScale(*this, *root, 0, disappearDuration).SetEase(Ease::InBack).Wait(token, OnCancel::JumpToEnd));
  if (currentProducts_.size() == 1) {
    moves.push_back(TweenAlpha(*this, *decorationCanvas, 0, disappearDuration).Wait(token, OnCancel::JumpToEnd));
  }
  co_await WhenAll(std::move(moves));
  isClosing_ = false;
}

Task<> PopupShopIncentive::OnRequestHideAsync(CancellationToken token) {
  CancellationSource source(token);
  // Whichever comes first ends the wait: a click on the close button or a hide requested from
  // code.
  co_await WhenAny(closeButton->button->onClick.NextAsync(source.Token()), RequestHide().FirstAsync(source.Token()));
}

Task<std::shared_ptr<ShopProductChips>> PopupShopIncentive::OnPurchaseProduct(CancellationToken token) {
  CancellationSource source(token);
  // All three buttons are awaited whatever the layout, so this method need not know which one is
  // shown.
  auto solo = soloSub->OnPurchaseProduct(source.Token());
  auto left = leftSub->OnPurchaseProduct(source.Token());
  auto right = rightSub->OnPurchaseProduct(source.Token());
  const int chosen = co_await WhenAny(solo, left, right);
  // The index follows the argument order: 0 is solo, 1 left, 2 right. That task has already
  // finished, so awaiting it only takes its product.
  auto product = co_await (chosen == 0 ? solo : chosen == 1 ? left : right);
  // Ends the two waits that lost; otherwise they would go on listening, and a later click would
  // play its sound for a purchase nobody awaits.
  source.Cancel();
  co_return product;
}

}  // namespace zedivi::shop
