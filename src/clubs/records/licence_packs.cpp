/*
 * Turns licence packs, purchase requests and purchase answers into one-line texts. The two NameOf
 * overloads supply the enum names, picked by the argument's type.
 */
#include "clubs/records/licence_packs.h"

#include <fmt/format.h>

namespace zedivi::clubs {
namespace {

std::string NameOf(shop::PriceType type) {
  switch (type) {
    case shop::PriceType::None: return "None";
    case shop::PriceType::Jeton: return "Jeton";
    case shop::PriceType::RealMoney: return "RealMoney";
  }
  // Reached by a value outside the enum, such as 7, which then prints as "7". With no default case
  // above, a compiler can warn when a new enumerator lacks its name.
  return std::to_string(static_cast<int>(type));
}

std::string NameOf(BuyLicencePackEnum status) {
  using enum BuyLicencePackEnum;
  switch (status) {
    case Success: return "Success";
    case NotEnoughChips: return "NotEnoughChips";
    case UnknownIdentifier: return "UnknownIdentifier";
    case NotPartOfAClub: return "NotPartOfAClub";
    case MaxLicenceLimitReached: return "MaxLicenceLimitReached";
    case ThirdPartyError: return "ThirdPartyError";
    case UnknownError: return "UnknownError";
    case MaxLicenceCountAlreadyReached: return "MaxLicenceCountAlreadyReached";
    case CurrentPurchaseWillOverflowMaxLicenceCount: return "CurrentPurchaseWillOverflowMaxLicenceCount";
    case MaxLicenceCountReachedByOngoingPurchase: return "MaxLicenceCountReachedByOngoingPurchase";
  }
  return std::to_string(static_cast<int>(status));
}

}  // namespace

std::string GetLicencePackListAnswer::LicencePack::ToString() const {
  // The numbers in braces pick arguments by position, so reordering the arguments changes the
  // text. The currency code is left out.
  return fmt::format("Id: {0} - LicenceCount: {1} - MoneyToUse: {2} - Price: {3}", Id, LicenceCount, NameOf(MoneyToUse),
                     Price);
}

std::string BuyLicencePackRequest::ToString() const { return fmt::format("ProductId: {0}", productId); }

std::string BuyLicencePackAnswer::ToString() const {
  // An answer that was never filled in has status 0, which no enumerator uses, and prints "Status:
  // 0 - LicenceCount: 0".
  return fmt::format("Status: {0} - LicenceCount: {1}", NameOf(Status), LicenceCount);
}

}  // namespace zedivi::clubs
