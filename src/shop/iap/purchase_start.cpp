/*
 * Turns the end of the sign-in into a start of the store, and a shop id into a purchase by the
 * store's own product id. The streams carry the requests, and the controllers here pass them to
 * the purchasing service.
 */
#include "shop/iap/purchase_start.h"

#include "sdk/device.h"
#include "sdk/kits.h"
#include "shop/iap/save_data.h"

namespace zedivi::shop {

using namespace std::chrono_literals;

Observable<WantToInitializeIAPInfo> WantToInitIapStream::Describe() {
  return loginOverStream_->Map([this] {
    const std::string id = iapHelper_->GetProductThirdPartyId(iapHelper_->GetDefaultShopId());
    return WantToInitializeIAPInfo{{{id, sdk::StoreProductType::Consumable}}};
  });
}

void IAPInitializeController::InitializeController() {
  wantToInitializeIAPStream_->Subscribe(*this,
                                        [this](const WantToInitializeIAPInfo& request) { Start(request.ShopItems); });
  wantToInitializeIAPSaveDataStream_->Subscribe(*this, [this] {
    // Without a save data stream, the readiness is never announced.
    if (!lastInAppPurchaseSaveDataStream_) return;
    lastInAppPurchaseSaveDataStream_->First().Subscribe(*this, [this] { saveDataInitialized_.OnNext({}); });
  });
}

void IAPInitializeController::Start(const ProductDefinitions& items) {
  iapManager_->Initialize(items);
  const auto online = [](int64_t) {
    return sdk::Kit<sdk::IDeviceNetwork>().Reachability() != sdk::NetworkReachability::NotReachable;
  };
  // Each failure begins a new wait, and `SwitchMap` drops the one before, so one retry follows at
  // most. If the network returns 12 s after the failure, the tick at 15 s starts the store again;
  // another failure repeats the cycle.
  iapInitializedStream_->Filter([](const IAPInitializedInfo& info) { return !info.Success; })
      .SwitchMap(
          [online](const IAPInitializedInfo&) { return rx::Interval(5s, Clock::Unscaled).Filter(online).First(); })
      .Subscribe(*this, [this, items](int64_t) { iapManager_->Initialize(items); });
}

void StartPurchaseController::InitializeController() {
  started_.Subscribe(*this, [this](int id) { iapManager_->BuyProductId(iapHelper_->GetProductThirdPartyId(id)); });
}

}  // namespace zedivi::shop
