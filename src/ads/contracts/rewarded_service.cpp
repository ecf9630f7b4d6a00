/*
 * Numbers the rewarded show requests, keeps a video loaded while that is enabled, and tags the
 * network's events with the request they belong to. A show travels from RewardedController through
 * ShowRewardedStream, whose subscribers are the controller itself, which passes it to the network,
 * and the result streams, which wait for the matching event. Loading runs as a loop of its own,
 * driven by network events and timers.
 */
#include "ads/contracts/rewarded_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/io/encoding.h"

namespace zedivi::ads::rewarded {

std::string Reward::ToString() const { return fmt::format("Amount: {}, Type: {}", Amount, Type); }

std::string RewardedRequest::ToString() const {
  return fmt::format("HasValue: {}, Placement: {}, Reward: {}, Id: {}, Hash: {}", HasValue ? "True" : "False",
                     Placement, Reward.ToString(), Id, Hash);
}

// Placement, hash and reward come from the request, the rest from the network. The values are
// matched to the fields by position, so a change in the struct's field order must be repeated
// here.
RewardedInfo RewardedInfo::Build(const RewardedRequest& request, const AdRewardedInfo& info) {
  return {info.AdUnit, request.Placement, request.Hash, request.Reward, info.AdInfo, info.WaterfallInfo};
}

RewardedInfo RewardedInfo::Build(const AdRewardedInfo& info) {
  return {info.AdUnit, {}, {}, {}, info.AdInfo, info.WaterfallInfo};
}

std::string RewardedInfo::ToString() const {
  return fmt::format("AdUnit: {}, Placement: {}, Hash: {}, Reward: {}, AdInfo: {}, WaterfallInfo: {}", AdUnit,
                     Placement, Hash, Reward.ToString(), AdInfo.ToString(), WaterfallInfo.ToString());
}

std::string RewardedError::ToString() const { return fmt::format("AdInfo: {}, Error: {}", AdInfo.ToString(), Error); }

// The scan starts from a default request with id -1, so the first show a subscription sees gets 0.
// A subscriber that joins after two shows numbers the third one 0, so compare requests across
// subscriptions by hash, not by id.
ShowRewardedStream::ShowRewardedStream()
    : observable_(ObservableDebugExtensions::Debug<ShowRewardedStream>(
          subject_.Scan(RewardedRequest{}, [](const RewardedRequest& previous, const auto& triple) {
            const auto& [placement, hash, reward] = triple;
            return RewardedRequest{true, placement, hash, reward, previous.Id + 1};
          }))) {}

void ShowRewardedStream::OnNext(const std::string& placement, const std::string& hash, const Reward& reward) {
  subject_.OnNext({placement, hash, reward});
}

// Neither the enabled flag nor the readiness of a video is checked here; the request goes out as
// it is.
void RewardedController::Show(const std::string& placement, const Reward& reward) {
  const std::string hash = NewGuid();
  LogInfo("Show rewarded impression_id {}", hash);
  showRewardedStream_->OnNext(placement, hash, reward);
}

void RewardedController::InitializeController() {
  const auto after = [](Seconds wait) { return rx::Timer(wait).AsUnit(); };
  // The shift is capped at 6: attempts 0, 1 and 2 wait 1, 2 and 4 s, and from attempt 6 on the
  // wait stays at 64 s. SwitchMap drops a running wait when another failure arrives.
  const auto backOff = adRewardedFetchErrorStream_->SwitchMap([this, after] {
    const Seconds wait(1 << std::min(6, retryAttempts_));
    ++retryAttempts_;
    return after(wait);
  });
  const auto displayFailed = adRewardedErrorStream_->SwitchMap([after] { return after(Seconds(2)); });
  const auto closed = adRewardedHiddenStream_->SwitchMap([after] { return after(Seconds(2)); });
  // Starts the loop once, on the first true. By the next frame the WithLatestFrom below has
  // received that value as well.
  const auto firstEnable =
      enableRewardedStream_.Filter([](bool enabled) { return enabled; }).First().DelayFrames(1).AsUnit();
  // The flag is read when a wait ends, not when it starts, so disabling during a wait prevents
  // that fetch.
  rx::Merge(backOff, displayFailed, closed, firstEnable)
      .WithLatestFrom(enableRewardedStream_, [](Unit, bool enabled) { return enabled; })
      .Subscribe(*this, [this](bool enabled) {
        if (enabled) rewardedService_->Fetch();
      });
  // A successful load brings the next failure back to a 1 s wait.
  adRewardedFetchedStream_->Subscribe(*this, [this] { retryAttempts_ = 0; });
  showRewardedStream_->Subscribe(
      *this, [this](const RewardedRequest& request) { rewardedService_->Show(request.Placement, request.Hash); });
}

// Goes through GetRequestResultStream, so a second completion for the same request is logged and
// dropped and cannot count twice.
void RewardedCompletedStream::MyInitialize() {
  stream_ = ObservableDebugExtensions::Debug<RewardedCompletedStream>(
      StreamHelper::GetRequestResultStream<RewardedRequest, AdRewardedInfo>(*showStream_, *completed_)
          .Map([](const std::pair<RewardedRequest, AdRewardedInfo>& pair) {
            return RewardedInfo::Build(pair.first, pair.second);
          })
          .Share());
}

// A new request cancels the wait of the one before, and First ends it after one error. Errors that
// arrive before a request, or after its first error, are ignored without a log.
void RewardedErrorStream::MyInitialize() {
  stream_ = ObservableDebugExtensions::Debug<RewardedErrorStream>(
      showStream_
          ->SwitchMap([errors = Observable<AdRewardedError>(*errors_)](const RewardedRequest& request) {
            return errors.First().Map([request](const AdRewardedError& error) {
              return RewardedError{RewardedInfo::Build(request, error.AdInfo), error.Error};
            });
          })
          .Share());
}

// Loads belong to no request, so these infos carry an empty placement, hash and reward.
void RewardedFetchedStream::MyInitialize() {
  stream_ = ObservableDebugExtensions::Debug<RewardedFetchedStream>(
      fetched_->Map([](const AdRewardedInfo& info) { return RewardedInfo::Build(info); }).Share());
}

}  // namespace zedivi::ads::rewarded
