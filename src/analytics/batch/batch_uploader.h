#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <string>

#include "analytics/batch/batch_files.h"
#include "analytics/batch/preferences.h"
#include "analytics/task_helper.h"
#include "engine/core/random.h"

namespace zedivi::analytics {

struct CollectorSettings {
  /// The address before "/v1/event"; empty for none.
  std::string host;
  std::string apiKey;
  bool isProductionMode = true;
};

/// Delivers final batch files to the collection service.
class BatchUploader {
 public:
  /// The file mutex is the logger's: the batch writer holds it too.
  BatchUploader(CollectorSettings collector, Preferences& preferences, std::shared_ptr<std::timed_mutex> fileMutex)
      : collector_(std::move(collector)), preferences_(preferences), fileMutex_(std::move(fileMutex)) {}

  bool HasCollector() const { return !collector_.host.empty(); }

  /// The newest file that waits, and the indexes of the files that were given up. A search that failed finds
  /// nothing and moves no index.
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

  /// Sends the newest waiting file, after giving up the oldest ones of too long a backlog.
  Task<TaskRhythmTarget> SendBatchAsync();
  /// Gives up the oldest files of too long a backlog, as the send step does: where there is no collector to send
  /// them, a batch that closes calls it, so that the files that wait never outnumber the backlog's longest.
  Task<> GiveUpOldFiles();
  /// True when the service accepted it. An immediate batch is one that could not be written to a file. A failure is
  /// logged, never thrown.
  Task<bool> UploadPost(std::vector<uint8_t> bytes, uint64_t batchIndex, bool isImmediate, uint32_t schema);
  /// As `UploadPost`; nothing to send counts as sent, and the file of what was accepted is deleted.
  Task<bool> Send(std::vector<uint8_t> bytes, std::filesystem::path path, uint64_t batchIndex, bool isImmediate,
                  uint32_t schema);
  /// Nothing for a time-out, which the next step mends.
  static void LogError(int statusCode, const std::string& error, std::exception_ptr exception = {});
  /// The file's bytes, or none when it is not there. A file cut short by the system's crash reads as empty.
  static std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& path);

 private:
  /// Moves the oldest index past what was given up, or to the current one when no file waits. With `read`, the chosen
  /// file is read in the same hold of the file mutex, so that no write comes between the choice and the reading.
  Task<Choice> ChooseFile(bool read);

  CollectorSettings collector_;
  Preferences& preferences_;
  /// Shared with the jobs, which may outlive the logger.
  std::shared_ptr<std::timed_mutex> fileMutex_;
  /// Tells one run from another.
  int32_t hash_ = RandomInt(0, INT32_MAX);
};

}  // namespace zedivi::analytics
