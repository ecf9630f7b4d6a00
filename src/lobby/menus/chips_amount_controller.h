#pragma once

#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/canvas/text.h"
#include "engine/core/function.h"
#include "foundation/streams/controller.h"
#include "shop/chips/buy_product.h"
#include "ui/chips_amount_animator.h"

namespace zedivi::lobby {

/// The id of every label that shows the chips balance.
inline constexpr char kChipsLabels[] = "NbChips";

/// The lobby's one chips counter: it writes the balance into every label bound as `kChipsLabels`, and counts to each
/// balance that the shop gives.
class ChipsAmountController final : public AbstractController,
                                    public Implements<ui::IChipsAmountAnimator, ui::IChipsBalance, ui::IChipsLabels> {
 public:
  static constexpr Seconds CHIPS_ANIMATION_TIME{0.4};

  ChipsAmountController();

  void SetChipsAmount(int amount) override;
  /// Counts from the value on screen, in place of any count in progress.
  void AnimateChipsAmount(int amount) override;
  /// The value on screen, also in the middle of a count.
  int ChipsAmount() const override { return chipsAmount_; }
  void AddLabel(Text& label) override;

 private:
  void InitializeController() override;
  /// Counts from the value on screen to `newChipsAmount_`, then writes it exactly; a cancellation leaves the value
  /// where the count was.
  Task<> AnimationTask(CancellationToken token);

  InjectAll<Text> allText_{kChipsLabels};
  std::vector<Ref<Text>> lateText_;
  bool written_ = false;
  InjectOptional<shop::IUpdateChipsAmountFromShopStream> updateChipsAmountFromShopStream_;
  int chipsAmount_ = 0;
  int newChipsAmount_ = 0;
  std::unique_ptr<CancellationSource> animationToken_;
  Function<int()> getChipsAmount_;
  Function<void(int)> setChipsAmount_;
};

}  // namespace zedivi::lobby
