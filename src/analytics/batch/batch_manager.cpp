#include "analytics/batch/batch_manager.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "foundation/diagnostics/application_observer.h"
#include "foundation/platform/device.h"
#include "foundation/platform/version.h"
#include "sdk/device.h"
#include "sdk/kits.h"

namespace zedivi::analytics {
namespace {

DeviceInfoT CreateDeviceInfo() {
  ApplicationObserver::StartSDK();
  utsname system{};
  uname(&system);
  return {.DeviceCode = system.machine,
          .Os = fmt::format("{} {}", system.sysname, system.release),
          .Platform = system.sysname,
          .MemorySize = sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20,
          .EmbraceId = ApplicationObserver::GetDeviceId()};
}

std::string GetDevicePseudoId(const std::string& fallback) {
  // Many devices report this same identifier.
  constexpr std::string_view kBlacklisted = "cd9e459ea708a948d5c2f5a6ca8838cf";
  const std::string id = DeviceUniqueIdentifier();
  return id == kBlacklisted ? "FB-" + fallback : id;
}

}  // namespace

BatchManager::BatchManager(std::vector<UserPropertyT> userProperties)
    : deviceAvailableBytes_(StorageHelper::AvailableBytesInPersistentDataPath()),
      batch_{.ApplicationId = MainConfig().GetString(kBundleIDKey),
             .ApplicationVersion = ApplicationVersion(),
             .DevicePseudoId = GetDevicePseudoId(preferences.Guid()),
             .DeviceInfo = CreateDeviceInfo()},
      runtimeUserProperties_(std::move(userProperties)) {
  CreateNewBatch();
}

void BatchManager::CreateNewBatch() {
  batch_.BatchIndex = preferences.CurrentBatchIndex;
  batch_.CreationTs = TimeHelper::GetTs();
  batch_.SaveTs = 0;
  if (runtimeUserProperties_.empty()) {
    batch_.UserProperties.reset();
  } else {
    batch_.UserProperties.emplace() = runtimeUserProperties_;
  }
  batch_.UserPropertyChanged.reset();
  ForEachEventList(batch_, [](auto& list) { list.reset(); });
  batch_.DeviceStatus = GetDeviceStatus();
  DirtyWithFile = true;
}

DeviceStatusT BatchManager::GetDeviceStatus() const {
  return {.DeviceAvailableBytes = deviceAvailableBytes_.value_or(0),
          .DeviceAvailableBytesKnown = deviceAvailableBytes_.has_value(),
          .DiskErrorReported = DiskErrorReported,
          .NetworkReachability = static_cast<NetworkReachability>(sdk::Kit<sdk::IDeviceNetwork>().Reachability()),
          .LastUnsentBatchIndex = preferences.OldestBatchIndex,
          .CurrentBatchIndex = preferences.CurrentBatchIndex};
}

bool BatchManager::HasEvents() const {
  bool any = false;
  ForEachEventList(batch_, [&](const auto& list) { any = any || (list && !list->empty()); });
  return any;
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

template <class Value>
void BatchManager::AddUserProperty(UserPropertyType type, std::optional<Value> UserPropertyT::* field, Value value) {
  const auto known = std::ranges::find(runtimeUserProperties_, type, &UserPropertyT::Type);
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
  if (!HasEvents()) return std::nullopt;
  batch_.DeviceStatus = GetDeviceStatus();
  batch_.SaveTs = TimeHelper::GetTs();

  Prepared prepared{writer_.Pack(batch_), batch_.BatchIndex, createNext};
  // Cleared now rather than after the write, so that an event added meanwhile keeps its mark.
  DirtyWithFile = false;
  if (!createNext && prepared.bytes.size() > maxSizeToCreateNext) {
    ApplicationObserver::LogBreadcrumb(fmt::format("[Q] Size limit Next {}", prepared.index));
    prepared.closed = true;
  }
  if (prepared.closed) {
    ++preferences.CurrentBatchIndex;
    CreateNewBatch();
  }
  return prepared;
}

}  // namespace zedivi::analytics
