#include "foundation/platform/version.h"

namespace zedivi::inline foundation {

std::string ApplicationVersion() { return ZEDIVI_VERSION; }

}  // namespace zedivi::inline foundation
