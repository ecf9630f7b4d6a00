#pragma once

#include <typeinfo>

#include "engine/core/ref.h"
#include "engine/rx/debug.h"
#include "engine/rx/observable.h"

namespace zedivi::ads {

/// The tap at the end of each of the ads' streams, where one is watched while debugging. In a debug build it hands the
/// stream to the stream library's debug operator, labelled with the full name of the stream's class; either way the
/// stream goes on as it is.
struct ObservableDebugExtensions {
  template <class Origin, class M>
  static Observable<M> Debug(Observable<M> source) {
#ifndef NDEBUG
    return rx::Debug(source, TypeName(typeid(Origin)));
#else
    return source;
#endif
  }
};

}  // namespace zedivi::ads
