/*
 * Splits the offer into small streams that filter or forward, and controllers that make the calls
 * and show the popups. An availability answer yields at most one product, which goes to the
 * available or the not-available stream; an available one reaches the ask popup when a video is
 * ready. The popup's yes and no come out as two streams, the no leading to the decline request. A
 * completed club video leads to the claim, and the claim's status picks the success or the failure
 * popup.
 */
#pragma once

#include <optional>

#include "ads/lobby/lobby_ad_streams.h"
#include "ads/lobby/lobby_contracts.h"
#include "ads/rewarded_video_records.h"
#include "ads/wrapper/wrapper_contracts.h"
#include "clubs/coat_of_arms/creation/success_pages.h"
#include "clubs/main_menu/sections.h"
#include "engine/core/event.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "ui/popups/popup_config.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/spinner.h"

// A product of the club boosters shop that a club member gets for free by watching a video: asked for when the
// member opens the club or leaves the boosters shop without buying, proposed, played, claimed, or declined.

namespace zedivi::inline engine {
class Node;
}
namespace zedivi::clubs {
struct IMyClubOverViewStream;
struct IBoosterShopClosedWithoutPurchaseStream;
}  // namespace zedivi::clubs

namespace zedivi::ads {

struct IGetVideoAdFreeProductAvailabilityService;
struct IDeclineVideoAdFreeProductService;
struct IGetVideoAdFreeProductRewardService;

/// Both tests are exact complements.
inline bool IsAvailable(const VideoAdFreeProduct& product) { return product.Quantity >= 1 && product.ProductId >= 1; }

// Carries a product together with the readiness sampled at its arrival, so the stream can filter
// on the second and pass on the first.
struct ProductAndReadyStruct {
  VideoAdFreeProduct Product;
  bool IsReady = false;
};

struct IWantToGetVideoAdFreeProductAvailabilityStream : virtual IObservable<VideoAdFreeProductLocationType> {};
// Joins two ends: CallGetVideoAdFreeProductAvailabilityController writes through SetAnswer, and
// the available and not-available streams read the products.
struct IGetVideoAdFreeProductAvailabilityStream : virtual IObservable<VideoAdFreeProduct> {
  virtual void SetAnswer(const GetVideoAdFreeProductAvailabilityAnswer& answer) = 0;
};
struct IVideoAdFreeUpdatedAndAvailableStream : virtual IObservable<VideoAdFreeProduct> {};
struct IVideoAdFreeUpdatedAndNotAvailableStream : virtual IObservable<VideoAdFreeProduct> {};
struct IWantToShowAdFreeProductPopupStream : virtual IObservable<VideoAdFreeProduct> {};
struct IVideoAdFreeProductWantToDeclineAdStream : virtual IObservable<Unit> {};
struct IDeclineVideoAdFreeProductStream : virtual IObservable<bool> {
  virtual void SetAnswer(const DeclineVideoAdFreeProductAnswer& answer) = 0;
};
// The video was watched to the end, but nothing is granted yet. IVideoAdFreeProductSucceedStream
// fires later, when the claim that follows has succeeded.
struct IVideoAdFreeProductRewardedStream : virtual IObservable<Unit> {};
struct IVideoAdFreeProductSkippedStream : virtual IObservable<Unit> {};
struct IWantToGetVideoAdFreeProductRewardStream : virtual IObservable<Unit> {};
// Passes on the claim's status as it came; the success and failure streams split it between them.
struct IGetVideoAdFreeProductRewardStream : virtual IObservable<VideoAdFreeProductRewardType> {
  virtual void SetAnswer(const GetVideoAdFreeProductRewardAnswer& answer) = 0;
};
struct IVideoAdFreeProductSucceedStream : virtual IObservable<Unit> {};
struct IVideoAdFreeProductFailedStream : virtual IObservable<Unit> {};

/// The club's location, each time the member opens the club or leaves the boosters shop without buying, while the
/// member has a club and the creation's success panels are not showing; a later overview asks again.
class WantToGetVideoAdFreeProductAvailabilityStream final
    : public AbstractBasicStream<VideoAdFreeProductLocationType, IWantToGetVideoAdFreeProductAvailabilityStream> {
  Observable<VideoAdFreeProductLocationType> Describe() override;

  Inject<clubs::main_menu::IMyClubSectionOpeningStream> myClubOpenings_;
  InjectOptional<clubs::IBoosterShopClosedWithoutPurchaseStream> boosterShopClosedWithoutPurchaseStream_;
  Inject<clubs::IMyClubOverViewStream> myClubOverViewStream_;
  InjectOptional<Node> clubsCreationSuccessRoot_{clubs::creation::kSuccessRoot};
};

/// The first product of each answer, if any.
class GetVideoAdFreeProductAvailabilityStream final
    : public SubjectStream<VideoAdFreeProduct, IGetVideoAdFreeProductAvailabilityStream> {
  void SetAnswer(const GetVideoAdFreeProductAvailabilityAnswer& answer) override {
    // An empty list emits nothing, so neither the available nor the not-available stream fires. Of
    // products 5 and 9 only 5 goes on, even if its quantity is 0 and that of 9 is not.
    if (!answer.L.empty()) OnNext(answer.L.front());
  }
};

// One filter compiled twice: the flag says which outcome of IsAvailable to let through, so a
// product reaches exactly one of the two variants. Product 3 with quantity 0 makes IsAvailable
// false, which equals Available in the false variant only.
template <class Interface, bool Available>
class VideoAdFreeProductAvailabilityStream final : public AbstractBasicStream<VideoAdFreeProduct, Interface> {
  Observable<VideoAdFreeProduct> Describe() override {
    return products_->Filter([](const VideoAdFreeProduct& product) { return IsAvailable(product) == Available; });
  }
  Inject<IGetVideoAdFreeProductAvailabilityStream> products_;
};
using VideoAdFreeProductUpdatedAndAvailableStream =
    VideoAdFreeProductAvailabilityStream<IVideoAdFreeUpdatedAndAvailableStream, true>;
using VideoAdFreeProductUpdatedAndNotAvailableStream =
    VideoAdFreeProductAvailabilityStream<IVideoAdFreeUpdatedAndNotAvailableStream, false>;

/// An available product while a video is ready; one that finds none is dropped for good.
class WantToShowAdFreeProductPopupStream final
    : public AbstractBasicStream<VideoAdFreeProduct, IWantToShowAdFreeProductPopupStream> {
  Observable<VideoAdFreeProduct> Describe() override;

  Inject<IVideoAdFreeUpdatedAndAvailableStream> available_;
  // Its latest value at a product's arrival decides; until it has given one, no product passes.
  Inject<wrapper::IAdIsRewardedVideoReadyStream> ready_;
};

// Named arrays rather than literals, because the outcome controller takes the id as a template
// argument and C++ refuses a string literal there. Being inline, each has one address in the whole
// program, so the same id gives the same controller type in each source file.
inline constexpr char kVideoAdFreeProductAskPopupConfig[] = "VideoAdFreeProductAskPopupConfig";
inline constexpr char kVideoAdFreeProductFailedPopupConfig[] = "VideoAdFreeProductFailedPopupConfig";
inline constexpr char kVideoAdFreeProductSucceededPopupConfig[] = "VideoAdFreeProductSucceededPopupConfig";

/// Proposes each product; the player's answer is its event.
class WantToShowVideoAdFreeProductPopupController final : public AbstractController {
 public:
  /// The proposal of a product that has no text of its own.
  static constexpr char kGeneralProposalKey[] = "VIDEO_AD_FREE_PRODUCT_PROPOSAL_CONTENT_V2";

