#pragma once

#include "engine/scene/component.h"
#include "foundation/components/events.h"

namespace zedivi::inline foundation {

/// Starts several actions and tells when the last one has ended. Wire `evt` to each `SynchronizedActionScript::Invoke`.
class WaitAllExtentionScript final : public Component {
 public:
  InitAndFinishEvent evt;
  Event<> OnFinished;

  void WaitAll();

 private:
  /// Actions started and not yet finished.
  int32_t counter_ = 0;
};

/// One action to wait for: `OnInvoke` starts it, and its end is wired to `Finish`.
class SynchronizedActionScript final : public Component {
 public:
  Event<> OnInvoke;

  void Invoke(const Action& initialize, const Action& finalize);
  /// Does nothing before the first `Invoke`.
  void Finish();

 private:
  Action finalizeAction_;
};

}  // namespace zedivi::inline foundation
