#include "analytics/event_logger.h"

#include <map>
#include <mutex>

#include "analytics/analytics_host.h"
#include "analytics/batch/batch.h"
#include "analytics/batch/batch_manager.h"
#include "analytics/batch/preferences.h"
#include "analytics/setting_keys.h"
#include "analytics/task_helper.h"
#include "engine/async/waits.h"
#include "engine/async/worker.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/di/container.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/url.h"
#include "foundation/config/config_asset.h"
#include "foundation/diagnostics/application_observer.h"
#include "foundation/platform/version.h"
#include "web/internet_available.h"

namespace zedivi::analytics {
namespace {

constexpr size_t kMaxBatchSize = 3072;
/// In save steps of half a second.
constexpr int kLongestBatch = 20;

/// As long as the send step may hold the file mutex while it chooses and reads a file.
constexpr auto kFileMutexWait = 5000ms;
constexpr std::chrono::milliseconds kPreferencesStep{10};
constexpr std::chrono::milliseconds kSaveStep{500};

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

constexpr uint64_t kLongestBacklog = 1000;
/// The newest file that waits, and the indexes of the files that were given up. A search that failed finds nothing and
/// moves no index.
struct Choice {
  std::vector<uint64_t> givenUp;
  /// The schema of the newest file given up.
  uint32_t givenUpSchema = 0;
  std::optional<BatchFile> newest;
  uint64_t index = 0;
  std::exception_ptr failure;
  /// The file mutex stayed busy: nothing was looked at.
  bool busy = false;
  /// The newest file's content when it was read with the choice: none when the file was not there.
  std::optional<std::vector<uint8_t>> bytes;
  std::exception_ptr readFailure;
};

/// The search of the send step, on the file worker. Works from the folders' listings, so that its time does not depend
/// on how far apart the two indexes are.
Choice SearchFiles(const FileHelper& files, uint64_t oldest, uint64_t current, uint32_t lastSchemaKnown) {
  Choice choice;
  std::vector<BatchFile> waiting;
  try {
    waiting = files.ListBatchFiles(lastSchemaKnown);
  } catch (const std::exception&) {
    choice.failure = std::current_exception();
    return choice;
  }
  for (const auto& file : waiting) {
    const uint64_t age = (current % kFileNumbers + kFileNumbers - file.number) % kFileNumbers;
    if (age == 0 || age > current - oldest) continue;
    const uint64_t index = current - age;
    if (age > kLongestBacklog) {
      try {
        RemoveFile(file.path);
        if (choice.givenUp.empty() || index > choice.givenUp.back()) choice.givenUpSchema = file.schema;
        choice.givenUp.push_back(index);
      } catch (const FileError& failure) {
        zedivi::LogError("[Quillo] - GetFilePathToSend, delete too old error: {}", failure.what());
      }
    } else if (!choice.newest || index > choice.index) {
      choice.newest = file;
      choice.index = index;
    }
  }
  return choice;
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
/// Beyond the interface, the price in millionths and the disk's failure may be overridden too.
class EventLogger : public Lifetime, public IEventLogger {
 public:
  /// Without the collector's address in the settings, the batches are kept for a run that has one.
  EventLogger(std::string apiKey, bool isProductionMode, const std::string& uid, const std::string& adid)
      : knownVersionsNumberToString_(analytics::knownVersionsNumberToString.begin(),
                                     analytics::knownVersionsNumberToString.end()),
        knownVersions_(analytics::knownVersions.begin(), analytics::knownVersions.end()),
        apiKey_(std::move(apiKey)),
        isProductionMode_(isProductionMode),
        collectorHost_(
            MainConfig().GetString(isProductionMode ? "AnalyticsProductionHost" : "AnalyticsDevelopmentHost")),
        batchManager_(kCurrentSchema, knownVersions_, GetProperties(uid, adid)),
        analyticsHost_(AnalyticsHost::GetInstance()) {
    hash = RandomInt(0, INT32_MAX);
    LogHelper::Attach(*analyticsHost_);
    analyticsHost_->userActivityMinDuration = 20s;
    analyticsHost_->OnUserActivityReport.Connect(*this, &EventLogger::UserActivity);
    analyticsHost_->OnDeactivated.Connect(*this, &EventLogger::Disable);
    analyticsHost_->OnPauseChanged.Connect(*this, [this](bool paused) { paused ? Disable() : Enable(); });
    batchManager_.preferences.Changed = [this] { preferencesRest_.Wake(); };
    Enable();
  }

  ~EventLogger() override {
    End();
    livingTokenSource_.End();
    batchManager_.preferences.Changed = {};
    SavePreferencesLoopAction(0);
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
  virtual void InAppPurchase(bool isProdEnv, int64_t localizedPriceAmountMicros, const std::string& isoCurrencyCode,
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
  virtual void ReportDiskFull() { batchManager_.DiskErrorReported = true; }

  void UserActivity() {
    Add(UserActivityEventT{.Ts = TimeHelper::GetTs()});
    ReportUserActivity();
  }

  /// Puts off the next heartbeat of activity.
  void ReportUserActivity() {
    if (analyticsHost_) analyticsHost_->ReportUserActivity();
  }

  void Enable() {
    analyticsHost_->OnActivated.RemoveListener(*this, &EventLogger::Enable);
    livingTokenSource_.Renew();
    TaskHelper::RunLoopTask(
        kSaveStep, livingTokenSource_, [this](int count) { return SaveBatchLoopAction(count); }, &saveRest_);
    TaskHelper::RunLoopTask(
        kPreferencesStep, livingTokenSource_, [this](int count) { SavePreferencesLoopAction(count); },
        &preferencesRest_);
    if (HasCollector()) {
      TaskHelper::RunLoopTask({.delayStart = 3000ms, .delayMin = 500ms, .delayMid = 5000ms, .delayMaxOnError = 30000ms},
                              livingTokenSource_, [this](int count) { return SendBatchLoopAction(count); });
    }
  }

  void Disable() {
    livingTokenSource_.Renew();
    SavePreferencesLoopAction(0);
    analyticsHost_->OnActivated.RemoveListener(*this, &EventLogger::Enable);
    analyticsHost_->OnActivated.AddListener(*this, &EventLogger::Enable);
  }

 private:
  /// The first batch's: the user id, then the ad id, each when it is not empty.
  static std::vector<UserPropertyT> GetProperties(const std::string& uid, const std::string& adid) {
    std::vector<UserPropertyT> properties;
    if (!uid.empty()) {
      properties.push_back({.Type = UserPropertyType::UserId, .UserIdUserProperty = UserIdPropertyT{uid}});
    }
    if (!adid.empty()) {
      properties.push_back({.Type = UserPropertyType::AdId, .AdidUserProperty = AdidPropertyT{adid}});
    }
    return properties;
  }

  bool HasCollector() const { return !collectorHost_.empty(); }

  /// Sends the newest waiting file, after giving up the oldest ones of too long a backlog.
  Task<TaskRhythmTarget> SendBatchAsync();
  /// Chooses the newest waiting file, after giving up the oldest ones of too long a backlog, and moves the oldest index
  /// past what was given up, or to the current one when no file waits. With `read`, the chosen file is read in the
  /// same hold of the file mutex, so that no write comes between the choice and the reading.
  Task<Choice> GetFilePathToSend(bool read);
  /// As the send step does: where there is no collector to send them, a batch that closes calls it, so that the files
  /// that wait never outnumber the backlog's longest.
  Task<> GiveUpOldFiles();
  /// True when the service accepted it. An immediate batch is one that could not be written to a file. A failure is
  /// logged, never thrown.
  Task<bool> UploadPost(std::vector<uint8_t> bytes, uint64_t batchValue, bool isImmediate, uint32_t schema);
  /// As `UploadPost`; nothing to send counts as sent, and the file of what was accepted is deleted.
  Task<bool> Send(std::vector<uint8_t> bytes, std::filesystem::path path, uint64_t batchIndex, bool isImmediate,
                  uint32_t schema);
  /// Nothing for a time-out, which the next step mends.
  static void LogError(int statusCode, const std::string& error, std::exception_ptr exception = {});
  /// The file's bytes, or none when it is not there. A file cut short by the system's crash reads as empty.
  static std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path);

  /// From any thread: the batch's mutex is all that it takes, and the sleeping save loop is woken on the main thread.
  template <class Event>
  void Add(Event event) {
    batchManager_.AddEvent(std::move(event));
    Filled();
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
    Filled();
  }

  void Filled() { saveRest_.Wake(); }

  /// What a save step does when the batch is empty: nothing is written, and a batch's time may end.
  void ScheduleOnEmptyBatch(int loopCount) {
    if (loopCount >= nextBatchLoopCount_) ScheduleNextBatch(loopCount);
  }

  void ScheduleNextBatch(int loopCount) {
    batchProgression_ = std::min(batchProgression_ + 1, kLongestBatch);
    nextBatchLoopCount_ = batchProgression_ + loopCount;
  }

  /// The preferences loop's step; outside the loop, its count is 0.
  void SavePreferencesLoopAction(int /*loopCount*/) {
    if (!batchManager_.preferences.Write()) ReportDiskFull();
  }

  /// Batches start short, so that a brief run still sends something, and grow to ten seconds.
  /// The send loop's step.
  Task<TaskRhythmTarget> SendBatchLoopAction(int /*loopCount*/) { return SendBatchAsync(); }

  Task<> SaveBatchLoopAction(int loopCount) {
    if (co_await SaveCurrentBatchAsync(loopCount >= nextBatchLoopCount_)) ScheduleNextBatch(loopCount);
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
      if (prepared->closed && !HasCollector()) co_await GiveUpOldFiles();
      co_return prepared->closed;
    }

    batchManager_.DirtyWithFile = true;
    if (outcome.busy) {
      // Nothing is logged: an open batch is written at a later step, and a closed one is sent as it is.
    } else if (outcome.noFolder) {
      ApplicationObserver::LogErrorMessage("[Q] Cannot create folder");
    } else {
      ReportDiskFull();
      zedivi::LogError("[Quillo] - SaveCurrentBatchAsync - Cannot write batch: {}", MessageOf(outcome.error));
    }
    if (prepared->closed && HasCollector())
      co_await UploadPost(outcome.compressed, prepared->index, true, kCurrentSchema);
    co_return prepared->closed;
  }

  std::map<uint32_t, std::string> knownVersionsNumberToString_;
  /// Ascending; new batches are written in the last.
  std::vector<uint32_t> knownVersions_;
  std::string apiKey_;
  bool isProductionMode_;
  /// The address before "/v1/event"; empty for none.
  std::string collectorHost_;
  /// Made before the batch manager, which reads the preferences beside it.
  struct CurrentSchemaFolder {
    CurrentSchemaFolder() { FileHelper().EnsureFolderForVersion(kCurrentSchema); }
  } currentSchemaFolder_;
  /// Shared with the file jobs, which may outlive the logger.
  std::shared_ptr<std::timed_mutex> fileMutex_ = std::make_shared<std::timed_mutex>();
  BatchManager batchManager_;
  Ref<AnalyticsHost> analyticsHost_;
  /// Tells one run from another.
  static inline int32_t hash = 0;
  int batchProgression_ = 0;
  int nextBatchLoopCount_ = 5;
  /// Owns the three loops.
  Lifetime livingTokenSource_;
  /// A step on an empty batch only moves the schedule of new batches on, which needs no wake-up: while the batch is
  /// empty the save loop sleeps, and what fills it wakes the loop.
  LoopRest saveRest_{*this, [this] { return !batchManager_.HasEvents(); },
                     [this](int loopCount) { ScheduleOnEmptyBatch(loopCount); }};
  /// A step writes the file only when something changed: until then the preferences loop sleeps.
  LoopRest preferencesRest_{*this, [this] { return !batchManager_.preferences.IsDirty(); }};
};

Task<Choice> EventLogger::GetFilePathToSend(bool read) {
  const uint64_t oldest = batchManager_.preferences.OldestBatchIndex();
  const uint64_t current = batchManager_.preferences.CurrentBatchIndex();
  Choice choice;
  if (oldest != current) {
    // The choice and the reading run on the file worker, holding the file mutex from before the choice until the
    // file is read; the main thread never waits for it.
    choice = co_await OnWorker([fileMutex = fileMutex_, files = FileHelper(), oldest, current,
                                schema = batchManager_.preferences.LastSchemaKnown(), read] {
      const std::unique_lock lock(*fileMutex, kFileMutexWait);
      if (!lock) return Choice{.busy = true};
      Choice choice = SearchFiles(files, oldest, current, schema);
      if (read && choice.newest) {
        try {
          choice.bytes = ReadBytes(choice.newest->path);
        } catch (const std::exception&) {
          choice.readFailure = std::current_exception();
        }
      }
      return choice;
    });
  }
  if (choice.busy) co_return choice;
  for (const uint64_t index : choice.givenUp)
    ApplicationObserver::LogBreadcrumb(fmt::format("[Q] - Deleted {}", index));
  if (!choice.givenUp.empty()) batchManager_.preferences.SetLastSchemaKnown(choice.givenUpSchema);
  if (choice.failure) {
    // The files stay where they are, for a later step that can read them.
    LogHelper::LogException(choice.failure, "[Quillo] - GetFilePathToSend, failed");
    co_return choice;
  }
  if (!choice.newest) {
    batchManager_.preferences.SetOldestBatchIndex(current);
    batchManager_.preferences.SetLastSchemaKnown(kCurrentSchema);
  } else if (current - oldest > kLongestBacklog) {
    batchManager_.preferences.SetOldestBatchIndex(current - kLongestBacklog);
  }
  co_return choice;
}

Task<> EventLogger::GiveUpOldFiles() {
  if (batchManager_.preferences.CurrentBatchIndex() - batchManager_.preferences.OldestBatchIndex() > kLongestBacklog) {
    co_await GetFilePathToSend(false);
  }
}

Task<TaskRhythmTarget> EventLogger::SendBatchAsync() {
  using enum TaskRhythmTarget;
  if (!web::InternetReachableHelper::IsInternetConnected()) co_return NotApplicable;

  Choice choice = co_await GetFilePathToSend(true);
  if (choice.busy) co_return NotApplicable;
  if (!choice.newest) co_return CruisingSpeed;
  const uint64_t oldest = batchManager_.preferences.OldestBatchIndex();
  const uint64_t current = batchManager_.preferences.CurrentBatchIndex();

  const BatchFile file = *choice.newest;
  std::optional<std::vector<uint8_t>> bytes = std::move(choice.bytes);
  if (choice.readFailure) {
    const std::string message = fmt::format("[Quillo] - File not red: {}, oldest: {}, current:{}, schema: {}",
                                            choice.index, oldest, current, file.schema);
    try {
      try {
        std::rethrow_exception(choice.readFailure);
      } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error(message));
      }
    } catch (const std::exception&) {
      LogHelper::LogException(std::current_exception(), message);
    }
    co_return CruisingSpeed;
  }
  if (!bytes) {
    const std::string message =
        fmt::format("[Quillo] - File does not exists: {}, oldest: {}, current:{}, schema: {}, path: {}, exists: {}",
                    choice.index, oldest, current, file.schema, file.path.string(), FileExists(file.path));
    LogHelper::LogException(std::make_exception_ptr(std::runtime_error(message)), message);
    co_return Error;
  }