  void ShowPopup(const VideoAdFreeProduct& product);
  // Registered by ShowPopup as the popup's answer listener; true is a yes, false a no.
  void PopupCallback(bool answer);

  // Raised after the popup has been cancelled. The answer leaves this class through it, and
  // VideoAdFreeProductAnswerStream turns it into the yes and no streams.
  Event<bool> ShowAddBoolEvent;

 private:
  void InitializeController() override;

  Inject<IWantToShowAdFreeProductPopupStream> products_;
  Inject<ui::IPopupManager> popupManager_;
  Inject<ui::PopupLeftRightConfig> popupConfigAsk_{kVideoAdFreeProductAskPopupConfig};
};

/// The player's yes or no.
template <class Interface, bool Answer>
class VideoAdFreeProductAnswerStream final : public AbstractHotStream<Unit, Interface> {
  Observable<Unit> Describe() override {
    // An answer matches one of the two variants: true reaches IWantToShowVideoAdFreeProductStream,
    // false the decline stream.
    return popup_->ShowAddBoolEvent.Observe().Filter([](bool answer) { return answer == Answer; }).AsUnit();
  }
  Inject<WantToShowVideoAdFreeProductPopupController> popup_;
};
using WantToShowVideoAdFreeProductStream = VideoAdFreeProductAnswerStream<IWantToShowVideoAdFreeProductStream, true>;
using VideoAdFreeProductWantToDeclineAdStream =
    VideoAdFreeProductAnswerStream<IVideoAdFreeProductWantToDeclineAdStream, false>;

class DeclineVideoAdFreeProductStream final : public SubjectStream<bool, IDeclineVideoAdFreeProductStream> {
  void SetAnswer(const DeclineVideoAdFreeProductAnswer& answer) override { OnNext(answer.S); }
};

/// The club video's rewarded results of one kind.
template <class Interface, wrapper::AdRewardedResultType Kind>
class VideoAdFreeProductResultStream final : public AbstractBasicStream<Unit, Interface> {
  Observable<Unit> Describe() override {
    return results_
        ->Filter([](const wrapper::AdRewardedResult<RewardedAdSourceType>& result) {
          // Both tests matter: Kind picks how the video ended, and the source keeps out rewarded
          // videos that belong to something else. The Error kind has no alias below;
          // VideoAdFreeProductFailedStream takes it.
          return result.ResultType == Kind && result.SourceInfo == RewardedAdSourceType::BoostClub;
        })
        .AsUnit();
  }
  Inject<wrapper::IAdRewardedResultStream<RewardedAdSourceType>> results_;
};
using VideoAdFreeProductRewardedStream =
    VideoAdFreeProductResultStream<IVideoAdFreeProductRewardedStream, wrapper::AdRewardedResultType::Completed>;
using VideoAdFreeProductSkippedStream =
    VideoAdFreeProductResultStream<IVideoAdFreeProductSkippedStream, wrapper::AdRewardedResultType::Skipped>;

class WantToGetVideoAdFreeProductRewardStream final
    : public AbstractBasicStream<Unit, IWantToGetVideoAdFreeProductRewardStream> {
  // Passes completed videos through unchanged, so each one leads to one claim. A further condition
  // on claiming would go here, leaving the rewarded stream as it is for its other listeners.
  Observable<Unit> Describe() override { return *rewarded_; }
  Inject<IVideoAdFreeProductRewardedStream> rewarded_;
};

/// A claim answer without a status counts as a failure (0).
class GetVideoAdFreeProductRewardStream final
    : public SubjectStream<VideoAdFreeProductRewardType, IGetVideoAdFreeProductRewardStream> {
  void SetAnswer(const GetVideoAdFreeProductRewardAnswer& answer) override { OnNext(answer.S); }
};

class VideoAdFreeProductSucceedStream final : public AbstractBasicStream<Unit, IVideoAdFreeProductSucceedStream> {
  Observable<Unit> Describe() override {
    // The exact complement of the status test in VideoAdFreeProductFailedStream, so one claim
    // status opens the success popup or the failure popup, never both.
    return rewards_
        ->Filter([](VideoAdFreeProductRewardType status) { return status == VideoAdFreeProductRewardType::Success; })
        .AsUnit();
  }
  Inject<IGetVideoAdFreeProductRewardStream> rewards_;
};

/// A refused claim, or a video that ended in error.
class VideoAdFreeProductFailedStream final : public AbstractBasicStream<Unit, IVideoAdFreeProductFailedStream> {
  Observable<Unit> Describe() override;

