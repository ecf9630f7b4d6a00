#pragma once

#include "engine/core/log.h"
#include "foundation/result/exception.h"

namespace zedivi::inline foundation::Tavelo {

struct Debug {
  /// The function that writes to the engine's log.
  static auto& Logger() { return Log; }
  static void LogException(const Exception& exception) { Logger()(LogLevel::Error, exception.Message()); }
};

}  // namespace zedivi::inline foundation::Tavelo
