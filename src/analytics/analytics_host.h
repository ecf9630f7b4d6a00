#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/function.h"
#include "engine/core/hand_over.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace zedivi::analytics {

/// Lines kept from any thread until the main thread writes them, in the order that they came.
template <class T>
class Logger {
 public:
  explicit Logger(Function<void(const T&)> log) : log_(std::move(log)) {}

  /// True when the queue was empty: the first line since it was last written.
  bool Add(T item) {
    const std::lock_guard lock(mutex_);
    messages_.push_back(std::move(item));
    queued_.store(true, std::memory_order_release);
    return messages_.size() == 1;
  }
  bool Add(std::vector<T> items) {
    const std::lock_guard lock(mutex_);
    const bool first = messages_.empty() && !items.empty();
    for (T& item : items) messages_.push_back(std::move(item));
    if (!messages_.empty()) queued_.store(true, std::memory_order_release);
    return first;
  }
  /// Writes every line and forgets them. A line added meanwhile waits for the next time. Most frames have none, and
  /// take no lock for them.
  void Log() {
    if (queued_.load(std::memory_order_acquire)) Write();
  }

 private:
  void Write() {
    const std::lock_guard lock(mutex_);
    for (const T& item : messages_) log_(item);
    messages_.clear();
    queued_.store(false, std::memory_order_relaxed);
  }

  std::mutex mutex_;
  std::vector<T> messages_;
  /// Whether `messages_` has any, readable without the lock.
  std::atomic<bool> queued_ = false;
  Function<void(const T&)> log_;
};

/// The logger's foothold in the scene tree: it passes on pauses, beats while the player is otherwise silent, and
/// writes on the main thread, at each frame, what the analytics' other threads have to log.
class AnalyticsHost final : public Component {
 public:
  /// The one that outlives scenes, made on first use.
  static AnalyticsHost& GetInstance();

  // From any thread: the lines are written at the next frame, information first, then errors, then exceptions.
  void Log(std::string text) { Wake(logMessages_.Add(std::move(text))); }
  void Log(std::vector<std::string> texts) { Wake(logMessages_.Add(std::move(texts))); }
  void LogError(std::string text) { Wake(logErrorMessages_.Add(std::move(text))); }
  void LogError(std::vector<std::string> texts) { Wake(logErrorMessages_.Add(std::move(texts))); }
  /// The text as an error, then the exception.
  void LogException(std::exception_ptr exception, std::string text) {
    Wake(logExceptionMessages_.Add({std::move(exception), std::move(text)}));
  }

  /// Puts the next heartbeat off.
  void ReportUserActivity() { time_ = RealTime(); }
  /// Kept, and read by nobody.
  void SetUserId(std::string uid) { uid_ = std::move(uid); }

  Seconds userActivityMinDuration{};
  Event<> OnUserActivityReport;
  Event<> OnActivated;
  Event<> OnDeactivated;
  Event<bool> OnPauseChanged;

 private:
  void OnUpdate() override;
  void OnEnabled() override { OnActivated.Invoke(); }
  void OnDisabled() override { OnDeactivated.Invoke(); }
  void OnPause(bool paused) override { OnPauseChanged.Invoke(paused); }
  /// A frame comes soon for the first line queued, whichever thread queued it.
  void Wake(bool first) {
    if (first) handOver_.Send([] {});
  }

  Logger<std::string> logMessages_{[](const std::string& text) { zedivi::Log(LogLevel::Info, text); }};
  Logger<std::string> logErrorMessages_{[](const std::string& text) { zedivi::Log(LogLevel::Error, text); }};
  Logger<std::pair<std::exception_ptr, std::string>> logExceptionMessages_{
      [](const std::pair<std::exception_ptr, std::string>& item) {
        zedivi::Log(LogLevel::Error, item.second);
        zedivi::LogException(item.first);
      }};
  /// Set from any thread.
  std::atomic<Seconds> time_{Seconds::min()};
  std::string uid_;
  HandOver handOver_{*this};
};

/// The analytics' error log, from any thread, through the host that the logger attaches. Lines asked for while none is
/// attached, or once it is destroyed, are lost.
struct LogHelper {
  /// On the main thread.
  static void Attach(AnalyticsHost& host) { host_ = &host; }
  static void LogError(std::string text) {
    if (AnalyticsHost* host = host_.Get()) host->LogError(std::move(text));
  }
  static void LogException(std::exception_ptr exception, std::string text) {
    if (AnalyticsHost* host = host_.Get()) host->LogException(std::move(exception), std::move(text));
  }

 private:
  static inline Ref<AnalyticsHost> host_;
};

}  // namespace zedivi::analytics
