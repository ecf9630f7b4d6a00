#pragma once

#include <string>
#include <string_view>

#include "engine/io/culture.h"
#include "sdk/store.h"

namespace zedivi::shop {

/// A price in money as the game writes it everywhere, the store's products and the clubs' alike, with the engine's
/// `FormatPrice`: "€4.99" in English, "4,99 €" in French, a currency without a sign by its code ("CHF 4.99").
std::string PriceText(double amount, std::string_view currencyCode, Culture culture);

/// The same in the game's current language.
std::string PriceText(double amount, std::string_view currencyCode);

/// A store's product priced the same way, in the game's language rather than the device's; the store's own text when
/// it names no currency.
std::string PriceText(const sdk::StoreProduct& product);

}  // namespace zedivi::shop
