#pragma once

#include "analytics/batch/batch.h"
#include "analytics/batch/preferences.h"

namespace zedivi::analytics {

/// Holds the batch being filled, and the user properties that each new batch starts with.
class BatchManager {
 public:
  struct Prepared {
    std::vector<uint8_t> bytes;
    uint64_t index;
    /// The next batch has begun, so these bytes are final.
    bool closed;
  };

  explicit BatchManager(std::vector<UserPropertyT> userProperties);

  void AddEvent(EventT event);
  // A value that did not change leaves no trace; a new one is kept for the next batches and told in this one.
  void AddUserId(std::string value) { AddUserProperty({UserPropertyType::UserId, std::move(value)}); }
  void AddAdid(std::string value) { AddUserProperty({UserPropertyType::AdId, std::move(value)}); }
  void AddLoginService(std::string value) { AddUserProperty({UserPropertyType::LoginService, std::move(value)}); }
  void AddStockCoins(int64_t value) { AddUserProperty({UserPropertyType::StockCoins, value}); }
  /// Nothing for a batch without events. Begins the next batch when asked to, or when this one has grown too large.
  std::optional<Prepared> PrepareBatchToWrite(bool createNext, size_t maxSizeToCreateNext);

  bool HasEvents() const { return !batch_.Events.empty(); }

  Preferences preferences;
  /// The batch holds something that its file will not.
  bool DirtyWithFile = true;
  bool DiskErrorReported = false;

 private:
  void CreateNewBatch();
  void AddUserProperty(UserPropertyT property);

  BatchT batch_;
  BatchWriter writer_;
  std::vector<UserPropertyT> runtimeUserProperties_;
};

}  // namespace zedivi::analytics
