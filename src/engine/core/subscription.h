#pragma once

#include <utility>

#include "engine/core/function.h"

namespace zedivi::inline engine {

/// Keeps something going until it is disposed, reassigned or destroyed. Also serves as a scope guard.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(Action end) : end_(std::move(end)) {}
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&& other) noexcept {
    if (const Action old = std::exchange(end_, std::move(other.end_))) old.CallHeld();
    return *this;
  }
  // Most subscriptions end empty, moved from or disposed already: that test alone is made where they end.
  [[gnu::always_inline]] ~Subscription() {
    if (end_) End();
  }

  void Dispose() {
    if (end_) End();
  }

  /// False once disposed.
  explicit operator bool() const { return static_cast<bool>(end_); }

 private:
  [[gnu::noinline]] void End() {
    if (const Action end = std::move(end_)) end.CallHeld();
  }

  Action end_;
};

}  // namespace zedivi::inline engine
