/*
 * Supplies a store that sells nothing, names the failure reasons, and writes exact prices as text.
 * The desktop store reports its refusal to the listener of Initialize, holds no products, and
 * ignores purchases and confirmations.
 */
#include "sdk/store.h"

#include <fmt/format.h>

#include "engine/core/frame.h"

namespace zedivi::sdk {
namespace {

class NoStore final : public IStore {
  void Initialize(std::vector<ProductDefinition>, IStoreListener& listener) override {
    // Posted rather than called here, to keep the promise that the listener is answered on a later
    // frame.
    Post(listener, [&listener] {
      listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                  "Purchasing is not available on this computer");
    });
  }
  std::optional<StoreProduct> Product(std::string_view) override { return std::nullopt; }
  void InitiatePurchase(const std::string&) override {}
  void ConfirmPendingPurchase(const std::string&) override {}
  void FetchAdditionalProducts(std::vector<ProductDefinition>, Action,
                               Function<void(InitializationFailureReason)> failure) override {
    // The failure callback may be empty; the success action is never run.
    if (failure) failure(InitializationFailureReason::PurchasingUnavailable);
  }
};

}  // namespace

std::string_view NameOf(InitializationFailureReason reason) {
  // Indexed by the enumerator's value, so the names must keep the enum's order.
  constexpr std::string_view kNames[] = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
  return kNames[static_cast<int>(reason)];
}

std::string_view NameOf(PurchaseFailureReason reason) {
  // The same rule holds here: UserCancelled is 4 and must stay the fifth name.
  constexpr std::string_view kNames[] = {
      "PurchasingUnavailable", "ExistingPurchasePending", "ProductUnavailable",   "SignatureInvalid",
      "UserCancelled",         "PaymentDeclined",         "DuplicateTransaction", "Unknown"};
  return kNames[static_cast<int>(reason)];
}

std::string StoreProduct::InvariantPrice() const {
  // In unsigned arithmetic, so that the store's lowest number has a magnitude too.
  const uint64_t magnitude = localizedPriceMicros < 0 ? 0 - static_cast<uint64_t>(localizedPriceMicros)
                                                      : static_cast<uint64_t>(localizedPriceMicros);
  // Padding to six digits keeps the leading zeros: 1,050,000 gives 050000, trimmed to 05 and
  // printed as 1.05. For 2,000,000 the fraction trims to nothing and the text is 2, without a
  // point.
  std::string fraction = fmt::format("{:06}", magnitude % 1'000'000);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return fmt::format("{}{}{}{}", localizedPriceMicros < 0 ? "-" : "", magnitude / 1'000'000,
                     fraction.empty() ? "" : ".", fraction);
}

std::shared_ptr<IStore> IStore::Desktop() { return std::make_shared<NoStore>(); }

}  // namespace zedivi::sdk
