#pragma once

#include "engine/canvas/text.h"
#include "engine/scene/node.h"
#include "game/views/score_views.h"

namespace zedivi::table {

class NewEndPopupChipsAnimatorManagerScript;

/// The player's chips, which slide in at a game's end to take the winnings.
class MenuTopInGameScript final : public Component, public Implements<game::ITopMenu> {
 public:
  static constexpr Seconds ANIMATION_TIME{1.5};

  void SetChipsAmount(int amount) override;
  int GetChipsAmount() const override { return chipsAmount_; }
  void AnimateChipsAmount(int amount);
  void AnimateAddChips(int value) override { AnimateChipsAmount(chipsAmount_ + value); }
  void PlayChipsFlight() override;
  void Show() override;
  void Hide() const override { EShow.Invoke(false); }
  void OnHideComplete() { GetNode().SetActive(false); }

  Ref<Text> ChipsAmountText;
  /// Where the chips won at a game's end fly to.
  Ref<Node> chipIcon;
  Ref<NewEndPopupChipsAnimatorManagerScript> chipsFlight;
  Event<bool> EShow;

 private:
  int chipsAmount_ = 0;
  /// The target of the running count.
  int newChipsAmount_ = 0;
  bool animatedChips_ = false;
  Lifetime counting_;
};

MenuTopInGameScript& BuildTopMenu(Node& parent);

}  // namespace zedivi::table
