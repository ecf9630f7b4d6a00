#pragma once

#include <cmath>
#include <vector>

#include "engine/core/function.h"
#include "engine/core/lifetime.h"
#include "engine/core/time.h"
#include "engine/rx/observable.h"

namespace zedivi::clubs {

/// Gathers items in consecutive windows of game time counted from its creation, and hands each window's items over at
/// its end. A window without items costs nothing, not even a timer.
template <class T>
class TimeWindows {
 public:
  TimeWindows(Lifetime& owner, Seconds length, Function<void(std::vector<T>)> flush)
      : owner_(owner), length_(length), origin_(GameTime()), flush_(std::move(flush)) {}

  void Add(T item) {
    items_.push_back(std::move(item));
    if (items_.size() > 1) return;
    const double windows = std::floor((GameTime() - origin_) / length_) + 1;
    const Seconds end = origin_ + length_ * windows;
    rx::Timer(end - GameTime()).Subscribe(owner_, [this](int64_t) {
      if (!items_.empty()) flush_(std::exchange(items_, {}));
    });
  }

  /// Forgets the current window's items.
  void Drop() { items_.clear(); }

 private:
  Lifetime& owner_;
  Seconds length_;
  Seconds origin_;
  Function<void(std::vector<T>)> flush_;
  std::vector<T> items_;
};

}  // namespace zedivi::clubs
