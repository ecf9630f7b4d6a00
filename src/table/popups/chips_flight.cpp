/*
 * Flies eight chips across the screen when an animator graph says so. PlayAnimation hands the
 * graph both ends as shares of the screen's width and triggers it; the graph's flying state then
 * calls Fly, which turns the shares back into world positions. BuildChipsFlight sets the edges and
 * the graph, but the start and end targets must be set before PlayAnimation runs.
 */
#include "table/popups/chips_flight.h"

#include <cmath>
#include <limits>

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

constexpr int kChips = 8;
constexpr Seconds kFlight{0.5};
constexpr Seconds kBetweenChips{0.07};

}  // namespace

float NewEndPopupChipsAnimatorManagerScript::ScreenWidth() const {
  return rightMostAnimationTargetTransform->WorldPosition().x - leftMostAnimationTargetTransform->WorldPosition().x;
}

void NewEndPopupChipsAnimatorManagerScript::PlayAnimation() {
  const float width = ScreenWidth();
  // Edges at the same x give a width of zero, and the divisions below would hand infinities or NaN
  // to the graph.
  if (std::abs(width) < std::numeric_limits<float>::min()) return LogError("The screen is not configured properly !");
  chipsAnimatorController->ChipsAbsoluteStartPositionSet(startAnimationTargetRectTransform->WorldPosition().x / width);
  chipsAnimatorController->ChipsAbsoluteEndPositionSet(endAnimationTargetRectTransform->WorldPosition().x / width);
  chipsAnimatorController->ShowChipsAnimationSet();
  AnimationStarted.Invoke();
}

void NewEndPopupChipsAnimatorManagerScript::Fly() {
  const float width = ScreenWidth();
  // With a width of 1600, a start at x 400 was stored as 0.25 and comes back as 400. The heights
  // are read afresh, since the graph is given only x.
  const Vec2 from{chipsAnimatorController->ChipsAbsoluteStartPositionGet() * width,
                  startAnimationTargetRectTransform->WorldPosition().y};
  const Vec2 to{chipsAnimatorController->ChipsAbsoluteEndPositionGet() * width,
                endAnimationTargetRectTransform->WorldPosition().y};
  for (int i = 0; i < kChips; ++i) {
    Node& chip = Instantiate(
        [&]() -> Node& { return ui::Picture(GetNode(), "FlyingChip", "chips/chip", Centered({36, 36})).GetNode(); });
    chip.SetWorldPosition(from);
    // Chip i waits i times 0.07 s, so the eighth leaves at 0.49 s and lands at 0.99 s.
    TweenWorldPosition(*this, chip, to, kFlight)
        .SetEase(Ease::InOutCubic)
        .SetDelay(kBetweenChips * i)
        .OnComplete([&chip] { chip.Destroy(); });
  }
}

NewEndPopupChipsAnimatorManagerScript& BuildChipsFlight(Node& parent, Node& screen) {
  Node& node = parent.AddChild("ChipsFlight", Stretch());
  auto& flight = node.Add<NewEndPopupChipsAnimatorManagerScript>();
  flight.leftMostAnimationTargetTransform = screen.AddChild("ChipsLeftEdge", At({0, 0.5f}, {}, {}));
  flight.rightMostAnimationTargetTransform = screen.AddChild("ChipsRightEdge", At({1, 0.5f}, {}, {}));
  auto [receiver, events] = animbind::AddAnimator<animbind::NewEndPopupChipsAnimatorController>(node);
  flight.chipsAnimatorController = receiver;
  events->OnBaseLayerFlyingEnter.Connect(flight, &NewEndPopupChipsAnimatorManagerScript::Fly);
  return flight;
}

}  // namespace zedivi::table
