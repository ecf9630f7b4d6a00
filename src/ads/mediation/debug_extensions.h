#pragma once

#include "engine/rx/observable.h"

namespace zedivi::ads::mediation {

/// The tap at the end of each of the adapter's streams, where one is watched while debugging; named after the stream's
/// class. It hands on the stream as it is.
struct ObservableDebugExtensions {
  template <class Origin, class M>
  static Observable<M> Debug(Observable<M> source) {
    return source;
  }
};

}  // namespace zedivi::ads::mediation
