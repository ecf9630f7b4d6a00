/*
 * Runs the special offer from the lobby's start answer to the end of each showing. Start-up reads
 * the settings, has the store price the products, and publishes the time left; a request to show
 * then passes through the offer's window and, unless it comes from the button, further conditions.
 * Two moments kept in the preferences drive this across sessions: the first dates the current
 * window, the last dates the latest closing. The popup manager's show request starts PopupLife,
 * which waits for a choice, follows the purchase and hides the popup.
 */
#include "shop/incentive/shop_incentive.h"

#include <optional>
#include <stdexcept>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/io/culture.h"
#include "engine/io/json_record.h"
#include "engine/io/preferences.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/bindings.h"
#include "shop/incentive/popup_shop_incentive.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/spinner.h"

namespace zedivi::shop {
namespace {

constexpr char kPrefix[] = "#ShopPromotionPopup# - ";

/// The offer's settings as the lobby's start answer gives them, absent when it gives none.
struct IncentiveAnswerSection {
  // Kept as raw JSON so that InitializeOffer can tell a missing product list from an empty one
  // before reading the settings.
  std::optional<Json> ProductIncentive;

  void Fields(auto& field) { field("pi", ProductIncentive); }
};

float UnscaledNow() { return static_cast<float>(UnscaledTime().count()); }

// Gives nothing when no moment is stored yet or the text does not parse; the format must stay the
// one StoreMoment writes.
std::optional<std::chrono::sys_seconds> ReadMoment(const char* key) {
  return ParseDate(Prefs().GetString(key), PopupShopIncentiveController::kDateFormat);
}

void StoreMoment(const char* key, std::chrono::sys_seconds moment) {
  Prefs().SetString(key, FormatDate(moment, PopupShopIncentiveController::kDateFormat));
  Prefs().Save();
}

template <class... Args>
void LogOffer(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
  Log(level, kPrefix + fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace

void PopupShopIncentiveController::InitializeController() {
  InitializeOffer().Forget(*this);
  // The popup is built at its first showing: its show requests are heard from then on.
  popupShopIncentive_->Use(*this, [this](ui::PopupShopIncentive& view) {
    dynamic_cast<PopupShopIncentive&>(view).RequestShow().Subscribe(*this, [this] { PopupLife().Forget(*this); });
  });
}

PopupShopIncentive& PopupShopIncentiveController::View() {
  return dynamic_cast<PopupShopIncentive&>(**popupShopIncentive_);
}

std::chrono::sys_seconds PopupShopIncentiveController::Now() {
  return std::chrono::floor<std::chrono::seconds>(UtcNow());
}

// The flag goes up first, so that a store callback arriving from here on finds it set and leaves
// the controller alone.
void PopupShopIncentiveController::Dispose() {
  isDisposed_ = true;
  AbstractController::Dispose();
}

Task<> PopupShopIncentiveController::InitializeOffer() {
  success_ = false;
  shopProductChips_.clear();
  // Both waits exist before the first co_await, so a store that gets ready while the answer is
  // still awaited is not missed.
  auto answer = initLobbyAnswerStream_->FirstAsync(Token());
  auto started =
      iapInitializedStream_->Filter([](const IAPInitializedInfo& info) { return info.Success; }).FirstAsync(Token());
  const auto offer = (co_await answer).Read<IncentiveAnswerSection>().ProductIncentive;
  // An answer that names no offer at all is not today's empty offer: the offer stays unavailable. A null list names
  // none either.
  const Json* given = offer ? offer->Find("pids") : nullptr;
  if (!given || given->IsNull()) throw std::runtime_error("The lobby start answer holds no product incentive");
  JsonFields::Read(*offer, configIncentiveJson_);
  // Only a successful start passes the filter. Until one comes, the task rests here with success_
  // false, and requests to show are refused.
  co_await started;
  shopProductChips_ = configIncentiveJson_.Products.value;
  // An empty list is a success with nothing to sell: requests are refused for want of a product,
  // and the time left is published as -1.
  if (shopProductChips_.empty()) {
    success_ = true;
    co_return EndInitActions();
  }
  ProductDefinitions products;
  for (const auto& product : shopProductChips_) {
    products.push_back({iapHelper_->GetProductThirdPartyId(product->Id), sdk::StoreProductType::Consumable});
  }
  // The store may answer after the controller is gone, so the callbacks hold this reference and
  // check it before use.
  const Ref<PopupShopIncentiveController> self(this);
  iapManager_->AddAdditionalProduct(
      products,
      [self] {
        auto* controller = self.Get();
        if (!controller || controller->isDisposed_) return;
        // One unknown product is enough to make the whole offer unavailable; the loop still goes
        // on, to price and log the others.
        controller->success_ = true;
        for (const auto& product : controller->shopProductChips_) {
          if (const auto known =
                  controller->iapManager_->GetProduct(controller->iapHelper_->GetProductThirdPartyId(product->Id))) {
            controller->iapHelper_->InitProduct(*product, *known);
          } else {
            controller->success_ = false;
            LogOffer(LogLevel::Error, "Impossible to find product id \"{0}\"", product->Id);
          }
        }
        // The view receives the same shared products that were just priced, whether it is built
        // already or only at its first showing.
        controller->popupShopIncentive_->Use(*controller, [products = controller->shopProductChips_](auto& view) {
          dynamic_cast<PopupShopIncentive&>(view).SetProducts(products);
        });
        controller->EndInitActions();
      },
      [self](sdk::InitializationFailureReason reason) {
        auto* controller = self.Get();
        if (!controller || controller->isDisposed_) return;
        controller->success_ = false;
        controller->EndInitActions();
        LogOffer(LogLevel::Error, "Impossible to init iAP \"{0}\"", sdk::NameOf(reason));
      });
}

// Called once success_ is settled. With products ready it may open a window at once, so the
// countdown can begin before the popup is ever shown; otherwise it publishes -1.
void PopupShopIncentiveController::EndInitActions() {
  float timeLeft = -1;
  if (success_ && !shopProductChips_.empty()) {
    const auto now = Now();
    const Window window = TimeLeft(now);
    if (window.opensNew) StoreMoment(kShopIncentiveFirstTimeShowKey, now);
    timeLeft = window.timeLeft;
  }
  UpdateTimeLeft(timeLeft);
}

// Only computes: the caller stores the new first moment when opensNew is set. With a duration of
// 3600 and a cool-down of 7200, 1000 seconds after the first moment give 2600, 4600 give -1000,
// and 10800 give -7200, still cooling down; at 10801 a new window opens with 3600.
PopupShopIncentiveController::Window PopupShopIncentiveController::TimeLeft(std::chrono::sys_seconds now) const {
  const auto duration = static_cast<float>(configIncentiveJson_.DisplayDuration);
  const auto first = ReadMoment(kShopIncentiveFirstTimeShowKey);
  if (!first) return {duration, true};
  const auto elapsed = static_cast<float>((now - *first).count());
  const float left = duration - elapsed;
  if (left >= -static_cast<float>(configIncentiveJson_.CoolDown)) return {left, false};
  return {duration, true};
}

// Renewing drops the timer of the previous call, so that an outdated one cannot announce the end.
// A time of zero or less is published without starting a timer.
void PopupShopIncentiveController::UpdateTimeLeft(float timeLeft) {
  checkTimeToken_.Renew();
  if (timeLeft > 0) {
    rx::Timer(Seconds(timeLeft), Clock::Unscaled).Subscribe(checkTimeToken_, [this](int64_t) {
      shopIncentiveTimeLeftSubject_.OnNext({0});
    });
  }
  shopIncentiveTimeLeftSubject_.OnNext({timeLeft});
}

bool PopupShopIncentiveController::RequestShowShopIncentivePopup(bool chipsCondition) {
  // A shop that the scene's end disables asks too, when the controller is already cancelled.
  if (isDisposed_ || HasEnded()) return false;
  if (!success_) {
    // No store on this device, or not yet: the offer waits for it.
    LogOffer(LogLevel::Error, "Try to show ShopPromotion Popup with error init product");
    return false;
  }
  if (shopProductChips_.empty()) {
    // The server offers nothing today, which is the usual case.
    LogOffer(LogLevel::Error, "Try to show ShopPromotion Popup with no product");
    return false;
  }
  // With a limit of 5000, a player with 4999 chips passes and one with 5000 does not; a negative
  // limit refuses everyone.
  if (chipsCondition) {
    const int limit = configIncentiveJson_.MaxChipsAmountBackToLobby;
    if (limit < 0 || config_->GetInt(PersistentData::NbChipsKey) >= limit) return false;
  }
  const auto now = Now();
  const Window window = TimeLeft(now);
  if (window.timeLeft <= 0) return false;
  if (const auto last = ReadMoment(kShopIncentiveLastTimeShowKey)) {
    // Counted from the last closing: with a delay of 600, a request is refused after 599 seconds
    // and passes after 600.
    if (static_cast<float>((now - *last).count()) < static_cast<float>(configIncentiveJson_.AntiSpamCoolDown)) {
      return false;
    }
  } else {
    // Also at the offer's first display, when nothing is stored yet.
    LogOffer(LogLevel::Error, "Impossible to parse Last time show Popup Shop Incentive: \"{0}\"",
             Prefs().GetString(kShopIncentiveLastTimeShowKey));
  }
  ShowPopup(window);
  return true;
}

void PopupShopIncentiveController::ShowShopIncentiveFromButton() {
  const Window window = TimeLeft(Now());
  // The window closed since the button was last updated, so listeners are told 0, even when the
  // time is already negative.
  if (window.timeLeft <= 0) return UpdateTimeLeft(0);
  ShowPopup(window);
}

// The first moment is stored only for a new window; storing it at each showing would restart the
// countdown every time.
void PopupShopIncentiveController::ShowPopup(const Window& window) {
  if (window.opensNew) StoreMoment(kShopIncentiveFirstTimeShowKey, Now());
  UpdateTimeLeft(window.timeLeft);
  // The start is taken now, not when the view is built, so a late first build does not lengthen
  // the countdown.
  popupShopIncentive_->Use(*this, [timeLeft = window.timeLeft, start = UnscaledNow()](auto& view) {
    dynamic_cast<PopupShopIncentive&>(view).SetTimePromotion(timeLeft, start);
  });
  popupManager_->ShowPopup(*popupConfig_);
}

Task<> PopupShopIncentiveController::PopupLife() {
  auto& view = View();
  view.PrepareToShow();
  view.GetNode().SetActive(true);
  co_await view.ShowPopupTask(Token());

  std::shared_ptr<ShopProductChips> chosen;
  {
    // Cancelling this source ends whichever wait lost, so that no button or hide request is still
    // listened to during the purchase.
    CancellationSource choosing(Token());
    auto purchase = view.OnPurchaseProduct(choosing.Token());
    auto close = view.OnRequestHideAsync(choosing.Token());
    // Index 0 is the purchase, whose result is then read; after a close request, chosen stays null
    // and the buying step is skipped.
    if (co_await WhenAny(purchase, close) == 0) chosen = co_await purchase;
    choosing.Cancel();
  }
  if (chosen) {
    CancellationSource buying(Token());
    // Listening before buying: the outcome may come at once. A deferral ends the wait too, since the store then
    // answers later, whenever the player's payment goes through.
    auto outcome = WhenAny(confirmedTransactionParametersStream_->FirstAsync(buying.Token()),
                           purchaseFailedProductStream_->FirstAsync(buying.Token()),
                           deferredPurchaseStream_->FirstAsync(buying.Token()));
    spinnerTopMost_->ShowSpinner(true);
    bool started = false;
    {
      // Subscribed only around the request, so the flag tells whether this very call started a
      // purchase.
      const Subscription starts = startPurchaseStream_->Subscribe([&started](int) { started = true; });
      wantToBuyChipsProductSetter_->SetProduct(chosen);
    }
    // A request that the buy throttle drops, within a second of another purchase, starts nothing: no outcome would
    // ever end the wait, and the spinner would stay over the lobby.
    if (started) co_await outcome;
    buying.Cancel();
    spinnerTopMost_->ShowSpinner(false);
  }
  co_await HidePopupTask();
}

// The order matters: the moment is stored once the popup has vanished, so the delay between
// showings runs from the closing, and the node is inactive before the hide listeners are called.
Task<> PopupShopIncentiveController::HidePopupTask() {
  auto& view = View();
  co_await view.HidePopupTask(Token());
  StoreMoment(kShopIncentiveLastTimeShowKey, Now());
  view.GetNode().SetActive(false);
  view.CallHideOver();
}

void PopupsInstaller::InstallBindings(Container& container) { BindController<PopupShopIncentiveController>(container); }

}  // namespace zedivi::shop
