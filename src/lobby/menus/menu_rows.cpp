#include "lobby/menus/menu_rows.h"

#include "engine/canvas/layout/line_layout.h"
#include "foundation/localization/localize.h"

namespace zedivi::lobby {

using namespace ui;

DropMenu BuildDropMenu(Node& root) {
  Node& content = root.AddChild("Content");
  content.SetActive(false);
  auto& outside = Veil(content).GetNode().Add<Button>();
  Node& panel = Plate(content, "Panel", theme::kPanelShape,
                      TopRight({theme::kScreenMargin, theme::kTopBarHeight + 8}, {400, 100}))
                    .GetNode();
  panel.Add<ColumnLayout>(LineStyle{.padding = {10, 10, 10, 10}, .stretch = true});
  panel.Add<SizeToContent>(ContentFit::Height);
  // Rows that a short screen cannot hold scroll, under the top bar and above the screen's margin.
  Node& rows = ScrollingContentUpTo(panel, "Rows", theme::kTopBarHeight + 8 + theme::kScreenMargin + 20);
  rows.Add<ColumnLayout>(LineStyle{.stretch = true});
  Node& viewport = *rows.Parent();
  auto& scroll = *viewport.Get<ScrollView>();
  // A thin bar along the rows' right edge says that more of them lie out of sight, and where the view is.
  Node& track = Decoration(viewport, "ScrollBar", {.radius = 3, .fill = theme::kDivider}, RightBand(6, 2, 6)).GetNode();
  auto& bar = track.Add<ScrollBar>();
  bar.handle = Decoration(track, "Handle", {.radius = 3, .fill = theme::kMist}, Stretch()).GetNode();
  scroll.SetVerticalBar(&bar);
  scroll.hidesIdleBars = true;
  return {outside, rows, scroll};
}

MenuEntry BuildMenuEntry(Node& column, std::string name, const char* glyph, std::string_view labelKey) {
  auto& light = Plate(column, std::move(name), {theme::kPlateRadius, kWhite}, Centered(kKnobSize));
  Node& row = light.GetNode();
  Text& icon = Icon(row, glyph, MiddleLeft({12, 0}, {40, 40}), theme::kGold);
  Label(row, "Label", Localize(labelKey), theme::kName, Stretch({64, 0, 12, 0}), TextAlign::Left);
  auto& button = row.Add<Button>();
  button.target = light;
  button.SetColors({.normal = kWhite.WithAlpha(0), .hovered = kWhite.WithAlpha(0.06f), .pressed = theme::kDivider});
  return {button, icon};
}

void AddMenuDivider(Node& column) {
  Decoration(column.AddChild("Divider", Centered({100, 9})), "Line", {.fill = theme::kDivider},
             Stretch({12, 4, 12, 4}));
}

}  // namespace zedivi::lobby
