/*
 * Turns amounts into price texts: the shorter forms add the game's culture or take the product's
 * own amount and currency, then pass to the first one, which looks up the sign.
 */
#include "shop/price_text.h"

#include "foundation/localization/localization_manager.h"

namespace zedivi::shop {

std::string PriceText(double amount, std::string_view currencyCode, Culture culture) {
  // Without a currency there is no sign to look up, so the bare number is written.
  if (currencyCode.empty()) return FormatNumber(amount, culture, 2, false);
  const std::string sign = LocalizationManager::Instance().GetLocalizationCurrency(currencyCode);
  return FormatPrice(amount, sign, culture);
}

std::string PriceText(double amount, std::string_view currencyCode) {
  return PriceText(amount, currencyCode, LocalizationManager::Instance().GetCulture());
}

std::string PriceText(const sdk::StoreProduct& product) {
  if (product.isoCurrencyCode.empty()) return product.localizedPriceString;
  return PriceText(product.LocalizedPrice(), product.isoCurrencyCode);
}

}  // namespace zedivi::shop
