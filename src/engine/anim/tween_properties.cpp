/*
 * Builds the tweens of particular properties. Each hands Motion a begin function that reads the
 * present value when the movement starts and returns the mover that writes each step. Tweens on a
 * node also record the node and an aspect, by which Replace finds its rivals.
 */
#include <algorithm>
#include <cmath>

#include "engine/anim/tween_motion.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/node.h"

namespace zedivi::inline engine {
namespace {

using tween_detail::Aspect;
using tween_detail::Motion;
using tween_detail::Mover;

/// The motion is killed before it could touch a node that is gone, so `begin` may hold plain references.
Tween OnNode(Lifetime& owner, Node& node, Aspect aspect, Seconds time, Function<Mover()> begin) {
  auto motion = Motion::Make(owner, time, std::move(begin));
  // Early enough after Make, since the motion first plays in a later run of tweens.
  motion->node = Ref<Node>(node);
  motion->aspect = aspect;
  return Tween(std::move(motion));
}

/// Ends exactly on `to`.
template <class T>
T Between(T from, T to, float t) {
  // Interpolation could miss the goal by a rounding error. The test for equality works because
  // PlayTo passes exactly 1 at the end.
  return t == 1 ? to : Lerp(from, to, t);
}

template <class T>
Tween Move(Lifetime& owner, Node& node, Aspect aspect, T (Node::*get)() const, void (Node::*set)(T), T to,
           Seconds time) {
  // Two layers on purpose: the outer function runs at the start and reads the value, the inner one
  // at every step.
  return OnNode(owner, node, aspect, time, [&node, get, set, to]() -> Mover {
    return [&node, set, to, from = (node.*get)()](float t) { (node.*set)(Between(from, to, t)); };
  });
}

}  // namespace

// Has no node, so Replace does nothing for it, HasTweens does not see it, and only the owner
// guards what `apply` touches.
Tween TweenValue(Lifetime& owner, float from, float to, Seconds time, Function<void(float)> apply) {
  return Tween(Motion::Make(owner, time, [=]() -> Mover { return [=](float t) { apply(Between(from, to, t)); }; }));
}

// Anchored, local and world position share one aspect, so Replace on any of them also ends the
// other two kinds on this node.
Tween TweenAnchoredPosition(Lifetime& owner, Node& node, Vec2 to, Seconds time) {
  return Move(owner, node, Aspect::Position, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, time);
}

Tween TweenLocalPosition(Lifetime& owner, Node& node, Vec2 to, Seconds time) {
  return Move(owner, node, Aspect::Position, &Node::LocalPosition, &Node::SetLocalPosition, to, time);
}

Tween TweenWorldPosition(Lifetime& owner, Node& node, Vec2 to, Seconds time) {
  return Move(owner, node, Aspect::Position, &Node::WorldPosition, &Node::SetWorldPosition, to, time);
}

Tween TweenWorldRotation(Lifetime& owner, Node& node, float to, Seconds time) {
  // Summed anew at each step, so the angle on the screen keeps its course even while a parent
  // turns.
  const auto inherited = [&node] {
    float sum = 0;
    for (const Node* above = node.Parent(); above; above = above->Parent()) sum += above->Rotation();
    return sum;
  };
  return OnNode(owner, node, Aspect::Rotation, time, [&node, to, inherited]() -> Mover {
    // The remainder lies between -180 and 180. From 350 to 10 it is -20, so the movement runs from
    // -10 up to 10 rather than back through 180.
    const float from = to + std::remainder(inherited() + node.Rotation() - to, 360.f);
    return [&node, to, inherited, from](float t) { node.SetRotation(Between(from, to, t) - inherited()); };
  });
}

Tween TweenScale(Lifetime& owner, Node& node, Vec2 to, Seconds time) {
  return Move<Vec2>(owner, node, Aspect::Scale, &Node::Scale, &Node::SetScale, to, time);
}

Tween TweenScale(Lifetime& owner, Node& node, float to, Seconds time) {
  return TweenScale(owner, node, Vec2{to, to}, time);
}

Tween TweenPivot(Lifetime& owner, Node& node, Vec2 to, Seconds time) {
  return Move(owner, node, Aspect::Pivot, &Node::Pivot, &Node::SetPivot, to, time);
}

Tween TweenAnchors(Lifetime& owner, Node& node, Vec2 min, Vec2 max, Seconds time) {
  return OnNode(owner, node, Aspect::Anchors, time, [&node, min, max]() -> Mover {
    // `from` is a copy of the placement, so the anchors set at each step do not shift the starting
    // point.
    return [&node, min, max, from = node.GetPlacement()](float t) {
      node.SetAnchors(Between(from.anchorMin, min, t), Between(from.anchorMax, max, t));
    };
  });
}

Tween TweenAnchorsX(Lifetime& owner, Node& node, float min, float max, Seconds time) {
  return OnNode(owner, node, Aspect::Anchors, time, [&node, min, max]() -> Mover {
    return [&node, min, max, from = node.GetPlacement()](float t) {
      // The vertical anchors are read at each step, so that other code may move them meanwhile.
      // The aspect is still that of TweenAnchors, and Replace on either ends the other.
      const Placement& now = node.GetPlacement();
      node.SetAnchors({Between(from.anchorMin.x, min, t), now.anchorMin.y},
                      {Between(from.anchorMax.x, max, t), now.anchorMax.y});
    };
  });
}

Tween TweenColor(Lifetime& owner, Graphic& graphic, Color to, Seconds time) {
  return OnNode(owner, graphic.GetNode(), Aspect::Color, time, [&graphic, to]() -> Mover {
    return [&graphic, to, from = graphic.GetColor()](float t) { graphic.SetColor(Between(from, to, t)); };
  });
}

Tween TweenAlpha(Lifetime& owner, Graphic& graphic, float to, Seconds time) {
  // Counts as Color, because a colour tween writes the alpha too and the two would fight over it.
  return OnNode(owner, graphic.GetNode(), Aspect::Color, time, [&graphic, to]() -> Mover {
    return [&graphic, to, from = graphic.GetColor().a](float t) { graphic.SetAlpha(Between(from, to, t)); };
  });
}

Tween TweenAlpha(Lifetime& owner, CanvasGroup& group, float to, Seconds time) {
  // An aspect apart from the graphic's: fading a group does not replace a colour tween on the same
  // node.
  return OnNode(owner, group.GetNode(), Aspect::Alpha, time, [&group, to]() -> Mover {
    return [&group, to, from = group.Alpha()](float t) { group.SetAlpha(Between(from, to, t)); };
  });
}

Tween PunchScale(Lifetime& owner, Node& node, Vec2 amount, Seconds time, int vibrato, float elasticity) {
  // 10 swings a second over 0.5 s make 5. At least 2 are needed, or the strength would be divided
  // by zero.
  const int swings = std::max(2, static_cast<int>(vibrato * time.count()));
  // How far from the rest each swing ends: weaker each time, and on alternate sides.
  const auto reach = [swings, elasticity](int swing) {
    if (swing < 0) return 0.f;
    const float strength = 1 - static_cast<float>(swing) / (swings - 1);
    // With 5 swings and an elasticity of 1, the ends are 1, -0.75, 0.5, -0.25 and 0, so the last
    // one is the rest.
    return swing % 2 == 0 ? strength : -strength * elasticity;
  };
  const auto begin = [&node, amount, swings, reach]() -> Mover {
    return [&node, amount, swings, reach, rest = node.Scale()](float t) {
      // At t = 1 the product is one swing too many; the cap makes it the end of the last swing
      // instead. With 5 swings, t = 0.3 is halfway through swing 1, where the ease gives 0.75 and
      // the offset is -0.3125 of the amount.
      const int swing = std::min(static_cast<int>(t * swings), swings - 1);
      const float progress = Eased(Ease::OutQuad, t * swings - swing);
      node.SetScale(rest + amount * Between(reach(swing - 1), reach(swing), progress));
    };
  };
  // Linear overall, so that all swings take equal time; each is already eased by itself.
  return OnNode(owner, node, Aspect::Scale, time, begin).SetEase(Ease::Linear);
}

}  // namespace zedivi::inline engine
