#include "table/score/top_menu.h"

#include "animbind/top_menu_controller.h"
#include "table/popups/chips_flight.h"
#include "table/score/score_panel.h"
#include "table/view_support.h"

namespace zedivi::table {

void MenuTopInGameScript::SetChipsAmount(int amount) {
  chipsAmount_ = amount;
  ChipsAmountText->SetText(LocalizeNumber(amount));
}

void MenuTopInGameScript::AnimateChipsAmount(int amount) {
  counting_.Renew();
  newChipsAmount_ = amount;
  animatedChips_ = true;
  // Each frame closes a growing share of what is left from the amount shown in the frame before, so an amount set
  // meanwhile is counted on from, to the same target.
  TweenValue(
      counting_, 0, 1, ANIMATION_TIME,
      [this](float fraction) {
        SetChipsAmount(static_cast<int>(std::ceil(std::lerp(1.0 * chipsAmount_, 1.0 * newChipsAmount_, fraction))));
      })
      .SetEase(Ease::Linear)
      .OnComplete([this] {
        animatedChips_ = false;
        SetChipsAmount(newChipsAmount_);
      });
}

void MenuTopInGameScript::Show() {
  GetNode().SetActive(true);
  EShow.Invoke(true);
}

void MenuTopInGameScript::PlayChipsFlight() { chipsFlight->PlayAnimation(); }

MenuTopInGameScript& BuildTopMenu(Node& parent) {
  Node& node = ui::Decoration(parent, "TopMenu", theme::kCounterShape, TopLeft({16, 16}, {210, 56})).GetNode();
  node.SetActive(false);
  auto& menu = AddBound<MenuTopInGameScript>(node);
  menu.ChipsAmountText = ui::ChipsAmount(node, "Chips", Stretch(), ui::theme::kHeading, &menu.chipIcon);

  auto [receiver, events] = animbind::AddAnimator<animbind::TopMenuController>(node);
  menu.EShow.Connect(menu, [receiver](bool shown) { receiver->ShowSet(shown); });
  events->OnBaseLayerHidingExit.Connect(menu, [&menu, receiver] {
    if (!receiver->ShowGet()) menu.OnHideComplete();
  });
  return menu;
}

}  // namespace zedivi::table
