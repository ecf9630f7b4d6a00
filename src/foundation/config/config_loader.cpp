/*
 * Builds the configuration from JSON files and KEY=VALUE assignments, and keeps the application's
 * one store. Each source is merged into a plain list of entries through Assign, which fixes a
 * key's kind at its first appearance and checks later values against it. The finished list becomes
 * a CommonConfigAsset, whose texts are then expanded once to find cycles. The store is either
 * handed over through UseMainConfig or loaded at the first MainConfig call.
 */
#include "foundation/config/config_loader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/application.h"
#include "engine/io/files.h"
#include "engine/io/json.h"
#include "engine/io/text.h"
#include "foundation/config/common_config_asset.h"

namespace zedivi::inline foundation {
namespace {

using Entries = std::vector<KeyValueValueUnion>;

struct MainConfigSlot {
  std::unique_ptr<AbstractConfigAsset> config;
};

std::string_view NameOf(ValueTypeEnum kind) {
  switch (kind) {
    case ValueTypeEnum::intValue: return "a 32-bit integer";
    case ValueTypeEnum::floatValue: return "a number";
    case ValueTypeEnum::boolValue: return "true or false";
    default: return "a text";
  }
}

// Picks the kind for a key seen for the first time: 3 makes it an integer, 3.5 a number. What is
// neither a truth value nor a number counts as a text, and ValueOf then refuses it if it is not
// one.
ValueTypeEnum KindOf(const Json& json) {
  if (json.IsBool()) return ValueTypeEnum::boolValue;
  if (json.IsInteger()) return ValueTypeEnum::intValue;
  return json.IsNumber() ? ValueTypeEnum::floatValue : ValueTypeEnum::stringValue;
}

std::optional<ValueUnion> ValueOf(const Json& json, ValueTypeEnum kind) {
  if (kind == ValueTypeEnum::stringValue && json.IsText()) return ValueUnion::String(json.AsText());
  if (kind == ValueTypeEnum::boolValue && json.IsBool()) return ValueUnion::Bool(json.AsBool());
  if (kind == ValueTypeEnum::intValue && json.IsInteger() && json.ToInt()) return ValueUnion::Int(json.AsInt());
  if (kind == ValueTypeEnum::floatValue && json.IsNumber()) {
    const auto number = static_cast<float>(json.AsDouble());
    // A double can be too large for a float: 1e39 becomes infinity and is refused here.
    if (std::isfinite(number)) return ValueUnion::Float(number);
  }
  return std::nullopt;
}

// The pointer leads into the vector, so it must not be used after an entry is added.
KeyValueValueUnion* Find(Entries& entries, std::string_view key) {
  const auto found = std::ranges::find(entries, key, &KeyValueValueUnion::key);
  return found == entries.end() ? nullptr : &*found;
}

/// An existing key keeps its kind. Errors never quote the value, which may be a secret.
void Assign(Entries& entries, const std::string& key, const Json& json, std::string_view source) {
  KeyValueValueUnion* entry = Find(entries, key);
  const ValueTypeEnum kind = entry ? entry->value.valueType : KindOf(json);
  const auto value = ValueOf(json, kind);
  if (!value) throw ConfigError(fmt::format("{}: \"{}\" must be {}", source, key, NameOf(kind)));
  if (entry) {
    entry->value = *value;
  } else {
    entries.push_back({key, *value});
  }
}

void ApplyFile(Entries& entries, const std::filesystem::path& file) {
  std::string text;
  try {
    text = ReadTextFile(file);
  } catch (const FileError& error) {
    throw ConfigError(fmt::format("{}: {}", file.string(), error.code().message()));
  }
  // Stands as the reason when the text parses but its top level is not an object.
  std::string reason = "an object is expected";
  const auto json = Json::TryParse(text, &reason);
  if (!json || !json->IsObject()) throw ConfigError(fmt::format("{}: not a configuration: {}", file.string(), reason));
  for (const auto& [key, value] : json->Members()) Assign(entries, key, value, file.string());
}

void ApplyAssignment(Entries& entries, const std::string& assignment) {
  // Splits at the first equals sign, so the value may hold others: A=b=c sets A to "b=c".
  const std::size_t equals = assignment.find('=');
  if (equals == assignment.npos) throw ConfigError("--set expects KEY=VALUE");
  const std::string key = assignment.substr(0, equals);
  const std::string text = assignment.substr(equals + 1);
  const KeyValueValueUnion* entry = Find(entries, key);
  // Unlike a file, an assignment cannot add a key, so a misspelt name is an error.
  if (!entry) throw ConfigError(fmt::format("--set: there is no setting named \"{}\"", key));
  const bool isText = entry->value.valueType == ValueTypeEnum::stringValue;
  // A text is taken as typed, without quotes. Other kinds are parsed as JSON, which knows only
  // lower-case literals, so TRUE is lowered to true first.
  Assign(entries, key, isText ? Json(text) : Json::TryParse(ToLower(text)).value_or(Json()), "--set");
}

void RefuseCycles(const AbstractConfigAsset& config, const Entries& entries) {
  for (const auto& [key, value] : entries) {
    try {
      // The result is dropped; the call is made for its exceptions. Entries without a text are
      // left out, since GetString would throw for them.
      if (value.stringValue) config.GetString(key);
    } catch (const ConfigCycleException& cycle) {
      throw ConfigError(cycle.what());
    } catch (const std::logic_error&) {
      // Braces that name no text belong to a pattern, which is read raw.
    }
  }
}

}  // namespace

std::unique_ptr<AbstractConfigAsset> LoadConfig(const std::filesystem::path& file, const ConfigOverrides& overrides) {
  Entries entries;
  ApplyFile(entries, file);
  // Later sources win: the override files in their order, then the assignments in theirs.
  for (const auto& other : overrides.files) ApplyFile(entries, other);
  for (const auto& assignment : overrides.assignments) ApplyAssignment(entries, assignment);
  // The list is copied, not moved, because the cycle check still walks it. Assign has already
  // merged repeated keys, so the constructor meets no duplicate.
  auto config = std::make_unique<CommonConfigAsset>(entries);
  RefuseCycles(*config, entries);
  return config;
}

std::unique_ptr<AbstractConfigAsset> LoadShippedConfig(const ConfigOverrides& overrides) {
  // The host is asked for its folder only once an application exists.
  const auto assets = Application::Exists() ? TheHost().Settings().assetFolder : DefaultAssetFolder();
  return LoadConfig(assets / "config.json", overrides);
}

void UseMainConfig(std::unique_ptr<AbstractConfigAsset> config) {
  auto& slot = Global<MainConfigSlot>();
  // Also throws after a MainConfig call has loaded the shipped file, so that references already
  // given out stay valid.
  if (slot.config) throw std::logic_error("The main configuration is already in use");
  slot.config = std::move(config);
}

AbstractConfigAsset& MainConfig() {
  auto& slot = Global<MainConfigSlot>();
  // If loading throws, the slot stays empty and the next call tries again.
  if (!slot.config) slot.config = LoadShippedConfig();
  return *slot.config;
}

}  // namespace zedivi::inline foundation
