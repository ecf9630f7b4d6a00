/*
 * Takes purchases that the store delivers through a queue to the shop server and publishes what
 * came of them. Delivered drops those already in hand and queues the rest, ConfirmInTurn takes
 * them one by one with a pause that depends on how the last one ended, and Confirm reads the
 * receipt, asks the server and either publishes an outcome or has TryAgain ask for the purchase
 * again. A purchase asked for again comes back through Delivered, so its count of retries lives in
 * `attempts_`, outside any single confirmation.
 */
#include "shop/iap/confirm_purchase.h"

#include <array>
#include <charconv>
#include <stdexcept>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "foundation/diagnostics/application_observer.h"

namespace zedivi::shop {
namespace {

// A name's position is its enum value, so both tables must keep the order of their enums:
// ParseMember casts the index to the enum, and NameOf indexes this table with the value.
constexpr std::array<std::string_view, 4> kAnswers = {"Ok", "Error", "AlreadyTaken", "ProductNotFound"};
constexpr std::array<std::string_view, 9> kItemTypes = {"None",
                                                        "ChipsPack",
                                                        "RecurrentChipPack",
                                                        "ClubBooster",
                                                        "ClubCoatOfArmsTexture",
                                                        "ClubCoatOfArmsColor",
                                                        "ClubLicencePack",
                                                        "StopAds",
                                                        "WheelOfFortunePremium"};

// Names are tried before numbers, and a number has to take up the whole text. For
// TransactionAnswer both "AlreadyTaken" and "2" give 2, while "4", "2x" and an empty text throw,
// as its values end at 3.
template <class Enum, size_t N>
Enum ParseMember(std::string_view text, const std::array<std::string_view, N>& names, std::string_view kind) {
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == text) return static_cast<Enum>(i);
  }
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (!text.empty() && error == std::errc() && end == text.data() + text.size() && number >= 0 &&
      number < static_cast<int>(N)) {
    return static_cast<Enum>(number);
  }
  throw std::invalid_argument(fmt::format("\"{}\" is no {}", text, kind));
}

/// A store purchase is its transaction; a product without one is told apart by its receipt.
std::string PurchaseOf(const sdk::StoreProduct& product) {
  return product.transactionId.empty() ? product.id + '\n' + product.receipt : product.transactionId;
}

}  // namespace

std::string_view NameOf(TransactionAnswer status) { return kAnswers[static_cast<int>(status)]; }

TransactionAnswer ParseTransactionAnswer(std::string_view text) {
  return ParseMember<TransactionAnswer>(text, kAnswers, "TransactionAnswer");
}

PurchaseAnswerProductItemType ParseProductItemType(std::string_view text) {
  return ParseMember<PurchaseAnswerProductItemType>(text, kItemTypes, "PurchaseAnswerProductItemType");
}

void ConfirmPurchaseController::InitializeController() {
  purchasedProduct_->Subscribe(*this, [this](const PurchasedProduct& bought) { Delivered(bought.Product, false); });
  restoredProduct_->Subscribe(*this, [this](const RestoredProduct& restored) { Delivered(restored.Product, true); });
}

int ConfirmPurchaseController::RetryCount() const {
  int retries = 0;
  for (const auto& [transaction, attempts] : attempts_) {
    if (attempts.stage != Attempts::Stage::Ended) retries += attempts.retries;
  }
  return retries;
}

ConfirmPurchaseController::Attempts& ConfirmPurchaseController::AttemptsOf(const sdk::StoreProduct& product) {
  return attempts_[PurchaseOf(product)];
}

void ConfirmPurchaseController::Delivered(const sdk::StoreProduct& product, bool restored) {
  // Looked up before AttemptsOf, which inserts a missing entry at stage Confirming; read
  // afterwards, a new purchase would pass for one under way and be dropped.
  const bool known = attempts_.contains(PurchaseOf(product));
  Attempts& attempts = AttemptsOf(product);
  if (known && attempts.stage != Attempts::Stage::WaitingForHandBack) {
    LogDebug("ConfirmPurchaseController - Already confirmed or under way: {}", product.id);
    return;
  }
  // The retries are left as they are, so a purchase handed back goes on counting from its earlier
  // confirmations.
  attempts.stage = Attempts::Stage::Confirming;
  // The player's own purchase goes before those handed back.
  if (restored) {
    waiting_.push_back({product, restored});
  } else {
    waiting_.push_front({product, restored});
  }
  // A running loop picks up the new delivery by itself; a second loop would confirm two purchases
  // at a time.
  if (!confirming_) ConfirmInTurn().Forget(*this);
}

