#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zedivi::inline foundation {

struct GetLocale {
  /// The device's own locale text ("fr_FR"), whatever language the player chose.
  static std::string GetDefaultLocale();
};

/// What the servers know this device by.
std::string DeviceUniqueIdentifier();

struct StorageHelper {
  static std::optional<uint64_t> AvailableBytesInPersistentDataPath();
};

}  // namespace zedivi::inline foundation
