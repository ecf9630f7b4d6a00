#include "foundation/result/exception.h"

#include "engine/core/log.h"

namespace zedivi::inline foundation {

Exception::Exception(const std::string& message) : Exception(std::runtime_error(message)) {}

std::string Exception::Message() const { return error_ ? MessageOf(error_) : "Unknown error"; }

void Exception::Log() const {
  if (error_) {
    LogException(error_);
  } else {
    LogError("{}", Message());
  }
}

void Exception::Throw() const {
  if (error_) std::rethrow_exception(error_);
  throw std::runtime_error(Message());
}

}  // namespace zedivi::inline foundation
