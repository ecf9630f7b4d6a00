#pragma once

#include "animbind/new_end_popup_chips_animator_controller.h"
#include "engine/scene/node.h"

namespace zedivi::table {

/// Sends a handful of chips from the winnings to the player's counter.
class NewEndPopupChipsAnimatorManagerScript final : public Component {
 public:
  /// Gives the graph where the chips leave and land, as fractions of the screen's width, and starts it.
  void PlayAnimation();
  /// The graph's flight begins: the chips go between the places that it holds.
  void Fly();

  Ref<Node> startAnimationTargetRectTransform, endAnimationTargetRectTransform;
  /// The screen's left and right edges.
  Ref<Node> leftMostAnimationTargetTransform, rightMostAnimationTargetTransform;
  Ref<animbind::NewEndPopupChipsAnimatorControllerReceiver> chipsAnimatorController;
  Event<> AnimationStarted;

 private:
  float ScreenWidth() const;
};

/// On its own node, with its graph; the edges are those of `screen`, which spans the whole window.
NewEndPopupChipsAnimatorManagerScript& BuildChipsFlight(Node& parent, Node& screen);

}  // namespace zedivi::table
