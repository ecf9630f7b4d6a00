#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/function.h"
#include "engine/core/subscription.h"

namespace zedivi::inline engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

#ifdef NDEBUG
inline constexpr bool kDebugBuild = false;
#else
inline constexpr bool kDebugBuild = true;
#endif

/// Writes one line, from any thread.
void Log(LogLevel level, std::string text);

/// Whether a line written now would be printed or heard by a listener. The `Log...` calls below format nothing when it
/// would not; a caller whose arguments are dear to build asks first.
bool LogHeard();

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  if (LogHeard()) Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  if (LogHeard()) Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  if (LogHeard()) Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// A line that only debug builds write.
template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  if constexpr (kDebugBuild) {
    if (LogHeard()) Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
}

std::string MessageOf(const std::exception_ptr& error);
void LogException(const std::exception_ptr& error);
/// Names what the error is about, such as a node's path, after the message.
void LogExceptionWithContext(const std::exception_ptr& error, std::string_view context);
/// For an exception that nobody handled.
void LogUncaught(const std::exception_ptr& error);

/// Hears every line, on the thread that wrote it, under the log's lock.
Subscription ListenToLog(Function<void(const LogLine&)> listener);

/// Whether lines are also printed on the standard error, as they are by default.
void SetLogPrinted(bool printed);

/// Runs a callback; an exception that leaves it is logged and goes no further.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (...) {
    LogUncaught(std::current_exception());
  }
}

}  // namespace zedivi::inline engine
