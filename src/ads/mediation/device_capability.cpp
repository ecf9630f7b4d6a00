#include "ads/mediation/device_capability.h"

#include <cstring>
#include <stdexcept>

#include "engine/async/worker.h"
#include "engine/core/log.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "foundation/platform/version.h"

namespace zedivi::ads::mediation {
namespace {

struct Lookup {
  Category category = Category::Other;
  bool found = false;
  bool damaged = false;
  /// The file could not be read.
  std::string readError;
};

}  // namespace

DeviceCapability::DeviceCapability(std::filesystem::path packageFolder, std::string deviceModel)
    : packageFolder_(std::move(packageFolder)), deviceModel_(std::move(deviceModel)) {}

int32_t DeviceCapability::Hash(const std::string& deviceText) {
  const auto digest = Md5(AsBytes(deviceText));
  return static_cast<int32_t>(static_cast<uint32_t>(digest[0]) | static_cast<uint32_t>(digest[1]) << 8 |
                              static_cast<uint32_t>(digest[2]) << 16 | static_cast<uint32_t>(digest[3]) << 24);
}

std::optional<Category> DeviceCapability::Scan(std::span<const uint8_t> list, const std::string& model, bool& found) {
  found = false;
  // The hash needs the encryption library, which an empty list, as shipped, need not load.
  if (list.empty()) return Category::Other;
  const int32_t hash = Hash(model);
  const size_t length = ToUtf16(model).size();
  for (size_t at = 0; at < list.size(); at += 6) {
    if (list.size() - at < 6) return std::nullopt;
    int32_t recordHash = 0;
    std::memcpy(&recordHash, list.data() + at + 2, 4);
    if (list[at] == length && recordHash == hash) {
      found = true;
      return static_cast<Category>(list[at + 1]);
    }
  }
  return Category::Other;
}

Task<Category> DeviceCapability::GetDeviceCategory() {
  if (known_) return TaskFromResult(*known_);
  auto& prefs = Prefs();
  if (prefs.Has(kDeviceCapabilityVersionKey) && prefs.GetString(kDeviceCapabilityVersionKey) == ApplicationVersion()) {
    known_ = static_cast<Category>(prefs.GetInt(kDeviceCapabilityResultKey, static_cast<int>(Category::Other)));
    result_.OnNext(*known_);
    return TaskFromResult(*known_);
  }
  {
    const std::lock_guard lock(LockObj);
    if (!std::exchange(loading_, true)) GetDeviceCategoryImpl().Forget(*this);
  }
  return result_.FirstAsync();
}

Task<void> DeviceCapability::GetDeviceCategoryImpl() {
  known_ = co_await LoadFromFile();
  result_.OnNext(*known_);
}

Task<Category> DeviceCapability::LoadFromFile() {
  auto& prefs = Prefs();
  prefs.Delete(kDeviceCapabilityVersionKey);
  prefs.Delete(kDeviceCapabilityResultKey);
  const auto path = packageFolder_ / FileName;
  const std::string model = deviceModel_;
  const Lookup lookup = co_await OnWorker([path, model] {
    Lookup result;
    std::vector<uint8_t> list;
    try {
      list = ReadFile(path);
    } catch (const std::exception& error) {
      result.readError = error.what();
      return result;
    }
    const auto category = Scan(list, model, result.found);
    result.category = category.value_or(Category::Other);
    result.damaged = !category;
    return result;
  });
  if (!lookup.readError.empty()) {
    // Nothing is cached, so that the next start tries again.
    LogError("The device list {} could not be read: {}", path.string(), lookup.readError);
  } else {
    if (lookup.damaged) LogError("The device list {} ends inside a record", path.string());
    prefs.SetString(kDeviceCapabilityVersionKey, ApplicationVersion());
    if (lookup.found) prefs.SetInt(kDeviceCapabilityResultKey, static_cast<int>(lookup.category));
    prefs.Save();
  }
  co_return lookup.category;
}

}  // namespace zedivi::ads::mediation
