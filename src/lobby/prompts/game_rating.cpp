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

}  // namespace

Task<bool> GameRatingController::RequestRateGame(CancellationToken token) {
  const auto answer = co_await gameRatingService_->CanUserRateGame(token);
  if (answer.IsErr() || !answer.Value().RatingProposed) co_return false;
  SetUp();
  LifeTask().Forget(*this);
  co_return true;
}

CanvasRatePopupScript& GameRatingController::View() const {
  return panel_->panel.Built().GetNode().Context().Resolve<CanvasRatePopupScript>();
}

void GameRatingController::SetUp() {
  auto& view = View();
  for (const auto& star : view.starsImages) star->SetColor(view.colorEmptyStar);
  view.bottomRateButton->SetInteractable(false);
}

Task<> GameRatingController::LifeTask() {
  auto& view = View();
  ui::Show(view, true);
  view.canvasRatePopupControllerReceiver->ShowSet();

  Lifetime showing;
  for (int count = 1; const auto& star : view.starsButtons) {
    star->onClick.Connect(showing, [this, count = count++] { ChooseStars(count); });
  }
  const int ending =
      co_await WhenAny(view.bottomRateButton->Clicked().NextAsync(), view.topCloseButton->Clicked().NextAsync(),
                       view.fullscreenPopupScript->onCloseFullscreenPopup.NextAsync());
  showing.Renew();
  colorTweens_.Renew();
  if (ending == 0) {
    const bool review = nbStarGiven_ >= config_->GetInt(kMinStarToShareKey);
    (review ? InAppReviewFlow(GetStoreUrl()) : ValidateGameRating()).Forget(*this);
  }

  view.canvasRatePopupControllerReceiver->HideSet();
  co_await view.canvasRatePopupControllerDispatcher->OnBaseLayerHidingExit.NextAsync();
  ui::Show(view, false);
}

void GameRatingController::ChooseStars(int count) {
  auto& view = View();
  colorTweens_.Renew();
  for (int index = 0; const auto& star : view.starsImages) {
    TweenColor(colorTweens_, *star, index++ < count ? view.colorFullStar : view.colorEmptyStar, kStarFade);
  }
  view.bottomRateButton->SetInteractable(true);
  nbStarGiven_ = count;
}

std::string GameRatingController::GetStoreUrl() const {
  return Localize("GAME_VERSION_STORE_URL_ANDROID", {{"%BUNDLE_ID%", config_->GetString(kBundleIDKey)}});
}

Task<> GameRatingController::InAppReviewFlow(std::string url) {
  auto& reviewManager = sdk::Kit<sdk::IInAppReview>();
  const auto request = co_await reviewManager.RequestReviewFlow();
  if (!request.error.empty()) {
    shell::OpenUrlService::OpenUrl(url);
    LogError("Request rate error: \"{0}\"", request.error);
  } else {
    const auto review = co_await reviewManager.LaunchReviewFlow(request.reviewInfo);
    if (!review.error.empty()) {
      shell::OpenUrlService::OpenUrl(url);
      LogError("Result rate error: \"{0}\"", review.error);
    }
  }
  co_await ValidateGameRating();
}

Task<> GameRatingController::ValidateGameRating() {
  spinnerScript_->ShowSpinner(true);
  const auto answer = co_await gameRatingService_->ValidateGameRating(Token());
  spinnerScript_->ShowSpinner(false);
  if (answer.IsErr() || answer.Value().Reward < 1) co_return;
  // The buy-in checks read the setting, not the counter.
  config_->SetInt(PersistentData::NbChipsKey, answer.Value().ChipBalance);
  chipsAmountController_->AnimateChipsAmount(answer.Value().ChipBalance);
}

}  // namespace zedivi::lobby
