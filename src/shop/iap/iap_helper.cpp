/*
 * Turns shop product ids into store ids and back by means of a configured prefix, and copies the
 * store's prices into the shop's records. The installer binds this helper and IAPManager, and
 * gives the manager's events a stream for each type, so that a listener can take an event by its
 * type alone.
 */
#include "shop/iap/iap_helper.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "foundation/streams/bindings.h"
#include "shop/iap/iap_manager.h"
#include "shop/products.h"
#include "shop/setting_keys.h"

namespace zedivi::shop {

std::string IAPHelper::GetProductThirdPartyId(int id) {
  return fmt::format("{0}{1}", config_->GetString(kAndroidItemPrefixKey), id);
}

int IAPHelper::GetProductIdFromThirdParty(const std::string& thirdParty) {
  const size_t prefix = config_->GetString(kAndroidItemPrefixKey).size();
  // Cuts off as many characters as the prefix has. With a prefix of 5 characters, an id of 9
  // characters that ends in 1117 gives 1117; an id shorter than the prefix leaves nothing and
  // throws below.
  const std::string_view rest = prefix <= thirdParty.size() ? std::string_view(thirdParty).substr(prefix) : "";
  int id = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
  // from_chars stops without an error at the first character that does not belong to the number,
  // so the end is compared too: "1117x" throws.
  if (rest.empty() || error != std::errc() || end != rest.data() + rest.size()) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a shop product's store id", thirdParty));
  }
  return id;
}

void IAPHelper::InitProduct(ShopProductBase& productBase, const sdk::StoreProduct& product) {
  productBase.SetPriceInfo(product.localizedPriceString, static_cast<float>(product.LocalizedPrice()),
                           product.isoCurrencyCode);
}

void IAPHelperInstallerSO::InstallBindings(Container& container) {
  container.Bind<IAPHelper>().WithoutSelf();
  BindController<IAPManager>(container);
  BindStream<IAPManagerStream<IAPInitializedInfo, &IAPManager::initialized>>(container)
      .As<IObservable<IAPInitializedInfo>>();
  BindStream<IAPManagerStream<PurchasedProduct, &IAPManager::purchased>>(container).As<IObservable<PurchasedProduct>>();
  BindStream<IAPManagerStream<RestoredProduct, &IAPManager::restored>>(container).As<IObservable<RestoredProduct>>();
  BindStream<IAPManagerStream<PurchaseFailedProduct, &IAPManager::purchaseFailed>>(container)
      .As<IObservable<PurchaseFailedProduct>>();
  BindStream<IAPManagerStream<RestoreProductsFailed, &IAPManager::restoreFailed>>(container)
      .As<IObservable<RestoreProductsFailed>>();
  BindStream<IAPManagerStream<RestoreProductsSuccess, &IAPManager::restoreSucceeded>>(container)
      .As<IObservable<RestoreProductsSuccess>>();
  BindStream<IAPManagerStream<DeferredPurchase, &IAPManager::deferred>>(container).As<IObservable<DeferredPurchase>>();
}

}  // namespace zedivi::shop
