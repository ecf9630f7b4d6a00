#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "ads/lobby/lobby_ad_streams.h"
#include "ads/lobby/lobby_contracts.h"
#include "ads/rewarded_video_records.h"
#include "ads/wrapper/wrapper_contracts.h"
#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "ui/widgets/spinner.h"
#include "web/web_callback.h"

// The movie ticket: a gift of the message center that plays a rewarded video for chips. The lobby says whether
// tickets are offered and how many; once a video is ready that many show; a watched one is paid by the server.

namespace zedivi::analytics {
struct IEventLogger;
}
namespace zedivi::ui {
struct IChipsAmountAnimator;
struct IPopupManager;
struct PopupConfig;
}  // namespace zedivi::ui

namespace zedivi::ads {

struct IEarnChipsVideoRewardService;

/// The scene's face of the feature: what the lobby and the message center call, and what it tells them.
class CheckCanShowEarnChipsVideoScript final : public Component {
 public:
  /// The lobby's ads information: whether tickets are offered, and how many.
  using AdsAvaliableEvent = Event<bool, int>;

  /// The lobby's ads information: whether tickets are offered, and how many.
  void ReceiveAdsInfo(bool activate, int videoCount);
  /// The player took a ticket.
  void ShowAds();
  void CheckGetEarnChipsVideoRewardWithWebService();
  void GetEarnChipsVideoRewardWithWebServiceHandler(const web::HttpExchange& request);
  void AdClosedNotRewardedHandler();
  /// The video could not be shown: the ticket taken is given back and the others go.
  void AdFailedToLoadHandler();
  void ShowPopupEarnChipsVideoConfirmed(int chipsAmount);
  void SetRewardedVideoReady(bool ready);

  AbstractConfigAsset* config = &MainConfig();
  Ref<ui::PopupConfig> popupConfigConfirmed;
  Ref<ui::PopupConfig> popupConfigMaxRetry;
  Seconds timeBetweenRewardedVideoCheck{2};

  Event<> VideoAdsAvailabilitySuccessfullyChecked;
  Event<int> NbVideoAdsAvailable;
  Event<> WaitingForWebServiceValidationEvent;
  Event<> WaitingForWebServiceTimedOut;
  Event<int> ChipsEarned;
  Event<> OnRewardedVideoFailedToLoad;
  Event<> OnRewardedVideoClosed;
  Event<> WantToShowAd;

 private:
  Task<> OfferOnceReady(int videoCount);
  /// From now to the next moment, counted in pauses from `start`, when readiness is looked at.
  Seconds UntilNextLook(Seconds start) const;

