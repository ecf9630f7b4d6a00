/*
 * Fills one batch in memory and turns it into bytes for a file. Events and property changes are
 * added to the batch under a recursive lock; PrepareBatchToWrite then stamps it with a fresh
 * device status and save time, packs it and, when the batch is to be closed, advances the index in
 * the preferences and resets the batch for the next one. Property values outlive the reset in a
 * separate list, from which the next batch starts. Public methods take the lock themselves and may
 * call each other while holding it, whereas CreateNewBatch and HasEventsLocked expect it to be
 * held.
 */
#include "analytics/batch/batch_manager.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "foundation/diagnostics/application_observer.h"
#include "foundation/platform/device.h"
#include "foundation/platform/version.h"
#include "sdk/kits.h"

namespace zedivi::analytics {

DeviceInfoT DeviceHelper::CreateDeviceInfo() {
  ApplicationObserver::StartSDK();
  utsname system{};
  uname(&system);
  // The product is taken before the shift, so memory is rounded down once: 1,000,000 pages of 4096
  // bytes give 3906.
  return {.DeviceCode = system.machine,
          .Os = fmt::format("{} {}", system.sysname, system.release),
          .Platform = GetPlatformName(),
          .MemorySize = sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20,
          .EmbraceId = ApplicationObserver::GetDeviceId()};
}

std::string DeviceHelper::GetPlatformName() {
  utsname system{};
  uname(&system);
  const std::string_view machine = system.machine;
  return machine.starts_with("iPhone") ? "IOS" : system.sysname;
}

NetworkReachability DeviceHelper::Convert(sdk::NetworkReachability reachability) {
  switch (reachability) {
    case sdk::NetworkReachability::NotReachable: return NetworkReachability::NotReachable;
    case sdk::NetworkReachability::CarrierDataNetwork: return NetworkReachability::ReachableViaCarrierDataNetwork;
    case sdk::NetworkReachability::LocalAreaNetwork: return NetworkReachability::ReachableViaLocalAreaNetwork;
  }
  throw std::out_of_range(fmt::format("reachability: {}", static_cast<int>(reachability)));
}

DeviceStatusT DeviceHelper::GetDeviceStatus(const Preferences& preferences, bool diskFullReported,
                                            std::optional<uint64_t> deviceAvailableBytes) {
  // The separate flag tells a measured 0 from a size that could not be read.
  return {.DeviceAvailableBytes = deviceAvailableBytes.value_or(0),
          .DeviceAvailableBytesKnown = deviceAvailableBytes.has_value(),
          .DiskErrorReported = diskFullReported,
          .NetworkReachability = Convert(sdk::Kit<sdk::IDeviceNetwork>().Reachability()),
          .LastUnsentBatchIndex = preferences.OldestBatchIndex(),
          .CurrentBatchIndex = preferences.CurrentBatchIndex()};
}

bool GuidHelper::IsBlacklisted(std::string_view id) {
  // Many devices report this same identifier.
  return id == "cd9e459ea708a948d5c2f5a6ca8838cf";
}

std::string GuidHelper::GetDevicePseudoId(const std::string& fallback) {
  std::string id = DeviceUniqueIdentifier();
  return IsBlacklisted(id) ? "FB-" + fallback : id;
}

// Members are initialised in the order the class declares them, and the preferences must come
// first because the pseudo id may need their identifier. The application, device id and device
// info fields of the batch are filled only here; later batches keep them.
BatchManager::BatchManager(uint32_t actualSchema, std::span<const uint32_t> knownVersions,
                           std::vector<UserPropertyT> userProperties)
    : preferences(Preferences::Build(actualSchema, knownVersions)),
      applicationIdentifier_(MainConfig().GetString(kBundleIDKey)),
      applicationVersion_(zedivi::ApplicationVersion()),
      pseudoId_(GuidHelper::GetDevicePseudoId(preferences.Guid())),
      deviceAvailableBytes_(StorageHelper::AvailableBytesInPersistentDataPath()),
      batch_{.ApplicationId = applicationIdentifier_,
             .ApplicationVersion = applicationVersion_,
             .DevicePseudoId = pseudoId_,
             .DeviceInfo = DeviceHelper::CreateDeviceInfo()} {
  CreateBatch(std::move(userProperties));
}

void BatchManager::LockBatch(std::string_view /*name*/) {
  batchMutex_.lock();
  // Recorded only once the mutex is held, so that UnlockBatch can tell the holder from other
  // threads.
  owner_ = std::this_thread::get_id();
  ++depth_;
}

bool BatchManager::LockBatch(std::chrono::milliseconds timeout, std::string_view /*name*/) {
  // A timeout leaves owner and depth untouched, so the caller must not unlock after false.
  if (!batchMutex_.try_lock_for(timeout)) return false;
  owner_ = std::this_thread::get_id();
  ++depth_;
  return true;
}

void BatchManager::UnlockBatch() {
  // Unlocking a mutex that another thread holds is undefined behaviour, hence the check first. The
  // owner is atomic because this read may happen without the lock.
  if (owner_ != std::this_thread::get_id()) {
    LogError("[Quillo] - BatchManager - Cannot release mutex");
    return;
  }
  // After two locks the first unlock takes the depth from 2 to 1 and keeps the owner. The owner is
  // cleared before the mutex is released; afterwards, it could wipe out the id of the next holder.
  if (--depth_ == 0) owner_ = std::thread::id();
  batchMutex_.unlock();
}

void BatchManager::PrepareAdd(std::string_view name) {
  LockBatch(name);
  // Set with the lock already held, so PrepareBatchToWrite cannot clear the mark before the caller
  // has made its change and unlocked.
  DirtyWithFile = true;
}

void BatchManager::CreateBatch(std::vector<UserPropertyT> userProperties) {
  CreateBatch(std::move(userProperties), preferences.CurrentBatchIndex());
}

void BatchManager::CreateBatch(std::vector<UserPropertyT> userProperties, uint64_t index) {
  const Locked locked(*this, "CreateBatch");
  DirtyWithFile = false;
  runtimeUserProperties_ = std::move(userProperties);
  CreateNewBatch(index);
}

void BatchManager::CreateNewBatch(uint64_t index) {
  batch_.BatchIndex = index;
  batch_.CreationTs = TimeHelper::GetTs();
  batch_.SaveTs = 0;
  // Without properties the list is left absent rather than empty.
  if (runtimeUserProperties_.empty()) {
    batch_.UserProperties.reset();
  } else {
    batch_.UserProperties.emplace() = runtimeUserProperties_;
  }
  batch_.UserPropertyChanged.reset();
  // Property changes are reset separately above, as this visits event lists only.
  ForEachEventList(batch_, [](auto& list) { list.reset(); });
  batch_.DeviceStatus = DeviceHelper::GetDeviceStatus(preferences, DiskErrorReported, deviceAvailableBytes_);
  DirtyWithFile = true;
}

bool BatchManager::HasEvents() {
  const Locked locked(*this, "HasEvents");
  return HasEventsLocked();
}

bool BatchManager::HasEventsLocked() const {
  bool any = false;
  // An absent list and an empty one both count as no events.
  ForEachEventList(batch_, [&](const auto& list) { any = any || (list && !list->empty()); });
  return any;
}

std::optional<std::vector<uint8_t>> BatchManager::GetBatch() {
  const Locked locked(*this, "GetBatch");
  // Packing needs the lock for the writer too, since its one builder is reused for each batch.
  return writer_.Pack(batch_);
}

void BatchManager::AddUserId(std::string value) {
  AddUserProperty(UserPropertyType::UserId, &UserPropertyT::UserIdUserProperty, UserIdPropertyT{std::move(value)});
}

void BatchManager::AddAdid(std::string value) {
  AddUserProperty(UserPropertyType::AdId, &UserPropertyT::AdidUserProperty, AdidPropertyT{std::move(value)});
}

void BatchManager::AddLoginService(std::string value) {
  AddUserProperty(UserPropertyType::LoginService, &UserPropertyT::LoginService,
                  LoginServicePropertyT{std::move(value)});
}

void BatchManager::AddStockCoins(int64_t value) {
  AddUserProperty(UserPropertyType::StockCoins, &UserPropertyT::StockCoins, StockCoinsPropertyT{value});
}

// Keeps at most one entry per type in the runtime list. The batch's own starting properties are
// not touched; the new value reaches them when the next batch is created.
template <class Value>
void BatchManager::AddUserProperty(UserPropertyType type, std::optional<Value> UserPropertyT::* field, Value value) {
  const Locked locked(*this, "AddUserProperty");
  const auto known = std::ranges::find(runtimeUserProperties_, type, &UserPropertyT::Type);
  // The first value of a type is recorded whatever it is. After that the exchange stores the new
  // value and compares the old one: coins set to 50, 50 and 70 leave two changes, 50 and 70.
  if (known == runtimeUserProperties_.end()) {
    (runtimeUserProperties_.emplace_back(UserPropertyT{.Type = type}).*field) = value;
  } else if (std::exchange((*known).*field, value) == value) {
    return;
  }
  if (!batch_.UserPropertyChanged) batch_.UserPropertyChanged.emplace();
  UserPropertyChangeT& change = batch_.UserPropertyChanged->emplace_back();
  (change.UserProperty.emplace(UserPropertyT{.Type = type}).*field) = std::move(value);
  change.Ts = TimeHelper::GetTs();
  DirtyWithFile = true;
}

std::optional<BatchManager::Prepared> BatchManager::PrepareBatchToWrite(bool createNext, size_t maxSizeToCreateNext) {
  if (!LockBatch(std::chrono::milliseconds(2000), "PrepareBatchToWrite")) {
    LogError("[Quillo] - BatchManager - Locked mutex");
    return std::nullopt;
  }
  // Adopts the lock taken above, so each return below releases it. Locking again here would raise
  // the depth to 2 and leave the batch locked after the return.
  const Locked locked(*this, std::adopt_lock);
  // Property changes alone are not written; they stay in the batch until an event joins them.
  if (!HasEventsLocked()) return std::nullopt;
  // Status and save time must be set before packing, or the bytes would carry the values from the
  // batch's creation.
  batch_.DeviceStatus = DeviceHelper::GetDeviceStatus(preferences, DiskErrorReported, deviceAvailableBytes_);
  batch_.SaveTs = TimeHelper::GetTs();

  // The index is copied now because CreateNewBatch overwrites it in the batch.
  Prepared prepared{*GetBatch(), batch_.BatchIndex, createNext};
  // Cleared now rather than after the write, so that an event added meanwhile keeps its mark.
  DirtyWithFile = false;
  // The size is known only after packing, so an oversized batch is still returned whole and merely
  // closed. With a limit of 1000, 1000 bytes stay open and 1001 close.
  if (!createNext && prepared.bytes.size() > maxSizeToCreateNext) {
    ApplicationObserver::LogBreadcrumb(fmt::format("[Q] Size limit Next {}", prepared.index));
    prepared.closed = true;
  }
  if (prepared.closed) {
    try {
      // The preferences move on first, since the new batch takes both its index and its device
      // status from them: closing batch 7 at current index 7 returns 7 and starts 8. The new batch
      // is marked dirty again.
      preferences.SetCurrentBatchIndex(preferences.CurrentBatchIndex() + 1);
      CreateNewBatch(preferences.CurrentBatchIndex());
    } catch (const std::exception& failure) {
      // A failure here is only logged, and the bytes already packed are still returned.
      LogError("[Quillo] - BatchManager - PrepareBatchToWrite createNext: {}", failure.what());
    }
  }
  return prepared;
}

}  // namespace zedivi::analytics
