#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

namespace zedivi::inline foundation {

/// The table of settings and of values of the running game, by key. Run-time writes live in memory only.
/// Reading an absent key throws `KeyNotFoundException`. A getter reads the slot of its own kind, whatever was written.
class AbstractConfigAsset {
 public:
  virtual ~AbstractConfigAsset() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  /// The text, with each `{Name}` replaced by the text of that key.
  virtual std::string GetString(std::string_view key) const = 0;
  virtual std::string GetStringRaw(std::string_view key) const = 0;
  virtual int32_t GetInt(std::string_view key) const = 0;
  virtual float GetFloat(std::string_view key) const = 0;
  virtual bool GetBoolean(std::string_view key) const = 0;
  virtual std::any GetObject(std::string_view key) const = 0;

  /// `M` is a handle type: an empty slot gives an empty handle, an object of another type throws `std::bad_any_cast`.
  template <class M>
  M GetObject(std::string_view key) const {
    const std::any object = GetObject(key);
    return object.has_value() ? std::any_cast<M>(object) : M{};
  }

  virtual void SetString(std::string_view key, std::string val) = 0;
  virtual void SetInt(std::string_view key, int32_t val) = 0;
  virtual void SetFloat(std::string_view key, float val) = 0;
  virtual void SetBool(std::string_view key, bool val) = 0;
  virtual void SetObject(std::string_view key, std::any val) = 0;

  virtual void ResetString(std::string_view key) = 0;
  virtual void ResetInt(std::string_view key) = 0;
  virtual void ResetFloat(std::string_view key) = 0;
  virtual void ResetBool(std::string_view key) = 0;
  virtual void ResetObject(std::string_view key) = 0;
  /// Puts every authored value back. Keys added at run time stay.
  virtual void ResetAll() = 0;

  /// Authoring aid: keeps of each authored value only the slot of its kind.
  virtual void ClearUnused() = 0;
};

/// The application's one store: `assets/config.json`, unless `UseMainConfig` gave another.
AbstractConfigAsset& MainConfig();

}  // namespace zedivi::inline foundation
