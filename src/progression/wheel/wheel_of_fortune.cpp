/*
 * Runs a full-screen prize wheel from opening to closing: an optional free spin, then premium
 * spins bought through the store for as long as they are available. ShowWheelOfFortune drives the
 * flow, racing each wait for the player or the store against the close button, and gathers balance
 * and winnings in one record that it returns. The server or the store names the prize first; the
 * animation only turns the wheel to the matching segment. Store answers arrive on separate streams
 * and reach the waiting spin through purchaseInfo_, while purchaseFlowInProgress_ decides whether
 * a confirmation belongs to that spin or is treated as a restored purchase.
 */
#include "progression/wheel/wheel_of_fortune.h"

#include <algorithm>

#include "analytics/event_logger.h"
#include "engine/anim/timeline.h"
#include "engine/anim/tween.h"
#include "engine/async/waits.h"
#include "engine/canvas/input/input.h"
#include "engine/canvas/layout/layout.h"
#include "engine/canvas/screen.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/helpers/animation_helper.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/result/exception.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/bindings.h"
#include "shop/iap/iap_helper.h"
#include "shop/iap/iap_manager.h"
#include "social/gift_services.h"
#include "social/message_center/message_center.h"
#include "ui/chips_amount_animator.h"
#include "ui/popups/popup_drop_rate.h"
#include "ui/popups/popup_manager.h"
#include "ui/theme.h"
#include "ui/widgets/spinner.h"

