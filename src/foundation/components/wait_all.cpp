#include "foundation/components/wait_all.h"

namespace zedivi::inline foundation {

void WaitAllExtentionScript::WaitAll() {
  // A participant may outlive this component.
  const Ref<WaitAllExtentionScript> self = *this;
  evt.Invoke(
      [self] {
        if (self) ++self->counter_;
      },
      [self] {
        if (self && --self->counter_ == 0) self->OnFinished.Invoke();
      });
}

void SynchronizedActionScript::Invoke(const Action& initialize, const Action& finalize) {
  initialize();
  // Kept first, since the action may finish from inside the event.
  finalizeAction_ = finalize;
  OnInvoke.Invoke();
}

void SynchronizedActionScript::Finish() {
  if (finalizeAction_) finalizeAction_();
}

}  // namespace zedivi::inline foundation
