#pragma once

#include <memory>
#include <vector>

#include "engine/rx/observable.h"

namespace zedivi::clubs::chat {

/// The items of `period` from the first of each batch, in their order: a burst comes as one list, and a quiet club
/// runs no timer.
template <class T>
Observable<std::vector<T>> BatchesFrom(const IObservable<T>& items, Seconds period) {
  auto batch = std::make_shared<std::vector<T>>();
  return items
      .FlatMap([batch, period](const T& item) {
        batch->push_back(item);
        if (batch->size() > 1) return rx::Empty<std::vector<T>>();
        return rx::Timer(period).Map([batch](int64_t) { return std::exchange(*batch, {}); });
      })
      .Filter([](const std::vector<T>& all) { return !all.empty(); });
}

}  // namespace zedivi::clubs::chat
