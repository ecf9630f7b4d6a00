/*
 * Joins the store's callbacks to the shops: one function turns product registration into a yes or
 * no, the other reports whichever comes first for a purchase, its failure or a confirmation.
 */
#include "clubs/shops/shop_parts.h"

namespace zedivi::clubs::shops {

void FetchStoreProducts(shop::IIAPManager& manager, shop::IIAPHelper& helper, const std::vector<int>& ids,
                        Function<void(bool)> done) {
  // Without ids the store is not called, and success is told at once.
  if (ids.empty()) return done(true);
  shop::ProductDefinitions products;
  for (const int id : ids) products.push_back({helper.GetProductThirdPartyId(id), sdk::StoreProductType::Consumable});
  const auto told = std::make_shared<Function<void(bool)>>(std::move(done));
  manager.AddAdditionalProduct(
      products, [told] { (*told)(true); }, [told](sdk::InitializationFailureReason) { (*told)(false); });
}

void AwaitStoreOutcome(Lifetime& owner, const Observable<shop::PurchaseFailedProduct>& failures,
                       const Observable<Unit>& confirmed, Function<void()> start, Function<void(bool)> outcome) {
  const auto starting = std::make_shared<bool>(true);
  failures.Filter([starting](const shop::PurchaseFailedProduct& failure) { return !*starting || failure.Product; })
      .AsUnit()
      .MapTo(true)
      .Merge(confirmed.MapTo(false))
      .First()
      .Subscribe(owner, std::move(outcome));
  // Started only after subscribing, because a failure may be told while start is still running.
  start();
  *starting = false;
}

}  // namespace zedivi::clubs::shops
