/*
 * Runs the movie ticket from its offer to its payment. The lobby's start answer leads to an offer
 * once a rewarded video is ready; a click raises `WantToShowAd`, which the streams turn into a
 * decision to show or a failure. The controllers bring the ad's outcome back to the script, which
 * asks the web service for the reward or announces that there is none. The script's events carry
 * each step on to its listeners, among them the message center.
 */
#include "ads/lobby/movie_ticket.h"

#include <cmath>

#include <fmt/format.h>

#include "ads/ad_services.h"
#include "analytics/event_logger.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/text.h"
#include "engine/scene/node.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/bindings.h"
#include "ui/chips_amount_animator.h"
#include "ui/popups/popup_config.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/spinner.h"
#include "web/reading.h"

namespace zedivi::ads {
namespace {

constexpr Seconds kDecisionDelay{0.5};

/// The server's keys may be unquoted. It must hold the four keys of a reward, "ca" and "cb" as 32-bit numbers; anything
/// else is ill-formatted.
EarnChipsVideoReward ReadEarnChipsVideoReward(const std::string& text) {
  const auto json = Json::TryParseRelaxed(text);
  // Of "s" and "c" only the presence is checked; their values are not used.
  if (!json || !json->IsObject() || !json->Has("s") || !json->Has("c")) throw JsonError("Not a reward");
  const Json& amount = (*json)["ca"];
  const Json& balance = (*json)["cb"];
  // A fraction such as 12.5 is no integer, and 3000000000 is one but exceeds the 32-bit limit of
  // 2147483647; either leads to the throw below.
  const auto ca = amount.IsInteger() ? amount.ToInt() : std::nullopt;
  const auto cb = balance.IsInteger() ? balance.ToInt() : std::nullopt;
  if (!ca || !cb) throw JsonError("A reward's chips are not 32-bit numbers");
  return {*ca, *cb};
}

}  // namespace

void CheckCanShowEarnChipsVideoScript::ReceiveAdsInfo(bool activate, int videoCount) {
  // Zero is announced even when the videos are off, so that a count from an earlier answer does
  // not remain on offer.
  if (!activate) {
    VideoAdsAvailabilitySuccessfullyChecked.Invoke();
    NbVideoAdsAvailable.Invoke(0);
    return;
  }
  StartRoutine(OfferOnceReady(videoCount));
}

Task<> CheckCanShowEarnChipsVideoScript::OfferOnceReady(int videoCount) {
  // Readiness is looked at now and then after each pause. It only changes through `SetRewardedVideoReady`, so the
  // routine sleeps until then instead of waking the lobby at each look, and offers at the next look once ready.
  const Seconds start = GameTime();
  // The flag is tested again after the pause, because the video may have been lost meanwhile. If
  // it is ready from the start, the offer is made without waiting.
  while (!rewardedVideoReady_) {
    co_await readyNow_.NextAsync(Routines().Token());
    co_await Delay(UntilNextLook(start));
  }
  NbVideoAdsAvailable.Invoke(videoCount);
}

Seconds CheckCanShowEarnChipsVideoScript::UntilNextLook(Seconds start) const {
  const Seconds pause = timeBetweenRewardedVideoCheck;
  // Avoids a division by zero below: without a pause, the next look is now.
  if (pause <= Seconds(0)) return Seconds(0);
  // Rounds up to the next multiple of the pause since the start. With a pause of 5 s, a start at
  // 100 and a video ready at 112, 12 / 5 gives 3 looks, so the result is 100 + 15 - 112 = 3 s. At
  // exactly 115 it is 0.
  const double looks = std::ceil((GameTime() - start) / pause);
  return start + pause * looks - GameTime();
}

void CheckCanShowEarnChipsVideoScript::SetRewardedVideoReady(bool ready) {
  rewardedVideoReady_ = ready;
  // Raised only for true, as the sleeping routine has nothing to do on false. The flag is set
  // first, so whoever is woken reads the new value.
  if (ready) readyNow_.Invoke();
}

void CheckCanShowEarnChipsVideoScript::ShowAds() {
  if (!config->GetBoolean(kOnlineModeKey)) return;
  LogDebug("ShowAds");
  WantToShowAd.Invoke();
}

// The online mode is checked again after `ShowAds`, since it may have changed while the video
// played; offline, no event is raised and no call is made.
void CheckCanShowEarnChipsVideoScript::CheckGetEarnChipsVideoRewardWithWebService() {
  if (!config->GetBoolean(kOnlineModeKey)) return;
  // Comes before the call, so that listeners are already waiting when the answer arrives.
  WaitingForWebServiceValidationEvent.Invoke();
  webService_->GetEarnChipsVideoReward(
      {*this, &CheckCanShowEarnChipsVideoScript::GetEarnChipsVideoRewardWithWebServiceHandler});
}

void CheckCanShowEarnChipsVideoScript::GetEarnChipsVideoRewardWithWebServiceHandler(const web::HttpExchange& request) {
  const auto answer = web::ReadAnswer<EarnChipsVideoReward>(request, ReadEarnChipsVideoReward);
  if (answer.error == web::AnswerError::Failed) {
    LogError("GetEarnChipsVideoReward failed: {}", answer.why);
    popupManager_->ShowPopup(*popupConfigMaxRetry);
    // Raised for each kind of failure here, not just for a time-out: the message center takes it
    // as a failed validation.
    WaitingForWebServiceTimedOut.Invoke();
    return;
  }
  const auto& reward = answer.record;
  if (!reward) {
    LogError("GetEarnChipsVideoReward answer is ill-formatted: {}", answer.text);
    popupManager_->ShowPopup(*popupConfigMaxRetry);
    WaitingForWebServiceTimedOut.Invoke();
    return;
  }
  // The event carries the chips won, the lines after it the new balance. The balance is stored as
  // the server tells it and not added up here: with "ca" 500 and "cb" 12500, the popup names 500
  // and 12500 is saved.
  ChipsEarned.Invoke(reward->chipsAmount);
  config->SetInt(PersistentData::NbChipsKey, reward->chipsBalance);
  eventLogger_->SetStockCoins(reward->chipsBalance);
  chipsAmountController_->AnimateChipsAmount(reward->chipsBalance);
}

void CheckCanShowEarnChipsVideoScript::AdClosedNotRewardedHandler() { OnRewardedVideoClosed.Invoke(); }

// Unlike a video closed early, a failed load also withdraws the offer by announcing zero videos.
void CheckCanShowEarnChipsVideoScript::AdFailedToLoadHandler() {
  OnRewardedVideoFailedToLoad.Invoke();
  NbVideoAdsAvailable.Invoke(0);
}

void CheckCanShowEarnChipsVideoScript::ShowPopupEarnChipsVideoConfirmed(int chipsAmount) {
  // The config is reused, so its title is written anew before each showing, with the amount in
  // place of the marker.
  popupConfigConfirmed->UpText0 =
      ReplaceAll(Localize("POPUP_EARN_CHIPS_VIDEO_FINISHED_TITLE"), "%CHIPS_AMOUNT%", std::to_string(chipsAmount));
  popupManager_->ShowPopup(*popupConfigConfirmed);
}

Observable<bool> WillShowMovieTicketAdAfterClickStream::Describe() {
  // Readiness is read at the click and told half a second later. A second click within that time
  // replaces the first, so the two give one decision.
  return checkCanShowEarnChipsVideoScript_->WantToShowAd.Observe()
      .Map([this](Unit) { return isRewardedVideoReadyController_->IsRewardedVideoReady().Value(); })
      .SwitchMap([](bool ready) { return rx::Timer(kDecisionDelay).MapTo(ready); });
}

Observable<Unit> MovieTicketAdFailedStream::Describe() {
  // A ticket fails in two ways: no video was ready at the click, or the ad that was asked for
  // ended in an error.
  return willShowMovieTicketAdAfterClickStream_->Filter([](bool ready) { return !ready; })
      .AsUnit()
      .Merge(adRewardedResultStream_
                 ->Filter([](const wrapper::AdRewardedResult<RewardedAdSourceType>& result) {
                   // The results of all rewarded videos pass here, so the source is checked too: a
                   // boost's error must not end a ticket.
                   return result.ResultType == wrapper::AdRewardedResultType::Error &&
                          result.SourceInfo == RewardedAdSourceType::MovieTicket;
                 })
                 .AsUnit());
}

void MovieTicketInitController::InitializeController() {
  isRewardedVideoReadyStream_->Subscribe(
      *this, [this](bool ready) { checkCanShowEarnChipsVideoScript_->SetRewardedVideoReady(ready); });
}

void MovieTicketAdRewardedController::InitializeController() {
  // The handler raises events and starts the web call, so it is moved to the main thread,
  // whichever thread the reward came on.
  movieTicketAdRewardedStream_->ObserveOnMain().Subscribe(
      *this, [this](Unit) { checkCanShowEarnChipsVideoScript_->CheckGetEarnChipsVideoRewardWithWebService(); });
}

void MovieTicketAdSkippedController::InitializeController() {
  movieTicketAdSkippedStream_->Subscribe(
      *this, [this](Unit) { checkCanShowEarnChipsVideoScript_->AdClosedNotRewardedHandler(); });
}

void MovieTicketAdFailedController::InitializeController() {
  movieTicketAdFailedStream_->Subscribe(*this, [this](Unit) {
    // The spinner is taken away first, so that it does not stay up behind the popup.
    spinnerScript_->ShowSpinner(false);
    popupManager_->ShowPopup(*popupConfig_);
    // The message center holds its batch until it hears how the ticket ended.
    checkCanShowEarnChipsVideoScript_->AdFailedToLoadHandler();
  });
}

// Does not bind the script that the controllers call; `BuildMovieTicket` does, and it must have
// done so before they are resolved.
void MovieTicketInstaller::InstallBindings(Container& container) {
  BindController<MovieTicketInitController>(container);
  BindController<MovieTicketAdRewardedController>(container);
  BindController<MovieTicketAdSkippedController>(container);
  BindController<MovieTicketAdFailedController>(container);
  BindStream<WantToShowRewardedMovieTicketStream>(container);
  BindStream<WillShowMovieTicketAdAfterClickStream>(container);
  BindStream<MovieTicketAdRewardedStream>(container);
  BindStream<MovieTicketAdFailedStream>(container);
  BindStream<MovieTicketAdSkippedStream>(container);
}

void MovieTicketInstallerSO::InstallBindings(Container& container) const {
  // The id sets this config apart from the other popup configs in the container.
  container.BindInstance(popupConfigAdTimeOut).WithId(kPopupConfigMovieTicketAdTimeOut);
}

// The notice is created under the owner right away, but it can be resolved only after
// `InstallBindings` has run on the result.
MovieTicketInstallerSO AddMovieTicketInstallerSO(Node& owner) {
  return {.popupConfigAdTimeOut =
              ui::AddNotice(owner, "POPUP_EARN_CHIPS_VIDEO_TIME_OUT_TITLE", "POPUP_EARN_CHIPS_VIDEO_TIME_OUT_DESC")};
}

}  // namespace zedivi::ads
