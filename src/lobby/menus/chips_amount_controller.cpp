/*
 * Holds the chips balance on screen and writes it to the injected labels and to those added later.
 * Both a direct write and each step of a count end in `SetChipsAmount`, so `chipsAmount_` matches
 * what the labels were last given, and a new count can start from there.
 */
#include "lobby/menus/chips_amount_controller.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "foundation/localization/localize.h"

namespace zedivi::lobby {

ChipsAmountController::ChipsAmountController()
    : getChipsAmount_([this] { return chipsAmount_; }),
      setChipsAmount_([this](int amount) { SetChipsAmount(amount); }) {}

void ChipsAmountController::InitializeController() {
  if (!updateChipsAmountFromShopStream_) return;
  updateChipsAmountFromShopStream_->Subscribe(*this, [this](int amount) { AnimateChipsAmount(amount); });
}

void ChipsAmountController::SetChipsAmount(int amount) {
  chipsAmount_ = amount;
  // Tells a balance of 0 from none yet: a label added before the first write keeps its own text.
  written_ = true;
  const std::string text = LocalizeNumber(amount);
  for (Text* label : allText_.Get()) label->SetText(text);
  for (const Ref<Text>& label : lateText_) {
    // A late label may be gone by now, so each reference is tested.
    if (Text* shown = label.Get()) shown->SetText(text);
  }
}

void ChipsAmountController::AddLabel(Text& label) {
  lateText_.emplace_back(label);
  if (written_) label.SetText(LocalizeNumber(chipsAmount_));
}

void ChipsAmountController::AnimateChipsAmount(int amount) {
  newChipsAmount_ = amount;
  // The running count is cancelled before the next one starts, or both would write to the labels
  // in turn.
  if (animationToken_) {
    animationToken_->Cancel();
    animationToken_.reset();
  }
  animationToken_ = std::make_unique<CancellationSource>(Token());
  AnimationTask(animationToken_->Token()).Forget(*this);
}

Task<> ChipsAmountController::AnimationTask(CancellationToken token) {
  // The tween carries the progress only: a float cannot hold a large balance exactly.
  const int from = getChipsAmount_();
  const int to = newChipsAmount_;
  co_await TweenValue(*this, 0, 1, CHIPS_ANIMATION_TIME, [this, from, to](float progress) {
    // Worked out in double and rounded: from 100 to 250, a progress of 0.5 shows 175.
    setChipsAmount_(static_cast<int>(std::round(std::lerp(1.0 * from, 1.0 * to, 1.0 * progress))));
  }).Wait(token);
  setChipsAmount_(newChipsAmount_);
}

}  // namespace zedivi::lobby
