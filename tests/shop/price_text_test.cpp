/*
 * Checks how prices are written: in the form of the game's language, with two decimals, and from
 * the store's own text only when the product has no currency code.
 */
#include "shop/price_text.h"

#include <gmock/gmock.h>

#include "foundation/localization/localization_manager.h"
#include "support/engine_test.h"

namespace zedivi::shop {
namespace {

class PriceText_ : public EngineTest {};

TEST_F(PriceText_, WritesEachLanguagesFormWithTwoDecimals) {
  // The spaces expected are no-break spaces, so a price is not split across lines. A code without
  // a sign, such as CHF, is written out, and an empty one leaves the bare number.
  const struct {
    double amount;
    const char* currency;
    Culture culture;
    const char* expected;
  } cases[] = {
      {4.99, "EUR", Culture::English, "€4.99"},
      {4.99, "EUR", Culture::French, "4,99\u00A0€"},
      {5, "EUR", Culture::French, "5,00\u00A0€"},
      {1800, "EUR", Culture::English, "€1,800.00"},
      {1800, "EUR", Culture::French, "1\u00A0800,00\u00A0€"},
      {4.99, "CHF", Culture::English, "CHF\u00A04.99"},
      {4.99, "", Culture::French, "4,99"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PriceText(c.amount, c.currency, c.culture), c.expected) << c.amount << " " << c.currency;
  }
}

TEST_F(PriceText_, PricesAStoresProductInTheGamesLanguageNotTheDevices) {
  LocalizationManager::Instance().ForceLanguage("fr_FR");
  // The store's text is in English form while the game is in French, so the result shows which was
  // used: 1,990,000 millionths make 1.99.
  sdk::StoreProduct product{
      .localizedPriceString = "€1.99", .localizedPriceMicros = 1'990'000, .isoCurrencyCode = "EUR"};
  EXPECT_EQ(PriceText(product), "1,99\u00A0€");
  product.isoCurrencyCode.clear();
  EXPECT_EQ(PriceText(product), "€1.99");
}

}  // namespace
}  // namespace zedivi::shop
