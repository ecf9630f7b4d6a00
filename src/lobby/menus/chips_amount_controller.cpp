#include "lobby/menus/chips_amount_controller.h"

#include <cmath>

#include "foundation/localization/localize.h"

namespace zedivi::lobby {

void ChipsAmountController::InitializeController() {
  if (!updateChipsAmountFromShopStream_) return;
  updateChipsAmountFromShopStream_->Subscribe(*this, [this](int amount) { AnimateChipsAmount(amount); });
}

void ChipsAmountController::SetChipsAmount(int amount) {
  chipsAmount_ = amount;
  written_ = true;
  const std::string text = LocalizeNumber(amount);
  for (Text* label : allText_.Get()) label->SetText(text);
  for (const Ref<Text>& label : lateText_) {
    if (Text* shown = label.Get()) shown->SetText(text);
  }
}

void ChipsAmountController::AddLabel(Text& label) {
  lateText_.emplace_back(label);
  if (written_) label.SetText(LocalizeNumber(chipsAmount_));
}

void ChipsAmountController::AnimateChipsAmount(int amount) {
  count_.Kill();
  // The tween carries the progress only: a float cannot hold a large balance exactly.
  count_ = TweenValue(*this, 0, 1, CHIPS_ANIMATION_TIME, [this, from = chipsAmount_, amount](float progress) {
             SetChipsAmount(static_cast<int>(std::round(std::lerp(1.0 * from, 1.0 * amount, 1.0 * progress))));
           }).OnComplete([this, amount] { SetChipsAmount(amount); });
}

}  // namespace zedivi::lobby
