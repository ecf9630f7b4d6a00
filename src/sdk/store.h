#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/function.h"
#include "engine/core/lifetime.h"

namespace zedivi::sdk {

enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

/// A product to register with the store.
struct ProductDefinition {
  std::string id;
  StoreProductType type = StoreProductType::Consumable;

  auto operator<=>(const ProductDefinition&) const = default;
};

enum class InitializationFailureReason { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };

enum class PurchaseFailureReason {
  PurchasingUnavailable = 0,
  ExistingPurchasePending = 1,
  ProductUnavailable = 2,
  SignatureInvalid = 3,
  UserCancelled = 4,
  PaymentDeclined = 5,
  DuplicateTransaction = 6,
  Unknown = 7,
};

std::string_view NameOf(InitializationFailureReason reason);
std::string_view NameOf(PurchaseFailureReason reason);

/// What the listener tells the store of a purchase that it was handed: finished, or to be handed back until it is.
enum class ProcessingResult { Complete, Pending };

/// A product as the store knows it. The receipt and the transaction are those of its latest purchase, if any.
struct StoreProduct {
  /// The id under which it was registered.
  std::string id;
  std::string storeSpecificId;
  StoreProductType type = StoreProductType::Consumable;
  bool availableToPurchase = false;
  /// In the player's own language and currency, as in "1,99 €".
  std::string localizedPriceString;
  /// The exact price, in millionths of the currency's unit.
  int64_t localizedPriceMicros = 0;
  /// ISO 4217.
  std::string isoCurrencyCode;
  std::string receipt;
  std::string transactionId;

  double LocalizedPrice() const { return static_cast<double>(localizedPriceMicros) / 1'000'000; }
  /// The exact price as invariant decimal text, with a point and no grouping: "1.99".
  std::string InvariantPrice() const;
};

/// Hears the store. The store drops it when it ends, and answers nothing after.
class IStoreListener : public Lifetime {
 public:
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, std::optional<std::string> message) = 0;
  /// A purchase that the store has been paid for and that is not finished yet: a new one, or one handed back.
  virtual ProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
  /// The payment is still to be made; the purchase comes later, if ever.
  virtual void OnPurchaseDeferred(const StoreProduct& product) = 0;
};

/// The store's purchasing module. Every answer comes on a later frame, to the listener of `Initialize`.
/// Once started, the store hands back every purchase that is not finished, whatever products were registered: when it
/// starts, and after each fetch of products.
class IStore {
 public:
  /// Purchasing is not available on a desktop.
  static std::shared_ptr<IStore> Desktop();
  virtual ~IStore() = default;

  virtual void Initialize(std::vector<ProductDefinition> products, IStoreListener& listener) = 0;
  /// Empty for an id that the store does not hold, or before it has started.
  virtual std::optional<StoreProduct> Product(std::string_view id) = 0;
  virtual void InitiatePurchase(const std::string& id) = 0;
  /// Finishes the purchase of the product, which the store then no longer hands back.
  virtual void ConfirmPendingPurchase(const std::string& id) = 0;
  virtual void FetchAdditionalProducts(std::vector<ProductDefinition> products, Action success,
                                       Function<void(InitializationFailureReason)> failure) = 0;
};

}  // namespace zedivi::sdk
