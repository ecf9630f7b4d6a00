/*
 * Does the arithmetic of booster offers, from unit prices and discounts to bonus multipliers and
 * the text of a duration.
 */
#include "clubs/records/boosters.h"

#include <algorithm>
#include <cmath>

#include "foundation/localization/localize.h"

namespace zedivi::clubs {

float BoosterPriceQuantity::UnitPrice() const {
  // The guard avoids dividing by zero; otherwise a price of 100 for 3 gives 33.
  if (Quantity == 0) return 0;
  // The quotient of the whole numbers, truncated, as the server reckons it.
  const int64_t truncated = int64_t{Price} / Quantity;
  return static_cast<float>(truncated);
}

void BoosterPriceQuantity::CalculateDiscount(const BoosterPriceQuantity& reference) {
  // With a reference price of 100, 3 for 270 cost 90 each, a discount of about 10.
  Discount = reference.Price == 0 ? 0 : (1 - UnitPrice() / static_cast<float>(reference.Price)) * 100;
}

BoosterPriceQuantity* GetBoostersListAnswer::Booster::GetQtyObjectByQtyValue(int quantity) {
  // The first match wins, and the pointer lasts only until PriceList reallocates.
  const auto level = std::ranges::find(PriceList, quantity, &BoosterPriceQuantity::Quantity);
  return level == PriceList.end() ? nullptr : &*level;
}

float BoosterHelper::MultiplierFromBonusPercentage(int bonusPercentage) {
  return static_cast<float>(bonusPercentage) / 100 + 1;
}

int BoosterHelper::BonusPercentageFromMultiplier(float multiplier) {
  // Rounding matters: 1.15f gives slightly less than 15, which a plain cast would cut to 14.
  return static_cast<int>(std::lround((multiplier - 1) * 100));
}

std::string BoosterHelper::GetCorrectDurationTextFromBoosterDuration(int duration) {
  const auto text = [](int count, std::string_view one, std::string_view several) {
    return Localize(count > 1 ? several : one, {{"%DURATION%", LocalizeNumber(count)}});
  };
  // Each unit is rounded down: 90000 seconds are 25 hours, shown as 1 day. Under a minute gives 0,
  // with the singular text.
  const int minutes = duration / 60, hours = minutes / 60, days = hours / 24;
  if (days >= 1) return text(days, "CLUB_BOOSTER_SHOP_DAY_NAME", "CLUB_BOOSTER_SHOP_DAYS_NAME");
  if (hours >= 1) return text(hours, "CLUB_BOOSTER_SHOP_HOUR_NAME", "CLUB_BOOSTER_SHOP_HOURS_NAME");
  return text(minutes % 60, "CLUB_BOOSTER_SHOP_MINUTE_NAME", "CLUB_BOOSTER_SHOP_MINUTES_NAME");
}

}  // namespace zedivi::clubs
