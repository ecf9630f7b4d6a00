#pragma once

#include <string>
#include <tuple>

#include "ads/contracts/network_services.h"
#include "ads/contracts/request_result.h"
#include "engine/di/inject.h"
#include "engine/rx/subject.h"
#include "foundation/streams/controller.h"

namespace zedivi::ads::rewarded {

struct Reward {
  int32_t Amount = 0;
  std::string Type;

  bool operator==(const Reward&) const = default;
  std::string ToString() const;
};

/// One show request, numbered within a subscription of the show stream from 0.
struct RewardedRequest {
  bool HasValue = false;
  std::string Placement;
  std::string Hash;
  rewarded::Reward Reward;
  int32_t Id = -1;

  std::string ToString() const;
};

/// A rewarded event with the request it belongs to; untagged ones have an empty placement and hash.
struct RewardedInfo {
  std::string AdUnit;
  std::string Placement;
  std::string Hash;
  rewarded::Reward Reward;
  ads::AdInfo AdInfo;
  ads::WaterfallInfo WaterfallInfo;

  static RewardedInfo Build(const RewardedRequest& request, const AdRewardedInfo& info);
  static RewardedInfo Build(const AdRewardedInfo& info);
  std::string ToString() const;
};

struct RewardedError {
  RewardedInfo AdInfo;
  std::string Error;

  std::string ToString() const;
};

struct IShowRewardedStream : virtual IObservable<RewardedRequest> {};

/// The numbered show requests. Each subscription numbers them on its own.
class ShowRewardedStream final : public Implements<IShowRewardedStream> {
 public:
  ShowRewardedStream();
  void OnNext(const std::string& placement, const std::string& hash, const Reward& reward);
  void OnError(std::exception_ptr error) { subject_.OnError(std::move(error)); }
  void OnCompleted() { subject_.OnCompleted(); }
  rx_detail::Source Untyped() const override { return observable_.Untyped(); }

 private:
  Subject<std::tuple<std::string, std::string, Reward>> subject_;
  Observable<RewardedRequest> observable_;
};

struct IRewardedService {
  virtual ~IRewardedService() = default;
  virtual void Show(const std::string& placement, const Reward& reward) = 0;
  /// Allows or forbids loading.
  virtual void Enable(bool enabled) = 0;
};

struct IRewardedCompletedStream : virtual IObservable<RewardedInfo> {};
struct IRewardedShownStream : virtual IObservable<RewardedInfo> {};
struct IRewardedHiddenStream : virtual IObservable<RewardedInfo> {};
struct IRewardedFetchedStream : virtual IObservable<RewardedInfo> {};
struct IRewardedErrorStream : virtual IObservable<RewardedError> {};

/// Keeps a rewarded video loaded while enabled: a failed load is tried again after 1, 2, 4 ... 64 s, a shown or failed
/// video is replaced 2 s after. Forwards each show with a new impression identifier.
class RewardedController final : public AbstractController, public Implements<IRewardedService> {
 public:
  void Show(const std::string& placement, const Reward& reward) override;
  void Enable(bool enabled) override { enableRewardedStream_.OnNext(enabled); }

 private:
  void InitializeController() override;

  Inject<IAdRewardedService> rewardedService_;
  Inject<IAdRewardedFetchErrorStream> adRewardedFetchErrorStream_;
  Inject<IAdRewardedErrorStream> adRewardedErrorStream_;
  Inject<IAdRewardedHiddenStream> adRewardedHiddenStream_;
  Inject<IAdRewardedFetchedStream> adRewardedFetchedStream_;
  Inject<ShowRewardedStream> showRewardedStream_;
  Subject<bool> enableRewardedStream_;
  int retryAttempts_ = 0;
};

/// The completion of the latest request, once per request.
class RewardedCompletedStream final : public Implements<IRewardedCompletedStream> {
 public:
  void MyInitialize();
  rx_detail::Source Untyped() const override { return stream_.Untyped(); }

 private:
  Inject<IShowRewardedStream> showStream_;
  Inject<IAdRewardedCompletedStream> completed_;
  Observable<RewardedInfo> stream_;
};

/// For each request, the first such event after it.
template <class Contract, class Source>
class RewardedPerRequestStream final : public Implements<Contract> {
 public:
  void MyInitialize() {
    stream_ = ObservableDebugExtensions::Debug<RewardedPerRequestStream>(
        showStream_
            ->SwitchMap([results = Observable<AdRewardedInfo>(*source_)](const RewardedRequest& request) {
              return results.First().Map(
                  [request](const AdRewardedInfo& info) { return RewardedInfo::Build(request, info); });
            })
            .Share());
  }
  rx_detail::Source Untyped() const override { return stream_.Untyped(); }

 private:
  Inject<IShowRewardedStream> showStream_;
  Inject<Source> source_;
  Observable<RewardedInfo> stream_;
};

using RewardedShownStream = RewardedPerRequestStream<IRewardedShownStream, IAdRewardedShownStream>;
using RewardedHiddenStream = RewardedPerRequestStream<IRewardedHiddenStream, IAdRewardedHiddenStream>;

class RewardedErrorStream final : public Implements<IRewardedErrorStream> {
 public:
  void MyInitialize();
  rx_detail::Source Untyped() const override { return stream_.Untyped(); }

 private:
  Inject<IShowRewardedStream> showStream_;
  Inject<IAdRewardedErrorStream> errors_;
  Observable<RewardedError> stream_;
};

class RewardedFetchedStream final : public Implements<IRewardedFetchedStream> {
 public:
  void MyInitialize();
  rx_detail::Source Untyped() const override { return stream_.Untyped(); }

 private:
  Inject<IAdRewardedFetchedStream> fetched_;
  Observable<RewardedInfo> stream_;
};

}  // namespace zedivi::ads::rewarded
