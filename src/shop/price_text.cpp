#include "shop/price_text.h"

#include "foundation/localization/localization_manager.h"

namespace zedivi::shop {

std::string PriceText(double amount, std::string_view currencyCode, Culture culture) {
  const std::string number = FormatNumber(amount, culture, 2, false);
  if (currencyCode.empty()) return number;
  const std::string sign = LocalizationManager::Instance().GetLocalizationCurrency(currencyCode);
  if (sign == currencyCode) return number + "\u00A0" + sign;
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
