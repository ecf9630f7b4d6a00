/*
 * Describes the purchase of member slots: the list of packs on offer, the request that names one
 * by its id, and the answer with a status and a licence count. The data of a pack sits in a base
 * without keys, and the nested type adds the keys and the text form.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shop/products.h"

namespace zedivi::clubs {

/// A pack of member slots. The shop puts the store's price and currency in one that is paid with money.
struct ILicencePack {
  int Id = 0;
  int LicenceCount = 0;
  shop::PriceType MoneyToUse{};
  double Price = 0;
  std::string CurrencyCode;
};

struct GetLicencePackListAnswer {
  struct LicencePack : ILicencePack {
    std::string ToString() const;
    // CurrencyCode has no key here, so reading an answer leaves it empty.
    void Fields(auto& field) { field("id", Id)("lc", LicenceCount)("p", Price)("pt", MoneyToUse); }
  };

  std::vector<std::shared_ptr<LicencePack>> LicencePacks;

  void Fields(auto& field) { field("l", LicencePacks); }
};

struct BuyLicencePackRequest : web::BuilderServiceUserToken {
  std::string ToString() const;

  int productId = 0;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("productId", productId);
  }
};

enum class BuyLicencePackEnum {
  Success = 1,
  NotEnoughChips = 2,
  UnknownIdentifier = 3,
  NotPartOfAClub = 4,
  MaxLicenceLimitReached = 5,
  ThirdPartyError = 6,
  UnknownError = 99,
  MaxLicenceCountAlreadyReached = 100,
  CurrentPurchaseWillOverflowMaxLicenceCount = 101,
  MaxLicenceCountReachedByOngoingPurchase = 102,
};

struct BuyLicencePackAnswer {
  std::string ToString() const;

  // Starts at 0, which is none of the enumerators, so an unread answer never passes for Success.
  BuyLicencePackEnum Status{};
  int LicenceCount = 0;

  void Fields(auto& field) { field("s", Status)("lc", LicenceCount); }
};

}  // namespace zedivi::clubs
