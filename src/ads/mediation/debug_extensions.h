#pragma once

#include <utility>

#include "ads/contracts/debug_extensions.h"
#include "engine/rx/observable.h"

namespace zedivi::ads::mediation {

/// The tap at the end of each of the adapter's streams, where one is watched while debugging; the same tap as the
/// game-facing streams', labelled with the full name of the adapter's stream class.
struct ObservableDebugExtensions {
  template <class Origin, class M>
  static Observable<M> Debug(Observable<M> source) {
    return ads::ObservableDebugExtensions::Debug<Origin>(std::move(source));
  }
};

}  // namespace zedivi::ads::mediation
