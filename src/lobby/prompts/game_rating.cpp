/*
 * Asks the player for stars and claims the reward from the server, by way of the store's review
 * when there are enough of them. RequestRateGame publishes a proposed rating on
 * requestRateSubject_; the subscription made in InitializeController then resets the panel and
 * starts LifeTask. StarsTask runs beside LifeTask until a button ends the wait, and hands over the
 * choice through nbStarGiven_. ValidateGameRating closes both paths and passes a new chip balance
 * to the counter.
 */
#include "lobby/prompts/game_rating.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "foundation/config/setting_keys.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/bindings.h"
#include "lobby/game_services.h"
#include "sdk/kits.h"
#include "sdk/prompts.h"
#include "shell/open_url_service.h"

namespace zedivi::lobby {
namespace {

constexpr Seconds kStarFade{0.25};
constexpr Seconds kRateTextFade{0.5};

}  // namespace

void GameRatingController::InitializeController() {
  requestRateSubject_.Subscribe(*this, [this](const CanUserRateGameAnswer& answer) {
    SetUp(answer);
    LifeTask(Token()).Forget(*this);
  });
}

void GameRatingController::Dispose() {
  AbstractController::Dispose();
  requestRateSubject_.OnCompleted();
}

// Tells whether a rating was proposed, not how it ended: it returns without waiting for the panel
// to close. A failed request counts as not proposed.
Task<bool> GameRatingController::RequestRateGame(CancellationToken token) {
  const auto answer = co_await gameRatingService_->CanUserRateGame(token);
  if (answer.IsErr() || !answer.Value().RatingProposed) co_return false;
  requestRateSubject_.OnNext(answer.Value());
  co_return true;
}

CanvasRatePopupScript& GameRatingController::View() const {
  return panel_->panel.Built().GetNode().Context().Resolve<CanvasRatePopupScript>();
}

// nbStarGiven_ is not cleared here: the rate button stays off until a star is clicked, and that
// click overwrites the old value.
void GameRatingController::SetUp(const CanUserRateGameAnswer&) {
  auto& view = View();
  for (const auto& star : view.starsImages) star->SetColor(view.colorEmptyStar);
  view.bottomRateButton->SetInteractable(false);
  view.bottomButtonText->SetColor(view.bottomColorInactive);
}

Task<> GameRatingController::LifeTask(CancellationToken token) {
  auto& view = View();
  ui::Show(view, true);
  view.canvasRatePopupControllerReceiver->ShowSet();

  // Cancelling this source stops StarsTask and the waits that lost, so that no later star click
  // changes the rating once an ending is chosen.
  CancellationSource linked(token);
  StarsTask(linked.Token()).Forget(*this);
  const int ending = co_await WhenAny(view.bottomRateButton->Clicked().NextAsync(linked.Token()),
                                      view.topCloseButton->Clicked().NextAsync(linked.Token()),
                                      view.fullscreenPopupScript->onCloseFullscreenPopup.NextAsync(linked.Token()));
  linked.Cancel();
  // 0 is the rate button's place in WhenAny; the two ways of closing send nothing. With
  // MinStarToShare at 4, three stars go straight to ValidateGameRating and four go through the
  // review first. Both get Token(), because linked is already cancelled.
  if (ending == 0) {
    (nbStarGiven_ < MinStarToShare() ? ValidateGameRating(Token()) : InAppReviewFlow(GetStoreUrl(), Token()))
        .Forget(*this);
  }

  view.canvasRatePopupControllerReceiver->HideSet();
  co_await view.canvasRatePopupControllerDispatcher->OnBaseLayerHidingExit.NextAsync(token);
  ui::Show(view, false);
}

Task<> GameRatingController::StarsTask(CancellationToken token) {
  auto& view = View();
  // Each star's click, by the star's place.
  Subject<int> starClicks;
  // Declared after starClicks and so destroyed before it: the buttons lose their handlers before
  // the subject that these refer to is gone.
  Lifetime listening;
  for (int index = 0; const auto& star : view.starsButtons) {
    star->onClick.Connect(listening, [&starClicks, index = index++] { starClicks.OnNext(index); });
  }
  std::optional<CancellationSource> colors;
  for (bool first = true; !token.IsCancellationRequested(); first = false) {
    const int clicked = co_await starClicks.FirstAsync(token);
    colors.emplace(token);
    for (int index = 0; const auto& star : view.starsImages) {
      // A click on the third star gives clicked = 2: places 0 to 2 fade to full, the rest to
      // empty, and nbStarGiven_ becomes 3.
      TweenColor(*this, *star, index++ <= clicked ? view.colorFullStar : view.colorEmptyStar, kStarFade)
          .CancelWith(colors->Token());
    }
    view.bottomRateButton->SetInteractable(true);
    nbStarGiven_ = clicked + 1;
    if (first) TweenColor(*this, *view.bottomButtonText, view.bottomColorActive, kRateTextFade).CancelWith(token);
  }
}

std::string GameRatingController::GetStoreUrl() const {
  return Localize("GAME_VERSION_STORE_URL_ANDROID", {{"%BUNDLE_ID%", config_->GetString(kBundleIDKey)}});
}

// An error from the request or from the review opens the store page instead, and the reward is
// claimed all the same. A cancellation, thrown as OperationCanceled, skips it.
Task<> GameRatingController::InAppReviewFlow(std::string url, CancellationToken token) {
  const auto request = co_await RequestInAppReview(token);
  if (!request.error.empty()) {
    shell::OpenUrlService::OpenUrl(url);
    LogError("Request rate error: \"{0}\"", request.error);
  } else {
    const auto review = co_await PlayInAppReview(request.reviewInfo, token);
    if (!review.error.empty()) {
      shell::OpenUrlService::OpenUrl(url);
      LogError("Result rate error: \"{0}\"", review.error);
    }
  }
  co_await ValidateGameRating(token);
}

Task<sdk::IInAppReview::Outcome> GameRatingController::RequestInAppReview(CancellationToken token) {
  auto request = reviewManager_.RequestReviewFlow();
  // Place 1 is the cancellation. Otherwise the request is complete, and awaiting it again just
  // fetches its outcome.
  if (co_await WhenAny(request, WaitUntilCanceled(token)) == 1) throw OperationCanceled();
  co_return co_await request;
}

Task<sdk::IInAppReview::Outcome> GameRatingController::PlayInAppReview(std::string reviewInfo,
                                                                       CancellationToken token) {
  auto review = reviewManager_.LaunchReviewFlow(std::move(reviewInfo));
  if (co_await WhenAny(review, WaitUntilCanceled(token)) == 1) throw OperationCanceled();
  co_return co_await review;
}

Task<> GameRatingController::ValidateGameRating(CancellationToken token) {
  spinnerScript_->ShowSpinner(true);
  // A cancelled call gives an empty answer here, so the spinner is taken down before
  // OperationCanceled is thrown.
  const auto answer = co_await UnlessCanceled(gameRatingService_->ValidateGameRating(token));
  spinnerScript_->ShowSpinner(false);
  if (!answer) throw OperationCanceled();
  if (answer->IsOk() && answer->Value().Reward >= 1) AnimateChipBalance(answer->Value().ChipBalance);
}

void GameRatingController::AnimateChipBalance(int chipBalance) {
  // The buy-in checks read the setting, not the counter.
  config_->SetInt(PersistentData::NbChipsKey, chipBalance);
  chipsAmountController_->AnimateChipsAmount(chipBalance);
}

void GameRatingInstaller::InstallBindings(Container& container) { BindController<GameRatingController>(container); }

}  // namespace zedivi::lobby
