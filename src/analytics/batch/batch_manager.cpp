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
    : batch_{.ApplicationId = MainConfig().GetString(kBundleIDKey),
             .ApplicationVersion = ApplicationVersion(),
             .DevicePseudoId = GetDevicePseudoId(preferences.Guid()),
             .DeviceInfo = CreateDeviceInfo(),
             .DeviceStatus = {.DeviceAvailableBytes = StorageHelper::AvailableBytesInPersistentDataPath()}},
      runtimeUserProperties_(std::move(userProperties)) {
  CreateNewBatch();
}

void BatchManager::CreateNewBatch() {
  batch_.BatchIndex = preferences.CurrentBatchIndex;
  batch_.CreationTs = TimeHelper::GetTs();
  batch_.UserProperties = runtimeUserProperties_;
  batch_.UserPropertyChanged.clear();
  batch_.Events.clear();
  DirtyWithFile = true;
}

void BatchManager::AddEvent(EventT event) {
  batch_.Events.push_back({std::move(event), TimeHelper::GetTs()});
  DirtyWithFile = true;
}

void BatchManager::AddUserProperty(UserPropertyT property) {
  const auto known = std::ranges::find(runtimeUserProperties_, property.Type, &UserPropertyT::Type);
  if (known == runtimeUserProperties_.end()) {
    runtimeUserProperties_.push_back(property);
  } else if (std::exchange(known->Value, property.Value) == property.Value) {
    return;
  }
  batch_.UserPropertyChanged.push_back({std::move(property), TimeHelper::GetTs()});
  DirtyWithFile = true;
}

std::optional<BatchManager::Prepared> BatchManager::PrepareBatchToWrite(bool createNext, size_t maxSizeToCreateNext) {
  if (batch_.Events.empty()) return std::nullopt;
  auto& status = batch_.DeviceStatus;
  status.DiskErrorReported = DiskErrorReported;
  status.NetworkReachability = static_cast<int8_t>(sdk::Kit<sdk::IDeviceNetwork>().Reachability());
  status.LastUnsentBatchIndex = preferences.OldestBatchIndex;
  status.CurrentBatchIndex = preferences.CurrentBatchIndex;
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
