/*
 * Turns ad displays into analytics events. Three streams, for banners, interstitials and rewarded
 * videos, each yield `AnalyticsEvent` values, and the controller takes all three together with the
 * event logger and a pool of parameter lists. The helper makes an event from a place, a type and a
 * `GenericAdInfo`, the common form to which the infos of the three formats are reduced. An event
 * keeps its parameters behind one interface, so strings and integers travel in the same vector
 * until they are put into the logger's form.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/contracts/network_services.h"
#include "ads/lobby/lobby_ad_streams.h"
#include "analytics/event_logger.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"

// Each ad displayed in the lobby, reported with where it was asked for and six facts of the ad.

namespace zedivi::ads {

// The numbers are written out, so a place added in the middle does not shift the others.
enum class AdvertisementDisplayEventEnum {
  RewardedVideoGift = 0,
  RewardedBoost = 1,
  RewardedClubBoost = 2,
  BackFromGame = 3,
  MessageCenter = 4,
  Lobby = 5,
  Preroll = 6,
};
enum class AdvertisementDisplayTypeEnum { Interstitial = 0, Banner = 1, RewardedVideo = 2, NativeAds = 3 };

/// The place's own name, which the logger is given as the display's location.
std::string NameOf(AdvertisementDisplayEventEnum place);

/// What the analytics keep of an ad's event.
struct GenericAdInfo {
  // One constructor for each ad format, all explicit: a function that takes a `GenericAdInfo` does
  // not accept a banner's info by silent conversion, the caller has to write it.
  explicit GenericAdInfo(const banner::AdBannerInfo& info);
  explicit GenericAdInfo(const interstitial::AdInterstitialInfo& info);
  explicit GenericAdInfo(const rewarded::AdRewardedInfo& info);
  GenericAdInfo(std::string adUnit, const AdInfo& ad);

  // Five of the six reported parameters have a field here. "connexion" has none, because it tells
  // of the device's link and not of the ad.
  std::string AdUnit;
  std::string AdNetwork;
  std::string NetworkPlacement;
  std::string Placement;
  std::string CreativeIdentifier;
};

// A key with a value of some type. Both methods must tell the same pair, one in the logger's form
// and one as readable text.
struct IAnalyticsParameter {
  virtual ~IAnalyticsParameter() = default;
  virtual analytics::NameValue ToNameValue() const = 0;
  virtual std::string ToString() const = 0;
};

struct AnalyticsStringParameter final : IAnalyticsParameter {
  AnalyticsStringParameter(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}
  // Key and value are copied out, so a parameter shared by several events can be converted again
  // and again.
  analytics::NameValue ToNameValue() const override { return {key, value}; }
  std::string ToString() const override { return key + " - " + value; }

  std::string key;
  std::string value;
};

struct AnalyticsIntParameter final : IAnalyticsParameter {
  AnalyticsIntParameter(std::string key, int value) : key(std::move(key)), value(value) {}
  // Widening to 64 bits loses nothing, and the text form prints the same number: key "count" with
  // value 3 reads "count - 3".
  analytics::NameValue ToNameValue() const override { return {key, static_cast<int64_t>(value)}; }
  std::string ToString() const override { return key + " - " + std::to_string(value); }

  std::string key;
  int value;
};

// Copying an event copies the pointers and not the parameters. This is sound because the
// parameters are const and no holder can change them for another through these pointers.
struct AnalyticsEvent {
  AnalyticsEvent() = default;
  AnalyticsEvent(std::string name, std::string screenName,
                 std::vector<std::shared_ptr<const IAnalyticsParameter>> parameters)
      : Name(std::move(name)), ScreenName(std::move(screenName)), analyticsParameters(std::move(parameters)) {}
  /// With no screen name.
  AnalyticsEvent(std::string name, std::vector<std::shared_ptr<const IAnalyticsParameter>> parameters)
      : AnalyticsEvent(std::move(name), {}, std::move(parameters)) {}

  // The reference points into the event, so it must not outlive it: keep a copy of the event when
  // the list is needed later.
  const std::vector<std::shared_ptr<const IAnalyticsParameter>>& AnalyticsParameters() const {
    return analyticsParameters;
  }
  std::string ToString() const;

  std::string Name;
  // Stays empty when the event is made by the constructor without a screen.
  std::string ScreenName;
  std::vector<std::shared_ptr<const IAnalyticsParameter>> analyticsParameters;
};

struct AdvertisementDisplayEventHelper {
  // Place comes before type here and after it in `BuildParameters`. Both are scoped enums, so a
  // swapped call does not compile.
  static AnalyticsEvent GetAdvertisementDisplay(AdvertisementDisplayEventEnum place, AdvertisementDisplayTypeEnum type,
                                                const GenericAdInfo& info);
  /// "ad_unit", "connexion" ("WIFI" or "3G"), "network_placement", "placement", "ad_identifier", "ad_network".
  static std::vector<std::shared_ptr<const IAnalyticsParameter>> BuildParameters(AdvertisementDisplayTypeEnum type,
                                                                                 AdvertisementDisplayEventEnum place,
                                                                                 const GenericAdInfo& info);
  /// The mediation never says which network served the last ad.
  static std::string GetLastNetwork(AdvertisementDisplayTypeEnum) { return "Unknown"; }
};

// The three interfaces add nothing to the observable. They exist as separate types so that the
// container can tell apart three streams of the same value type.
struct IAnalyticsAdvertisementDisplayRewardedStream : virtual IObservable<AnalyticsEvent> {};
struct IAnalyticsAdvertisementDisplayInterstitialStream : virtual IObservable<AnalyticsEvent> {};
struct IAnalyticsAdvertisementDisplayBannerStream : virtual IObservable<AnalyticsEvent> {};

class AnalyticsAdvertisementDisplayBannerStream final
    : public AbstractHotStream<AnalyticsEvent, IAnalyticsAdvertisementDisplayBannerStream> {
  Observable<AnalyticsEvent> Describe() override;

  // The source is the banner's loaded signal, so loads are what this stream hears.
  Inject<banner::IAdBannerLoadedStream> adBannerShownStream_;
};

/// The first display after each request, reported with the place of the latest request.
class AnalyticsAdvertisementDisplayInterstitialStream final
    : public AbstractHotStream<AnalyticsEvent, IAnalyticsAdvertisementDisplayInterstitialStream> {
  Observable<AnalyticsEvent> Describe() override;

  // This wish and the message center's are optional, so the stream can be created in a container
  // that binds neither. `Describe` has to allow for their absence, while the preroll's wish and
  // the shown signal must be bound.
  InjectOptional<IWantToShowInterstitialOnBackFromGameStream> showInterstitialOnBackFromGameStream_;
  InjectOptional<IWantToShowInterstitialMessageCenterStream> showInterstitialMessageCenterStream_;
  Inject<IWantToShowInterstitialPrerollStream> showInterstitialPrerollStream_;
  Inject<interstitial::IAdInterstitialShownStream> adInterstitialShownStream_;
};

// Needs the shown signal and the boost's wish. The movie ticket's and the free product's wishes
// may be unbound, for a container without those features.
class AnalyticsAdvertisementDisplayRewardedStream final
    : public AbstractHotStream<AnalyticsEvent, IAnalyticsAdvertisementDisplayRewardedStream> {
  Observable<AnalyticsEvent> Describe() override;

  Inject<rewarded::IAdRewardedShownStream> adRewardedShownStream_;
  InjectOptional<IWantToShowRewardedMovieTicketStream> wantToShowRewardedMovieTicketStream_;
  Inject<IWantToShowBoostVideoAdStream> wantToShowBoostVideoAdStream_;
  InjectOptional<IWantToShowVideoAdFreeProductStream> wantToShowVideoAdFreeProductStream_;
};

// Knows the streams by their interfaces alone, so a stream's sources can change without touching
// the controller.
class AnalyticsAdsDisplayController final : public AbstractController {
  void InitializeController() override;
  analytics::ParameterList ListOf(const AnalyticsEvent& event);

  Inject<IAnalyticsAdvertisementDisplayInterstitialStream> analyticsAdvertisementDisplayInterstitialStream_;
  Inject<IAnalyticsAdvertisementDisplayBannerStream> analyticsAdvertisementDisplayBannerStream_;
  Inject<IAnalyticsAdvertisementDisplayRewardedStream> analyticsAdvertisementDisplayRewardedStream_;
  Inject<analytics::IEventLogger> eventLogger_;
  Inject<analytics::IParameterListPool> parameterListPool_;
};

struct AnalyticsInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::ads
