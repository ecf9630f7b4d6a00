#include "foundation/result/optional.h"

#include "engine/core/random.h"

namespace zedivi::inline foundation {

std::size_t optional_detail::RandomIndex(std::size_t count) {
  return static_cast<std::size_t>(RandomInt(0, static_cast<int>(count)));
}

}  // namespace zedivi::inline foundation
