#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shop/iap/iap_records.h"

namespace zedivi::shop {

/// The store's receipt of a purchase.
struct IAPReceipt {
  std::string Store;
  std::string TransactionID;
  std::string Payload;

  void Fields(auto& field) { field("Store", Store)("TransactionID", TransactionID)("Payload", Payload); }
};

/// The payload of a purchase made on Android: the purchase data, as text, and its signature.
struct PayloadAndroid {
  std::string json;
  std::string signature;

  void Fields(auto& field) { field("json", json)("signature", signature); }
};

struct JsonAndroid {
  std::string orderId;
  std::string packageName;
  std::string productId;
  std::string purchaseTime;
  std::string purchaseState;
  std::string purchaseToken;

  void Fields(auto& field) {
    field("orderId", orderId)("packageName", packageName)("productId", productId)("purchaseTime", purchaseTime);
    field("purchaseState", purchaseState)("purchaseToken", purchaseToken);
  }
};

enum class TransactionAnswer { Ok = 0, Error = 1, AlreadyTaken = 2, ProductNotFound = 3 };

enum class PurchaseAnswerProductItemType {
  None = 0,
  ChipsPack = 1,
  RecurrentChipPack = 2,
  ClubBooster = 3,
  ClubCoatOfArmsTexture = 4,
  ClubCoatOfArmsColor = 5,
  ClubLicencePack = 6,
  StopAds = 7,
  WheelOfFortunePremium = 8,
};

enum class PurchaseAnswerStatus {
  OK = 1,
  UserHasNoClub = 4,
  KO = 99,
  MaxLicenceCountAlreadyReached = 101,
  MaxLicenceCountReachedByOngoingPurchase = 102,
};

std::string_view NameOf(TransactionAnswer status);
/// A member's name in exact case, or its number; anything else throws.
TransactionAnswer ParseTransactionAnswer(std::string_view text);
PurchaseAnswerProductItemType ParseProductItemType(std::string_view text);

/// The shop server's answer to a confirmation. A missing key reads as 0, false or no text.
struct ValidatePurchaseResult {
  int ChipsAmount = 0;
  int ChipsBalance = 0;
  bool IsTestPurchase = false;
  std::string Status;
  int ProductId = 0;
  std::string ProductItemType;
  int LicenceCount = 0;
  int BoosterType = 0;
  int BoosterBonusPercent = 0;
  int BoosterDuration = 0;

  void Fields(auto& field) {
    field("ca", ChipsAmount)("cb", ChipsBalance)("tp", IsTestPurchase)("rc", Status)("pid", ProductId);
    field("pit", ProductItemType)("lc", LicenceCount)("bt", BoosterType)("bbp", BoosterBonusPercent);
    field("bd", BoosterDuration);
  }
};

/// The outcome of one confirmation. A failed one carries no product, and `Status` `Error`.
struct TransactionParameters {
  std::optional<PurchasedProduct> Product;
  int NbChips = 0;
  int ChipsGain = 0;
  int LicenceCount = 0;
  int BoosterType = 0;
  int BoosterBonusPercent = 0;
  int BoosterDuration = 0;
  PurchaseAnswerProductItemType ProductItemType = PurchaseAnswerProductItemType::None;
  TransactionAnswer Status = TransactionAnswer::Error;
  bool IsRestored = false;
  bool IsTestPurchase = false;
};

}  // namespace zedivi::shop
