#include "web/bodies.h"

#include "engine/io/text.h"

namespace zedivi::web {

Result<int64_t> BareId(std::string_view userId) {
  const std::optional<int64_t> number = ParseInt64(userId);
  if (!number) return Result<int64_t>::Err(Exception("A user id must be a decimal integer"));
  return Result<int64_t>::Ok(*number);
}

}  // namespace zedivi::web
