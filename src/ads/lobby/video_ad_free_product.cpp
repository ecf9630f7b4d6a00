/*
 * Runs the three server requests and the proposal popup behind the offer. A wish to ask triggers
 * the availability request, whose answer is put into a stream and comes back as a product for
 * ShowPopup. PopupCallback turns the tap into one bool event, from which a no leads to the decline
 * request. A completed video leads to the reward request, and its status or a video error feeds
 * the outcome popups. The pieces meet through injected streams, so the bindings at the end must
 * cover them.
 */
#include "ads/lobby/video_ad_free_product.h"

#include <string>

#include "ads/ad_services.h"
#include "ads/lobby/display_analytics.h"
#include "clubs/my_club/contracts.h"
#include "clubs/records/my_club.h"
#include "clubs/shops/contracts.h"
#include "engine/scene/node.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/streams/bindings.h"
#include "ui/popups/popup_config.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/spinner.h"

namespace zedivi::ads {
namespace {

// Both wish sources and the three requests share this value, so the server is asked, declined and
// claimed for the same place.
constexpr auto kLocation = VideoAdFreeProductLocationType::CLUB_BOOSTER_SHOP;

}  // namespace

Observable<VideoAdFreeProductLocationType> WantToGetVideoAdFreeProductAvailabilityStream::Describe() {
  std::vector<Observable<VideoAdFreeProductLocationType>> locations{myClubOpenings_->MapTo(kLocation)};
  if (boosterShopClosedWithoutPurchaseStream_)
    locations.push_back(boosterShopClosedWithoutPurchaseStream_->MapTo(kLocation));
  // CombineLatest fires on either side: an opening that comes before the first successful overview
  // is kept and goes out when that overview arrives. A failed overview holds wishes back until a
  // successful one follows.
  const Observable<bool> inClub = myClubOverViewStream_->Map([](const clubs::IGetMyClubOverviewAnswer& overview) {
    return overview.Status == clubs::MyClubOverviewAnswer::Success;
  });
  return rx::Merge(locations)
      .CombineLatest(inClub,
                     [](VideoAdFreeProductLocationType location, bool member) { return std::pair(location, member); })
      // The overview that ends a club's creation also shows its success panels, whichever hears it first: the
      // panels are looked at once that answer has been heard by all.
      .DelayFrames(1)
      .Filter([this](const std::pair<VideoAdFreeProductLocationType, bool>& wish) {
        // A missing root counts as panels not showing. Its state is read here, after the delay,
        // rather than when the wish arose.
        return wish.second && !(clubsCreationSuccessRoot_ && clubsCreationSuccessRoot_->IsActiveSelf());
      })
      .Map([](const std::pair<VideoAdFreeProductLocationType, bool>& wish) { return wish.first; });
}

// Only a product triggers this; readiness is just sampled. With CombineLatest, each later change
// of readiness to true would propose the last product again.
Observable<VideoAdFreeProduct> WantToShowAdFreeProductPopupStream::Describe() {
  return available_
      ->WithLatestFrom(
          *ready_, [](const VideoAdFreeProduct& product, bool ready) { return ProductAndReadyStruct{product, ready}; })
      .Filter([](const ProductAndReadyStruct& pair) { return pair.IsReady; })
      .Map([](const ProductAndReadyStruct& pair) { return pair.Product; });
}

void WantToShowVideoAdFreeProductPopupController::InitializeController() {
  products_->Subscribe(*this, [this](const VideoAdFreeProduct& product) { ShowPopup(product); });
}

// The config is one injected object reused for each proposal, so the texts that depend on the
// product are written again before the popup goes out.
void WantToShowVideoAdFreeProductPopupController::ShowPopup(const VideoAdFreeProduct& product) {
  auto& popup = *popupConfigAsk_;
  // The numeric value of the location is part of the key, so renumbering that enum changes which
  // text is found. Product 7 gives a key ending in _PRODUCT_ID_7_CONTENT_V2.
  popup.UpText1 = "VIDEO_AD_FREE_PRODUCT_PROPOSAL_LOCATION_" + std::to_string(static_cast<int>(product.LocationType)) +
                  "_PRODUCT_ID_" + std::to_string(product.ProductId) + "_CONTENT_V2";
  // A product that the server offers before its own text exists is proposed in general words, never by its key.
  if (LocalizationManager::Instance().TryGet(popup.UpText1).IsErr()) popup.UpText1 = kGeneralProposalKey;
  // Products from the stream have passed IsAvailable, so the count put in the text is at least 1;
  // a direct caller has to see to that itself.
  popup.SetKeyValueToReplace({{"%REMAINING_COUNT%", std::to_string(product.Quantity)}});
  popup.UpText2.clear();
  // One listener however many proposals are queued on the shared popup: one tap answers once.
  popup.AddOnAnswer(*this, &WantToShowVideoAdFreeProductPopupController::PopupCallback);
  popupManager_->ShowPopup(popup);
}

// Listener and popup are taken down before the event is raised, so whoever hears the answer finds
// this proposal closed. ShowPopup registers the listener again next time.
void WantToShowVideoAdFreeProductPopupController::PopupCallback(bool answer) {
  popupConfigAsk_->RemoveOnAnswer();
  popupManager_->CancelPopup(*popupConfigAsk_);
  ShowAddBoolEvent.Invoke(answer);
}

// Any status but Success counts as a failure, including one added to the enum later. Skipped
// videos are left out, as they have a stream and a controller of their own.
Observable<Unit> VideoAdFreeProductFailedStream::Describe() {
  return rewards_
      ->Filter([](VideoAdFreeProductRewardType status) { return status != VideoAdFreeProductRewardType::Success; })
      .AsUnit()
      .Merge(results_
                 ->Filter([](const wrapper::AdRewardedResult<RewardedAdSourceType>& result) {
                   // The results are typed by source; without the source test, the error of
                   // another source's video would open this offer's failure popup.
                   return result.ResultType == wrapper::AdRewardedResultType::Error &&
                          result.SourceInfo == RewardedAdSourceType::BoostClub;
                 })
                 .AsUnit());
}

void CallGetVideoAdFreeProductAvailabilityController::InitializeController() {
  wishes_->ObserveOnMain().Subscribe(*this, [this](VideoAdFreeProductLocationType) {
    service_->GetVideoAdFreeProductAvailability(
        {*this,
         [this](const std::optional<GetVideoAdFreeProductAvailabilityAnswer>& answer) {
           // An empty optional sends nothing on: no product appears, and the next wish asks anew.
           if (answer) answers_->SetAnswer(*answer);
         }},
        kLocation);
  });
}

void CallDeclineVideoAdFreeProductController::InitializeController() {
  wishes_->ObserveOnMain().Subscribe(*this, [this](Unit) {
    service_->DeclineVideoAdFreeProduct({*this,
                                         [this](const std::optional<DeclineVideoAdFreeProductAnswer>& answer) {
                                           if (answer) answers_->SetAnswer(*answer);
                                         }},
                                        kLocation);
  });
}

void CallGetVideoAdFreeProductRewardController::InitializeController() {
  // The network is looked up when the claim goes out, so it is the last one recorded for a
  // rewarded video at that moment.
  wishes_->ObserveOnMain().Subscribe(*this, [this](Unit) {
    service_->GetVideoAdFreeProductReward(
        {*this,
         [this](const std::optional<GetVideoAdFreeProductRewardAnswer>& answer) {
           if (answer) answers_->SetAnswer(*answer);
         }},
        kLocation, AdvertisementDisplayEventHelper::GetLastNetwork(AdvertisementDisplayTypeEnum::RewardedVideo));
  });
}

// The popups that some of these controllers inject by id are bound apart, by
// VideoAdFreeProductInstallerSO; both installs have to reach the container.
void VideoAdFreeProductInstaller::InstallBindings(Container& container) {
  BindController<CallGetVideoAdFreeProductRewardController>(container);
  BindController<CallGetVideoAdFreeProductAvailabilityController>(container);
  BindController<CallDeclineVideoAdFreeProductController>(container);
  BindController<VideoAdFreeProductClosedNotRewardedController>(container);
  BindController<VideoAdFreeProductShowErrorPopupController>(container);
  // The answer streams inject this controller by its concrete type and listen to its event, so
  // they need the very instance that shows the popup.
  BindController<WantToShowVideoAdFreeProductPopupController>(container);
  BindController<VideoAdFreeProductRewardedController>(container);
  BindStream<GetVideoAdFreeProductRewardStream>(container);
  BindStream<GetVideoAdFreeProductAvailabilityStream>(container);
  BindStream<DeclineVideoAdFreeProductStream>(container);
  BindStream<VideoAdFreeProductSkippedStream>(container);
  BindStream<VideoAdFreeProductRewardedStream>(container);
  BindStream<VideoAdFreeProductFailedStream>(container);
  BindStream<VideoAdFreeProductSucceedStream>(container);
  BindStream<VideoAdFreeProductWantToDeclineAdStream>(container);
  BindStream<WantToShowVideoAdFreeProductStream>(container);
  BindStream<WantToGetVideoAdFreeProductRewardStream>(container);
  BindStream<WantToShowAdFreeProductPopupStream>(container);
  BindStream<WantToGetVideoAdFreeProductAvailabilityStream>(container);
  BindStream<VideoAdFreeProductUpdatedAndAvailableStream>(container);
  BindStream<VideoAdFreeProductUpdatedAndNotAvailableStream>(container);
}

// The ids must match those the controllers inject. The failed popup serves two of them, for errors
// and for skipped videos.
void VideoAdFreeProductInstallerSO::InstallBindings(Container& container) const {
  container.BindInstance(popupConfigAsk).WithId(kVideoAdFreeProductAskPopupConfig);
  container.BindInstance(popupConfigFailed).WithId(kVideoAdFreeProductFailedPopupConfig);
  container.BindInstance(popupConfigSucceeded).WithId(kVideoAdFreeProductSucceededPopupConfig);
}

}  // namespace zedivi::ads
