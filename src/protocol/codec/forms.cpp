/*
 * Holds the parts of the forms that need no template: stepping through a field list's names,
 * reading numbers, and the JSON conversions that throw JsonError for a value or key that does not
 * fit.
 */
#include "protocol/codec/forms.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace zedivi::protocol::forms {

// From "Id, Name" it gives "Id", then "Name", then empty views. The `min` covers the last name,
// which has no separator after it.
std::string_view Names::Next() {
  constexpr std::string_view kSeparator = ", ";
  const std::string_view name = rest_.substr(0, rest_.find(kSeparator));
  rest_.remove_prefix(std::min(rest_.size(), name.size() + kSeparator.size()));
  return name;
}

void Read(ByteReader& in, uint8_t& value) { value = ByteConverter::ReadByte(in); }
void Read(ByteReader& in, bool& value) { value = ByteConverter::ReadBoolean(in); }
void Read(ByteReader& in, int32_t& value) { value = ByteConverter::ReadInt(in); }
void Read(ByteReader& in, int64_t& value) { value = ByteConverter::ReadLong(in); }

// Expects a non-empty name, as it rewrites the first letter: "Id" and "7" give "id=7".
std::string FieldText(std::string_view name, std::string_view value) {
  std::string text(name);
  text[0] = static_cast<char>(std::tolower(text[0]));
  text.append("=").append(value);
  return text;
}

void FromJson(const Json& json, uint8_t& value) {
  const int number = json.AsInt();
  // 256 or -1 throws here, where the cast alone would wrap.
  if (!std::in_range<uint8_t>(number)) throw JsonError(fmt::format("{} is not a byte", number));
  value = static_cast<uint8_t>(number);
}

void FromJson(const Json& json, const GameType*& value) {
  value = GameType::FromId(json.AsInt());
  if (!value) throw JsonError(fmt::format("{} is not a game type", json.AsInt()));
}

// Keys may come in any order, since each is searched from the start of the list. A field without a
// key is accepted.
void RequireKnownKeys(const Json& json, std::string_view fieldNames) {
  if (!json.IsObject()) throw JsonError("Fields must be an object");
  for (const Json::Member& member : json.Members()) {
    Names names(fieldNames);
    std::string_view name = names.Next();
    while (!name.empty() && name != member.key) name = names.Next();
    if (name.empty()) throw JsonError(fmt::format("Unknown field {}", member.key));
  }
}

}  // namespace zedivi::protocol::forms