  // There are two sources because a failure can come from the claim or before it: a video that
  // ends in error leads to no claim, so its popup cannot wait for a status.
  Inject<IGetVideoAdFreeProductRewardStream> rewards_;
  Inject<wrapper::IAdRewardedResultStream<RewardedAdSourceType>> results_;
};

// The three request controllers share one shape: a wish comes in, the service is called, and the
// answer goes into a subject stream. Consumers listen to that stream and need not know the
// controller.
class CallGetVideoAdFreeProductAvailabilityController final : public AbstractController {
  void InitializeController() override;

  Inject<IWantToGetVideoAdFreeProductAvailabilityStream> wishes_;
  Inject<IGetVideoAdFreeProductAvailabilityService> service_;
  Inject<IGetVideoAdFreeProductAvailabilityStream> answers_;
};

// Driven by the popup's no, so a decline is sent when the player refuses the proposal, and not
// when a video is skipped or fails.
class CallDeclineVideoAdFreeProductController final : public AbstractController {
  void InitializeController() override;

  Inject<IVideoAdFreeProductWantToDeclineAdStream> wishes_;
  Inject<IDeclineVideoAdFreeProductService> service_;
  Inject<IDeclineVideoAdFreeProductStream> answers_;
};

// Driven by completed videos alone, so a skipped or failed one claims nothing.
class CallGetVideoAdFreeProductRewardController final : public AbstractController {
  void InitializeController() override;

