#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "web/records/user_token.h"

namespace zedivi::shop {
enum class PurchaseStatus;
}

namespace zedivi::shop {

enum class ShopType { Classic = 0, Multipass = 1, StopAds = 2 };
enum class ShopOffer { Normal = 1, Npu = 2, FreeChips = 3, Popular = 4, SuperOffer = 5, OldPu = 6, OldNpu = 7 };
/// What a club's product is paid with: chips or money.
enum class PriceType { None = 0, Jeton = 1, RealMoney = 2 };

/// A product of the chips shop. It is shared, because the store prices it in place once it knows it.
struct ShopProductBase {
  virtual ~ShopProductBase() = default;
  virtual shop::ShopType ShopType() const = 0;

  /// The store's price when it is known, and the server's until then.
  const std::string& GetStringPrice() const { return StringPrice.empty() ? Price : StringPrice; }
  /// The store's currency when it is known, and the server's until then.
  const std::string& GetCurrencyCode() const { return CurrencyCode.empty() ? Currency : CurrencyCode; }
  void SetPriceInfo(std::string stringPrice, float floatPrice, std::string currencyCode);

  int Id = 0;
  std::string Price;
  std::string Currency;
  std::string StringPrice;
  std::string CurrencyCode;
  float FloatPrice = 0;
  /// The product's place among those of its kind, which chooses its picture.
  int ElemSubIndex = 0;

  void Fields(auto& field) { field("Id", Id)("Price", Price)("Currency", Currency); }
};

class ShopProductChips final : public ShopProductBase {
 public:
  ShopProductChips() = default;
  ShopProductChips(int id, int chipsAmount, int freeChipsAmount, int freeChipsPercent, ShopOffer offer);

  shop::ShopType ShopType() const override { return shop::ShopType::Classic; }
  /// Throws `JsonError` when `OfferType` names no offer.
  ShopOffer GetOfferType() const;
  int CompareTo(const ShopProductChips* other) const;

  std::string OfferType;
  int FlashSalesId = 0;
  int ChipsAmount = 0;
  int FreeChipsAmount = 0;
  int FreeChipsPercent = 0;

  void Fields(auto& field) {
    ShopProductBase::Fields(field);
    field("OfferType", OfferType)("FlashSalesId", FlashSalesId)("ChipsAmount", ChipsAmount);
    field("FreeChipsAmount", FreeChipsAmount)("FreeChipsPercent", FreeChipsPercent);
  }

 private:
  mutable std::optional<ShopOffer> offer_;
};

struct ShopProductMultiPass final : ShopProductBase {
  shop::ShopType ShopType() const override { return shop::ShopType::Multipass; }
  int CompareTo(const ShopProductMultiPass* other) const;

  int InitialChipAmount = 0;
  int ClaimChipAmount = 0;
  int ClaimCount = 0;
  int ClaimDelay = 0;

  void Fields(auto& field) {
    ShopProductBase::Fields(field);
    field("InitialChipAmount", InitialChipAmount)("ClaimChipAmount", ClaimChipAmount)("ClaimCount", ClaimCount);
    field("ClaimDelay", ClaimDelay);
  }
};

struct ShopProductStopAds final : ShopProductBase {
  shop::ShopType ShopType() const override { return shop::ShopType::StopAds; }
  int CompareTo(const ShopProductStopAds* other) const;

  int64_t DurationInSeconds = 0;

  void Fields(auto& field) {
    ShopProductBase::Fields(field);
    field("DurationInSeconds", DurationInSeconds);
  }
};

/// The chips shop's catalogue.
struct ShopInfos {
  enum class TypeShop { NONE = 0, CLASSIC = 1, NPU = 2, OLDPU = 3 };

  struct FlashSalesInfos {
    int Id = 0;
    int RemainingSec = 0;
    /// On the unscaled clock; the reader of the catalogue sets it.
    float ReceiveTime = 0;

    /// When the sale ends, on the unscaled clock.
    float EndTime() const { return ReceiveTime + static_cast<float>(RemainingSec); }

    void Fields(auto& field) { field("Id", Id)("RemainingSec", RemainingSec); }
  };

  void ResetForRequest(bool classic) { *this = {.RequestClassic = classic}; }
  /// Throws `JsonError` when `ShopType` names no kind of catalogue.
  TypeShop GetShopType() const;
  int NbProduct() const { return static_cast<int>(ProductList.size() + MultiPassList.size() + StopAdsList.size()); }
  std::string ToString() const;

  std::string ShopType;
  FlashSalesInfos FlashSale;
  std::vector<std::shared_ptr<ShopProductMultiPass>> MultiPassList;
  std::vector<std::shared_ptr<ShopProductChips>> ProductList;
  std::vector<std::shared_ptr<ShopProductStopAds>> StopAdsList;
  bool RequestClassic = false;

  void Fields(auto& field) {
    field("ShopType", ShopType)("FlashSale", FlashSale)("MultiPassList", MultiPassList)("ProductList", ProductList);
    field("StopAdsList", StopAdsList)("RequestClassic", RequestClassic);
  }
};

struct InitPurchaseRequest : web::BuilderServiceUserToken {
  int ProductId = 0;
  int TransactionType = 0;

  void Fields(auto& field) {
    web::BuilderServiceUserToken::Fields(field);
    field("productId", ProductId)("transactionType", TransactionType);
  }
};

struct InitPurchaseAnswer {
  /// 1 lets the purchase go on.
  int PurchaseStatus = 0;
  std::string PurchaseId;
  int ProductItemType = 0;

  void Fields(auto& field) { field("ps", PurchaseStatus)("pid", PurchaseId)("pit", ProductItemType); }
};

struct UpdatePurchaseStatusRequest : web::BuilderServiceUserToken {
  std::string PurchaseId;
  shop::PurchaseStatus PurchaseStatus{};
  int TransactionType = 0;
  std::string transactionId;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("purchaseId", PurchaseId)("purchaseStatus", PurchaseStatus)("transactionType", TransactionType);
    field("transactionId", transactionId);
  }
};

struct UpdatePurchaseStatusAnswer {
  std::string purchaseId;

  void Fields(auto& field) { field("purchaseId", purchaseId); }
};

}  // namespace zedivi::shop
