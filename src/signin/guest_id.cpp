/*
 * Keeps the guest id in the preferences and in a small JSON file, so that either can restore the
 * other. The preferences win when both hold an id. Trouble with the file is logged and never stops
 * the caller.
 */
#include "signin/guest_id.h"

#include <optional>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/preferences.h"
#include "foundation/config/setting_keys.h"

namespace zedivi::signin {
namespace {

constexpr size_t kLargestCopy = 4 << 10;

std::filesystem::path CopyPath() { return TheHost().Settings().dataFolder / "guest_id.json"; }

/// Nothing where the copy is absent or damaged.
std::optional<std::string> ReadCopy() {
  // Offline, no copy is ever written.
  if (IsAbsentFile(CopyPath())) return std::nullopt;
  try {
    const auto copy = Json::TryParse(ReadTextFile(CopyPath(), kLargestCopy));
    if (copy && copy->IsObject() && (*copy)[kUniquePlayerIdKey].IsText()) return (*copy)[kUniquePlayerIdKey].AsText();
  } catch (const FileError& error) {
    if (!error.IsFileNotFound()) LogWarning("{}; the guest id's copy is ignored", error.what());
  }
  return std::nullopt;
}

void WriteCopy(const std::string& id) {
  // An absent or damaged copy equals no id, so it is written anew; a matching one spares the
  // write.
  if (ReadCopy() == id) return;
  try {
    WriteTextFile(CopyPath(), Json::Object({{kUniquePlayerIdKey, id}}).Dump() + "\n");
  } catch (const FileError& error) {
    LogWarning("{}; the guest id is kept in the preferences alone", error.what());
  }
}

}  // namespace

GuestIdState RecoverGuestId() {
  // A value of another kind is as good as none.
  const std::string held = Prefs().GetString(kUniquePlayerIdKey);
  if (!held.empty()) {
    WriteCopy(held);
    return GuestIdState::Held;
  }
  const auto copy = ReadCopy();
  // `Held` also covers a start with no id anywhere; `Lost` is kept for preferences that report
  // `Unread`.
  if (!copy) return Prefs().Unread() ? GuestIdState::Lost : GuestIdState::Held;
  Prefs().SetString(kUniquePlayerIdKey, *copy);
  Prefs().Save();
  LogInfo("The guest id was read back from its copy");
  return GuestIdState::Recovered;
}

void StoreGuestId(const std::string& id) {
  Prefs().SetString(kUniquePlayerIdKey, id);
  WriteCopy(id);
}

// Both places are cleared, as a remaining copy would bring the id back at the next
// `RecoverGuestId`.
void ForgetGuestId() {
  Prefs().Delete(kUniquePlayerIdKey);
  try {
    RemoveFile(CopyPath());
  } catch (const FileError& error) {
    LogWarning("{}; the guest id's copy stays", error.what());
  }
}

}  // namespace zedivi::signin
