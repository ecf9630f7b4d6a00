#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/json.h"

namespace zedivi::inline engine {

/// Small values that last from one run to the next. A key holds one value, and reading it as another type gives the
/// fallback. Main thread only.
class Preferences {
 public:
  /// More than a player's preferences ever hold: a larger file is not read.
  static constexpr size_t kLargestFile = 4 << 20;

  /// Reads the file. One that is damaged is set aside and logged, and the preferences start empty.
  explicit Preferences(std::filesystem::path file);
  /// Saves.
  ~Preferences();

  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  bool Has(std::string_view key) const { return values_.Has(key); }
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;

  void SetString(std::string_view key, std::string_view value) { Set(key, value); }
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void Delete(std::string_view key);
  void DeleteAll();

  /// The file held values that were not read: it was damaged, or could not be read at all. What a lost value would
  /// have kept from happening must not happen on its absence.
  bool Unread() const { return unread_; }

  /// Writes the changes, if there are any. When that fails it says so once, the values last for this run, the file
  /// keeps what it had, and the result is false.
  bool Save();

 private:
  void Set(std::string_view key, Json value);

  std::filesystem::path file_;
  Json values_ = Json::Object();
  bool changed_ = false;
  /// A file that could neither be read nor set aside is never written over.
  bool writable_ = true;
  bool unread_ = false;
  bool warned_ = false;
};

/// The application's preferences, which are also saved when it pauses and when it ends.
Preferences& Prefs();

}  // namespace zedivi::inline engine
