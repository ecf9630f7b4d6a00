#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "analytics/batch/batch.h"
#include "analytics/batch/preferences.h"
#include "sdk/device.h"

namespace zedivi::analytics {

/// What each batch says of the device it was made on.
struct DeviceHelper {
  /// Starts the monitoring kit, whose device id the description carries.
  static DeviceInfoT CreateDeviceInfo();
  static DeviceStatusT GetDeviceStatus(const Preferences& preferences, bool diskFullReported,
                                       std::optional<uint64_t> deviceAvailableBytes);
  /// "IOS" on an iPhone, otherwise the name that the system gives itself.
  static std::string GetPlatformName();
  /// Throws `std::out_of_range` naming "reachability" for a value that the batch format has no word for.
  static NetworkReachability Convert(sdk::NetworkReachability reachability);
};

struct GuidHelper {
  /// The device's identifier, unless many devices share it: then "FB-" and the preferences' own identifier.
  static std::string GetDevicePseudoId(const std::string& fallback);
  static bool IsBlacklisted(std::string_view id);
};

/// Holds the batch being filled, and the user properties that each new batch starts with. Records may come from any
/// thread: the batch, its properties and the builder are kept under one lock, which the thread that holds it may take
/// again.
class BatchManager {
 public:
  struct Prepared {
    std::vector<uint8_t> bytes;
    uint64_t index;
    /// The next batch has begun, so these bytes are final.
    bool closed;
  };

  /// The first batch starts with these properties, at the preferences' current index; the preferences are those of
  /// `actualSchema`, read from the file with the folders of `knownVersions`.
  BatchManager(uint32_t actualSchema, std::span<const uint32_t> knownVersions,
               std::vector<UserPropertyT> userProperties);
  /// Of the current schema.
  explicit BatchManager(std::vector<UserPropertyT> userProperties)
      : BatchManager(kCurrentSchema, knownVersions, std::move(userProperties)) {}

  /// Starts over with a batch whose properties are exactly these, at the preferences' current index or at `index`.
  void CreateBatch(std::vector<UserPropertyT> userProperties);
  void CreateBatch(std::vector<UserPropertyT> userProperties, uint64_t index);

  // Each kind goes to the batch's list of its kind, which its first event makes.
  void AddEvent(CustomEventT event) { Append(&BatchT::CustomEvents, std::move(event)); }
  void AddEvent(AdvertisementDisplayEventT event) { Append(&BatchT::AdvertisementDisplays, std::move(event)); }
  void AddEvent(AdvertisementRevenueEventT event) { Append(&BatchT::AdvertisementRevenues, std::move(event)); }
  void AddEvent(InAppEventT event) { Append(&BatchT::InApps, std::move(event)); }
  void AddEvent(LoginEventT event) { Append(&BatchT::Logins, std::move(event)); }
  void AddEvent(UserActivityEventT event) { Append(&BatchT::UserActivities, event); }
  // A value that did not change leaves no trace; a new one is kept for the next batches and told in this one.
  void AddUserId(std::string value);
  void AddAdid(std::string value);
  void AddLoginService(std::string value);
  void AddStockCoins(int64_t value);
  /// Nothing for a batch without events, or when the batch stays locked elsewhere for two seconds. Begins the next
  /// batch when asked to, or when this one has grown too large.
  std::optional<Prepared> PrepareBatchToWrite(bool createNext, size_t maxSizeToCreateNext);

  /// Whether any event list of the batch holds an event: user properties alone do not count.
  bool HasEvents();
  /// The current batch as the collector reads it.
  std::optional<std::vector<uint8_t>> GetBatch();

  // The name says who locks, for whoever reads a trace; it changes nothing.
  void LockBatch(std::string_view name);
  /// False when the batch stayed locked elsewhere for that long.
  bool LockBatch(std::chrono::milliseconds timeout, std::string_view name);
  /// A thread that does not hold the lock is told so in the log, and nothing else happens.
  void UnlockBatch();
  /// Locks the batch for a change made by the caller, which unlocks it afterwards.
  void PrepareAdd(std::string_view name);

  const std::string& PseudoId() const { return pseudoId_; }
  const std::string& ApplicationVersion() const { return applicationVersion_; }
  /// Measured once.
  std::optional<uint64_t> DeviceAvailableBytes() const { return deviceAvailableBytes_; }

  Preferences preferences;
  /// The batch holds something that its file will not.
  std::atomic<bool> DirtyWithFile = true;
  std::atomic<bool> DiskErrorReported = false;

 private:
  /// With the lock held.
  void CreateNewBatch(uint64_t index);
  bool HasEventsLocked() const;
  template <class Event>
  void Append(List<Event> BatchT::* list, Event event) {
    const Locked locked(*this, "AddEvent");
    auto& events = batch_.*list;
    if (!events) events.emplace();
    events->push_back(std::move(event));
    DirtyWithFile = true;
  }
  /// `value` is the property's object of that type.
  template <class Value>
  void AddUserProperty(UserPropertyType type, std::optional<Value> UserPropertyT::* field, Value value);

  /// Holds the lock for a scope.
  struct Locked {
    Locked(BatchManager& manager, std::string_view name) : manager(manager) { manager.LockBatch(name); }
    /// Of a lock already taken.
    Locked(BatchManager& manager, std::adopt_lock_t) : manager(manager) {}
    ~Locked() { manager.UnlockBatch(); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;
    BatchManager& manager;
  };

  std::recursive_timed_mutex batchMutex_;
  std::atomic<std::thread::id> owner_{};
  /// How often the owner holds the lock; changed by the owner alone.
  int depth_ = 0;
  /// The application's identifier, which the game's settings hold.
  const std::string applicationIdentifier_;
  const std::string applicationVersion_;
  const std::string pseudoId_;
  const std::optional<uint64_t> deviceAvailableBytes_;
  /// Made again in place for each batch, so that its lists keep their room.
  BatchT batch_;
  BatchWriter writer_;
  /// The latest value of each type that was set.
  std::vector<UserPropertyT> runtimeUserProperties_;
};

}  // namespace zedivi::analytics
