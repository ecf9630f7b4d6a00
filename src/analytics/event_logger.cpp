#include "analytics/event_logger.h"

#include <mutex>

#include "analytics/analytics_host.h"
#include "analytics/batch/batch_manager.h"
#include "analytics/batch/batch_uploader.h"
#include "analytics/setting_keys.h"
#include "analytics/task_helper.h"
#include "engine/async/waits.h"
#include "engine/async/worker.h"
#include "engine/core/log.h"
#include "engine/di/container.h"
#include "engine/io/files.h"
#include "foundation/config/config_asset.h"
#include "foundation/diagnostics/application_observer.h"

namespace zedivi::analytics {
namespace {

constexpr size_t kMaxBatchSize = 3072;
/// In save steps of half a second.
constexpr int kLongestBatch = 20;

/// As long as the send step may hold the file mutex while it chooses and reads a file.
constexpr auto kFileMutexWait = 5000ms;

struct WriteOutcome {
  /// The file mutex stayed busy: nothing was written.
  bool busy = false;
  bool noFolder = false;
  std::exception_ptr error;
  std::vector<uint8_t> compressed;
};

/// Copied into the event at once, so that the caller's list can go back to its pool: no list gives no vector, an
/// empty one an empty vector. A parameter's value is the first one set among double, float, integer and flag, else
/// its text.
EventParameters ConvertEventParameters(const Parameters& parameters) {
  EventParameters converted;
  if (!parameters) return converted;
  auto& items = converted.emplace();
  items.reserve(parameters->size());
  for (const NameValue& parameter : *parameters) {
    EventParameterT& item = items.emplace_back(EventParameterT{.Name = parameter.Name});
    if (parameter.DoubleValue || parameter.FloatValue) {
      item.Type = ValueType::DoubleType;
      item.ValueDouble = parameter.DoubleValue ? *parameter.DoubleValue : *parameter.FloatValue;
    } else if (parameter.LongValue) {
      item.Type = ValueType::LongType;
      item.ValueLong = *parameter.LongValue;
    } else if (parameter.BoolValue) {
      item.Type = ValueType::ByteValue;
      item.ValueByte = *parameter.BoolValue ? 1 : 0;
    } else {
      item.ValueString = parameter.StringValue;
    }
  }
  return converted;
}

WriteOutcome WriteBatchFile(std::timed_mutex& fileMutex, const std::filesystem::path& path,
                            const std::vector<uint8_t>& bytes) {
  WriteOutcome outcome{.compressed = CompressionHelper::Compress(bytes)};
  const std::unique_lock lock(fileMutex, kFileMutexWait);
  if (!lock) {
    outcome.busy = true;
    return outcome;
  }
  try {
    outcome.noFolder = true;
    MakeFolder(path.parent_path());
    outcome.noFolder = false;
    // A batch is written often and lost at little cost: it does not wait for the disk, and a batch cut short by the
    // system's crash is dropped when read.
    WriteFile(path, outcome.compressed, FileFlush::Cached);
  } catch (const FileError&) {
    outcome.error = std::current_exception();
    // An earlier state of the batch must not be sent as if it were the whole.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  return outcome;
}

/// Puts each call in the current batch; three loops save the batches, save their counters, and send them.
/// The file mutex keeps a batch file from being written while the send step chooses and reads one.
class EventLogger final : public Lifetime, public IEventLogger {
 public:
  EventLogger(CollectorSettings collector, std::vector<UserPropertyT> properties)
      : batchManager_(std::move(properties)),
        uploader_(std::move(collector), batchManager_.preferences, fileMutex_),
        analyticsHost_(AnalyticsHost::GetInstance()) {
    LogHelper::Attach(*analyticsHost_);
    analyticsHost_->userActivityMinDuration = 20s;
    analyticsHost_->OnUserActivityReport.Connect(*this, &EventLogger::UserActivity);
    analyticsHost_->OnDeactivated.Connect(*this, &EventLogger::Disable);
    analyticsHost_->OnPauseChanged.Connect(*this, [this](bool paused) { paused ? Disable() : Enable(); });
    Enable();
  }

  ~EventLogger() override {
    End();
    livingTokenSource_.End();
    saving_.End();
    SavePreferencesLoopAction();
  }

  void CustomEvent(const std::string& name, bool userAction, const Parameters& parameters) override {
    Add(CustomEventT{.Name = name,
                     .Parameters = ConvertEventParameters(parameters),
                     .RealActivity = userAction,
                     .Ts = TimeHelper::GetTs()});
    if (userAction) ReportUserActivity();
  }

  void BannerDisplay(const Parameters& parameters) override {
    AdvertisementDisplayEvent(AdType::banner, parameters, std::nullopt);
  }

  void InterstitialDisplay(const std::string& postScreen, const Parameters& parameters) override {
    AdvertisementDisplayEvent(AdType::interstitial, parameters, postScreen);
  }

  void RewardedDisplay(const std::string& videoType, const Parameters& parameters) override {
    AdvertisementDisplayEvent(AdType::rewardedvideo, parameters, videoType);
  }

  void AdvertisementRevenueEvent(const std::string& adUnit, const std::string& adFormat, double publisherRevenue,
                                 const std::string& precision, const std::string& placement,
                                 const std::string& networkName, const std::string& networkPlacement,
                                 const std::string& creativeID, const Parameters& parameters) override {
    Add(AdvertisementRevenueEventT{.AdunitId = adUnit,
                                   .AdunitFormat = adFormat,
                                   .CreativeId = creativeID,
                                   .NetworkName = networkName,
                                   .NetworkPlacement = networkPlacement,
                                   .Placement = placement,
                                   .PublisherRevenue = publisherRevenue,
                                   .Precision = precision,
                                   .Parameters = ConvertEventParameters(parameters),
                                   .Ts = TimeHelper::GetTs()});
  }

  void InAppPurchase(bool isProdEnv, double localizedPrice, const std::string& isoCurrencyCode, uint16_t quantity,
                     const std::string& productId, const std::string& transactionId, bool validated) override {
    const double micros = std::nearbyint(localizedPrice * 1e6);
    if (!(std::abs(micros) < 0x1p63)) throw std::overflow_error("The price is too large");
    InAppPurchase(isProdEnv, static_cast<int64_t>(micros), isoCurrencyCode, quantity, productId, transactionId,
                  validated);
  }

  /// The price in millionths of its currency.
  void InAppPurchase(bool isProdEnv, int64_t localizedPriceAmountMicros, const std::string& isoCurrencyCode,
                     uint16_t quantity, const std::string& productId, const std::string& transactionId,
                     bool validated) {
    if (!isProdEnv) return;
    Add(InAppEventT{.LocalizedPriceAmountMicros = localizedPriceAmountMicros,
                    .IsoCurrencyCode = isoCurrencyCode,
                    .TransactionId = transactionId,
                    .Quantity = quantity,
                    .ProductId = productId,
                    .Validated = validated,
                    .Ts = TimeHelper::GetTs()});
  }

  void Login(const std::string& service, const Parameters& parameters) override {
    Add(LoginEventT{.Service = service, .Parameters = ConvertEventParameters(parameters), .Ts = TimeHelper::GetTs()});
    ReportUserActivity();
  }

  void SetUserId(const std::string& value) override { Set(&BatchManager::AddUserId, value); }
  void SetAdid(const std::string& value) override { Set(&BatchManager::AddAdid, value); }
  void SetLoginService(const std::string& value) override { Set(&BatchManager::AddLoginService, value); }
  void RemoveLoginService() override { SetLoginService(""); }
  void SetStockCoins(int32_t value) override { Set(&BatchManager::AddStockCoins, int64_t{value}); }

  /// The next saved batch tells the collector that the device's disk failed.
  void ReportDiskFull() { batchManager_.DiskErrorReported = true; }

 private:
  template <class Event>
  void Add(Event event) {
    batchManager_.AddEvent(std::move(event));
    SaveBatchesSoon();
  }

  void AdvertisementDisplayEvent(AdType adType, const Parameters& parameters, Text location) {
    Add(AdvertisementDisplayEventT{.AdType = adType,
                                   .Location = std::move(location),
                                   .Parameters = ConvertEventParameters(parameters),
                                   .Ts = TimeHelper::GetTs()});
  }

  template <class Value>
  void Set(void (BatchManager::*add)(Value), Value value) {
    (batchManager_.*add)(std::move(value));
    SaveBatchesSoon();
  }

  void UserActivity() {
    Add(UserActivityEventT{.Ts = TimeHelper::GetTs()});
    ReportUserActivity();
  }

  void ReportUserActivity() {
    if (analyticsHost_) analyticsHost_->ReportUserActivity();
  }

  void Enable() {
    analyticsHost_->OnActivated.RemoveListener(*this, &EventLogger::Enable);
    livingTokenSource_.Renew();
    enabled_ = true;
    savingBatches_ = false;
    quietLoopCount_ = 0;
    if (uploader_.HasCollector()) {
      TaskHelper::RunLoopTask(500ms, livingTokenSource_,
                              [this](int count) { return Saving(SaveBatchLoopAction(count)); });
      TaskHelper::RunLoopTask({.delayStart = 3000ms, .delayMin = 500ms, .delayMid = 5000ms, .delayMaxOnError = 30000ms},
                              livingTokenSource_, [this](int count) { return Saving(SendBatchLoopAction(count)); });
    }
    SaveBatchesSoon();
    SavePreferencesSoon();
  }

  void Disable() {
    livingTokenSource_.Renew();
    saving_.Renew();
    enabled_ = false;
    savingBatches_ = false;
    savingPreferences_ = false;
    SavePreferencesLoopAction();
    analyticsHost_->OnActivated.RemoveListener(*this, &EventLogger::Enable);
    analyticsHost_->OnActivated.AddListener(*this, &EventLogger::Enable);
  }

  /// A step of a loop that may change the preferences: they are saved soon after it changes them, before its first
  /// wait and after its end, failed or not.
  template <class T>
  Task<T> Saving(Task<T> step) {
    SavePreferencesSoon();
    struct AtEnd {
      EventLogger& logger;
      ~AtEnd() { logger.SavePreferencesSoon(); }
    } atEnd{*this};
    co_return co_await std::move(step);
  }

  /// With no collector nothing is sent, and the batches wait on disk for a run that has one, as many as a backlog
  /// keeps. The save loop then runs only while the batch holds events, so that a quiet game has no work every half
  /// second.
  void SaveBatchesSoon() {
    if (uploader_.HasCollector() || !enabled_ || savingBatches_ || !batchManager_.HasEvents()) return;
    savingBatches_ = true;
    SaveWhileFilled().Forget(livingTokenSource_);
  }

  Task<> SaveWhileFilled() {
    while (batchManager_.HasEvents()) {
      co_await DelayUnscaled(500ms);
      try {
        co_await Saving(SaveBatchLoopAction(++quietLoopCount_));
      } catch (const std::exception&) {
        LogHelper::LogException(std::current_exception(), "RunLoopTask - uncaught exception");
      }
    }
    savingBatches_ = false;
  }

  /// The preferences loop runs only while something is left to save, so that a still game has no work every 10 ms.
  void SavePreferencesSoon() {
    if (savingPreferences_ || !batchManager_.preferences.IsDirty()) return;
    savingPreferences_ = true;
    TaskHelper::RunLoopTask(10ms, saving_, [this](int /*count*/) {
      SavePreferencesLoopAction();
      if (batchManager_.preferences.IsDirty()) return;
      savingPreferences_ = false;
      saving_.Renew();
    });
  }

  void SavePreferencesLoopAction() {
    if (!batchManager_.preferences.Write()) ReportDiskFull();
  }

  /// Batches start short, so that a brief run still sends something, and grow to ten seconds.
  /// The send loop's step.
  Task<TaskRhythmTarget> SendBatchLoopAction(int /*loopCount*/) { return uploader_.SendBatchAsync(); }

  Task<> SaveBatchLoopAction(int loopCount) {
    if (!co_await SaveCurrentBatchAsync(loopCount >= nextBatchLoopCount_)) co_return;
    batchProgression_ = std::min(batchProgression_ + 1, kLongestBatch);
    nextBatchLoopCount_ = batchProgression_ + loopCount;
  }

  /// True when the batch's time is over, whether or not it held anything.
  Task<bool> SaveCurrentBatchAsync(bool createNewBatch) {
    if (!batchManager_.DirtyWithFile && !createNewBatch) co_return false;
    const auto prepared = batchManager_.PrepareBatchToWrite(createNewBatch, kMaxBatchSize);
    if (!prepared) co_return createNewBatch;

    // The job runs even if this loop is stopped meanwhile, so a closed batch is not lost to a pause.
    const auto path = FileHelper().GetBinaryFilePath(prepared->index, kCurrentSchema);
    const auto outcome = co_await OnWorker(
        [fileMutex = fileMutex_, path, bytes = prepared->bytes] { return WriteBatchFile(*fileMutex, path, bytes); });
    if (!outcome.error && !outcome.busy) {
      // Nothing sends the files where there is no collector: the backlog is kept within its longest as each closes.
      if (prepared->closed && !uploader_.HasCollector()) co_await uploader_.GiveUpOldFiles();
      co_return prepared->closed;
    }

    batchManager_.DirtyWithFile = true;
    if (outcome.busy) {
      // Nothing is logged: an open batch is written at a later step, and a closed one is sent as it is.
    } else if (outcome.noFolder) {
      ApplicationObserver::LogErrorMessage("[Q] Cannot create folder");
    } else {
      ReportDiskFull();
      LogError("[Quillo] - SaveCurrentBatchAsync - Cannot write batch: {}", MessageOf(outcome.error));
    }
    if (prepared->closed && uploader_.HasCollector())
      co_await uploader_.UploadPost(outcome.compressed, prepared->index, true, kCurrentSchema);
    co_return prepared->closed;
  }

  /// Made before the batch manager, which reads the preferences beside it.
  struct CurrentSchemaFolder {
    CurrentSchemaFolder() { FileHelper().EnsureFolderForVersion(kCurrentSchema); }
  } currentSchemaFolder_;
  /// Shared with the file jobs, which may outlive the logger.
  std::shared_ptr<std::timed_mutex> fileMutex_ = std::make_shared<std::timed_mutex>();
  BatchManager batchManager_;
  BatchUploader uploader_;
  Ref<AnalyticsHost> analyticsHost_;
  int batchProgression_ = 0;
  int nextBatchLoopCount_ = 5;
  /// Owns the batch and send loops.
  Lifetime livingTokenSource_;
  /// Owns the preferences loop while it runs.
  Lifetime saving_;
  bool savingPreferences_ = false;
  bool enabled_ = false;
  /// The save loop of a run without a collector, and its steps since the logger was last enabled.
  bool savingBatches_ = false;
  int quietLoopCount_ = 0;
};

}  // namespace

ParameterList ParameterListPool::GetItem() {
  if (free_.empty()) free_.emplace_back().reserve(8);
  ParameterList list = std::move(free_.back());
  free_.pop_back();
  return list;
}

void ParameterListPool::FreeItem(ParameterList list) {
  list.clear();
  free_.push_back(std::move(list));
}

std::shared_ptr<IEventLogger> EventLoggerBuilder::Build(const std::string& apiKey, bool isProductionMode,
                                                        const std::string& userId, const std::string& adid) {
  std::vector<UserPropertyT> properties;
  if (!userId.empty()) {
    properties.push_back({.Type = UserPropertyType::UserId, .UserIdUserProperty = UserIdPropertyT{userId}});
  }
  if (!adid.empty()) properties.push_back({.Type = UserPropertyType::AdId, .AdidUserProperty = AdidPropertyT{adid}});
  const auto host = MainConfig().GetString(isProductionMode ? "AnalyticsProductionHost" : "AnalyticsDevelopmentHost");
  auto logger = std::make_shared<EventLogger>(CollectorSettings{host, apiKey, isProductionMode}, std::move(properties));
  eventLogger = logger;
  return logger;
}

}  // namespace zedivi::analytics
