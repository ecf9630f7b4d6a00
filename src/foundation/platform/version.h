#pragma once

#include <string>

namespace zedivi::inline foundation {

/// As in "1.0.0".
std::string ApplicationVersion();

}  // namespace zedivi::inline foundation
