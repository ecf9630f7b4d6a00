#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace zedivi::inline engine {

/// A thread of an object's own, with the lock and the condition that guard what it shares with the main thread. When
/// it ends, it sets `stopping`, wakes the thread and joins it; so it is the last member of its owner.
class BackgroundThread {
 public:
  /// `loop` runs on the thread, and returns once it finds `stopping` set.
  template <class Loop>
  explicit BackgroundThread(Loop loop) : thread_(std::move(loop)) {}

  ~BackgroundThread() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    changed.notify_all();
    thread_.join();
  }

  BackgroundThread(const BackgroundThread&) = delete;
  BackgroundThread& operator=(const BackgroundThread&) = delete;

  std::mutex mutex;
  std::condition_variable changed;
  /// Read and written under `mutex`.
  bool stopping = false;

 private:
  std::thread thread_;
};

}  // namespace zedivi::inline engine
