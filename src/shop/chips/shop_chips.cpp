#include "shop/chips/shop_chips.h"

#include <algorithm>

#include "engine/async/waits.h"
#include "engine/canvas/image.h"
#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "foundation/config/setting_keys.h"
#include "ui/popups/popup_config.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::shop {
namespace {

float UnscaledNow() { return static_cast<float>(UnscaledTime().count()); }

}  // namespace

void ShopChipsController::InitializeController() {
  wantToRequestShopProductStream_->Subscribe(*this, [this](bool classic) {
    chipsToken_.Renew();
    GetChipsTask(classic).Forget(chipsToken_);
  });
  flashSalesEnd_.Subscribe(*this, [this](float endTime) {
    flashSalesToken_.Renew();
    FlashSalesTask(endTime).Forget(flashSalesToken_);
  });
}

void ShopChipsController::Dispose() {
  isDisposed_ = true;
  chipsToken_.End();
  flashSalesToken_.End();
  AbstractController::Dispose();
}

void ShopChipsController::NotReceived(bool notice) {
  if (canvasShopScript_) canvasShopScript_->HideLoading();
  // The store's refusal is told also when the load was asked with the shop hidden, after a purchase; the shop closes
  // only where it is shown.
  if (notice) popupManager_->ShowPopup(*popupShopNotReceived_);
  if (canvasShopScript_) canvasShopScript_->HandleQuitClicked();
}

Task<> ShopChipsController::GetChipsTask(bool classic) {
  if (!config_->GetBoolean(kConnectionAvailableKey)) {
    // Nothing is asked offline: a shop opened by a link would otherwise wait under its spinner for ever.
    co_return NotReceived(false);
  }
  paramsShop_.ResetForRequest(classic);
  // The catalogue's keys replace those of the reset one; a text that does not read leaves it as it was.
  const auto answer = (co_await webservice_->GetChipsProducts(classic, chipsToken_.Token()))
                          .MapSafe([read = paramsShop_](const std::string& text) mutable {
                            ReadJsonInto(text, read);
                            return read;
                          });
  if (answer.IsErr()) {
    // A catalogue that never comes, or cannot be read, would leave the shop waiting for it. The call has had its
    // say: only the store's refusal has a notice of the shop's own.
    answer.LogIfException();
    co_return NotReceived(false);
  }
  paramsShop_ = answer.Value();
  paramsShop_.FlashSale.ReceiveTime = UnscaledNow();

  ProductDefinitions products;
  const auto add = [&](const auto& list) {
    for (const auto& product : list) {
      products.push_back({iapHelper_->GetProductThirdPartyId(product->Id), sdk::StoreProductType::Consumable});
    }
  };
  add(paramsShop_.ProductList);
  add(paramsShop_.MultiPassList);
  add(paramsShop_.StopAdsList);
  const Ref<ShopChipsController> self(this);
  iapManager_->AddAdditionalProduct(
      products,
      [self] {
        if (auto* controller = self.Get()) controller->AddPartnerProductInfo();
      },
      [self](sdk::InitializationFailureReason reason) {
        auto* controller = self.Get();
        if (!controller || controller->isDisposed_) return;
        LogError("ShopChipsProductController - Impossible to load additional product: {0}", sdk::NameOf(reason));
        controller->NotReceived(true);
      });
}

template <class Product>
void ShopChipsController::InitProductList(std::vector<std::shared_ptr<Product>>& products) {
  for (const auto& product : products) {
    const std::string id = iapHelper_->GetProductThirdPartyId(product->Id);
    if (const auto known = iapManager_->GetProduct(id)) {
      iapHelper_->InitProduct(*product, *known);
    } else {
      LogError("ShopChipsProductController - Impossible to find product \"{0}\"", id);
    }
  }
  std::ranges::sort(products, [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });
}

void ShopChipsController::AddPartnerProductInfo() {
  if (isDisposed_) return;
  InitProductList(paramsShop_.ProductList);
  InitProductList(paramsShop_.MultiPassList);
  InitProductList(paramsShop_.StopAdsList);
  for (size_t i = 0; i < paramsShop_.ProductList.size(); ++i) {
    paramsShop_.ProductList[i]->ElemSubIndex = static_cast<int>(i);
  }
  shopUpdate_.OnNext(paramsShop_);
}

Task<> ShopChipsController::FlashSalesTask(float endTime) {
  const float timeLeft = endTime - UnscaledNow();
  for (Image* icon : vfIcons_.Get()) icon->GetNode().SetActive(timeLeft > 0);
  if (timeLeft <= 0) co_return;
  co_await zedivi::Delay(Seconds(timeLeft), flashSalesToken_.Token());
  for (Image* icon : vfIcons_.Get()) icon->GetNode().SetActive(false);
}

}  // namespace zedivi::shop
