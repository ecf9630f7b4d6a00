#include "ads/mediation/device_capability.h"

#include <cstring>
#include <mutex>
#include <stdexcept>

#include "engine/async/worker.h"
#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "engine/rx/subject.h"
#include "foundation/platform/version.h"
#include "sdk/device.h"
#include "sdk/kits.h"

namespace zedivi::ads::mediation {
namespace {

struct Lookup {
  Category category = Category::Other;
  bool found = false;
  bool damaged = false;
  /// The file could not be read.
  std::string readError;
};

/// The classification's state, which ends with the application.
struct State final : Lifetime {
  /// The category once known in this run.
  std::optional<Category> known;
  /// Gives the shared lookup's answer to every ask, also to those that come after it.
  ReplaySubject<Category> result;
  /// Guards the start of the one lookup.
  std::mutex LockObj;
  bool loading = false;
};

State& TheState() { return Global<State>(); }

}  // namespace

std::optional<Category> DeviceCapability::DeviceClassificationSyncIfAvailable() { return TheState().known; }

void DeviceCapability::SetDeviceClassificationSyncIfAvailable(Category category) { TheState().known = category; }

std::string DeviceCapability::DeviceModel() { return sdk::Kit<sdk::IDeviceHardware>().Model(); }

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
  auto& state = TheState();
  if (state.known) return TaskFromResult(*state.known);
  auto& prefs = Prefs();
  if (prefs.Has(DeviceCapabilityVersionKey) && prefs.GetString(DeviceCapabilityVersionKey) == ApplicationVersion()) {
    state.known = static_cast<Category>(prefs.GetInt(DeviceCapabilityResultKey, static_cast<int>(Category::Other)));
    state.result.OnNext(*state.known);
    return TaskFromResult(*state.known);
  }
  {
    const std::lock_guard lock(state.LockObj);
    if (!std::exchange(state.loading, true)) GetDeviceCategoryImpl().Forget(state);
  }
  return state.result.FirstAsync();
}

Task<void> DeviceCapability::GetDeviceCategoryImpl() {
  auto& state = TheState();
  std::exception_ptr failure;
  try {
    const Category category = co_await LoadFromFile();
    state.known = category;
    state.result.OnNext(category);
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  // Every ask, this one's and those to come, sees the failure rather than waiting for an answer that never comes.
  state.result.OnError(failure);
}

Task<Category> DeviceCapability::LoadFromFile() {
  auto& prefs = Prefs();
  prefs.Delete(DeviceCapabilityVersionKey);
  prefs.Delete(DeviceCapabilityResultKey);
  const auto path = TheHost().Settings().assetFolder / FileName;
  const std::string model = DeviceModel();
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
    prefs.SetString(DeviceCapabilityVersionKey, ApplicationVersion());
    if (lookup.found) prefs.SetInt(DeviceCapabilityResultKey, static_cast<int>(lookup.category));
    prefs.Save();
  }
  co_return lookup.category;
}

}  // namespace zedivi::ads::mediation
