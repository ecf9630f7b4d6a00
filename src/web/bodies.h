#pragma once

#include <string>
#include <string_view>

#include "engine/io/json.h"
#include "engine/io/json_record.h"
#include "foundation/result/result.h"

// How a request record becomes a body. Many servers take unquoted keys, and each body's exact form is part of the
// protocol.

namespace zedivi::web {

/// A user id that is written without quotes. Ids come from links, so anything but a decimal integer is an error: it
/// could add members to a body.
Result<int64_t> BareId(std::string_view userId);

/// A record's fields in a fixed form: `{key}` stands for the field of that key, `{{` and `}}` for one brace. A text is
/// written as it stands between the form's quotes, anything else as JSON. A key that the record lacks throws.
std::string FormBody(std::string_view form, const Json& fields);

/// `FormBody(R"({{ userToken:"{userToken}", platform:{platform} }})", Signed())`.
template <class Record>
std::string FormBody(std::string_view form, const Record& record) {
  return FormBody(form, ToJson(record));
}

}  // namespace zedivi::web
