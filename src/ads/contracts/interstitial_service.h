/*
 * Carries interstitial shows from the game to the network and ties the network's callbacks back to
 * them. Shows enter through ShowInterstitialStream as placement and hash, and readers receive them
 * as numbered requests. InterstitialRequestStream then joins those requests with one kind of
 * network event and builds a tagged record from each pair. Streams that hold a stream_ assign it
 * in MyInitialize, so that has to run before anyone subscribes.
 */
#pragma once

#include <string>
#include <utility>

#include "ads/contracts/network_services.h"
#include "ads/contracts/request_result.h"
#include "engine/di/inject.h"
#include "engine/rx/subject.h"
#include "foundation/streams/controller.h"

namespace zedivi::ads::interstitial {

/// One show request, numbered within a subscription of the show stream from 0.
struct InterstitialRequest {
  // GetRequestResultStream needs this constructor, because its scan state starts out with a
  // default request.
  InterstitialRequest() = default;
  // The parameters run placement, id, hash, which is not the order of the fields.
  InterstitialRequest(std::string placement, int32_t id, std::string hash)
      : HasValue(true), Placement(std::move(placement)), Hash(std::move(hash)), Id(id) {}

  bool HasValue = false;
  std::string Placement;
  std::string Hash;
  // GetRequestResultStream starts with a last id of -1 and takes an equal id as already answered.
  // A request that kept this default would have its result dropped, so real ids start at 0.
  int32_t Id = -1;

  std::string ToString() const;
};

/// The display failure that ended an interstitial.
struct InterstitialErrorInfo {
  InterstitialErrorInfo() = default;
  InterstitialErrorInfo(std::string errorDescription, int32_t errorCode)
      : HasValue(true), ErrorDescription(std::move(errorDescription)), ErrorCode(errorCode) {}

  // Tells a failure with code 0 from no failure at all, as ErrorCode is 0 in both cases.
  bool HasValue = false;
  std::string ErrorDescription;
  int32_t ErrorCode = 0;
};

/// An interstitial event with the request it belongs to; untagged ones have an empty placement and hash.
struct InterstitialInfo {
  InterstitialInfo() = default;
  InterstitialInfo(std::string adUnit, std::string placement, std::string hash, ads::AdInfo adInfo,
                   ads::WaterfallInfo waterfallInfo, InterstitialErrorInfo errorInfo)
      : AdUnit(std::move(adUnit)),
        Placement(std::move(placement)),
        Hash(std::move(hash)),
        AdInfo(std::move(adInfo)),
        WaterfallInfo(std::move(waterfallInfo)),
        ErrorInfo(std::move(errorInfo)) {}

  std::string AdUnit;
  std::string Placement;
  std::string Hash;
  // The type is written with its namespace because the member has the same name and hides it
  // inside the struct.
  ads::AdInfo AdInfo;
  ads::WaterfallInfo WaterfallInfo;
  InterstitialErrorInfo ErrorInfo;

  static InterstitialInfo Build(const InterstitialRequest& request, const AdInterstitialInfo& info,
                                const std::optional<AdInterstitialError>& error = {});
  /// Without a request: no placement, no hash.
  static InterstitialInfo Build(const AdInterstitialInfo& info, const std::optional<AdInterstitialError>& error = {});
  std::string ToString() const;
};

// AdInfo is the whole tagged InterstitialInfo here, not the ads::AdInfo that the same name means
// inside that struct.
struct InterstitialError {
  InterstitialError() = default;
  InterstitialError(InterstitialInfo adInfo, std::string error) : AdInfo(std::move(adInfo)), Error(std::move(error)) {}

  InterstitialInfo AdInfo;
  std::string Error;

  // Passed as a template argument to InterstitialRequestStream, so it must stay without overloads
  // and take exactly a request and an event.
  static InterstitialError Build(const InterstitialRequest& request, const AdInterstitialError& error);

  std::string ToString() const;
};

// Adds no members, but being a type of its own lets injection ask for this stream, and
// GetRequestResultStreamB requires a type derived from it.
struct IShowInterstitialStream : virtual IObservable<InterstitialRequest> {};

// The writing end takes loose strings, while subscribers see InterstitialRequest. Writers need
// this concrete class, since the interface offers no OnNext.
class ShowInterstitialStream final : public Implements<IShowInterstitialStream> {
 public:
  ShowInterstitialStream();
  void OnNext(const std::string& placement, const std::string& hash);
  // As usual in Rx, an error or a completion ends the subject, and shows pushed after it reach no
  // subscriber.
  void OnError(std::exception_ptr error) { subject_.OnError(std::move(error)); }
  void OnCompleted() { subject_.OnCompleted(); }
  rx_detail::Source Untyped() const override { return observable_.Untyped(); }

