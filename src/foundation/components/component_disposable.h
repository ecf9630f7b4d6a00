#pragma once

#include "engine/scene/component.h"

namespace zedivi::inline foundation {

/// A component whose subscriptions end with it, and which late callbacks can ask whether it is gone.
class ComponentDisposable : public Component {
 public:
  /// The owner of its subscriptions: the component's own lifetime.
  Lifetime& Disposable = *this;

 protected:
  /// An override calls this one.
  void OnDestroyed() override { isDestroyed = true; }

  bool isDestroyed = false;
};

}  // namespace zedivi::inline foundation
