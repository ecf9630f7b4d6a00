#pragma once

#include "engine/scene/node.h"

namespace zedivi::table {

/// Sends a handful of chips from the winnings to the player's counter.
class NewEndPopupChipsAnimatorManagerScript final : public Component {
 public:
  void PlayAnimation();

  Ref<Node> startAnimationTargetRectTransform, endAnimationTargetRectTransform;
  Event<> AnimationStarted;
};

}  // namespace zedivi::table