 private:
  // Declared before observable_ because members are built in this order, and a stream derived from
  // the subject needs it to exist first.
  Subject<std::pair<std::string, std::string>> subject_;
  Observable<InterstitialRequest> observable_;
};

struct IInterstitialService {
  virtual ~IInterstitialService() = default;
  virtual void Enable(bool enabled) = 0;
  /// The impression identifier of the request, also when it is skipped.
  virtual std::string Show(const std::string& placement) = 0;
  virtual bool IsAdReadyToShow() = 0;
};

// Several of these contracts carry the same item type, so the separate names are what tells them
// apart when injected.
struct IInterstitialShownStream : virtual IObservable<InterstitialInfo> {};
struct IInterstitialHiddenStream : virtual IObservable<InterstitialInfo> {};
struct IInterstitialFetchedStream : virtual IObservable<InterstitialInfo> {};
struct IInterstitialErrorStream : virtual IObservable<InterstitialError> {};

/// Hands the loading permission to the adapter, and forwards each show while enabled; a show while disabled is
/// reported as skipped.
class InterstitialController final : public AbstractController, public Implements<IInterstitialService> {
 public:
  // Pushes the value into a subject, which replays nothing: a value sent before a subscription
  // exists is not seen by it.
  void Enable(bool enabled) override { enableInterstitialStream_.OnNext(enabled); }
  std::string Show(const std::string& placement) override;
  // Asks the adapter directly and does not look at the last value given to Enable.
  bool IsAdReadyToShow() override { return interstitialService_->IsAdReadyToShow(); }

 private:
  void InitializeController() override;

  Inject<IAdInterstitialService> interstitialService_;
  // May be absent from the container, unlike the injected members around it, so test it before
  // use.
  InjectOptional<IAdInterstitialSkippedStream> adInterstitialSkippedStream_;
  // Injected as the concrete class because a show has to be pushed with OnNext.
  Inject<ShowInterstitialStream> showInterstitialStream_;
  Subject<bool> enableInterstitialStream_;
};

/// The first event of a kind after each request, tagged with it.
template <class Contract, class Source, class Event, auto Build>
class InterstitialRequestStream final : public Implements<Contract> {
 public:
  using Item = std::invoke_result_t<decltype(Build), const InterstitialRequest&, const Event&>;

  // Pairs each event with the latest request and turns the pair into the item with Build. With
  // request 0, events A and B, request 1 and event C, subscribers get (0, A) and (1, C), while B
  // is logged and dropped. Share lets the subscribers use one scan, so a repeated callback is
  // judged and logged once for them together.
  void MyInitialize() {
    stream_ = ObservableDebugExtensions::Debug<InterstitialRequestStream>(
        StreamHelper::GetRequestResultStream<InterstitialRequest, Event>(*showStream_, *source_)
            .Map([](const std::pair<InterstitialRequest, Event>& pair) { return Build(pair.first, pair.second); })
            .Share());
  }
  rx_detail::Source Untyped() const override { return stream_.Untyped(); }

 private:
  Inject<IShowInterstitialStream> showStream_;
  Inject<Source> source_;
  Observable<Item> stream_;
};

// These wrap InterstitialInfo::Build for use as template arguments. That function is overloaded
// and has a defaulted third parameter, and a function pointer carries no defaults, while the
// stream calls Build with two arguments.
InterstitialInfo BuildShown(const InterstitialRequest& request, const AdInterstitialInfo& info);
InterstitialInfo BuildHidden(const InterstitialRequest& request, const AdInterstitialHidden& hidden);

using InterstitialShownStream =
    InterstitialRequestStream<IInterstitialShownStream, IAdInterstitialShownStream, AdInterstitialInfo, BuildShown>;
using InterstitialHiddenStream = InterstitialRequestStream<IInterstitialHiddenStream, IAdInterstitialHiddenStream,
                                                           AdInterstitialHidden, BuildHidden>;
using InterstitialErrorStream = InterstitialRequestStream<IInterstitialErrorStream, IAdInterstitialErrorStream,
                                                          AdInterstitialError, InterstitialError::Build>;

// Holds no show stream, so its infos cannot be tied to a request: a load is not caused by a show.
class InterstitialFetchedStream final : public Implements<IInterstitialFetchedStream> {
 public:
  void MyInitialize();
  rx_detail::Source Untyped() const override { return stream_.Untyped(); }

 private:
  Inject<IAdInterstitialCachedStream> cached_;
  Observable<InterstitialInfo> stream_;
};

}  // namespace zedivi::ads::interstitial
