/*
 * Turns request values into text for a body: ids are checked as integers, and a form is filled
 * from a record's fields in one pass.
 */
#include "web/bodies.h"

#include <fmt/format.h>

#include "engine/io/text.h"

namespace zedivi::web {

Result<int64_t> BareId(std::string_view userId) {
  const std::optional<int64_t> number = ParseInt64(userId);
  if (!number) return Result<int64_t>::Err(Exception("A user id must be a decimal integer"));
  return Result<int64_t>::Ok(*number);
}

std::string FormBody(std::string_view form, const Json& fields) {
  std::string body;
  for (size_t at = 0; at < form.size(); ++at) {
    const char next = at + 1 < form.size() ? form[at + 1] : '\0';
    // Doubled braces are tested first, or `{{` would start a key. With userToken "ab" and platform
    // 2, `{{ userToken:"{userToken}", platform:{platform} }}` gives `{ userToken:"ab", platform:2
    // }`.
    if ((form[at] == '{' && next == '{') || (form[at] == '}' && next == '}')) {
      body += form[at++];
    } else if (form[at] == '{') {
      const size_t end = form.find('}', at);
      if (end == std::string_view::npos) throw std::invalid_argument("A body's form has an unclosed brace");
      const Json* value = fields.Find(form.substr(at + 1, end - at - 1));
      if (!value) throw std::invalid_argument(fmt::format("The record has no field {}", form.substr(at, end - at + 1)));
      // Text is escaped but gets no quotes, so the form must supply them.
      body += value->IsText() ? EscapeJson(value->AsText()) : value->Dump();
      at = end;
    } else {
      body += form[at];
    }
  }
  return body;
}

}  // namespace zedivi::web
