#pragma once

#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "foundation/config/config_asset.h"

namespace zedivi::inline foundation {

enum class ValueTypeEnum : int32_t { stringValue = 0, intValue = 1, floatValue = 2, boolValue = 3, objectValue = 4 };

/// One value. All five slots exist; `valueType` names the one that its author meant.
struct ValueUnion {
  std::optional<std::string> stringValue{};
  int32_t intValue = 0;
  float floatValue = 0;
  bool boolValue = false;
  std::any objectValue{};
  ValueTypeEnum valueType = ValueTypeEnum::stringValue;

  static ValueUnion String(std::string value);
  static ValueUnion Int(int32_t value);
  static ValueUnion Float(float value);
  static ValueUnion Bool(bool value);
  static ValueUnion Object(std::any value);

  /// A value of that kind, holding only this one's slot for it.
  ValueUnion Only(ValueTypeEnum kind) const;
  void ClearUnused() { *this = Only(valueType); }
};

struct KeyValueValueUnion {
  std::string key;
  ValueUnion value;
};

/// A text names itself between braces, directly or through other keys.
struct ConfigCycleException : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The store that holds entries itself.
class CommonConfigAsset final : public AbstractConfigAsset {
 public:
  /// Throws on a key listed twice.
  explicit CommonConfigAsset(std::vector<KeyValueValueUnion> unionParameters = {});

  bool HasKey(std::string_view key) const override;
  std::string GetString(std::string_view key) const override;
  std::string GetStringRaw(std::string_view key) const override;
  int32_t GetInt(std::string_view key) const override;
  float GetFloat(std::string_view key) const override;
  bool GetBoolean(std::string_view key) const override;
  std::any GetObject(std::string_view key) const override;
  using AbstractConfigAsset::GetObject;

  void SetString(std::string_view key, std::string val) override;
  void SetInt(std::string_view key, int32_t val) override;
  void SetFloat(std::string_view key, float val) override;
  void SetBool(std::string_view key, bool val) override;
  void SetObject(std::string_view key, std::any val) override;

  void ResetString(std::string_view key) override;
  void ResetInt(std::string_view key) override;
  void ResetFloat(std::string_view key) override;
  void ResetBool(std::string_view key) override;
  void ResetObject(std::string_view key) override;
  void ResetAll() override;
  void ClearUnused() override;

 private:
  const ValueUnion& Find(std::string_view key) const;
  void Set(std::string_view key, ValueUnion value);
  void Reset(std::string_view key, ValueTypeEnum kind);
  std::string Expand(std::string_view key, std::vector<std::string_view>& expanding) const;

  std::vector<KeyValueValueUnion> unionParameters_;
  /// The keys are the game's own names, read at every message: eight bytes a step, where the library's hash takes
  /// them one at a time at the end and is asked again for each key that a lookup meets.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept;
  };
  std::unordered_map<std::string, ValueUnion, KeyHash, std::equal_to<>> unionDico_;
};

}  // namespace zedivi::inline foundation
