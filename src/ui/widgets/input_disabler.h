#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace zedivi::ui {

/// Switches input receivers off while critical animations run. It starts forced on, and then only counts.
class InputDisablerScript final : public Component {
 public:
  bool ForceEnabled() const { return forceEnabled_; }
  void SetForceEnabled(bool forced);

  int CurrentCriticalAnimationCount() const { return currentCriticalAnimationCount_; }
  /// Any count but 0, a negative one too, keeps the input off.
  void SetCurrentCriticalAnimationCount(int value);
  void IncreaseCriticalAnimationCount() { SetCurrentCriticalAnimationCount(currentCriticalAnimationCount_ + 1); }
  void DecreaseCriticalAnimationCount() { SetCurrentCriticalAnimationCount(currentCriticalAnimationCount_ - 1); }
  void CleanCriticalAnimation() { SetCurrentCriticalAnimationCount(0); }

  std::vector<Ref<Component>> behaviours;
  Event<> inputDisabled;
  Event<> inputEnabled;

 private:
  void Switch(bool on);

  int currentCriticalAnimationCount_ = 0;
  bool forceEnabled_ = true;
};

}  // namespace zedivi::ui
