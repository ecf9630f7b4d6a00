/*
 * Keeps settings in two copies: the authored list, which the resets read, and a hash map, which
 * the getters and setters work on. A typed write replaces the whole entry by a value with one
 * filled slot, so a getter of another kind then finds that slot's default. Reading an absent key
 * throws, while writing one adds it. GetString also resolves names in braces, by expanding the
 * keys they name recursively.
 */
#include "foundation/config/common_config_asset.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/log.h"
#include "engine/io/text.h"
#include "foundation/result/exception.h"

namespace zedivi::inline foundation {

ValueUnion ValueUnion::String(std::string value) { return {.stringValue = std::move(value)}; }
ValueUnion ValueUnion::Int(int32_t value) { return {.intValue = value, .valueType = ValueTypeEnum::intValue}; }
ValueUnion ValueUnion::Float(float value) { return {.floatValue = value, .valueType = ValueTypeEnum::floatValue}; }
ValueUnion ValueUnion::Bool(bool value) { return {.boolValue = value, .valueType = ValueTypeEnum::boolValue}; }
ValueUnion ValueUnion::Object(std::any value) {
  return {.objectValue = std::move(value), .valueType = ValueTypeEnum::objectValue};
}

ValueUnion ValueUnion::Only(ValueTypeEnum kind) const {
  switch (kind) {
    case ValueTypeEnum::intValue: return Int(intValue);
    case ValueTypeEnum::floatValue: return Float(floatValue);
    case ValueTypeEnum::boolValue: return Bool(boolValue);
    case ValueTypeEnum::objectValue: return Object(objectValue);
    case ValueTypeEnum::stringValue: break;
  }
  // Not built with String, which needs a text: an absent text stays absent here, and so stays
  // distinct from an empty one.
  return {.stringValue = stringValue};
}

CommonConfigAsset::CommonConfigAsset(std::vector<KeyValueValueUnion> unionParameters)
    : unionParameters_(std::move(unionParameters)) {
  // The parameter has been moved from, so the loop reads the member. A second entry with the same
  // key is refused by emplace, and that ends the construction.
  for (const auto& [key, value] : unionParameters_) {
    if (!unionDico_.emplace(key, value).second) {
      throw std::invalid_argument(fmt::format("The configuration key \"{}\" is listed twice", key));
    }
  }
}

std::size_t CommonConfigAsset::KeyHash::operator()(std::string_view key) const noexcept {
  constexpr uint64_t kOdd = 0x9E3779B97F4A7C15;
  const char* bytes = key.data();
  std::size_t left = key.size();
  // The length seeds the hash, since short keys are packed into a word where leading zero bytes
  // would not show.
  uint64_t hash = left * kOdd;
  const auto mix = [&hash](uint64_t word) { hash = std::rotl((hash ^ word) * kOdd, 31); };
  uint64_t word = 0;
  for (; left > 8; left -= 8, bytes += 8) {
    std::memcpy(&word, bytes, 8);
    mix(word);
  }
  // A 20-byte key mixes bytes 0 to 7 and 8 to 15 in the loop, then 12 to 19 here, so no read
  // passes the end. A key of exactly eight bytes skips the loop and is read whole here.
  if (key.size() >= 8) {
    // The last eight bytes, some of them already mixed.
    std::memcpy(&word, key.data() + key.size() - 8, 8);
  } else {
    word = 0;
    for (std::size_t i = 0; i < left; ++i) word = word << 8 | static_cast<unsigned char>(bytes[i]);
  }
  mix(word);
  hash ^= hash >> 32;
  hash *= kOdd;
  return static_cast<std::size_t>(hash ^ hash >> 29);
}

const ValueUnion& CommonConfigAsset::Find(std::string_view key) const {
  const auto found = unionDico_.find(key);
  if (found == unionDico_.end()) throw KeyNotFoundException(fmt::format("The configuration has no key \"{}\"", key));
  return found->second;
}

std::string CommonConfigAsset::Expand(std::string_view key, std::vector<std::string_view>& expanding) const {
  // The list holds the path from the first key down to this one, so a key used twice side by side
  // is no cycle. With A = "{B}" and B = "{A}", the third call meets A again and reports A -> B ->
  // A.
  if (std::ranges::count(expanding, key)) {
    throw ConfigCycleException(
        fmt::format("The configuration key \"{0}\" refers to itself: {1} -> {0}", key, fmt::join(expanding, " -> ")));
  }
  const auto& slot = Find(key).stringValue;
  // An empty text passes; only an absent one throws, as after SetInt on that key.
  if (!slot) throw std::invalid_argument(fmt::format("The configuration key \"{}\" holds no text", key));

  const std::string_view raw = *slot;
  std::string text = *slot;
  expanding.push_back(key);
  // Scans the stored text, not the result, so replacing does not shift the positions. In "a{b{c}"
  // the first brace meets another before a closing one and is passed over, and only c is looked
  // up.
  for (std::size_t open = raw.find('{'); open != raw.npos; open = raw.find('{', open + 1)) {
    const std::size_t close = raw.find_first_of("{}", open + 1);
    if (close == raw.npos || raw[close] == '{') continue;
    const std::string_view name = raw.substr(open + 1, close - open - 1);
    text = ReplaceAll(text, raw.substr(open, close - open + 1), Expand(name, expanding));
  }
  expanding.pop_back();
  return text;
}

std::string CommonConfigAsset::GetString(std::string_view key) const {
  std::vector<std::string_view> expanding;
  return Expand(key, expanding);
}

bool CommonConfigAsset::HasKey(std::string_view key) const { return unionDico_.contains(key); }
// An absent text reads as empty here, where GetString throws.
std::string CommonConfigAsset::GetStringRaw(std::string_view key) const { return Find(key).stringValue.value_or(""); }
int32_t CommonConfigAsset::GetInt(std::string_view key) const { return Find(key).intValue; }
float CommonConfigAsset::GetFloat(std::string_view key) const { return Find(key).floatValue; }
bool CommonConfigAsset::GetBoolean(std::string_view key) const { return Find(key).boolValue; }
std::any CommonConfigAsset::GetObject(std::string_view key) const { return Find(key).objectValue; }

// The old entry goes with all its slots: after SetInt(key, 5), GetFloat gives 0 for that key.
void CommonConfigAsset::Set(std::string_view key, ValueUnion value) { unionDico_[std::string(key)] = std::move(value); }
void CommonConfigAsset::SetString(std::string_view key, std::string val) {
  Set(key, ValueUnion::String(std::move(val)));
}
void CommonConfigAsset::SetInt(std::string_view key, int32_t val) { Set(key, ValueUnion::Int(val)); }
void CommonConfigAsset::SetFloat(std::string_view key, float val) { Set(key, ValueUnion::Float(val)); }
void CommonConfigAsset::SetBool(std::string_view key, bool val) { Set(key, ValueUnion::Bool(val)); }
void CommonConfigAsset::SetObject(std::string_view key, std::any val) { Set(key, ValueUnion::Object(std::move(val))); }

void CommonConfigAsset::Reset(std::string_view key, ValueTypeEnum kind) {
  const auto authored = std::ranges::find(unionParameters_, key, &KeyValueValueUnion::key);
  // A key added at run time is not in the authored list, so it is logged and keeps its value.
  if (authored == unionParameters_.end()) return LogError("Trying to reset key : {} but it was not found !", key);
  // The kind is the caller's choice, not the authored one: ResetInt on a key authored with only a
  // text leaves the integer 0 and no text.
  Set(key, authored->value.Only(kind));
}

void CommonConfigAsset::ResetString(std::string_view key) { Reset(key, ValueTypeEnum::stringValue); }
void CommonConfigAsset::ResetInt(std::string_view key) { Reset(key, ValueTypeEnum::intValue); }
void CommonConfigAsset::ResetFloat(std::string_view key) { Reset(key, ValueTypeEnum::floatValue); }
void CommonConfigAsset::ResetBool(std::string_view key) { Reset(key, ValueTypeEnum::boolValue); }
void CommonConfigAsset::ResetObject(std::string_view key) { Reset(key, ValueTypeEnum::objectValue); }

void CommonConfigAsset::ResetAll() {
  // Copies authored values whole, with each slot they fill, unlike the resets by kind.
  for (const auto& [key, value] : unionParameters_) Set(key, value);
}

void CommonConfigAsset::ClearUnused() {
  // Trims only the authored list. The running values stay as they are until a reset copies from
  // it.
  for (auto& entry : unionParameters_) entry.value.ClearUnused();
}

}  // namespace zedivi::inline foundation
