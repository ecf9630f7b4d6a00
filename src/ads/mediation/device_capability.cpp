/*
 * Finds the category of the device by looking its model up in a list among the application's
 * assets. An ask tries the value known in this run, then the preferences, and last a single read
 * of the list that all waiting asks share. The preferences hold for one application version only,
 * so an update leads to a new lookup. A model that is not listed, and a list that cannot be read,
 * both give Category::Other.
 */
#include "ads/mediation/device_capability.h"

#include <cstring>
#include <mutex>
#include <stdexcept>

#include "engine/async/shared_task.h"
#include "engine/async/worker.h"
#include "engine/core/application.h"
#include "engine/core/global.h"
#include "engine/core/lifetime.h"
#include "engine/core/log.h"
#include "engine/io/encoding.h"
#include "engine/io/http.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "engine/io/url.h"
#include "foundation/platform/version.h"
#include "sdk/device.h"
#include "sdk/kits.h"

namespace zedivi::ads::mediation {
namespace {

// Carries the worker's answer back. A match that says Other and no match share a category, so
// found tells them apart.
struct Lookup {
  Category category = Category::Other;
  bool found = false;
  bool damaged = false;
};

/// The classification's state, which ends with the application.
struct State final : Lifetime {
  /// The category once known in this run.
  std::optional<Category> DeviceClassificationSyncIfAvailable;
  Md5Hasher MD5Hasher;
  /// Guards the creation of `loadingTask`.
  std::mutex LockObj;
  /// The one lookup of the list, which every ask shares; none until an ask needs the list.
  std::optional<SharedTask<Category>> loadingTask;
};

State& TheState() { return Global<State>(); }

// Wraps a message for LogException without throwing, so the lookup can go on after logging.
std::exception_ptr Failure(std::string message) { return std::make_exception_ptr(std::runtime_error(message)); }

}  // namespace

std::optional<Category> DeviceCapability::DeviceClassificationSyncIfAvailable() {
  return TheState().DeviceClassificationSyncIfAvailable;
}

void DeviceCapability::SetDeviceClassificationSyncIfAvailable(Category category) {
  TheState().DeviceClassificationSyncIfAvailable = category;
}

std::string DeviceCapability::DeviceModel() { return sdk::Kit<sdk::IDeviceHardware>().Model(); }

// Only the first four digest bytes are used, lowest first: 01 02 03 04 gives 0x04030201. This has
// to agree with the hashes in the list.
int32_t DeviceCapability::Hash(const std::string& deviceText) {
  const auto digest = TheState().MD5Hasher.ComputeHash(AsBytes(deviceText));
  return static_cast<int32_t>(static_cast<uint32_t>(digest[0]) | static_cast<uint32_t>(digest[1]) << 8 |
                              static_cast<uint32_t>(digest[2]) << 16 | static_cast<uint32_t>(digest[3]) << 24);
}

// Each record has six bytes: the model's length, the category, and four bytes of hash. The first
// match wins, and no value means that the list broke off before one was found.
std::optional<Category> DeviceCapability::Scan(std::span<const uint8_t> list, const std::string& model, bool& found) {
  found = false;
  // The hash needs the encryption library, which an empty list, as shipped, need not load.
  if (list.empty()) return Category::Other;
  const int32_t hash = Hash(model);
  // Counted in UTF-16 units, not bytes: "é" counts as one although it takes two bytes in UTF-8.
  // The list has one byte for it, so a model of more than 255 units matches nothing.
  const size_t length = ToUtf16(model).size();
  for (size_t at = 0; at < list.size(); at += 6) {
    if (list.size() - at < 6) return std::nullopt;
    int32_t recordHash = 0;
    // The hash starts two bytes into the record and may be unaligned, so it is copied rather than
    // read through a pointer.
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
  if (state.DeviceClassificationSyncIfAvailable) return TaskFromResult(*state.DeviceClassificationSyncIfAvailable);
  auto& prefs = Prefs();
  if (prefs.Has(DeviceCapabilityVersionKey) && prefs.GetString(DeviceCapabilityVersionKey) == ApplicationVersion()) {
    // A stored version without a result means that the model was looked up and not found.
    state.DeviceClassificationSyncIfAvailable =
        static_cast<Category>(prefs.GetInt(DeviceCapabilityResultKey, static_cast<int>(Category::Other)));
    return TaskFromResult(*state.DeviceClassificationSyncIfAvailable);
  }
  // Its result at once when it has ended.
  if (state.loadingTask) return state.loadingTask->Get();
  const std::lock_guard lock(state.LockObj);
  if (!state.loadingTask) state.loadingTask.emplace(&DeviceCapability::GetDeviceCategoryImpl);
  return state.loadingTask->Get();
}

Task<Category> DeviceCapability::GetDeviceCategoryImpl() {
  const Category category = co_await LoadFromFile();
  // Other after a failed read is kept here too, so the list is not tried again within this run.
  TheState().DeviceClassificationSyncIfAvailable = category;
  co_return category;
}

Task<Category> DeviceCapability::LoadFromFile() {
  auto& prefs = Prefs();
  // The old entries go before the read, so a failure cannot leave a result that belongs to another
  // version.
  prefs.Delete(DeviceCapabilityVersionKey);
  prefs.Delete(DeviceCapabilityResultKey);
  const std::string model = DeviceModel();
  const auto path = TheHost().Settings().assetFolder / FileName;
  HttpResult fetched = co_await SendHttp({.url = FileUrl(path)}, TheState().Token());
  if (!fetched.IsSuccess()) {
    // Nothing is cached, so that the next start tries again.
    LogException(Failure(fmt::format("The device list {} could not be read: {}", path.string(), fetched.Problem())));
    co_return Category::Other;
  }
  // The body is moved and the model copied into the worker's function, which then depends on
  // nothing in this frame.
  const Lookup lookup = co_await OnWorker([list = std::move(fetched.response->body), model] {
    Lookup result;
    const auto category = Scan(list, model, result.found);
    result.category = category.value_or(Category::Other);
    // Must be taken from the optional itself, since value_or has already turned damage into Other.
    result.damaged = !category;
    return result;
  });
  if (lookup.damaged) LogException(Failure(fmt::format("The device list {} ends inside a record", path.string())));
  // The version is stored even without a match or after damage, which spares later starts of this
  // version the read. The result is stored only for a match.
  prefs.SetString(DeviceCapabilityVersionKey, ApplicationVersion());
  if (lookup.found) prefs.SetInt(DeviceCapabilityResultKey, static_cast<int>(lookup.category));
  prefs.Save();
  co_return lookup.category;
}

}  // namespace zedivi::ads::mediation
