#pragma once

#include "engine/canvas/text.h"
#include "engine/scene/node.h"

namespace zedivi::table {

/// The player's chips, which slide in at a game's end to take the winnings.
class MenuTopInGameScript final : public Component {
 public:
  static constexpr Seconds ANIMATION_TIME{1.5};

  void SetChipsAmount(int amount);
  int GetChipsAmount() const { return chipsAmount_; }
  void AnimateChipsAmount(int amount);
  void AnimateAddChips(int value) { AnimateChipsAmount(chipsAmount_ + value); }
  void Show();
  void Hide() const { EShow.Invoke(false); }
  void OnHideComplete() { GetNode().SetActive(false); }

  Ref<Text> ChipsAmountText;
  /// Where the chips won at a game's end fly to.
  Ref<Node> chipIcon;
  Event<bool> EShow;

 private:
  int chipsAmount_ = 0;
  Lifetime counting_;
};

MenuTopInGameScript& BuildTopMenu(Node& parent);

}  // namespace zedivi::table
