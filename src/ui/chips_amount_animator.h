#pragma once

namespace zedivi::ui {

/// The scene's chips counter, which counts to a new balance.
struct IChipsAmountAnimator {
  virtual ~IChipsAmountAnimator() = default;
  virtual void AnimateChipsAmount(int amount) = 0;
};

}  // namespace zedivi::ui
