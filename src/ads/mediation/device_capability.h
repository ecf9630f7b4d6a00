#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/async/task.h"

namespace zedivi::ads::mediation {

enum class Category { LowEnd = 0, ExtendedLowEnd = 1, Other = 2, Excluded = 9 };

/// Classifies the device by its model, through the package's list of 6-byte records (length of the model text,
/// category, first four bytes of its MD5). The answer is kept in the preferences for the application's version, so
/// the list is read once per installed version. One state for the running application: there is no instance.
class DeviceCapability final {
 public:
  /// The application version for which the stored category holds.
  static constexpr char DeviceCapabilityVersionKey[] = "tavelo.performance.dv";
  /// The stored category's number.
  static constexpr char DeviceCapabilityResultKey[] = "tavelo.performance.dl";
  /// The list, in the package's read-only data folder.
  static constexpr char FileName[] = "deviceList.bin";

  DeviceCapability() = delete;

  static int32_t Hash(const std::string& deviceText);
  /// The category of the model in the list, `Other` when it is absent; nothing when the list ends inside a record.
  static std::optional<Category> Scan(std::span<const uint8_t> list, const std::string& model, bool& found);

  /// At once when known or cached for this version; the file is read once however many ask.
  static Task<Category> GetDeviceCategory();
  /// The category if this run knows it already; never starts a lookup.
  static std::optional<Category> GetDeviceCategorySync() { return DeviceClassificationSyncIfAvailable(); }
  static std::optional<Category> DeviceClassificationSyncIfAvailable();
  /// Later asks have it at once.
  static void SetDeviceClassificationSyncIfAvailable(Category category);
  /// As the device kit reports it.
  static std::string DeviceModel();

 private:
  /// The lookup that every ask shares: its answer becomes known, and is given to each.
  static Task<Category> GetDeviceCategoryImpl();
  /// Reads the list and keeps the answer in the preferences.
  static Task<Category> LoadFromFile();
};

}  // namespace zedivi::ads::mediation
