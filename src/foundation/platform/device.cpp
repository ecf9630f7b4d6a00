#include "foundation/platform/device.h"

#include "engine/core/log.h"
#include "sdk/device.h"
#include "sdk/kits.h"

namespace zedivi::inline foundation {

std::string GetLocale::GetDefaultLocale() {
  return sdk::Kit<sdk::IDeviceLocale>().CallStatic(sdk::kLocalePluginClass, sdk::kLocaleStringMethod);
}

std::string DeviceUniqueIdentifier() { return sdk::Kit<sdk::IDeviceIdentity>().UniqueIdentifier(); }

std::optional<uint64_t> StorageHelper::AvailableBytesInPersistentDataPath() {
  int64_t bytes = -1;
  Guarded([&] {
    bytes = sdk::Kit<sdk::IDeviceStorage>().CallStatic(sdk::kStoragePluginClass, sdk::kAvailableBytesMethod);
  });
  if (bytes < 0) return std::nullopt;
  return static_cast<uint64_t>(bytes);
}

}  // namespace zedivi::inline foundation
