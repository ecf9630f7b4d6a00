#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "engine/async/task.h"
#include "engine/core/lifetime.h"
#include "engine/rx/subject.h"

namespace zedivi::ads::mediation {

enum class Category { LowEnd = 0, ExtendedLowEnd = 1, Other = 2, Excluded = 9 };

inline constexpr char kDeviceCapabilityVersionKey[] = "tavelo.performance.dv";
inline constexpr char kDeviceCapabilityResultKey[] = "tavelo.performance.dl";

/// Classifies the device by its model, through the package's list of 6-byte records (length of the model text,
/// category, first four bytes of its MD5). The answer is kept in the preferences for the application's version, so
/// the list is read once per installed version.
class DeviceCapability final : public Lifetime {
 public:
  /// The list, in the package's read-only data folder.
  static constexpr char FileName[] = "deviceList.bin";

  /// The list's folder and the device's model, as the engine reports it.
  DeviceCapability(std::filesystem::path packageFolder, std::string deviceModel);

  static int32_t Hash(const std::string& deviceText);
  /// The category of the model in the list, `Other` when it is absent; nothing when the list ends inside a record.
  static std::optional<Category> Scan(std::span<const uint8_t> list, const std::string& model, bool& found);

  /// At once when known or cached for this version; the file is read once however many ask.
  Task<Category> GetDeviceCategory();
  /// The category if this run knows it already; never starts a lookup.
  std::optional<Category> GetDeviceCategorySync() const { return known_; }
  std::optional<Category> DeviceClassificationSyncIfAvailable() const { return known_; }
  /// Later asks have it at once.
  void SetDeviceClassificationSyncIfAvailable(Category category) { known_ = category; }
  /// As the engine reports it.
  const std::string& DeviceModel() const { return deviceModel_; }

 private:
  /// The lookup that every ask shares: its answer becomes known, and is given to each.
  Task<void> GetDeviceCategoryImpl();
  /// Reads the list and keeps the answer in the preferences.
  Task<Category> LoadFromFile();

  std::filesystem::path packageFolder_;
  std::string deviceModel_;
  std::optional<Category> known_;
  ReplaySubject<Category> result_;
  /// Guards the start of the one lookup.
  std::mutex LockObj;
  bool loading_ = false;
};

}  // namespace zedivi::ads::mediation
