/*
 * Takes waiting batch files from disk, posts them to the collection service newest first, and
 * deletes the ones that were accepted. One send step checks the connection, then has the file
 * worker list, prune and read files under the mutex shared with the batch writer, and passes the
 * bytes through `Send` to `UploadPost`. The range of waiting files is kept as two indexes in the
 * preferences, oldest included and current excluded, which are read before the worker job and
 * written after it. The step's return value tells the caller how soon to come back.
 */
#include "analytics/batch/batch_uploader.h"

#include "analytics/analytics_host.h"
#include "analytics/batch/batch.h"
#include "engine/async/worker.h"
#include "engine/core/log.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "engine/io/url.h"
#include "foundation/diagnostics/application_observer.h"
#include "foundation/platform/version.h"
#include "web/internet_available.h"

namespace zedivi::analytics {
namespace {

// A distance in indexes behind the current one, not a count of files: with current 1500, index 500
// is kept and index 499 is deleted.
constexpr uint64_t kLongestBacklog = 1000;
/// As long as a batch file's writer may hold the file mutex.
constexpr auto kFileMutexWait = std::chrono::milliseconds(5000);

using Choice = BatchUploader::Choice;

/// Works from the folders' listings, so that its time does not depend on how far apart the two indexes are.
Choice GetFilePathToSend(const FileHelper& files, uint64_t oldest, uint64_t current, uint32_t lastSchemaKnown) {
  Choice choice;
  std::vector<BatchFile> waiting;
  try {
    waiting = files.ListBatchFiles(lastSchemaKnown);
  } catch (const std::exception&) {
    // Handed back as a value rather than thrown, so that `ChooseFile` can tell a failed search
    // from an empty folder and leave the indexes alone.
    choice.failure = std::current_exception();
    return choice;
  }
  for (const auto& file : waiting) {
    // A file carries its index only modulo `kFileNumbers`, so the distance back from the current
    // index is worked out modulo that too. If `kFileNumbers` were 100, current 205 and number 98
    // would give (5 + 100 - 98) % 100 = 7, hence index 198. Adding `kFileNumbers` before
    // subtracting keeps the unsigned value from wrapping.
    const uint64_t age = (current % kFileNumbers + kFileNumbers - file.number) % kFileNumbers;
    // Age 0 is the current index, which is not waiting yet. With oldest 10 and current 13, ages 1
    // to 3 pass, which are indexes 12, 11 and 10.
    if (age == 0 || age > current - oldest) continue;
    const uint64_t index = current - age;
    if (age > kLongestBacklog) {
      try {
        // Deleted before it is recorded: when this throws a `FileError`, the index stays out of
        // `givenUp` and the loop goes on with the next file.
        RemoveFile(file.path);
        if (choice.givenUp.empty() || index > choice.givenUp.back()) choice.givenUpSchema = file.schema;
        choice.givenUp.push_back(index);
      } catch (const FileError& failure) {
        LogError("[Quillo] - GetFilePathToSend, delete too old error: {}", failure.what());
      }
    } else if (!choice.newest || index > choice.index) {
      // The strict comparison keeps the first one listed when two files have the same index.
      choice.newest = file;
      choice.index = index;
    }
  }
  return choice;
}

/// Of a known schema: the folders searched are theirs.
std::string SchemaVersion(uint32_t schema) {
  return std::string(
      std::ranges::find(knownVersionsNumberToString, schema, &std::pair<uint32_t, std::string_view>::first)->second);
}

}  // namespace

Task<BatchUploader::Choice> BatchUploader::ChooseFile(bool read) {
  const uint64_t oldest = preferences_.OldestBatchIndex();
  const uint64_t current = preferences_.CurrentBatchIndex();
  Choice choice;
  // Equal indexes mean that nothing waits, so the worker is spared and the empty choice takes the
  // "no file" branch below.
  if (oldest != current) {
    // The choice and the reading run on the file worker, holding the file mutex from before the choice until the
    // file is read; the main thread never waits for it.
    choice = co_await OnWorker(
        [fileMutex = fileMutex_, files = FileHelper(), oldest, current, schema = preferences_.LastSchemaKnown(), read] {
          const std::unique_lock lock(*fileMutex, kFileMutexWait);
          // The lock is taken inside the job and lives until its return, so it covers the listing,
          // the deletions and the reading.
          if (!lock) return Choice{.busy = true};
          Choice choice = GetFilePathToSend(files, oldest, current, schema);
          if (read && choice.newest) {
            try {
              choice.bytes = ReadBytes(choice.newest->path);
            } catch (const std::exception&) {
              // Kept apart from `failure`: the search worked, so the index and schema are known
              // and the caller can log them.
              choice.readFailure = std::current_exception();
            }
          }
          return choice;
        });
  }
  // Must come before the preferences are touched. A busy choice has no `newest` either, and would
  // otherwise move the oldest index past files nobody looked at.
  if (choice.busy) co_return choice;
  for (const uint64_t index : choice.givenUp)
    ApplicationObserver::LogBreadcrumb(fmt::format("[Q] - Deleted {}", index));
  if (!choice.givenUp.empty()) preferences_.SetLastSchemaKnown(choice.givenUpSchema);
  if (choice.failure) {
    // The files stay where they are, for a later step that can read them.
    LogHelper::LogException(choice.failure, "[Quillo] - GetFilePathToSend, failed");
    co_return choice;
  }
  if (!choice.newest) {
    // Uses the value read before the worker ran. If current was 7 then and is 8 now, oldest
    // becomes 7 and the batch with index 7 still counts as waiting.
    preferences_.SetOldestBatchIndex(current);
    preferences_.SetLastSchemaKnown(kCurrentSchema);
  } else if (current - oldest > kLongestBacklog) {
    // With oldest 200 and current 1500, oldest becomes 500, the last index that the search still
    // keeps.
    preferences_.SetOldestBatchIndex(current - kLongestBacklog);
  }
  co_return choice;
}

// The choice itself is dropped; the deletions and the index updates are what is wanted. A distance
// of exactly 1000 does nothing yet.
Task<> BatchUploader::GiveUpOldFiles() {
  if (preferences_.CurrentBatchIndex() - preferences_.OldestBatchIndex() > kLongestBacklog) {
    co_await ChooseFile(false);
  }
}

Task<TaskRhythmTarget> BatchUploader::SendBatchAsync() {
  using enum TaskRhythmTarget;
  if (!web::InternetReachableHelper::IsInternetConnected()) co_return NotApplicable;

  Choice choice = co_await ChooseFile(true);
  if (choice.busy) co_return NotApplicable;
  if (!choice.newest) co_return CruisingSpeed;
  // Read again because `ChooseFile` may have moved the oldest index; both values serve the
  // messages below.
  const uint64_t oldest = preferences_.OldestBatchIndex();
  const uint64_t current = preferences_.CurrentBatchIndex();

  const BatchFile file = *choice.newest;
  std::optional<std::vector<uint8_t>> bytes = std::move(choice.bytes);
  if (choice.readFailure) {
    const std::string message = fmt::format("[Quillo] - File not red: {}, oldest: {}, current:{}, schema: {}",
                                            choice.index, oldest, current, file.schema);
    try {
      try {
        // Rethrown so that it is the current exception when `throw_with_nested` runs, which
        // attaches it as the cause beneath the message with the indexes.
        std::rethrow_exception(choice.readFailure);
      } catch (const std::exception&) {
        std::throw_with_nested(std::runtime_error(message));
      }
    } catch (const std::exception&) {
      LogHelper::LogException(std::current_exception(), message);
    }
    co_return CruisingSpeed;
  }
  // None means that the file was listed but gone when read. An empty vector passes on to `Send`,
  // which counts it as sent and deletes the file.
  if (!bytes) {
    const std::string message =
        fmt::format("[Quillo] - File does not exists: {}, oldest: {}, current:{}, schema: {}, path: {}, exists: {}",
                    choice.index, oldest, current, file.schema, file.path.string(), FileExists(file.path));
    LogHelper::LogException(std::make_exception_ptr(std::runtime_error(message)), message);
    co_return Error;
  }

  // Newest goes first, so the oldest index moves only when the file at that very index is sent.
  // With oldest 5 and current 8, sending 7 and 6 changes nothing and sending 5 sets it to 6; the
  // next step then finds no file and sets it to 8.
  if (co_await Send(std::move(*bytes), file.path, choice.index, false, file.schema) &&
      choice.index == preferences_.OldestBatchIndex()) {
    preferences_.SetOldestBatchIndex(choice.index + 1);
  }
  co_return preferences_.OldestBatchIndex() == preferences_.CurrentBatchIndex() ? CruisingSpeed : Fast;
}

std::optional<std::vector<uint8_t>> BatchUploader::ReadBytes(const std::filesystem::path& path) {
  std::vector<uint8_t> content;
  try {
    content = ReadFile(path);
  } catch (const FileError& failure) {
    // Other read errors go on to the caller, which keeps them as `readFailure`.
    if (failure.IsFileNotFound()) return std::nullopt;
    throw;
  }
  // Batches do not wait for the disk: one cut short by the system's crash is dropped as an empty one is.
  if (!Gunzip(content)) content.clear();
  return content;
}

Task<bool> BatchUploader::Send(std::vector<uint8_t> bytes, std::filesystem::path path, uint64_t batchIndex,
                               bool isImmediate, uint32_t schema) {
  const bool accepted = bytes.empty() || co_await UploadPost(std::move(bytes), batchIndex, isImmediate, schema);
  // Deleted after acceptance and not before, so a refused batch stays on disk for another try. The
  // path is empty for a batch that has no file.
  if (accepted && !path.empty() && FileExists(path)) RemoveFile(path);
  co_return accepted;
}

void BatchUploader::LogError(int statusCode, const std::string& error, std::exception_ptr exception) {
  if (statusCode == 408 || statusCode == 504) return;
  const std::string message = fmt::format("Upload failed {} {}", statusCode, error);
  LogHelper::LogException(exception ? exception : std::make_exception_ptr(std::runtime_error(message)),
                          "[Quillo] - " + message);
}

Task<bool> BatchUploader::UploadPost(std::vector<uint8_t> bytes, uint64_t batchIndex, bool isImmediate,
                                     uint32_t schema) {
  HttpResult result;
  try {
    // For index 12, hash 34 and an immediate batch, the address ends in "?b=12&h=34&f=1".
    HttpRequest request{.url = fmt::format("{}?b={}&h={}{}", JoinUrl({collector_.host, "v1/event"}), batchIndex, hash_,
                                           isImmediate ? "&f=1" : ""),
                        .method = "POST",
                        .headers = {{"Content-Type", "application/octet-stream"},
                                    {"Api-Key", collector_.apiKey},
                                    {"Embrace-Id", ApplicationObserver::GetDeviceId()},
                                    {"App-Version", ApplicationVersion()},
                                    {"Schema-Version", SchemaVersion(schema)},
                                    {"Ts", std::to_string(TimeHelper::GetTs())}},
                        .body = std::move(bytes),
                        .timeout = 30s};
    result = co_await SendHttp(std::move(request), {});
  } catch (const OperationCanceled&) {
    // A cancelled upload counts as not accepted, but is not logged as a failure.
    co_return false;
  } catch (const std::exception&) {
    LogHelper::LogException(std::current_exception(), "[Quillo] - Upload - Failed");
    co_return false;
  }
  // Without a response the status is 0, which falls outside the accepted range and is logged with
  // the result's own description.
  const int status = result.response ? result.response->status : 0;
  if (status >= 200 && status < 300) co_return true;
  LogError(status, result.Problem());
  // The namespace is spelled out because the member `LogError` hides the free function of that
  // name.
  if (!collector_.isProductionMode && result.response) zedivi::LogError("[Quillo] - Upload - Error {}", status);
  co_return false;
}

}  // namespace zedivi::analytics
