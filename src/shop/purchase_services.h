#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "foundation/result/result.h"

namespace zedivi::shop {

enum class PurchaseStatus;
struct InitPurchaseAnswer;
struct UpdatePurchaseStatusAnswer;
struct ShopInfos;
struct ValidatePurchaseResult;

/// The shop server's crediting of a purchase paid to the store.
struct IConfirmPurchaseService {
  virtual ~IConfirmPurchaseService() = default;
  /// The server's crediting, or nothing when its answer is empty. One that cannot be read is the error, a `JsonError`.
  /// `jsonData` and `token` are the store's purchase data and signature, as the store gave them; `productId` names the
  /// purchase in the debug line of the answer, and is not sent.
  virtual Task<Result<std::optional<ValidatePurchaseResult>>> ValidateGooglePurchaseWithCurrency(
      std::string jsonData, std::string token, std::string paidAmount, std::string currency, std::string productId,
      CancellationToken cancellationToken) = 0;
};

/// The chips shop's catalogue.
struct IChipsProductsService {
  virtual ~IChipsProductsService() = default;
  /// The catalogue's text, which the chips shop reads.
  virtual Task<Result<std::string>> GetChipsProducts(bool classic, CancellationToken cancellationToken) = 0;
};

/// The shop server's record of a purchase with money, which the purchase must have before the store is asked.
struct IPurchaseRecordService {
  virtual ~IPurchaseRecordService() = default;
  virtual Task<Result<shop::InitPurchaseAnswer>> InitPurchase(int productId, CancellationToken cancellationToken) = 0;
  /// The answer's text, which nobody reads: an `UpdatePurchaseStatusAnswer`.
  virtual Task<Result<std::string>> UpdatePurchaseStatus(std::string purchaseId, PurchaseStatus status,
                                                         CancellationToken cancellationToken) = 0;
};

}  // namespace zedivi::shop