  Inject<IWantToGetVideoAdFreeProductRewardStream> wishes_;
  Inject<IGetVideoAdFreeProductRewardService> service_;
  Inject<IGetVideoAdFreeProductRewardStream> answers_;
};

/// Hides the top-most spinner, then shows its popup at each item of its stream.
template <class Stream, const char* PopupId>
class VideoAdFreeProductOutcomeController final : public AbstractController {
  void InitializeController() override {
    outcomes_->Subscribe(*this, [this](Unit) {
      // The order matters: a top-most spinner left up would lie over the popup.
      spinner_->ShowSpinner(false);
      popupManager_->ShowPopup(*popup_);
    });
  }

  Inject<Stream> outcomes_;
  Inject<ui::IPopupManager> popupManager_;
  // The id is part of the type, so each alias below ties one stream to one config. The two failure
  // aliases share the config and differ in the stream.
  Inject<ui::PopupConfig> popup_{PopupId};
  Inject<ui::SpinnerScript> spinner_{ui::kSpinnerTopMost};
};
using VideoAdFreeProductRewardedController =
    VideoAdFreeProductOutcomeController<IVideoAdFreeProductSucceedStream, kVideoAdFreeProductSucceededPopupConfig>;
using VideoAdFreeProductShowErrorPopupController =
    VideoAdFreeProductOutcomeController<IVideoAdFreeProductFailedStream, kVideoAdFreeProductFailedPopupConfig>;
using VideoAdFreeProductClosedNotRewardedController =
    VideoAdFreeProductOutcomeController<IVideoAdFreeProductSkippedStream, kVideoAdFreeProductFailedPopupConfig>;

struct VideoAdFreeProductInstaller {
  static void InstallBindings(Container& container);
};

/// The three popups, which the scene builds.
struct VideoAdFreeProductInstallerSO {
  // These are references: all three must be given when the struct is made, and the popups must
  // outlive it, as it owns none of them.
  ui::PopupLeftRightConfig& popupConfigAsk;
  ui::PopupConfig& popupConfigFailed;
  ui::PopupConfig& popupConfigSucceeded;

  // Binds each popup under its own id. The failed and succeeded configs have the same type, so the
  // id is what tells them apart at injection.
  void InstallBindings(Container& container) const;
};

}  // namespace zedivi::ads
