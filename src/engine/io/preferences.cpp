/*
 * Holds the preferences as one JSON object in memory, read once at construction and written back
 * by Save. Setters and deletions touch only the memory and raise `changed_`, which drops again
 * only after a write that went through, so a failed one is tried again at the next save. The
 * shared instance saves on the application's pause signal and on destruction.
 */
#include "engine/io/preferences.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/files.h"

namespace zedivi::inline engine {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
  // A first start's.
  if (IsAbsentFile(file_)) return;
  try {
    std::string error = "not an object";
    std::optional<Json> values = Json::TryParse(ReadTextFile(file_, kLargestFile), &error);
    if (values && values->IsObject()) {
      values_ = std::move(*values);
    } else {
      unread_ = true;
      writable_ = SetAsideDamagedFile(file_, error);
    }
  } catch (const FileError& error) {
    // The file can vanish between the check above and the read; that counts as a first start too,
    // so it stays writable.
    if (error.code() == std::errc::no_such_file_or_directory) return;
    LogWarning("{}; preferences will last for this run only", error.what());
    unread_ = true;
    writable_ = false;
  }
}

Preferences::~Preferences() { Save(); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return values_[key].IsText() ? values_[key].AsText() : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  return values_[key].IsInteger() ? values_[key].ToInt().value_or(fallback) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  return values_[key].GetKind() == Json::Kind::Double ? static_cast<float>(values_[key].AsDouble()) : fallback;
}

void Preferences::Set(std::string_view key, Json value) {
  // An equal value leaves `changed_` alone, so setting the same thing again costs no write.
  if (values_[key] == value) return;
  values_.Set(key, std::move(value));
  changed_ = true;
}

// `|=` keeps an earlier unsaved change flagged when this key was not there to remove.
void Preferences::Delete(std::string_view key) { changed_ |= values_.Remove(key); }

void Preferences::DeleteAll() { changed_ |= std::exchange(values_, Json::Object()).Size() > 0; }

bool Preferences::Save() {
  // With nothing to write the result is true; with changes that may not be written it is false.
  if (!changed_ || !writable_) return !changed_;
  try {
    WriteTextFile(file_, values_.Dump(JsonStyle::Indented) + "\n");
    changed_ = false;
  } catch (const FileError& error) {
    if (!std::exchange(warned_, true)) LogWarning("{}; preferences will last for this run only", error.what());
  }
  return !changed_;
}

namespace {

struct ApplicationPreferences {
  Preferences values{TheHost().Settings().dataFolder / "preferences.json"};
  // Declared after `values`, so it is destroyed first and no pause can reach preferences that are
  // already gone.
  Subscription savedOnPause = Application::Current().pauseChanged.Listen([this] { values.Save(); });
};

}  // namespace

Preferences& Prefs() { return Global<ApplicationPreferences>().values; }

}  // namespace zedivi::inline engine
