/*
 * Writes each log line to the standard error and to the registered listeners under one
 * process-wide lock, and turns exceptions into such lines. The mutex is recursive because
 * listeners run while it is held, so one that logs again on its thread does not deadlock. An
 * atomic flag, recomputed whenever the print switch or the listener list changes, lets callers
 * skip formatting without taking the lock.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <exception>
#include <list>
#include <mutex>
#include <utility>

namespace zedivi::inline engine {
namespace {

struct Journal {
  std::recursive_mutex mutex;
  // A list, since each subscription keeps an iterator to its own listener, which must stay valid
  // while others come and go.
  std::list<Function<void(const LogLine&)>> listeners;
  bool printed = true;
  /// Printed, or listened to: kept under the lock, read without it.
  std::atomic<bool> heard = true;

  // Call it with the mutex held, after each change to `printed` or `listeners`.
  void Update() { heard.store(printed || !listeners.empty(), std::memory_order_relaxed); }
};

Journal& TheJournal() {
  static Journal journal;
  return journal;
}

}  // namespace

void Log(LogLevel level, std::string text) {
  // Indexed by the value of `LogLevel`, so the order must match the enum's.
  static constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  auto& journal = TheJournal();
  const std::lock_guard lock(journal.mutex);
  const LogLine line{level, std::move(text)};
  if (journal.printed) std::fprintf(stderr, "%s%s\n", kPrefixes[static_cast<int>(level)], line.text.c_str());
  for (const auto& listener : journal.listeners) listener(line);
}

bool LogHeard() { return TheJournal().heard.load(std::memory_order_relaxed); }

std::string MessageOf(const std::exception_ptr& error) {
  if (!error) return {};
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& exception) {
    return exception.what();
  } catch (...) {
    return "unknown exception";
  }
}

namespace {

/// The message, then the message of each cause that the error holds, innermost last.
std::string WithCauses(const std::exception_ptr& error) {
  std::string text = MessageOf(error);
  for (std::exception_ptr cause = error; cause;) {
    try {
      // Cleared before the rethrow, so that an exception with nothing nested in it ends the loop.
      // An error A that nests B, which nests C, gives "A: B: C".
      std::rethrow_exception(std::exchange(cause, nullptr));
    } catch (const std::nested_exception& nested) {
      cause = nested.nested_ptr();
      if (cause) text += ": " + MessageOf(cause);
    } catch (...) {
    }
  }
  return text;
}

}  // namespace

void LogException(const std::exception_ptr& error) { Log(LogLevel::Error, "Exception: " + WithCauses(error)); }

void LogExceptionWithContext(const std::exception_ptr& error, std::string_view context) {
  Log(LogLevel::Error, fmt::format("Exception: {} (context: {})", WithCauses(error), context));
}

void LogUncaught(const std::exception_ptr& error) { Log(LogLevel::Error, "Uncaught exception: " + WithCauses(error)); }

Subscription ListenToLog(Function<void(const LogLine&)> listener) {
  auto& journal = TheJournal();
  const std::lock_guard lock(journal.mutex);
  const auto place = journal.listeners.insert(journal.listeners.end(), std::move(listener));
  journal.Update();
  return Subscription([&journal, place] {
    const std::lock_guard lock(journal.mutex);
    journal.listeners.erase(place);
    journal.Update();
  });
}

void SetLogPrinted(bool printed) {
  auto& journal = TheJournal();
  const std::lock_guard lock(journal.mutex);
  journal.printed = printed;
  journal.Update();
}

}  // namespace zedivi::inline engine
