#pragma once

#include "foundation/streams/streams.h"

namespace zedivi::inline foundation {

/// One item for each press of the back key.
struct INativeBackStream : virtual IObservable<Unit> {
  virtual void Enable(bool enabled) = 0;
};

class NativeBackStream final : public AbstractBasicStream<Unit, INativeBackStream> {
 public:
  void Enable(bool enabled) override { enabled_ = enabled; }

 private:
  Observable<Unit> Describe() override;

  bool enabled_ = true;
};

}  // namespace zedivi::inline foundation
