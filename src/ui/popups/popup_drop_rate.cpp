/*
 * Fills and shows a table of chip amounts and their chances. `BuildPopupDropRate` makes the nodes
 * once and leaves them inactive, `SetProbability` writes the texts, and `PlayShow` runs at each
 * show. A table must have been accepted before the first show, or the popup hides itself at once.
 * Builder and setter both rely on `kRows` and on the heading coming first in the two column lists.
 */
#include "ui/popups/popup_drop_rate.h"

#include "engine/core/log.h"

namespace zedivi::ui {

void PopupDropRate::SetProbability(const std::vector<ChipDropRate>& dropRates) {
  if (dropRates.size() != kRows) return LogError("Incorrect number of drop rates");
  leftColumnTexts.at(0)->SetText(Localize(ChipsTitleKey));
  rightColumnTexts.at(0)->SetText(Localize(ProbabilityTitleKey));
  for (size_t row = 0; row < kRows; ++row) {
    const auto& rate = dropRates[row];
    // Entry 0 is the heading, so row 0 writes entry 1 and row 9 writes entry 10, the last one
    // built.
    leftColumnTexts.at(row + 1)->SetText(Localize(ChipsColumnKey, {{"%NB_CHIPS%", LocalizeNumber(rate.Chips)}}));
    rightColumnTexts.at(row + 1)->SetText(
        Localize(ProbabilityColumnKey, {{"%PROBABILITY%", LocalizeNumber(rate.DropRate)}}));
  }
  // Nothing resets this, so later shows reuse the last table accepted.
  configReceived_ = true;
}

void PopupDropRate::PlayShow() {
  ScaleIn();
  if (!configReceived_) return Hide();
  // Bound to `Routines()` rather than to the view: this runs at every show, and listeners owned by
  // the view would pile up.
  closeButton->OnClickAsObservable().Subscribe(Routines(), [this] { Hide(); });
}

PopupDropRate& BuildPopupDropRate(Node& parent) {
  Node& node = parent.AddChild("PopupDropRate");
  auto& view = node.Add<PopupDropRate>();
  node.Add<CanvasGroup>();
  view.veil = Veil(node);
  view.root = DialogPanel(node, 480);
  Node& table = view.root->AddChild("Table");
  table.Add<ColumnLayout>(LineStyle{.stretch = true});
  table.Add<SizeToContent>(ContentFit::Height);

  Node& heading = table.AddChild("Heading", Centered({0, 50}));
  const auto title = [&](const char* name, const Placement& half, TextAlign align) -> Text& {
    return Label(heading, name, "", theme::kTitle, half, align);
  };
  constexpr Insets kLeft{.left = 16}, kRight{.right = 56};
  view.leftColumnTexts = {title("Chips", LeftHalf({.left = kLeft.left, .bottom = 14}), TextAlign::Left)};
  view.rightColumnTexts = {title("Chance", RightHalf({.right = kRight.right, .bottom = 14}), TextAlign::Right)};
  for (size_t index = 0; index < PopupDropRate::kRows; ++index) {
    // Even rows get the tinted plate and odd ones stay transparent, so rows 0, 2, 4, 6 and 8 are
    // striped.
    const ShapeStyle stripe{theme::kPlateRadius, index % 2 ? kTransparent : theme::kNight.WithAlpha(0.6f)};
    Node& row = Decoration(table, "Row" + std::to_string(index), stripe, Centered({0, 42})).GetNode();
    Picture(row, "Chip", "chips/chip", MiddleLeft({kLeft.left, 0}, {28, 28}));
    view.leftColumnTexts.emplace_back(Label(row, "Chips", "", theme::kName, LeftHalf({.left = 54}), TextAlign::Left));
    view.rightColumnTexts.emplace_back(Label(row, "Chance", "", theme::kName, RightHalf(kRight), TextAlign::Right));
  }
  view.closeButton = CloseButton(*view.root);
  node.SetActive(false);
  return view;
}

}  // namespace zedivi::ui
