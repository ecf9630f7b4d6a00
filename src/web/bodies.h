#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/io/json.h"
#include "engine/io/json_record.h"
#include "foundation/result/result.h"

// The bodies that are written from a template. The servers take their unquoted keys, and their exact form is part of
// the protocol.

namespace zedivi::web {

/// A user id that is written without quotes. Ids come from links, so anything but a decimal integer is an error: it
/// could add members to a body.
Result<int64_t> BareId(std::string_view userId);

/// A JSON array without blanks.
template <class T>
Json ArrayOf(const std::vector<T>& items) {
  Json array = Json::Array();
  for (const T& item : items) array.Append(item);
  return array;
}

/// A text as it stands between quotes, and anything else as JSON.
template <class T>
std::string BodyValue(const T& value) {
  if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return EscapeJson(value);
  } else {
    return Json(value).Dump();
  }
}

template <class T>
using AsBodyValue = std::string;

/// A record's fields in a fixed form: `{key}` stands for the field of that key, `{{` and `}}` for one brace. A text is
/// written as it stands between the form's quotes, anything else as JSON. A key that the record lacks throws.
std::string FormBody(std::string_view form, const Json& fields);

/// `FormBody(R"({{ userToken:"{userToken}", platform:{platform} }})", Signed())`.
template <class Record>
std::string FormBody(std::string_view form, const Record& record) {
  return FormBody(form, ToJson(record));
}

/// `TemplateBody(R"({{ userToken:"{0}", platform:{1} }})", token, 2)`. A text belongs between the template's quotes.
template <class... Args>
std::string TemplateBody(fmt::format_string<AsBodyValue<Args>...> format, const Args&... args) {
  return fmt::format(format, BodyValue(args)...);
}

}  // namespace zedivi::web
