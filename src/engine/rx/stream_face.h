#pragma once

#include <type_traits>

#include "engine/rx/observable.h"

namespace zedivi::inline engine {

/// One face of an object that answers several streams: `Stream`'s source is the object's `FaceSource` for
/// `Stream`, so that two streams of one object keep their own sources.
/// `class Service : public StreamFace<IUserIdStream>, public StreamFace<IReadyStream>` then defines
/// `FaceSource(std::type_identity<IUserIdStream>)` and `FaceSource(std::type_identity<IReadyStream>)`.
template <class Stream>
class StreamFace : public Stream {
 public:
  rx_detail::Source Untyped() const final { return FaceSource(std::type_identity<Stream>()); }

 protected:
  virtual rx_detail::Source FaceSource(std::type_identity<Stream>) const = 0;
};

}  // namespace zedivi::inline engine
