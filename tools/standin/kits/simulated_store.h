#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/ref.h"
#include "engine/io/culture.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/rx/observable.h"
#include "sdk/device.h"
#include "sdk/kits.h"
#include "sdk/store.h"

namespace zedivi::standin {

/// How the store's start ends.
enum class StoreStart { Ready, Fails, Silent };

/// How the store's dialog of a purchase ends. A stalled or deferred purchase waits for `Release`, then completes.
enum class PurchaseOutcome { Completes, Fails, IsCancelled, Stalls, Defers, GarblesReceipt };

/// A store that knows the products of its catalogue and keeps the purchases that are not finished. It outlives an
/// application, so that such a purchase is handed back to the next one.
struct SimulatedStore final : sdk::IStore {
  struct Price {
    int64_t micros = 0;
    std::string currency = "EUR";
  };

  /// A paid purchase, until it is finished.
  struct Unfinished {
    std::string productId;
    std::string orderId;
    bool garbled = false;
    /// Handed to a game at least once.
    bool delivered = false;
  };

  /// By store id: the stand-in's packs, its stop-ads product, its multipass and the club shops' products and the
  /// premium spin of the wheel. Erasing the last pack, 1118, makes one pack that the store does not know.
  std::map<std::string, Price> catalogue{
      {"zedivi.product.1111", {990'000}},
      {"zedivi.product.1110", {1'490'000}},
      {"zedivi.product.1112", {1'990'000}},
      {"zedivi.product.1113", {4'990'000}},
      {"zedivi.product.1114", {9'990'000}},
      {"zedivi.product.1117", {19'990'000}},
      {"zedivi.product.1118", {49'990'000}},
      {"zedivi.product.1201", {2'990'000}},
      {"zedivi.product.1301", {6'990'000}},
      // The club shops' booster and licence pack.
      {"zedivi.product.1501", {4'990'000}},
      {"zedivi.product.1601", {4'990'000}},
      // A premium spin of the wheel of fortune.
      {"zedivi.product.1401", {1'990'000}},
  };
  static constexpr char kUnknownPack[] = "zedivi.product.1118";
  StoreStart start = StoreStart::Ready;
  /// How long the store takes to answer its start.
  Seconds startDelay{0};
  /// The outcomes of the next purchases, in order; a purchase beyond them completes.
  std::deque<PurchaseOutcome> outcomes;

  std::vector<Unfinished> unfinished;
  std::vector<std::string> registered;
  int starts = 0;
  int purchasesStarted = 0;
  /// The ids of the purchases finished, in order.
  std::vector<std::string> finished;
  /// How long a paid purchase takes to reach the game.
  Seconds deliveryDelay{0};

  /// Keeps the unfinished purchases and the order count in a file, as a device's store does across the lives of the
  /// game's process; takes what the file holds.
  void KeepIn(std::filesystem::path file) {
    keptIn_ = std::move(file);
    if (!FileExists(keptIn_)) return;
    const Json kept = Json::Parse(ReadTextFile(keptIn_));
    orders_ = static_cast<int>(kept["orders"].ToInt().value_or(0));
    for (const Json& purchase : kept["unfinished"].Items()) {
      unfinished.push_back({purchase["productId"].ToText().value_or(""), purchase["orderId"].ToText().value_or(""),
                            false, purchase["delivered"].ToBool().value_or(false)});
    }
  }

  void Initialize(std::vector<sdk::ProductDefinition> products, sdk::IStoreListener& listener) override {
    ++starts;
    listener_ = &listener;
    started_ = false;
    for (auto& product : products) Register(product.id);
    if (start == StoreStart::Silent) return;
    rx::Timer(startDelay, Clock::Unscaled).Subscribe(listener, [this, &listener](int64_t) {
      if (start == StoreStart::Fails) {
        return listener.OnInitializeFailed(sdk::InitializationFailureReason::PurchasingUnavailable, std::nullopt);
      }
      started_ = true;
      listener.OnInitialized();
      HandBack();
    });
  }

  std::optional<sdk::StoreProduct> Product(std::string_view id) override {
    if (!started_ || std::ranges::find(registered, id) == registered.end()) return std::nullopt;
    auto product = Describe(id);
    if (!product) return std::nullopt;
    const auto last = std::ranges::find(unfinished, id, &Unfinished::productId);
    if (last != unfinished.end()) {
      product->transactionId = last->orderId;
      product->receipt = last->garbled ? "{\"Store\":\"GooglePlay\",\"Payload\":" : Receipt(*last);
    }
    return product;
  }

  void InitiatePurchase(const std::string& id) override {
    ++purchasesStarted;
    const PurchaseOutcome outcome = outcomes.empty() ? PurchaseOutcome::Completes : outcomes.front();
    if (!outcomes.empty()) outcomes.pop_front();
    Later([this, id, outcome](sdk::IStoreListener& listener) {
      using enum PurchaseOutcome;
      const auto product = Product(id);
      if (!product) return;
      switch (outcome) {
        case Fails: return listener.OnPurchaseFailed(*product, sdk::PurchaseFailureReason::PaymentDeclined);
        case IsCancelled: return listener.OnPurchaseFailed(*product, sdk::PurchaseFailureReason::UserCancelled);
        case Stalls: return held_.push_back(id);
        case Defers: held_.push_back(id); return listener.OnPurchaseDeferred(*product);
        case Completes:
        case GarblesReceipt: Pay(id, outcome == GarblesReceipt);
      }
    });
  }

  /// Lets the stalled and deferred purchases complete.
  void Release() {
    Later([this](sdk::IStoreListener&) {
      for (const auto& id : std::exchange(held_, {})) Pay(id, false);
    });
  }

  void ConfirmPendingPurchase(const std::string& id) override {
    const auto found = std::ranges::find(unfinished, id, &Unfinished::productId);
    if (found == unfinished.end()) return;
    finished.push_back(id);
    unfinished.erase(found);
    Keep();
  }

  void FetchAdditionalProducts(std::vector<sdk::ProductDefinition> products, Action success,
                               Function<void(sdk::InitializationFailureReason)> failure) override {
    if (!started_) {
      if (failure) failure(sdk::InitializationFailureReason::PurchasingUnavailable);
      return;
    }
    for (auto& product : products) Register(product.id);
    Later([this, success](sdk::IStoreListener&) {
      if (success) success();
      HandBack();
    });
  }

 private:
  static std::string Receipt(const Unfinished& purchase) {
    const Json data = Json::Object({{"orderId", purchase.orderId},
                                    {"packageName", "com.zedivi.game"},
                                    {"productId", purchase.productId},
                                    {"purchaseTime", "1767000000000"},
                                    {"purchaseState", "0"},
                                    {"purchaseToken", "token-" + purchase.orderId}});
    const Json payload = Json::Object({{"json", data.Dump()}, {"signature", "signed-" + purchase.orderId}});
    return Json::Object({{"Store", "GooglePlay"}, {"TransactionID", purchase.orderId}, {"Payload", payload.Dump()}})
        .Dump();
  }

  /// In the device's language, as a store writes it: the number, then the symbol, after a no-break space in French
  /// ("1.99€" in English, "1,99 €" in French).
  static std::string PriceText(const Price& price) {
    const Culture culture =
        CultureOf(sdk::Kit<sdk::IDeviceLocale>().CallStatic(sdk::kLocalePluginClass, sdk::kLocaleStringMethod));
    const std::string number = FormatNumber(static_cast<double>(price.micros) / 1'000'000, culture, 2, false);
    const std::string symbol = price.currency == "EUR" ? "€" : price.currency == "USD" ? "$" : price.currency;
    return number + (culture == Culture::French ? "\u00a0" : "") + symbol;
  }

  /// The product as the catalogue sells it, registered or not.
  std::optional<sdk::StoreProduct> Describe(std::string_view id) const {
    const auto price = catalogue.find(std::string(id));
    if (price == catalogue.end()) return std::nullopt;
    return sdk::StoreProduct{.id = std::string(id),
                             .storeSpecificId = std::string(id),
                             .availableToPurchase = true,
                             .localizedPriceString = PriceText(price->second),
                             .localizedPriceMicros = price->second.micros,
                             .isoCurrencyCode = price->second.currency};
  }

  void Register(const std::string& id) {
    if (std::ranges::find(registered, id) == registered.end()) registered.push_back(id);
  }

  /// On a later frame, while the listener lasts.
  void Later(Function<void(sdk::IStoreListener&)> answer) {
    if (auto* listener = listener_.Get()) {
      Post(*listener, [answer, listener] { answer(*listener); });
    }
  }

  void Pay(const std::string& id, bool garbled) {
    unfinished.push_back({id, fmt::format("GPA.{:04}", ++orders_), garbled});
    Keep();
    const std::string order = unfinished.back().orderId;
    if (deliveryDelay <= Seconds{0}) return Deliver(order);
    if (auto* listener = listener_.Get()) {
      rx::Timer(deliveryDelay, Clock::Unscaled).Subscribe(*listener, [this, order](int64_t) { Deliver(order); });
    }
  }

  void Keep() const {
    if (keptIn_.empty()) return;
    Json purchases = Json::Array();
    for (const auto& purchase : unfinished) {
      purchases.Append(Json::Object(
          {{"productId", purchase.productId}, {"orderId", purchase.orderId}, {"delivered", purchase.delivered}}));
    }
    WriteTextFile(keptIn_, Json::Object({{"orders", orders_}, {"unfinished", purchases}}).Dump());
  }

  /// Every paid purchase that is not finished, whatever products this start registered: a device's store knows its
  /// own purchases, so one paid in an earlier life of the game, before it could hear of it, comes back at its start.
  void HandBack() {
    std::vector<std::string> orders;
    for (const auto& purchase : unfinished) orders.push_back(purchase.orderId);
    for (const auto& order : orders) Deliver(order);
  }

  void Deliver(const std::string& orderId) {
    auto* listener = listener_.Get();
    const auto found = std::ranges::find(unfinished, orderId, &Unfinished::orderId);
    if (!listener || found == unfinished.end()) return;
    auto product = Describe(found->productId);
    if (!product) return;
    product->transactionId = found->orderId;
    product->receipt = found->garbled ? "{\"Store\":\"GooglePlay\",\"Payload\":" : Receipt(*found);
    if (!std::exchange(found->delivered, true)) Keep();
    const std::string productId = found->productId;
    if (listener->ProcessPurchase(*product) == sdk::ProcessingResult::Complete) ConfirmPendingPurchase(productId);
  }

  Ref<sdk::IStoreListener> listener_;
  bool started_ = false;
  std::vector<std::string> held_;
  int orders_ = 0;
  std::filesystem::path keptIn_;
};

}  // namespace zedivi::standin