  Inject<IEarnChipsVideoRewardService> webService_;
  Inject<ui::IPopupManager> popupManager_;
  Inject<ui::IChipsAmountAnimator> chipsAmountController_;
  Inject<analytics::IEventLogger> eventLogger_;
  bool rewardedVideoReady_ = false;
  Event<> readyNow_;
};

static_assert(std::is_same_v<CheckCanShowEarnChipsVideoScript::AdsAvaliableEvent&,
                             decltype(std::declval<ILobbyAdsInfo&>().EarnChipsVideosInfo())>,
              "the lobby tells its ads information through the ticket's own event type");

struct IWillShowMovieTicketAdAfterClickStream : virtual IObservable<bool> {};
struct IMovieTicketAdRewardedStream : virtual IObservable<Unit> {};
struct IMovieTicketAdSkippedStream : virtual IObservable<Unit> {};
struct IMovieTicketAdFailedStream : virtual IObservable<Unit> {};

/// Whether a video was ready when the ticket was taken, told half a second later; a newer ticket replaces it.
class WillShowMovieTicketAdAfterClickStream final
    : public AbstractHotStream<bool, IWillShowMovieTicketAdAfterClickStream> {
  Observable<bool> Describe() override;

  Inject<CheckCanShowEarnChipsVideoScript> checkCanShowEarnChipsVideoScript_;
  Inject<wrapper::IAdIsRewardedVideoReadyController> isRewardedVideoReadyController_;
};

class WantToShowRewardedMovieTicketStream final : public AbstractHotStream<Unit, IWantToShowRewardedMovieTicketStream> {
  Observable<Unit> Describe() override {
    return willShowMovieTicketAdAfterClickStream_->Filter([](bool ready) { return ready; }).AsUnit();
  }
  Inject<IWillShowMovieTicketAdAfterClickStream> willShowMovieTicketAdAfterClickStream_;
};

/// The ticket's rewarded results of one kind.
template <class Interface, wrapper::AdRewardedResultType Kind>
class MovieTicketResultStream final : public AbstractHotStream<Unit, Interface> {
  Observable<Unit> Describe() override {
    return rewardedResultStream_
        ->Filter([](const wrapper::AdRewardedResult<RewardedAdSourceType>& result) {
          return result.ResultType == Kind && result.SourceInfo == RewardedAdSourceType::MovieTicket;
        })
        .AsUnit();
  }
  Inject<wrapper::IAdRewardedResultStream<RewardedAdSourceType>> rewardedResultStream_;
};
using MovieTicketAdRewardedStream =
    MovieTicketResultStream<IMovieTicketAdRewardedStream, wrapper::AdRewardedResultType::Completed>;
using MovieTicketAdSkippedStream =
    MovieTicketResultStream<IMovieTicketAdSkippedStream, wrapper::AdRewardedResultType::Skipped>;

/// No video when the ticket was taken, or one that ended in error.
class MovieTicketAdFailedStream final : public AbstractHotStream<Unit, IMovieTicketAdFailedStream> {
  Observable<Unit> Describe() override;

  Inject<IWillShowMovieTicketAdAfterClickStream> willShowMovieTicketAdAfterClickStream_;
  Inject<wrapper::IAdRewardedResultStream<RewardedAdSourceType>> adRewardedResultStream_;
};

class MovieTicketInitController final : public AbstractController {
  void InitializeController() override;

  Inject<wrapper::IAdIsRewardedVideoReadyStream> isRewardedVideoReadyStream_;
  Inject<CheckCanShowEarnChipsVideoScript> checkCanShowEarnChipsVideoScript_;
};

class MovieTicketAdRewardedController final : public AbstractController {
  void InitializeController() override;

  Inject<CheckCanShowEarnChipsVideoScript> checkCanShowEarnChipsVideoScript_;
  Inject<IMovieTicketAdRewardedStream> movieTicketAdRewardedStream_;
};

class MovieTicketAdSkippedController final : public AbstractController {
  void InitializeController() override;

  Inject<IMovieTicketAdSkippedStream> movieTicketAdSkippedStream_;
  Inject<CheckCanShowEarnChipsVideoScript> checkCanShowEarnChipsVideoScript_;
};

inline constexpr char kPopupConfigMovieTicketAdTimeOut[] = "PopupConfigMovieTicketAdTimeOut";

/// No video to play: the spinner goes, the player is told, and the message center gets its ticket back.
class MovieTicketAdFailedController final : public AbstractController {
  void InitializeController() override;

  Inject<IMovieTicketAdFailedStream> movieTicketAdFailedStream_;
  Inject<ui::IPopupManager> popupManager_;
  Inject<ui::PopupConfig> popupConfig_{kPopupConfigMovieTicketAdTimeOut};
  Inject<ui::SpinnerScript> spinnerScript_{ui::kSpinnerTopMost};
  Inject<CheckCanShowEarnChipsVideoScript> checkCanShowEarnChipsVideoScript_;
};

struct MovieTicketInstaller {
  static void InstallBindings(Container& container);
};

/// The time-out popup, which the scene builds.
struct MovieTicketInstallerSO {
  ui::PopupConfig& popupConfigAdTimeOut;

  void InstallBindings(Container& container) const;
};

/// The installer with its time-out popup, made under the given node.
MovieTicketInstallerSO AddMovieTicketInstallerSO(Node& owner);

}  // namespace zedivi::ads
