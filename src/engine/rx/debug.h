#pragma once

#include <string_view>

#include "engine/rx/observable.h"

namespace zedivi::inline engine::rx {

/// Where a stream is watched while debugging, under a label that names it. This build traces nothing: the stream is
/// handed on as it is.
template <class T>
Observable<T> Debug(const IObservable<T>& source, std::string_view /*label*/) {
  return source.AsObservable();
}

}  // namespace zedivi::inline engine::rx
