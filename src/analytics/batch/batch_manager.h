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

  // Each kind goes to the batch's list of its kind, which its first event makes.
  void AddEvent(CustomEventT event) { Append(batch_.CustomEvents, std::move(event)); }
  void AddEvent(AdvertisementDisplayEventT event) { Append(batch_.AdvertisementDisplays, std::move(event)); }
  void AddEvent(AdvertisementRevenueEventT event) { Append(batch_.AdvertisementRevenues, std::move(event)); }
  void AddEvent(InAppEventT event) { Append(batch_.InApps, std::move(event)); }
  void AddEvent(LoginEventT event) { Append(batch_.Logins, std::move(event)); }
  void AddEvent(UserActivityEventT event) { Append(batch_.UserActivities, event); }
  // A value that did not change leaves no trace; a new one is kept for the next batches and told in this one.
  void AddUserId(std::string value);
  void AddAdid(std::string value);
  void AddLoginService(std::string value);
  void AddStockCoins(int64_t value);
  /// Nothing for a batch without events. Begins the next batch when asked to, or when this one has grown too large.
  std::optional<Prepared> PrepareBatchToWrite(bool createNext, size_t maxSizeToCreateNext);

  /// Whether any event list of the batch holds an event: user properties alone do not count.
  bool HasEvents() const;

  Preferences preferences;
  /// The batch holds something that its file will not.
  bool DirtyWithFile = true;
  bool DiskErrorReported = false;

 private:
  void CreateNewBatch();
  DeviceStatusT GetDeviceStatus() const;
  template <class Event>
  void Append(List<Event>& list, Event event) {
    if (!list) list.emplace();
    list->push_back(std::move(event));
    DirtyWithFile = true;
  }
  /// `value` is the property's object of that type.
  template <class Value>
  void AddUserProperty(UserPropertyType type, std::optional<Value> UserPropertyT::* field, Value value);

  /// Measured once.
  std::optional<uint64_t> deviceAvailableBytes_;
  /// Made again in place for each batch, so that its lists keep their room.
  BatchT batch_;
  BatchWriter writer_;
  /// The latest value of each type that was set.
  std::vector<UserPropertyT> runtimeUserProperties_;
};

}  // namespace zedivi::analytics
