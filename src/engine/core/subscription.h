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
  ~Subscription() { Dispose(); }

  void Dispose() {
    if (const Action end = std::move(end_)) end.CallHeld();
  }

  /// False once disposed.
  explicit operator bool() const { return static_cast<bool>(end_); }

 private:
  Action end_;
};

}  // namespace zedivi::inline engine
