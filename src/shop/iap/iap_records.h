#pragma once

#include <optional>
#include <vector>

#include "sdk/store.h"

// What the purchasing service tells of the store, each as a value on its own stream.

namespace zedivi::shop {

/// A purchase that the store delivered, for the shop server to credit.
struct PurchasedProduct {
  sdk::StoreProduct Product;
};

enum class RestoreSource { LoadSaveData = 1, iOSRestoreButton = 2, AndroidInit = 3, iOSRestoreWithOtherPurchase = 4 };

/// An unfinished purchase that the store handed back as it started.
struct RestoredProduct {
  sdk::StoreProduct Product;
  shop::RestoreSource RestoreSource = RestoreSource::AndroidInit;
};

struct PurchaseFailedProduct {
  std::optional<sdk::StoreProduct> Product;
  sdk::PurchaseFailureReason Reason = sdk::PurchaseFailureReason::Unknown;

  /// Two failures of the same product are one, whatever their reasons; two without product, by their reasons.
  friend bool operator==(const PurchaseFailedProduct& left, const PurchaseFailedProduct& right) {
    if (left.Product && right.Product) return left.Product->id == right.Product->id;
    return !left.Product && !right.Product && left.Reason == right.Reason;
  }
};

enum class RestoreFailedReason { NoInternet = 1, RestoreError = 2, PlatformNotSupported = 3 };

struct RestoreProductsFailed {
  RestoreFailedReason Reason = RestoreFailedReason::RestoreError;
};

struct RestoreProductsSuccess {};

/// The store waits for the payment.
struct DeferredPurchase {
  sdk::StoreProduct Product;
};

using ProductDefinitions = std::vector<sdk::ProductDefinition>;

}  // namespace zedivi::shop
