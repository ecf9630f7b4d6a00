#pragma once

#include <unordered_map>
#include <utility>

#include "engine/async/waits.h"

namespace zedivi::inline foundation {

/// A pause that any routine may await, any number of times: each await starts a wait of its own.
class SharedWait {
  using Start = Task<> (*)(float seconds);

 public:
  SharedWait(Start start, float seconds) : start_(start), seconds_(seconds) {}

  float WaitedSeconds() const { return seconds_; }

  /// The awaiter keeps its task, which a dropped task would stop; it is built in place, and never moved.
  class Awaiter {
   public:
    explicit Awaiter(Task<> started) : task_(std::move(started)), inner_(task_.operator co_await()) {}
    Awaiter(Awaiter&&) = delete;

    bool await_ready() { return inner_.await_ready(); }
    template <class Promise>
    auto await_suspend(std::coroutine_handle<Promise> waiter) {
      return inner_.await_suspend(waiter);
    }
    void await_resume() { inner_.await_resume(); }

   private:
    Task<> task_;
    decltype(std::declval<const Task<>&>().operator co_await()) inner_;
  };

  Awaiter operator co_await() const { return Awaiter(start_(seconds_)); }

 private:
  Start start_;
  float seconds_;
};

/// The pauses of timed routines, one shared object for each: `co_await WaitFor::Seconds(0.5f);`
struct WaitFor {
  /// The pause of that many seconds of game time, made the first time that it is asked for.
  static const SharedWait& Seconds(float seconds);

  static const SharedWait EndOfFrame;
  static const SharedWait FixedUpdate;

 private:
  /// The pauses made so far, by their length.
  static std::unordered_map<float, SharedWait>& TimeInterval();
};

}  // namespace zedivi::inline foundation
