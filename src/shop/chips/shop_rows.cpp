/*
 * Fills the rows of the product list and turns a tap on a row's button into a wish to buy. The
 * installer gives the list an update function, which runs `Fill` for a row and its product until
 * the token is cancelled. `Fill` dresses the row through `SetProduct`, then loops: wait for a
 * click, play the sound and the punch, pass the product on. Rows are reused, so what one product
 * sets must be set or hidden again for the next.
 */
#include "shop/chips/shop_rows.h"

#include <algorithm>

#include "animbind/shop_product.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/sound/sound_manager_script.h"
#include "shop/chips/buy_product.h"

namespace zedivi::shop {

void ShopProductExposer::MyInitialize() {
  buttonShop->button->onStateChanged.Connect(*this, [this](ButtonState state) {
    // A quick tap goes through several looks in one frame, and only the last may stay set.
    receiver->NormalReset();
    receiver->HighlightedReset();
    receiver->PressedReset();
    receiver->DisabledReset();
    switch (state) {
      case ButtonState::Normal:
      // `Selected` takes the normal look, so a button that stays selected after a tap does not
      // stay highlighted.
      case ButtonState::Selected: return receiver->NormalSet();
      case ButtonState::Hovered: return receiver->HighlightedSet();
      case ButtonState::Pressed: return receiver->PressedSet();
      case ButtonState::Disabled: return receiver->DisabledSet();
    }
  });
  receiver->animator->clock = Clock::Unscaled;
}

void ShopProductExposer::SetProduct(std::shared_ptr<ShopProductBase> product, bool /*flashSales*/) {
  // The Ids are compared, not the pointers: a new object with the Id already shown leaves the row
  // as it is. A null product passes on, hides both badges and stops there.
  if (product && currentProduct_ && product->Id == currentProduct_->Id) return;
  currentProduct_ = std::move(product);
  offerContainer->SetActive(false);
  freeContainer->SetActive(false);
  if (!currentProduct_) return;
  priceText->SetText(currentProduct_->GetStringPrice());
  buttonShop->button->SetInteractable(true);
  switch (currentProduct_->ShopType()) {
    // The cast is unchecked: a product that reports `ShopType::Classic` must be a
    // `ShopProductChips`.
    case ShopType::Classic: return SetChips(static_cast<const ShopProductChips&>(*currentProduct_));
    case ShopType::StopAds: return SetStopAds();
    case ShopType::Multipass: return LogError("MultiPass should no longer exist: \"{0}\"", currentProduct_->Id);
    default: LogError("ShopProductExposer - Unknown parameter for shop type (ShopType)");
  }
}

void ShopProductExposer::SetChips(const ShopProductChips& product) {
  auto& localization = LocalizationManager::Instance();
  const ShopOffer offer = product.GetOfferType();
  const bool firstPurchase = offer == ShopOffer::Npu || offer == ShopOffer::OldNpu;
  backgroundImage->SetFill(firstPurchase ? npuBackgroundColor : classicBackgroundColor);
  const char* banner = nullptr;
  Gradient bannerColor;
  if (firstPurchase) {
    banner = "SHOP_PRODUCT_FIRST_PURCHASE";
    bannerColor = npuOfferColor;
  } else if (offer == ShopOffer::Popular) {
    banner = "SHOP_PRODUCT_POPULAR_OFFER";
    bannerColor = popularOfferColor;
  } else if (offer == ShopOffer::SuperOffer) {
    banner = "SHOP_PRODUCT_BEST_OFFER";
    bannerColor = superOfferOfferColor;
  }
  if (banner) {
    offerContainer->SetActive(true);
    offerText->SetText(localization.Get(banner));
    offerImage->SetFill(bannerColor);
  }
  // A value of 20 shows "20%"; at 0 the badge stays as `SetProduct` left it, hidden.
  if (product.FreeChipsPercent > 0) {
    freeText->SetText(localization.GetNumberStringFormat(product.FreeChipsPercent) + "%");
    freeContainer->SetActive(true);
  }
  buttonShop->SetLook(priceNormalColor);
  mainImage->GetNode().SetSize(mainNormalSize);
  if (!chipsSprites.empty()) {
    // `ElemSubIndex` is the pack's place in the sorted catalogue: with six sprites, place 2 takes
    // the third and place 9 is held at the sixth. The empty check comes first because size - 1
    // would wrap round on an empty list.
    mainImage->SetSprite(chipsSprites[std::clamp<size_t>(product.ElemSubIndex, 0, chipsSprites.size() - 1)]);
  }
  chipsAmount->SetText(localization.GetNumberStringFormat(product.ChipsAmount + product.FreeChipsAmount));
  chipsName->SetText(localization.Get("SHOP_POPUP_CHIPS_NAME"));
}

void ShopProductExposer::SetStopAds() {
  auto& localization = LocalizationManager::Instance();
  backgroundImage->SetFill(stopAdsBackgroundColor);
  chipsAmount->SetText(localization.Get("SHOP_PRODUCT_STOP_ADS_TITLE"));
  mainImage->GetNode().SetSize(mainStopAdsSize);
  // Two pictures serve all languages: any but English gets the French one.
  mainImage->SetSprite(localization.LanguageIsEnglish() ? stopAdsEnSprite : stopAdsFrSprite);
  buttonShop->SetLook(priceStopAdsColor);
  chipsName->SetText(localization.Get("SHOP_PRODUCT_STOP_ADS_DESC"));
}

Task<> ShopProductExposer::OnClickAsync(CancellationToken token) {
  co_await buttonShop->button->onClick.NextAsync(std::move(token));
}

Task<> ShopProductExposer::PlayClickAnimation(CancellationToken token) {
  // Jumping to the end on cancel brings the picture back to its own scale, so a row reused in
  // mid-punch is not left shrunk.
  co_await PunchScale(*this, *mainContainer, {-0.2f, -0.2f}, Seconds(0.3), 10, 1)
      .Wait(std::move(token), OnCancel::JumpToEnd);
}

// Static, with each argument taken by value: the coroutine's frame owns the row, the product, the
// token and the factory's reference across its waits.
Task<> UpdateIemViewFromItemModelAsyncFunc::Fill(Ref<ShopProductExposer> row, std::shared_ptr<ShopProductBase> product,
                                                 bool flashSales, CancellationToken token,
                                                 Ref<UpdateIemViewFromItemModelAsyncFunc> self) {
  row->SetProduct(product, flashSales);
  while (!token.IsCancellationRequested()) {
    co_await row->OnClickAsync(token);
    if (auto* sound = self->soundManagerScript_.Get()) sound->PlaySound(ESounds::FX_CLICK);
    // The wish goes out after the punch, and the next click is awaited after that, so taps during
    // the animation start no second wish.
    co_await row->PlayClickAnimation(token);
    self->wantToBuyChipsProductSetter_->SetProduct(product);
  }
}

ShopProductList::UpdateFunc UpdateIemViewFromItemModelAsyncFunc::Create() {
  return [self = Ref<UpdateIemViewFromItemModelAsyncFunc>(this)](int, Ref<ShopProductExposer> row,
                                                                 std::shared_ptr<ShopProductBase> product,
                                                                 bool flashSales, CancellationToken token) {
    return Fill(std::move(row), std::move(product), flashSales, std::move(token), self);
  };
}

void ShopListInstaller::InstallBindings(Container& container, lists::ViewTemplate rowTemplate) {
  container.Bind<UpdateIemViewFromItemModelAsyncFunc>();
  // The rows are filled long after the start, when the factory has its dependencies.
  lists::BindRows<ShopProductList>(
      container,
      [context = Ref<Container>(&container)](int index, Ref<ShopProductExposer> row,
                                             std::shared_ptr<ShopProductBase> product, bool flashSales,
                                             CancellationToken token) {
        // The function made by `Create` lives for this one call; the task it starts goes on
        // without it.
        return context->Resolve<UpdateIemViewFromItemModelAsyncFunc>().Create()(
            index, std::move(row), std::move(product), flashSales, std::move(token));
      },
      std::move(rowTemplate));
}

}  // namespace zedivi::shop
