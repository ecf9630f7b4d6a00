#include "clubs/shops/shop_parts.h"

namespace zedivi::clubs::shops {

void FetchStoreProducts(shop::IIAPManager& manager, shop::IIAPHelper& helper, const std::vector<int>& ids,
                        Function<void(bool)> done) {
  if (ids.empty()) return done(true);
  shop::ProductDefinitions products;
  for (const int id : ids) products.push_back({helper.GetProductThirdPartyId(id), sdk::StoreProductType::Consumable});
  const auto told = std::make_shared<Function<void(bool)>>(std::move(done));
  manager.AddAdditionalProduct(
      products, [told] { (*told)(true); }, [told](sdk::InitializationFailureReason) { (*told)(false); });
}

void ShowFailedPopup(ui::IPopupManager& popups, ui::PopupConfig& popup, Lifetime& owner,
                     shop::IOpenChipsShop& chipsShop, const std::string& key, bool toChipsShop) {
  popup.UpText1 = key;
  popup.RemoveCloseFunction();
  popup.RemoveBackFunction();
  if (toChipsShop) {
    popup.AddOnCloseFunction(owner, [&chipsShop] { chipsShop.OpenChipsShop(); }, true);
    popup.AddOnBackFunction(owner, [&chipsShop] { chipsShop.OpenChipsShop(); }, true);
  }
  popups.ShowPopup(popup);
}

}  // namespace zedivi::clubs::shops
