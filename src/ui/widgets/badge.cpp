/*
 * Keeps a badge's label, width and visibility in step: both setters go through Show, which writes
 * the text before SetShown measures it.
 */
#include "ui/widgets/badge.h"

#include "foundation/localization/localize.h"
#include "ui/kit.h"

namespace zedivi::ui {
namespace {

constexpr float kBadgeHeight = 30;

}  // namespace

// The cap touches the text alone: 99 reads "99" and 100 reads "99+".
void BadgeScript::SetCount(int count) { Show(count, count > 99 ? "99+" : std::to_string(count)); }

void BadgeScript::SetNumber(int number) { Show(number, LocalizeNumber(number)); }

void BadgeScript::Show(int count, std::string text) {
  label->SetText(std::move(text));
  SetShown(count > 0);
}

void BadgeScript::SetShown(bool shown) {
  // A label 10 wide gives 10 + 16 = 26, so 30 wins; one 40 wide gives 56.
  GetNode().SetSize({std::max(kBadgeHeight, label->PreferredSize().x + theme::kSpace), kBadgeHeight});
  GetNode().SetActive(shown);
}

BadgeScript& BuildBadge(Node& parent) {
  Node& node =
      Decoration(parent, "Badge", theme::kBadgeShape, At({1, 1}, {-4, -12}, {kBadgeHeight, kBadgeHeight})).GetNode();
  auto& script = node.Add<BadgeScript>();
  script.label = Label(node, "Count", "", theme::kBadgeText);
  node.SetActive(false);
  return script;
}

}  // namespace zedivi::ui
