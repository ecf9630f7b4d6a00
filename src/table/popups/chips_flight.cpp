#include "table/popups/chips_flight.h"

#include "engine/anim/tween.h"
#include "ui/kit.h"

namespace zedivi::table {
namespace {

constexpr int kChips = 8;
constexpr Seconds kFlight{0.5};
constexpr Seconds kBetweenChips{0.07};

}  // namespace

void NewEndPopupChipsAnimatorManagerScript::PlayAnimation() {
  for (int i = 0; i < kChips; ++i) {
    Node& chip = Instantiate(
        [&]() -> Node& { return ui::Picture(GetNode(), "FlyingChip", "chips/chip", Centered({36, 36})).GetNode(); });
    chip.SetWorldPosition(startAnimationTargetRectTransform->WorldPosition());
    TweenWorldPosition(*this, chip, endAnimationTargetRectTransform->WorldPosition(), kFlight)
        .SetEase(Ease::InOutCubic)
        .SetDelay(kBetweenChips * i)
        .OnComplete([&chip] { chip.Destroy(); });
  }
  AnimationStarted.Invoke();
}

}  // namespace zedivi::table