Task<> ConfirmPurchaseController::ConfirmInTurn() {
  confirming_ = true;
  while (!waiting_.empty()) {
    // The delivery is taken only after the wait, so that a player's purchase arriving during the
    // pause still goes first. After a refusal at 100 s the next start is 103.5 s, and a delivery
    // at 102 s waits 1.5 s.
    const Seconds rest = nextStart_ - UnscaledTime();
    if (rest > Seconds{0}) co_await DelayUnscaled(rest, Token());
    Delivery next = std::move(waiting_.front());
    waiting_.pop_front();
    const Ending ending = co_await Confirm(next.product, next.restored);
    nextStart_ = UnscaledTime() + (ending == Ending::Credited  ? Seconds{0}
                                   : ending == Ending::Refused ? kPauseAfterRefusal
                                                               : kPauseAfterFailure);
  }
  confirming_ = false;
}

void ConfirmPurchaseController::PublishFailure(const sdk::StoreProduct& product) {
  Publish(product, TransactionParameters());
}

void ConfirmPurchaseController::Publish(const sdk::StoreProduct& product, const TransactionParameters& outcome) {
  // Ended is set before the outcome goes out, so a subscriber that reads RetryCount no longer
  // finds this purchase in it.
  AttemptsOf(product).stage = Attempts::Stage::Ended;
  confirmed_.OnNext(outcome);
}

bool ConfirmPurchaseController::TryAgain(const sdk::StoreProduct& product) {
  Attempts& attempts = AttemptsOf(product);
  if (attempts.retries >= MaxRetryCount) return false;
  ++attempts.retries;
  // Set before the store is asked: Delivered lets a known purchase in at this stage alone, so one
  // handed back during the call would otherwise be dropped.
  attempts.stage = Attempts::Stage::WaitingForHandBack;
  iapManager_->AddAdditionalProduct(
      {{product.id, sdk::StoreProductType::Consumable}}, [] {}, [](sdk::InitializationFailureReason) {});
  return true;
}

Task<ConfirmPurchaseController::Ending> ConfirmPurchaseController::Confirm(sdk::StoreProduct product, bool restored) {
  LogDebug("ConfirmPurchaseController - Confirm id {}", product.id);
  PayloadAndroid payload;
  try {
    payload = ReadJson<PayloadAndroid>(ReadJson<IAPReceipt>(product.receipt).Payload);
  } catch (const std::exception& error) {
    // A receipt that cannot be read is a failed confirmation, so that whoever waits for the purchase hears its end.
    LogError("ConfirmPurchaseController - Error: {}", error.what());
    PublishFailure(product);
    co_return Ending::Refused;
  }
  const std::string paidAmount = product.InvariantPrice();
  LogDebug("ConfirmPurchaseController - paidAmount: {} - currency: {}", paidAmount, product.isoCurrencyCode);

  const auto answer = co_await service_->ValidateGooglePurchaseWithCurrency(
      payload.json, payload.signature, paidAmount, product.isoCurrencyCode, product.id, Token());
  // An error other than JsonError leaves no answer to judge, so the confirmation ends here without
  // spending a retry.
  if (answer.IsErr() && !answer.Error().Is<JsonError>()) {
    answer.LogIfException();
    PublishFailure(product);
    co_return Ending::Unreached;
  }
  if (answer.IsOk() && !answer.Value()) {
    PublishFailure(product);
    co_return Ending::Refused;
  }

  TransactionParameters outcome;
  try {
    // An answer that does not read counts toward the retries, as one without its item type does.
    if (answer.IsErr()) answer.Error().Throw();
    const ValidatePurchaseResult& read = *answer.Value();
    const TransactionAnswer status = ParseTransactionAnswer(read.Status);
    // The item type is read before the retries are looked at, so that an answer without it counts toward them.
    const PurchaseAnswerProductItemType itemType = ParseProductItemType(read.ProductItemType);
    // This is the limit that TryAgain applies, so the retry is granted. The first three Error
    // answers ask for the purchase again; the fourth finds 3 retries spent and goes on to be
    // published with its product and the server's figures.
    if (status == TransactionAnswer::Error && AttemptsOf(product).retries < MaxRetryCount) {
      LogError("ConfirmPurchase - Server error");
      TryAgain(product);
      co_return Ending::Refused;
    }
    outcome = {.Product = PurchasedProduct{product},
               .NbChips = read.ChipsBalance,
               .ChipsGain = read.ChipsAmount,
               .LicenceCount = read.LicenceCount,
               .BoosterType = read.BoosterType,
               .BoosterBonusPercent = read.BoosterBonusPercent,
               .BoosterDuration = read.BoosterDuration,
               .ProductItemType = itemType,
               .Status = status,
               .IsRestored = restored,
               .IsTestPurchase = read.IsTestPurchase};
  } catch (const std::exception& error) {
    LogError("ConfirmPurchaseController - Error: {}", error.what());
    if (!TryAgain(product)) PublishFailure(product);
    co_return Ending::Refused;
  }
  ApplicationObserver::SetUserAsPayer();
  // Published outside the try, so that an exception from a subscriber is not taken for an
  // unreadable answer and tried again.
  Publish(product, outcome);
  co_return outcome.Status == TransactionAnswer::Ok || outcome.Status == TransactionAnswer::AlreadyTaken
      ? Ending::Credited
      : Ending::Refused;
}

}  // namespace zedivi::shop
