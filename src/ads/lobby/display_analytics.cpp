/*
 * Turns ad displays into analytics events and hands them to the event logger. Banner displays are
 * reported directly, while an interstitial or rewarded display is first matched with the place
 * that asked for it. The streams build AnalyticsEvent values through
 * AdvertisementDisplayEventHelper, and AnalyticsAdsDisplayController copies their parameters into
 * a pooled list, logs it and gives the list back.
 */
#include "ads/lobby/display_analytics.h"

#include <fmt/format.h>

#include "foundation/streams/bindings.h"
#include "web/internet_available.h"

namespace zedivi::ads {
namespace {

using Place = AdvertisementDisplayEventEnum;
using Type = AdvertisementDisplayTypeEnum;

/// For each place in turn, the first display that follows it.
template <class Info>
Observable<AnalyticsEvent> FirstDisplayAfter(const std::vector<Observable<Place>>& places,
                                             const IObservable<Info>& shown, Type type) {
  const Observable<Info> displays(shown);
  // SwitchMap drops a place still waiting for its display when another one arrives, and First ends
  // the wait after one display. For Preroll, BackFromGame, display, display, one event results,
  // for BackFromGame; the second display has no place left and is not reported.
  return rx::Merge(places).SwitchMap([displays, type](Place place) {
    return displays.First().Map([place, type](const Info& info) {
      return AdvertisementDisplayEventHelper::GetAdvertisementDisplay(place, type, GenericAdInfo(info));
    });
  });
}

}  // namespace

std::string NameOf(AdvertisementDisplayEventEnum place) {
  switch (place) {
    case Place::RewardedVideoGift: return "RewardedVideoGift";
    case Place::RewardedBoost: return "RewardedBoost";
    case Place::RewardedClubBoost: return "RewardedClubBoost";
    case Place::BackFromGame: return "BackFromGame";
    case Place::MessageCenter: return "MessageCenter";
    case Place::Lobby: return "Lobby";
    case Place::Preroll: return "Preroll";
  }
  // Reached by a value without a case above, which is then reported as its number.
  return std::to_string(static_cast<int>(place));
}

// Brings the three ad kinds to one form, so that the event helper needs no knowledge of banner,
// interstitial or rewarded types; the constructors below delegate here.
GenericAdInfo::GenericAdInfo(std::string adUnit, const AdInfo& ad)
    : AdUnit(std::move(adUnit)),
      AdNetwork(ad.AdNetwork),
      NetworkPlacement(ad.NetworkPlacement),
      Placement(ad.Placement),
      CreativeIdentifier(ad.CreativeIdentifier) {}
GenericAdInfo::GenericAdInfo(const banner::AdBannerInfo& info) : GenericAdInfo(info.AdUnit, info.AdInfo) {}
GenericAdInfo::GenericAdInfo(const interstitial::AdInterstitialInfo& info) : GenericAdInfo(info.AdUnit, info.AdInfo) {}
GenericAdInfo::GenericAdInfo(const rewarded::AdRewardedInfo& info) : GenericAdInfo(info.AdUnit, info.AdInfo) {}

std::string AnalyticsEvent::ToString() const {
  // The number in brackets is the count of parameters that follow, each after a space.
  std::string text = fmt::format("Analytics Name: \"{}\", Screen Name: \"{}\", Param ({}):", Name, ScreenName,
                                 analyticsParameters.size());
  for (const auto& parameter : analyticsParameters) text += " " + parameter->ToString();
  return text;
}

AnalyticsEvent AdvertisementDisplayEventHelper::GetAdvertisementDisplay(Place place, Type type,
                                                                        const GenericAdInfo& info) {
  // The place becomes the screen name of the event, which the controller passes on for
  // interstitial and rewarded displays.
  return {"advertisement_display", NameOf(place), BuildParameters(type, place, info)};
}

std::vector<std::shared_ptr<const IAnalyticsParameter>> AdvertisementDisplayEventHelper::BuildParameters(
    Type, Place, const GenericAdInfo& info) {
  const auto text = [](const char* key, const std::string& value) -> std::shared_ptr<const IAnalyticsParameter> {
    return std::make_shared<AnalyticsStringParameter>(key, value);
  };
  // The keys and their order are the same for all three ad kinds. The connection is read as the
  // event is built, and whatever is not Wi-Fi is reported as "3G".
  return {text("ad_unit", info.AdUnit),
          text("connexion", web::InternetReachableHelper::IsWifiConnected() ? "WIFI" : "3G"),
          text("network_placement", info.NetworkPlacement),
          text("placement", info.Placement),
          text("ad_identifier", info.CreativeIdentifier),
          text("ad_network", info.AdNetwork)};
}

Observable<AnalyticsEvent> AnalyticsAdvertisementDisplayBannerStream::Describe() {
  return adBannerShownStream_->Map([](const banner::AdBannerInfo& info) {
    // A banner needs no preceding request: each display gives an event, with Lobby as its fixed
    // place.
    return AdvertisementDisplayEventHelper::GetAdvertisementDisplay(Place::Lobby, Type::Banner, GenericAdInfo(info));
  });
}

Observable<AnalyticsEvent> AnalyticsAdvertisementDisplayInterstitialStream::Describe() {
  std::vector<Observable<Place>> places;
  // The back-from-game and message center streams may be absent, and their places are then left
  // out. The pre-roll stream is used without a test, so it has to be present.
  if (showInterstitialOnBackFromGameStream_)
    places.push_back(showInterstitialOnBackFromGameStream_->MapTo(Place::BackFromGame));
  if (showInterstitialMessageCenterStream_)
    places.push_back(showInterstitialMessageCenterStream_->MapTo(Place::MessageCenter));
  places.push_back(showInterstitialPrerollStream_->MapTo(Place::Preroll));
  return FirstDisplayAfter(places, *adInterstitialShownStream_, Type::Interstitial);
}

Observable<AnalyticsEvent> AnalyticsAdvertisementDisplayRewardedStream::Describe() {
  std::vector<Observable<Place>> places;
  if (wantToShowRewardedMovieTicketStream_) {
    places.push_back(wantToShowRewardedMovieTicketStream_->MapTo(Place::RewardedVideoGift));
  }
  // This place is marked by the click on the offer's yes button, before the video is displayed.
  // The next rewarded display is credited to it unless another place comes in between.
  places.push_back(wantToShowBoostVideoAdStream_->MapTo(Place::RewardedBoost));
  if (wantToShowVideoAdFreeProductStream_) {
    places.push_back(wantToShowVideoAdFreeProductStream_->MapTo(Place::RewardedClubBoost));
  }
  return FirstDisplayAfter(places, *adRewardedShownStream_, Type::RewardedVideo);
}

analytics::ParameterList AnalyticsAdsDisplayController::ListOf(const AnalyticsEvent& event) {
  // The list is borrowed from the pool: the caller returns it with FreeItem once the logger has
  // used it, and must not touch it after that move.
  analytics::ParameterList list = parameterListPool_->GetItem();
  for (const auto& parameter : event.AnalyticsParameters()) list.push_back(parameter->ToNameValue());
  return list;
}

void AnalyticsAdsDisplayController::InitializeController() {
  analyticsAdvertisementDisplayBannerStream_->Subscribe(*this, [this](const AnalyticsEvent& event) {
    auto list = ListOf(event);
    // Unlike the two other calls, this one passes no screen name.
    eventLogger_->BannerDisplay(list);
    parameterListPool_->FreeItem(std::move(list));
  });
  analyticsAdvertisementDisplayInterstitialStream_->Subscribe(*this, [this](const AnalyticsEvent& event) {
    auto list = ListOf(event);
    eventLogger_->InterstitialDisplay(event.ScreenName, list);
    parameterListPool_->FreeItem(std::move(list));
  });
  analyticsAdvertisementDisplayRewardedStream_->Subscribe(*this, [this](const AnalyticsEvent& event) {
    auto list = ListOf(event);
    eventLogger_->RewardedDisplay(event.ScreenName, list);
    parameterListPool_->FreeItem(std::move(list));
  });
}

void AnalyticsInstaller::InstallBindings(Container& container) {
  // The controller subscribes to all three streams as it initializes, so they are bound in the
  // same container.
  BindStream<AnalyticsAdvertisementDisplayRewardedStream>(container);
  BindStream<AnalyticsAdvertisementDisplayInterstitialStream>(container);
  BindStream<AnalyticsAdvertisementDisplayBannerStream>(container);
  BindController<AnalyticsAdsDisplayController>(container);
}

}  // namespace zedivi::ads
