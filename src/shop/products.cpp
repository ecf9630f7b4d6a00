/*
 * Gives the shop's records their behaviour: ordering between products of a kind, and the reading
 * of the server's names as enum values. Names are looked up by their place in the lists below, so
 * those lists and the enums must keep the same order.
 */
#include "shop/products.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <tuple>

#include "engine/io/json_record.h"
#include "engine/io/text.h"

namespace zedivi::shop {
namespace {

// ShopOffer starts at 1, so its value is the place plus one: "Popular" is at place 3 and gives 4.
constexpr std::string_view kOfferNames[] = {"Normal", "Npu", "FreeChips", "Popular", "SuperOffer", "OldPu", "OldNpu"};
// TypeShop starts at 0, so the place is the value itself.
constexpr std::string_view kCatalogueNames[] = {"NONE", "CLASSIC", "NPU", "OLDPU"};

/// The place of a name in its list; the empty text stands for the first.
int PlaceOf(std::string_view name, std::span<const std::string_view> names) {
  if (name.empty()) return 0;
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) throw JsonError(fmt::format("Unknown name \"{}\" in the shop's catalogue", name));
  return static_cast<int>(found - names.begin());
}

// Compares the given members in order, a later one counting only when those before are equal: 1000
// chips with 200 free against 1000 with 500 gives -1. Any product ranks above null.
template <class Product, class... Keys>
int CompareBy(const Product& product, const Product* other, Keys... keys) {
  if (!other) return 1;
  const auto order = std::tie(product.*keys...) <=> std::tie(other->*keys...);
  return (order > 0) - (order < 0);
}

}  // namespace

void ShopProductBase::SetPriceInfo(std::string stringPrice, float floatPrice, std::string currencyCode) {
  StringPrice = std::move(stringPrice);
  FloatPrice = floatPrice;
  CurrencyCode = std::move(currencyCode);
}

ShopProductChips::ShopProductChips(int id, int chipsAmount, int freeChipsAmount, int freeChipsPercent, ShopOffer offer)
    : ChipsAmount(chipsAmount), FreeChipsAmount(freeChipsAmount), FreeChipsPercent(freeChipsPercent), offer_(offer) {
  Id = id;
}

ShopOffer ShopProductChips::GetOfferType() const {
  // Read once and then kept, so a later change of OfferType has no effect. An offer given to the
  // constructor skips the text altogether.
  if (!offer_) offer_ = static_cast<ShopOffer>(PlaceOf(OfferType, kOfferNames) + 1);
  return *offer_;
}

int ShopProductChips::CompareTo(const ShopProductChips* other) const {
  return CompareBy(*this, other, &ShopProductChips::ChipsAmount, &ShopProductChips::FreeChipsAmount);
}

int ShopProductMultiPass::CompareTo(const ShopProductMultiPass* other) const {
  using Pass = ShopProductMultiPass;
  return CompareBy(*this, other, &Pass::InitialChipAmount, &Pass::ClaimChipAmount, &Pass::ClaimCount,
                   &Pass::ClaimDelay);
}

int ShopProductStopAds::CompareTo(const ShopProductStopAds* other) const {
  return CompareBy(*this, other, &ShopProductStopAds::DurationInSeconds);
}

ShopInfos::TypeShop ShopInfos::GetShopType() const {
  // Letter case is ignored here, unlike for offers: "oldpu" gives OLDPU.
  return static_cast<TypeShop>(PlaceOf(ToUpper(ShopType), kCatalogueNames));
}

std::string ShopInfos::ToString() const {
  // Throws like GetShopType when the catalogue's kind is unknown, so logging a catalogue can fail
  // too.
  return fmt::format(
      "ShopInfos. ShopType : {0}, FlashSale : {1}, MultiPassList : {2}, ProductList : {3}, StopAdsList : {4}, "
      "RequestClassic : {5}",
      kCatalogueNames[static_cast<int>(GetShopType())], WriteJson(FlashSale), WriteJson(MultiPassList),
      WriteJson(ProductList), WriteJson(StopAdsList), RequestClassic ? "True" : "False");
}

}  // namespace zedivi::shop
