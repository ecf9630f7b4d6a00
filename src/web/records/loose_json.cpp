/*
 * Turns loosely typed JSON values into C++ ones. The number and boolean readers share `Converted`,
 * which settles null and failure in one place.
 */
#include "web/records/loose_json.h"

namespace zedivi::web {
namespace {

template <class T>
T Converted(const Json& value, const std::optional<T>& converted, const std::string& wanted) {
  // Null is settled before the failed conversion, so it gives 0 or false even where `converted` is
  // empty.
  if (value.IsNull()) return {};
  if (!converted) throw JsonError("Expected " + wanted);
  return *converted;
}

}  // namespace

int IntegerOf(const Json& value) { return Converted(value, value.ToInt(), "a 32-bit integer"); }

float FloatOf(const Json& value) { return static_cast<float>(Converted(value, value.ToDouble(), "a number")); }

bool BooleanOf(const Json& value) {
  // What counts is that the text converts to a number, not which one: a zero in quotes throws too.
  const bool numericText = value.IsText() && value.ToDouble();
  return Converted(value, numericText ? std::nullopt : value.ToBool(), "a boolean");
}

std::string TextOf(const Json& value) { return value.IsNull() ? "" : value.ToText().value_or(value.Dump()); }

const std::vector<Json::Member>& MembersOf(const Json& value) {
  // Null throws here as well, since it is no object.
  if (!value.IsObject()) throw JsonError("Expected a JSON object");
  return value.Members();
}

}  // namespace zedivi::web
