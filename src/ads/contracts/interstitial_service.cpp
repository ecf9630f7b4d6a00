/*
 * Turns a wish to show an interstitial into a numbered request, gates it by the enabling switch
 * and describes the network's events in the game's own records. The controller's Show pushes into
 * ShowInterstitialStream, and the subscription made in InitializeController either calls the
 * network's service or reports a skip. The Build functions join a request's placement and hash
 * with what the network tells of the ad.
 */
#include "ads/contracts/interstitial_service.h"

#include <fmt/format.h>

#include "engine/io/encoding.h"

namespace zedivi::ads::interstitial {

std::string InterstitialRequest::ToString() const {
  return fmt::format("HasValue: {}, Placement: {}, Id: {}, Hash: {}", HasValue ? "True" : "False", Placement, Id, Hash);
}

// The request gives placement and hash, and the network's info gives the rest. Without an error
// the error part keeps its default state.
InterstitialInfo InterstitialInfo::Build(const InterstitialRequest& request, const AdInterstitialInfo& info,
                                         const std::optional<AdInterstitialError>& error) {
  InterstitialErrorInfo errorInfo;
  if (error) errorInfo = InterstitialErrorInfo(error->Error, error->Code);
  return {info.AdUnit, request.Placement, request.Hash, info.AdInfo, info.WaterfallInfo, errorInfo};
}

// For events that belong to no request, such as a finished load; the placement and hash are those
// of a default request.
InterstitialInfo InterstitialInfo::Build(const AdInterstitialInfo& info,
                                         const std::optional<AdInterstitialError>& error) {
  return Build({}, info, error);
}

std::string InterstitialInfo::ToString() const {
  const std::string error =
      ErrorInfo.HasValue ? fmt::format("{} ({})", ErrorInfo.ErrorDescription, ErrorInfo.ErrorCode) : "";
  return fmt::format("AdUnit: {}, Placement: {}, AdInfo: {}, WaterfallInfo: {}, ErrorInfo: {}", AdUnit, Placement,
                     AdInfo.ToString(), WaterfallInfo.ToString(), error);
}

InterstitialInfo BuildShown(const InterstitialRequest& request, const AdInterstitialInfo& info) {
  return InterstitialInfo::Build(request, info);
}

// The second half of the pair is set only when the display failed, so a plain close yields an info
// without an error.
InterstitialInfo BuildHidden(const InterstitialRequest& request, const AdInterstitialHidden& hidden) {
  return InterstitialInfo::Build(request, hidden.first, hidden.second);
}

// The error's text travels beside the info and is not passed into it, so the info's own error part
// stays at its default.
InterstitialError InterstitialError::Build(const InterstitialRequest& request, const AdInterstitialError& error) {
  return {InterstitialInfo::Build(request, error.AdInfo), error.Error};
}

std::string InterstitialError::ToString() const {
  return fmt::format("AdInfo: {}, Error: {}", AdInfo.ToString(), Error);
}

// The pipeline is built from subject_ in the initialiser list, so subject_ must be declared before
// observable_.
ShowInterstitialStream::ShowInterstitialStream()
    : observable_(ObservableDebugExtensions::Debug<ShowInterstitialStream>(
          subject_.Scan(InterstitialRequest{}, [](const InterstitialRequest& previous, const auto& pair) {
            // Only the number is carried over from the previous request, so two wishes for the
            // same placement still differ in Id.
            return InterstitialRequest(pair.first, previous.Id + 1, pair.second);
          }))) {}

void ShowInterstitialStream::OnNext(const std::string& placement, const std::string& hash) {
  subject_.OnNext({placement, hash});
}

// The hash is made afresh for each call and returned even when the gate is closed, so getting one
// does not mean that an ad was shown.
std::string InterstitialController::Show(const std::string& placement) {
  const std::string hash = NewGuid();
  LogInfo("Show interstitial impression_id {}", hash);
  showInterstitialStream_->OnNext(placement, hash);
  return hash;
}

void InterstitialController::InitializeController() {
  // Only a request sets this off, so enabling later does not revive a refused one. The starting
  // false matters: without it, requests made before the first enabling would vanish instead of
  // being reported as skipped.
  showInterstitialStream_
      ->WithLatestFrom(enableInterstitialStream_.DistinctUntilChanged().StartWith(false),
                       [](const InterstitialRequest& request, bool open) { return std::pair(request, open); })
      .Subscribe(*this, [this](const std::pair<InterstitialRequest, bool>& gated) {
        if (gated.second) {
          interstitialService_->Show(gated.first.Placement, gated.first.Hash);
        } else if (adInterstitialSkippedStream_) {
          // The stream is optional; where it is absent, a refused request ends here without
          // notice.
          adInterstitialSkippedStream_->Skipped("");
        }
      });
  // Repeated values reach the service too, since only the gate above filters them out.
  enableInterstitialStream_.Subscribe(*this, [this](bool enabled) { interstitialService_->Enabled(enabled); });
}

void InterstitialFetchedStream::MyInitialize() {
  // Share lets several subscribers use one subscription to the cached loads, so each info is built
  // once for all of them.
  stream_ = ObservableDebugExtensions::Debug<InterstitialFetchedStream>(
      cached_->Map([](const AdInterstitialInfo& info) { return InterstitialInfo::Build(info); }).Share());
}

}  // namespace zedivi::ads::interstitial