namespace zedivi::progression {
namespace {

constexpr char kLogPrefix[] = "#WheelOfFortuneController# - ";

std::string Text(std::string_view key) { return LocalizationManager::Instance().Get(key); }
std::string Number(int value) { return LocalizationManager::Instance().GetNumberStringFormat(value); }

// Makes the error outcome that is handed to Close, which returns it unchanged once the screen has
// gone.
Result<social::WheelOfFortuneResult> Failure(const char* message) {
  return Result<social::WheelOfFortuneResult>::Err(Exception(message));
}

}  // namespace

void WheelOfFortuneController::Log(std::string_view message, bool error) {
  if (error) {
    LogError("{0}{1}", kLogPrefix, message);
  } else {
    LogDebug("{0}{1}", kLogPrefix, message);
  }
}

// The grey stays at full alpha once the tween ends. SetUp clears it through Reset before the wheel
// is shown again.
Task<> WheelOfFortuneQuarterExposer::ShowGrayQuarterAsync(Seconds duration, CancellationToken token) {
  co_await TweenAlpha(*this, *grayQuarter, 1, duration).Wait(std::move(token));
}

// Building the screen and refreshing wheelOfFortuneExposer_ go together here, so code that
// dereferences that member directly relies on an earlier call. In the main flow Open makes that
// call, and Reset makes its own.
CanvasWheelOfFortuneExposer& WheelOfFortuneController::Canvas() {
  auto& canvas = canvas_->Canvas();
  wheelOfFortuneExposer_ = canvas.WheelOfFortuneExposer();
  return canvas;
}

// These subscriptions live as long as the controller, not as long as one showing. That is what
// lets a confirmation be handled after the screen has closed.
void WheelOfFortuneController::InitializeController() {
  // A screen not built yet is fitted as it is built.
  TheScreen().resized.Observe().DelayFrames(1).Subscribe(*this, [this] {
    // The one-frame delay above lets the new window size settle before the wheel is measured.
    if (wheelOfFortuneExposer_) FitWheel();
  });
  confirmedTransactionParametersStream_
      ->Filter([](const shop::TransactionParameters& transaction) {
        return transaction.ProductItemType == shop::PurchaseAnswerProductItemType::WheelOfFortunePremium;
      })
      .Subscribe(*this,
                 [this](const shop::TransactionParameters& transaction) { OnConfirmedTransaction(transaction); });
  // Failures that arrive while no premium purchase is running are dropped here, so another
  // product's failure outside the flow never reaches purchaseInfo_.
  purchaseFailedProductStream_->Filter([this](const shop::PurchaseFailedProduct&) { return purchaseFlowInProgress_; })
      .Subscribe(*this, [this](const shop::PurchaseFailedProduct&) {
        purchaseInfo_.OnNext({WheelPremiumPurchaseStatus::Failed, 0, 0});
      });
}

// Sends a confirmed premium transaction down one of two roads. With a purchase in progress it only
// publishes the result, and SpinPremiumWheelService stores the balance. For a restored
// transaction, or one that comes after the flow ended, nobody is waiting, so this method updates
// the balance and the counter itself.
void WheelOfFortuneController::OnConfirmedTransaction(const shop::TransactionParameters& transaction) {
  const bool ok = transaction.Status == shop::TransactionAnswer::Ok;
  const bool creditedBefore = transaction.Status == shop::TransactionAnswer::AlreadyTaken;
  // A restored transaction is kept away from the waiting spin even during a purchase; otherwise
  // the wheel would stop on the prize of an older one.
  if (!transaction.IsRestored && purchaseFlowInProgress_) {
    if (!ok && !creditedBefore) Log(fmt::format("Purchase failed: {0}", shop::NameOf(transaction.Status)), true);
    const auto status = ok               ? WheelPremiumPurchaseStatus::Success
                        : creditedBefore ? WheelPremiumPurchaseStatus::CreditedBefore
                                         : WheelPremiumPurchaseStatus::Failed;
    purchaseInfo_.OnNext({status, transaction.ChipsGain, transaction.NbChips});
    return;
  }
  // From here on no spin is waiting. Any status other than Ok or AlreadyTaken is logged and
  // changes nothing.
  Log(fmt::format("Purchase flow not in progress: {0}", shop::NameOf(transaction.Status)), true);
  if (creditedBefore) {
    // Credited by a confirmation whose answer was lost: the balance holds the spin, with nothing more to show.
    config_->SetInt(PersistentData::NbChipsKey, transaction.NbChips);
    chipsAmountController_->AnimateChipsAmount(transaction.NbChips);
    return;
  }
  if (!ok) return;
  // The chips were credited all the same: the balance that later checks read, and the counter, show them.
  config_->SetInt(PersistentData::NbChipsKey, transaction.NbChips);
  chipsAmountController_->AnimateChipsAmount(transaction.NbChips);
  popupConfigBuyWheelPremiumRestoreConfirmed_->UpText1 = Number(transaction.ChipsGain);
  popupManager_->ShowPopup(*popupConfigBuyWheelPremiumRestoreConfirmed_);
  if (messagesCenter_) messagesCenter_->GetMessages();
}

// Each stage has its own cancellation source, made from the screen's token. WhenAny gives 0 when
// the player asked to close, and cancelling the source afterwards ends the wait that lost, so it
// cannot react to a later press. Closing by the player is a normal Ok result with the record so
// far; a missing product, a refused purchase or a failed free spin gives an error.
Task<Result<social::WheelOfFortuneResult>> WheelOfFortuneController::ShowWheelOfFortune(social::WheelOfFortuneGift gift,
                                                                                        CancellationToken token) {
  // A new showing ends the one before it. This comes before the new source is stored, so if the
  // old showing resets at once it finds no source and cannot cancel the new one.
  CancelScreenToken();
  // The screen stops when the caller cancels or when the controller itself ends.
  screenToken_ = std::make_unique<CancellationSource>(std::initializer_list<CancellationToken>{token, Token()});
  const CancellationToken screen = screenToken_->Token();

  social::WheelOfFortuneResult record;
  record.ChipsBalance = config_->GetInt(PersistentData::NbChipsKey);
  record.FreeWheelAvailable = gift.Free && gift.Free->IsAvailable;
  record.PremiumWheelAvailable = gift.Premium && gift.Premium->IsAvailable;
  record.PremiumWheelRemainingCount = gift.Premium ? gift.Premium->RemainingCount : 0;
  record.NextInSeconds = gift.Free ? gift.Free->NextInSeconds : 0;
  record.ReceivedTime = gift.ReceivedTime;

  try {
    co_await Open(screen);
    auto& view = *wheelOfFortuneExposer_;
    // The record is captured by reference and copied at the call, so closing late reports every
    // spin made until then. It closes under the caller's token, not under the screen's own.
    const auto closeOk = [&] { return Close(Outcome::Ok(record), token); };

    if (record.FreeWheelAvailable) {
      const auto& free = *gift.Free;
      {
        CancellationSource sub{screen};
        const int first = co_await WhenAny(
            RequestCloseMenu(sub.Token()),
            ShowGivenWheel(view.freeWheelSingleExposer, free.Rewards, Text("ANIMATION_WHEEL_OF_FORTUNE_FREE_DESC"),
                           Text("ANIMATION_WHEEL_OF_FORTUNE_FREE_SPIN_BUTTON"), false, sub.Token()));
        sub.Cancel();
        if (first == 0) co_return co_await closeOk();
      }
      {
        // The close button is raced again here because the first race ended when the wheel had
        // finished its entrance and moved aside.
        CancellationSource sub{screen};
        const int first = co_await WhenAny(RequestCloseMenu(sub.Token()), view.SpinButton().OnClickAsync(sub.Token()));
        sub.Cancel();
        if (first == 0) co_return co_await closeOk();
      }
      // From this request until the wheel has faded no close request is awaited, so a prize that
      // is already credited is shown to its end.
      const auto answer = co_await SpinFreeWheelService(free.IdGift, screen);
      if (!answer.IsOk()) {
        popupManager_->ShowPopup(*popupErrorPurchaseConfig_);
        co_return co_await Close(Failure("Error free wheel"), token);
      }
      const auto& won = answer.Value();
      record.ChipsBalance = won.ChipsBalance;
      // Winnings add up over the showing while the balance is replaced. A free 500 followed by a
      // premium 2000 reports 2500 won, with the balance of the last answer.
      record.ChipsAmount += won.ChipsAmount;
      record.NextInSeconds = won.NextInSeconds;
      record.ReceivedTime = static_cast<float>(UnscaledTime().count());
      record.FreeWheelAvailable = false;

      // With equal prizes the first match is taken: for rewards 100, 500, 200, 500 and a win of
      // 500, the index is 1.
      const auto landing = std::ranges::find(free.Rewards, won.ChipsAmount);
      int index = static_cast<int>(landing - free.Rewards.begin());
      if (landing == free.Rewards.end()) {
        // The server's prize is not on the wheel: it stops on the first segment, as the premium wheel does.
        Log(fmt::format("Impossible to find the index of the chips amount in the wheel free rewards {0}",
                        won.ChipsAmount),
            true);
        index = 0;
      }
      co_await WheelOfFortuneSpinAnimation(index, won.ChipsAmount, Text("ANIMATION_WHEEL_OF_FORTUNE_FREE_GAIN"),
                                           view.freeWheelSingleExposer, screen);
      co_await EndWheelAnimation(record.ChipsBalance, screen);
      // EndWheelAnimation hid the group shared by both wheels, and SetUp shows that group again
      // for the premium wheel. The free wheel's own group must be at 0 by then, or both wheels
      // would be seen together.
      if (record.PremiumWheelAvailable) co_await FadeWheel(view.freeWheelSingleExposer, screen);
    }

    if (gift.Premium) {
      popups_->View<ui::PopupDropRate>(ui::TypePopup::WheelPremiumDropRate).SetProbability(gift.Premium->Rewards);
    }

    // One pass is one premium spin. The product and the rewards come from the gift in every pass;
    // availability and the remaining count are read again at the end of it.
    while (record.PremiumWheelAvailable) {
      const auto& premium = *gift.Premium;
      const std::string storeId = iapHelper_->GetProductThirdPartyId(premium.ProductId);
      const auto product = iapManager_->GetProduct(storeId);
      // The localized price becomes the label of the spin button, so a product without one cannot
      // be offered.
      if (!product || product->localizedPriceString.empty()) {
        Log("Product not found: " + storeId, true);
        co_return co_await Close(Failure("Error product not found"), token);
      }
      std::vector<int> values;
      for (const auto& segment : premium.Rewards) values.push_back(segment.Chips);
      {
        CancellationSource sub{screen};
        const int first = co_await WhenAny(
            RequestCloseMenu(sub.Token()),
            ShowGivenWheel(view.premiumWheelSingleExposer, values, Text("ANIMATION_WHEEL_OF_FORTUNE_PREMIUM_DESC"),
                           product->localizedPriceString, true, sub.Token()));
        sub.Cancel();
        if (first == 0) co_return co_await closeOk();
      }

      WheelPremiumPurchaseResult purchase;
      // A failed purchase shows its popup and comes back here to wait for another press on the
      // same wheel. Success and CreditedBefore leave the loop, and AlreadyTaken closes the screen.
      while (true) {
        {
          CancellationSource sub{screen};
          OpenDropRatePopupTask(sub.Token()).Forget(*this);
          const int first =
              co_await WhenAny(RequestCloseMenu(sub.Token()), view.SpinButton().OnClickAsync(sub.Token()));
          sub.Cancel();
          if (first == 0) co_return co_await closeOk();
        }
        {
          // A store that never answers must not hold the screen: the close button still closes it, and a
          // confirmation that comes afterwards takes the road of a restored purchase.
          CancellationSource sub{screen};
          auto spin = SpinPremiumWheelService(premium.ProductId, sub.Token());
          const int first = co_await WhenAny(RequestCloseMenu(sub.Token()), spin);
          sub.Cancel();
          if (first == 0) {
            // The purchase's spinner waits for the store, which may never answer: the screen stops waiting for it.
            purchaseFlowInProgress_ = false;
            if (spinnerTopMost_) spinnerTopMost_->ShowSpinner(false);
            co_return co_await closeOk();
          }
          // The race only told that the task had finished; its result is read here.
          purchase = co_await spin;
        }
        if (purchase.Status == WheelPremiumPurchaseStatus::Success ||
            purchase.Status == WheelPremiumPurchaseStatus::CreditedBefore) {
          break;
        }
        if (purchase.Status == WheelPremiumPurchaseStatus::AlreadyTaken) {
          popupManager_->ShowPopup(*popupErrorShopWheelAlreadyTakenConfig_);
          co_return co_await Close(Failure("Wheel premium already taken"), token);
        }
        popupManager_->ShowPopup(*popupErrorPurchaseConfig_);
      }

      record.ChipsAmount += purchase.ChipsAmount;
      record.ChipsBalance = purchase.ChipsBalance;
      if (purchase.Status == WheelPremiumPurchaseStatus::CreditedBefore) {
        // The answer does not tell the prize, so the wheel does not turn: the counter shows the balance that holds it.
        chipsAmountController_->AnimateChipsAmount(record.ChipsBalance);
      } else {
        const auto landing = std::ranges::find(values, purchase.ChipsAmount);
        int index = static_cast<int>(landing - values.begin());
        if (landing == values.end()) {
          LogException(std::make_exception_ptr(ArgumentOutOfRangeException(
              "endIndex", {},
              fmt::format("Impossible to find the index of the chips amount in the wheel premium rewards {0}",
                          purchase.ChipsAmount))));
          index = 0;
        }
        co_await WheelOfFortuneSpinAnimation(index, purchase.ChipsAmount,
                                             Text("ANIMATION_WHEEL_OF_FORTUNE_PREMIUM_GAIN"),
                                             view.premiumWheelSingleExposer, screen);
        co_await EndWheelAnimation(record.ChipsBalance, screen);
      }

      // Asks the server whether another premium spin is left. When the request fails, or the
      // answer holds no premium wheel, the loop ends and the screen closes with an Ok result.
      const auto refreshed = co_await giftsService_->GetMessages(screen);
      if (refreshed.IsOk() && refreshed.Value().WheelOfFortunePremium) {
        record.PremiumWheelAvailable = refreshed.Value().WheelOfFortunePremium->IsAvailable;
        record.PremiumWheelRemainingCount = refreshed.Value().WheelOfFortunePremium->RemainingCount;
      } else {
        record.PremiumWheelAvailable = false;
        record.PremiumWheelRemainingCount = 0;
      }
    }
    co_return co_await closeOk();
  } catch (const OperationCanceled&) {
    // A cancelled showing is hidden at once, without the closing animation. After the controller
    // has ended, the screen is left untouched.
    if (!HasEnded()) Reset();
    throw;
  }
}

// Accepts the free gift on the server. A missing answer and a failed one both become the same
// error, and the stored balance and the analytics change only on success.
Task<Result<social::WheelOfFortuneAnswer>> WheelOfFortuneController::SpinFreeWheelService(std::string giftId,
                                                                                          CancellationToken token) {
  const auto answer = co_await UnlessCanceled(wheelGift_->AcceptFreeWheelOfFortuneGift(giftId, token));
  if (!answer || !answer->IsOk()) {
    co_return Result<social::WheelOfFortuneAnswer>::Err(Exception("Unknown error wheel of fortune answer"));
  }
  config_->SetInt(PersistentData::NbChipsKey, answer->Value().ChipsBalance);
  eventLogger_->SetStockCoins(answer->Value().ChipsBalance);
  co_return *answer;
}

// Registers the purchase with the server, starts the store and waits for the first result on
// purchaseInfo_. When the token is cancelled during a wait, the lines that clear the flag are not
// reached, so the caller or Reset clears it.
Task<WheelPremiumPurchaseResult> WheelOfFortuneController::SpinPremiumWheelService(int productId,
                                                                                   CancellationToken token) {
  purchaseFlowInProgress_ = true;
  const auto init = co_await purchases_->InitPurchase(productId, token);
  // Any status but 1, as well as a failed request, ends the attempt before the store is opened,
  // and the caller then closes the screen.
  if (!init.IsOk() || init.Value().PurchaseStatus != 1) {
    purchaseFlowInProgress_ = false;
    co_return WheelPremiumPurchaseResult{WheelPremiumPurchaseStatus::AlreadyTaken, 0, 0};
  }
  // The wait is set up before the store starts. A Subject does not repeat past values, so an
  // answer given during StartPurchase would otherwise be lost.
  auto first = purchaseInfo_.FirstAsync(token);
  startPurchase_->StartPurchase(productId);
  const WheelPremiumPurchaseResult result = co_await first;
  if (result.Status == WheelPremiumPurchaseStatus::Success ||
      result.Status == WheelPremiumPurchaseStatus::CreditedBefore) {
    // A credited purchase keeps its record as it is.
    config_->SetInt(PersistentData::NbChipsKey, result.ChipsBalance);
  } else if (!init.Value().PurchaseId.empty()) {
    // Not awaited, so the player gets the failure without waiting for the server. CancelPurchase
    // uses the controller's token, so closing the screen does not stop it.
    CancelPurchase(init.Value().PurchaseId).Forget(*this);
  }
  purchaseFlowInProgress_ = false;
  co_return result;
}

Task<> WheelOfFortuneController::CancelPurchase(std::string purchaseId) {
  (void)co_await purchases_->UpdatePurchaseStatus(purchaseId, shop::PurchaseStatus::Cancelled, Token());
}

Task<> WheelOfFortuneController::Open(CancellationToken token) {
  auto& canvas = Canvas();
  // The start pose is set before the nodes become active, so that the screen does not appear first
  // in its final place.
  AnimationHelper::InitBeforeOpen(*canvas.top, *canvas.content);
  canvas.backdrop->SetActive(true);
  canvas.root->SetActive(true);
  co_await AnimationHelper::GetOpeningTask(*canvas.top, *canvas.content, OpenDuration, std::move(token));
}

// Reset comes after the animation because it deactivates the root, which would cut the slide
// short. If the animation is cancelled, the handler in ShowWheelOfFortune does the reset instead.
Task<WheelOfFortuneController::Outcome> WheelOfFortuneController::Close(Outcome result, CancellationToken token) {
  auto& canvas = Canvas();
  canvas.backdrop->SetActive(false);
  co_await AnimationHelper::GetClosingTask(*canvas.top, *canvas.content, OpenDuration, std::move(token));
  Reset();
  co_return result;
}

// Brings the screen back to its hidden state, both after a normal close and after a cancellation.
// With the purchase flag cleared, a confirmation that comes later is handled as a restored one.
void WheelOfFortuneController::Reset() {
  CancelScreenToken();
  auto& canvas = Canvas();
  auto& view = *wheelOfFortuneExposer_;
  for (Node* node :
       {canvas.root.Get(), canvas.particleForceField.Get(), &canvas.dropRateButton->GetNode(), view.mainContainer.Get(),
        &view.Coins(), &view.ParticleEnterTrigger().GetNode(), &view.ParticleCoins().GetNode(),
        view.freeWheelSingleExposer->root.Get(), view.premiumWheelSingleExposer->root.Get()}) {
    node->SetActive(false);
  }
  view.PremiumWheelSingleExposer().CanvasGroup().SetAlpha(1);
  purchaseFlowInProgress_ = false;
}

void WheelOfFortuneController::CancelScreenToken() {
  if (!screenToken_) return;
  // The source goes before it is cancelled: what its cancellation resumes may start a new showing.
  const auto source = std::move(screenToken_);
  source->Cancel();
}

// Finishes on whichever comes first, the popup's own close event or the close button. The linked
// source then drops the other wait.
Task<> WheelOfFortuneController::RequestCloseMenu(CancellationToken token) {
  auto& canvas = Canvas();
  CancellationSource linked{token};
  co_await WhenAny(canvas.FullscreenPopupScript().onCloseFullscreenPopup.NextAsync(linked.Token()),
                   canvas.closeButton->OnClickAsync(linked.Token()));
  linked.Cancel();
}

// Ends only once the texts and the buttons have faded in, so the caller starts waiting for a spin
// press after that. The entrance timeline plays meanwhile and is not awaited.
Task<> WheelOfFortuneController::ShowGivenWheel(Ref<WheelSingleExposer> wheel, std::vector<int> values,
                                                std::string description, std::string spinText, bool dropRate,
                                                CancellationToken token) {
  auto& view = *wheelOfFortuneExposer_;
  view.DescText().SetText(std::move(description));
  view.SpinButtonText().SetText(std::move(spinText));
  SetUp(*wheel, values, dropRate);
  wheel->showWheelTimeline->Play();
  co_await MoveWheelAndShowText(std::move(token));
}

void WheelOfFortuneController::SetUp(WheelSingleExposer& wheel, const std::vector<int>& values, bool dropRate) {
  auto& view = *wheelOfFortuneExposer_;
  auto& canvas = Canvas();
  // Rewards beyond the number of segments are not drawn, and no segment beyond the number of
  // rewards is touched.
  const size_t count = std::min(values.size(), wheel.quarterExposers.size());
  for (size_t k = 0; k < count; ++k) {
    wheel.quarterExposers[k]->Reset();
    wheel.quarterExposers[k]->SetText(Number(values[k]));
  }
  wheel.CanvasGroup().SetAlpha(1);
  wheel.root->SetActive(true);
  // Before the spin the gain text advertises the highest prize: 100, 500 and 250 show 500. The
  // check matters because max_element on an empty list gives the end, which must not be
  // dereferenced.
  if (!values.empty()) view.GainText().SetText(Number(*std::ranges::max_element(values)));
  view.sizeContainer->SetAnchors(view.PosAnchorMinWheelStart(), view.PosAnchorMaxWheelStart());
  // Must follow the anchors, since the fit is measured from the size they give to the container.
  FitWheel();
  view.wheelCanvasGroup->SetAlpha(1);
  view.TextAndButtonCanvasGroup().SetAlpha(0);
  view.TextAndButtonCanvasGroup().interactable = false;
  // The spin animation hides this button, so each set-up has to bring it back.
  view.SpinButton().GetNode().SetActive(true);
  view.mainContainer->SetActive(true);
  canvas.dropRateButton->GetNode().SetActive(dropRate);
  canvas.dropRateButtonCanvasGroup->SetAlpha(0);
  canvas.dropRateButtonCanvasGroup->interactable = false;
}

// The layout is rebuilt first so that the sizes read below match the current anchors and window.
void WheelOfFortuneController::FitWheel() {
  auto& view = *wheelOfFortuneExposer_;
  RebuildLayout(*view.sizeContainer);
  // The wheel shrinks to fit and never grows; on a narrow screen its half of the width binds before the height.
  const Vec2 design = view.wheelContainer->Size();
  const Vec2 room = view.sizeContainer->Size() - Vec2{2 * ui::theme::kScreenMargin, 0};
  // For a design of 800 by 800 and a room of 500 by 600 the ratios are 0.75 in height and 0.625 in
  // width, so the scale is 0.625. A design without a size keeps scale 1 and avoids a division by
  // zero.
  const float scale = design.x > 0 && design.y > 0 ? std::min({1.f, room.y / design.y, room.x / design.x}) : 1.f;
  view.wheelContainer->SetScale(scale);
}

// With the default anchors the container spans half the width in both places, 0.25 to 0.75 and 0
// to 0.5, so the wheel keeps its scale while it moves.
Task<> WheelOfFortuneController::MoveWheel(bool aside, CancellationToken token) {
  auto& view = *wheelOfFortuneExposer_;
  co_await TweenAnchors(*this, *view.sizeContainer, aside ? view.PosAnchorMinWheelEnd() : view.PosAnchorMinWheelStart(),
                        aside ? view.PosAnchorMaxWheelEnd() : view.PosAnchorMaxWheelStart(), MoveDuration)
      .Wait(std::move(token));
}

Task<> WheelOfFortuneController::Fade(CanvasGroup& group, float alpha, CancellationToken token) {
  // What is fading out or hidden takes no press: a spin button still invisible must not start a spin.
  if (alpha == 0) group.interactable = false;
  co_await TweenAlpha(*this, group, alpha, MoveDuration).Wait(std::move(token));
  // Presses are accepted only after the whole fade-in, so a fade cancelled midway leaves the group
  // closed to them.
  if (alpha > 0) group.interactable = true;
}

Task<> WheelOfFortuneController::MoveWheelAndShowText(CancellationToken token) {
  auto& view = *wheelOfFortuneExposer_;
  co_await Delay(view.waitBeforeDecalWheel, token);
  std::vector<Task<>> moves;
  moves.push_back(MoveWheel(true, token));
  moves.push_back(Fade(view.TextAndButtonCanvasGroup(), 1, token));
  moves.push_back(Fade(*Canvas().dropRateButtonCanvasGroup, 1, token));
  co_await WhenAll(std::move(moves));
}

// Puts the wheel back in the middle, turns it to the segment at `index`, then moves it aside again
// with the gain text and greys the other segments.
Task<> WheelOfFortuneController::WheelOfFortuneSpinAnimation(int index, int amount, std::string description,
                                                             Ref<WheelSingleExposer> wheel, CancellationToken token) {
  auto& view = *wheelOfFortuneExposer_;
  {
    std::vector<Task<>> moves;
    moves.push_back(Fade(view.TextAndButtonCanvasGroup(), 0, token));
    moves.push_back(MoveWheel(false, token));
    co_await WhenAll(std::move(moves));
  }
  Node& pivot = *wheel->pivotCentreRoue;
  const float from = pivot.Rotation();
  // The current angle cancels out, so the wheel stops at an absolute angle whatever an earlier
  // spin left. With a first position of 10 and index 3 the target is 10 - 1800 + 108 = -1682, the
  // same direction as 118, which is 10 + 3 × 36.
  const float to = from + wheel->wheelFirstPosition - from + 360 * WheelTurnsBeforeStops +
                   static_cast<float>(index) * WheelCamembertRotation;
  // The tween holds a Ref and checks it at each step, because the node may be gone before the turn
  // ends.
  const Ref<Node> turning(&pivot);
  co_await TweenValue(*this, from, to, SpinDuration,
                      [turning](float angle) {
                        if (auto* node = turning.Get()) node->SetRotation(angle);
                      })
      .SetEase(Ease::OutQuart)
      .Wait(token, OnCancel::JumpToEnd);

  view.SpinButton().GetNode().SetActive(false);
  view.DescText().SetText(std::move(description));
  view.GainText().SetText(Number(amount));
  std::vector<Task<>> moves;
  for (size_t k = 0; k < wheel->quarterExposers.size(); ++k) {
    if (static_cast<int>(k) != index)
      moves.push_back(wheel->quarterExposers[k]->ShowGrayQuarterAsync(MoveDuration, token));
  }
  moves.push_back(MoveWheel(true, token));
  moves.push_back(Fade(view.TextAndButtonCanvasGroup(), 1, token));
  co_await WhenAll(std::move(moves));
}

// Plays the coins, raises the counter to `balance`, then waits for a press before everything fades
// out.
Task<> WheelOfFortuneController::EndWheelAnimation(int balance, CancellationToken token) {
  auto& canvas = Canvas();
  auto& view = *wheelOfFortuneExposer_;
  canvas.particleForceField->SetActive(true);
  view.ParticleEnterTrigger().GetNode().SetActive(true);
  view.ParticleCoins().GetNode().SetActive(true);
  view.ParticleCoins().SetAttractor(view.ParticleEnterTrigger().GetNode().WorldPosition());
  view.ParticleCoins().Play();
  {
    CancellationSource linked{token};
    // The counter starts when the first coin arrives. The delay keeps the flow going if no arrival
    // is ever reported.
    co_await WhenAny(view.ParticleEnterTrigger().FirstAsync(linked.Token()), Delay(ParticlesFallback, linked.Token()));
    linked.Cancel();
  }
  chipsAmountController_->AnimateChipsAmount(balance);
  // Skips the current frame, so a press already reported in it does not dismiss the prize at once.
  co_await NextFrame(token);
  co_await WaitUntil([] { return TheInput().AnyPressed(); }, token);
  std::vector<Task<>> fades;
  fades.push_back(Fade(*view.wheelCanvasGroup, 0, token));
  fades.push_back(Fade(view.TextAndButtonCanvasGroup(), 0, token));
  fades.push_back(Fade(*canvas.dropRateButtonCanvasGroup, 0, token));
  co_await WhenAll(std::move(fades));
}

Task<> WheelOfFortuneController::FadeWheel(Ref<WheelSingleExposer> wheel, CancellationToken token) {
  co_await Fade(wheel->CanvasGroup(), 0, std::move(token));
}

// Runs beside the wait for the spin button and opens the popup at each press until its stage is
// cancelled. Cancellation is its normal end and nobody awaits the task, so the exception stops
// here.
Task<> WheelOfFortuneController::OpenDropRatePopupTask(CancellationToken token) {
  try {
    while (!token.IsCancellationRequested()) {
      co_await Canvas().dropRateButton->OnClickAsync(token);
      popupManager_->ShowPopup(*Canvas().dropRatePopupConfig);
    }
  } catch (const OperationCanceled&) {
  }
}

void WheelOfFortuneInstaller::InstallBindings(Container& container) {
  BindController<WheelOfFortuneController>(container);
}

}  // namespace zedivi::progression
