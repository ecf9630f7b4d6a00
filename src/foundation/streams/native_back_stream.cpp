/*
 * Passes on the input's back presses while enabled, shared among subscribers.
 */
#include "foundation/streams/native_back_stream.h"

#include "engine/canvas/input/input.h"

namespace zedivi::inline foundation {

Observable<Unit> NativeBackStream::Describe() {
  // The flag is read at each press, so Enable also affects existing subscribers.
  const auto presses =
      TheInput().onBack.Observe().Filter([self = Ref<NativeBackStream>(this)] { return self && self->enabled_; });
  return Observable<Unit>(stream_detail::Traced(presses.Untyped(), typeid(*this))).Share();
}

}  // namespace zedivi::inline foundation