  if (co_await Send(std::move(*bytes), file.path, choice.index, false, file.schema) &&
      choice.index == batchManager_.preferences.OldestBatchIndex()) {
    batchManager_.preferences.SetOldestBatchIndex(choice.index + 1);
  }
  co_return batchManager_.preferences.OldestBatchIndex() == batchManager_.preferences.CurrentBatchIndex()
      ? CruisingSpeed
      : Fast;
}

std::optional<std::vector<uint8_t>> EventLogger::ReadBytes(const std::filesystem::path& path) {
  std::vector<uint8_t> content;
  try {
    content = ReadFile(path);
  } catch (const FileError& failure) {
    if (failure.IsFileNotFound()) return std::nullopt;
    throw;
  }
  // Batches do not wait for the disk: one cut short by the system's crash is dropped as an empty one is.
  if (!Gunzip(content)) content.clear();
  return content;
}

Task<bool> EventLogger::Send(std::vector<uint8_t> bytes, std::filesystem::path path, uint64_t batchIndex,
                             bool isImmediate, uint32_t schema) {
  const bool accepted = bytes.empty() || co_await UploadPost(std::move(bytes), batchIndex, isImmediate, schema);
  if (accepted && !path.empty() && FileExists(path)) RemoveFile(path);
  co_return accepted;
}

void EventLogger::LogError(int statusCode, const std::string& error, std::exception_ptr exception) {
  if (statusCode == 408 || statusCode == 504) return;
  const std::string message = fmt::format("Upload failed {} {}", statusCode, error);
  LogHelper::LogException(exception ? exception : std::make_exception_ptr(std::runtime_error(message)),
                          "[Quillo] - " + message);
}

Task<bool> EventLogger::UploadPost(std::vector<uint8_t> bytes, uint64_t batchIndex, bool isImmediate, uint32_t schema) {
  HttpResult result;
  try {
    HttpRequest request{.url = fmt::format("{}?b={}&h={}{}", JoinUrl({collectorHost_, "v1/event"}), batchIndex, hash,
                                           isImmediate ? "&f=1" : ""),
                        .method = "POST",
                        .headers = {{"Content-Type", "application/octet-stream"},
                                    {"Api-Key", apiKey_},
                                    {"Embrace-Id", ApplicationObserver::GetDeviceId()},
                                    {"App-Version", ApplicationVersion()},
                                    {"Schema-Version", knownVersionsNumberToString_.at(schema)},
                                    {"Ts", std::to_string(TimeHelper::GetTs())}},
                        .body = std::move(bytes),
                        .timeout = 30s};
    result = co_await SendHttp(std::move(request), {});
  } catch (const OperationCanceled&) {
    co_return false;
  } catch (const std::exception&) {
    LogHelper::LogException(std::current_exception(), "[Quillo] - Upload - Failed");
    co_return false;
  }
  const int status = result.response ? result.response->status : 0;
  if (status >= 200 && status < 300) co_return true;
  LogError(status, result.Problem());
  if (!isProductionMode_ && result.response) zedivi::LogError("[Quillo] - Upload - Error {}", status);
  co_return false;
}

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
  auto logger = std::make_shared<EventLogger>(apiKey, isProductionMode, userId, adid);
  eventLogger = logger;
  return logger;
}

}  // namespace zedivi::analytics
