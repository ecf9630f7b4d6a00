/*
 * Checks how rows, columns and grids place and size the children of a panel that starts at 300 by
 * 100. A test builds a small tree, lets frames run or rebuilds the layout at once, and compares
 * sizes or the rounded boxes from Boxes(). Later changes to sizes, sprites or activity must show
 * up in the next measurement.
 */
#include "engine/assets/bitmap.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout/grid_layout.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/text.h"
#include "engine/core/frame.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

using testing::ElementsAre;
using Box = std::array<float, 4>;

class LayoutTest : public EngineTest {
 protected:
  Node& Add(Node& parent, Vec2 size) { return parent.AddChild("Item", Centered(size)); }

  /// Left, top, width and height of each active child, from the panel's top left.
  std::vector<Box> Boxes() {
    Frames();
    std::vector<Box> boxes;
    for (const auto& child : panel.Children()) {
      const Rect at = child->WorldBounds(), in = panel.WorldBounds();
      if (!child->IsActiveSelf()) continue;
      // World y grows upward, so the distance from the top is taken between the upper edges.
      boxes.push_back({at.min.x - in.min.x, in.max.y - at.max.y, at.Width(), at.Height()});
      for (float& number : boxes.back()) number = std::round(number);
    }
    return boxes;
  }

  Node& panel = LoadScene().AddChild("Panel", TopLeft({}, {300, 100}));
};

TEST_F(LayoutTest, RowSharesOutItsRoomAndFollowsItsChildren) {
  panel.Add<RowLayout>(LineStyle{.spacing = 10, .padding = {10, 0, 20, 0}});
  Node& fixed = Add(panel, {50, 20});
  Node& elastic = Add(panel, {1, 40});
  elastic.Add<LayoutElement>(LayoutWish{.preferred = 100, .min = 40, .flexible = 1});
  // Padding leaves 270 of the 300; less 50 and the spacing of 10, the elastic child gets 210.
  EXPECT_THAT(Boxes(), ElementsAre(Box{10, 40, 50, 20}, Box{70, 30, 210, 40}));
  // Now 270 - 200 - 10 leaves 60, under the preferred 100 but above the minimum of 40.
  fixed.SetSize({200, 20});
  EXPECT_THAT(Boxes(), ElementsAre(Box{10, 40, 200, 20}, Box{220, 30, 60, 40}));
  elastic.SetActive(false);
  // Alone, the fixed child is centred in the 270: 10 + 35 = 45.
  EXPECT_THAT(Boxes(), ElementsAre(Box{45, 40, 200, 20}));
  elastic.SetActive(true);
  Frames();
  fixed.Add<LayoutElement>().SetIgnored(true);
  EXPECT_THAT(Boxes(), ElementsAre(Box{10, 40, 200, 20}, Box{10, 30, 270, 40}));
}

TEST_F(LayoutTest, ColumnGrowsWithItsWrappedTextAndThenRests) {
  panel.Add<ColumnLayout>(LineStyle{.spacing = 8, .stretch = true});
  panel.Add<SizeToContent>(ContentFit::Height);
  Node& label = Add(panel, {});
  Text& text = label.Add<Text>("Atout", TextStyle{.wrap = true});
  label.Add<SizeToContent>(ContentFit::Height);
  Add(panel, {10, 30});
  Frames();
  const float line = label.Size().y;
  EXPECT_GT(line, 10);

  text.SetText("Le preneur et son partenaire doivent marquer plus de points que la défense pour réussir.");
  Frames();
  EXPECT_GT(label.Size().y, 2 * line);
  // The 38 is the spacing of 8 and the second child's 30.
  EXPECT_FLOAT_EQ(panel.Size().y, label.Size().y + 38);
  panel.SetSize({2000, 0});
  Frames();
  EXPECT_FLOAT_EQ(panel.Size().y, line + 38);

  // Takes away the request still pending, so that one found after three more frames would mean a
  // layout that does not settle.
  TakeRedrawRequest();
  Frames(3);
  EXPECT_FALSE(TakeRedrawRequest());
}

TEST_F(LayoutTest, GridIsRebuiltAtOnceEvenWhileInactive) {
  panel.SetActive(false);
  panel.Add<GridLayout>(GridStyle{.cell = {140, 50}, .spacing = {20, 10}});
  panel.Add<SizeToContent>(ContentFit::Height);
  for (int i = 0; i < 3; ++i) Add(panel, {});
  Node& inner = panel.Child(2).AddChild("Inner");
  inner.Add<RowLayout>(LineStyle{.stretch = true});
  Node& deep = Add(inner, {5, 5});
  // No frame runs before the sizes are checked. Two columns fit, 140 + 20 + 140 = 300, so three
  // cells make two rows: 50 + 10 + 50 = 110.
  RebuildLayout(panel);
  EXPECT_EQ(panel.Size().y, 110);
  EXPECT_EQ(deep.Size().y, 50);
  EXPECT_THAT(Boxes(), ElementsAre(Box{0, 0, 140, 50}, Box{160, 0, 140, 50}, Box{0, 60, 140, 50}));

  // At 200 one column fits, with 30 to spare on either side.
  panel.SetSize({200, 0});
  panel.SetActive(true);
  EXPECT_THAT(Boxes(), ElementsAre(Box{30, 0, 140, 50}, Box{30, 60, 140, 50}, Box{30, 120, 140, 50}));
}

// Marked so, a picture without a sprite and a plate whose labels are all hidden take no room, draw at no size, and
// come back as they were.
TEST_F(LayoutTest, WhatShowsNothingTakesNoRoomWhenMarkedSo) {
  panel.Add<ColumnLayout>(LineStyle{.spacing = 10, .stretch = true});
  panel.Add<SizeToContent>(ContentFit::Height);
  Node& picture = Add(panel, {1, 40});
  Image& image = picture.Add<Image>(Sprite());
  picture.Add<LayoutElement>(LayoutWish{}, LayoutWish{.preferred = 40}).SetCollapsesWhenEmpty(true);
  Node& unmarked = Add(panel, {1, 30});
  unmarked.Add<Image>(Sprite());
  Node& plate = Add(panel, {});
  plate.Add<Shape>(ShapeStyle{});
  plate.Add<ColumnLayout>(LineStyle{.padding = {5, 5, 5, 5}, .stretch = true});
  plate.Add<SizeToContent>(ContentFit::Height);
  plate.Add<LayoutElement>().SetCollapsesWhenEmpty(true);
  Node& label = Add(plate, {1, 20});
  label.SetActive(false);
  // A collapsed child takes no spacing either: the unmarked one starts at 0.
  EXPECT_THAT(Boxes(), ElementsAre(Box{0, 0, 0, 0}, Box{0, 0, 300, 30}, Box{0, 0, 0, 0}));

  image.SetSprite(Sprite::FromBitmap(Bitmap(4, 4)));
  label.SetActive(true);
  // The spacing is back: 40 + 10 = 50, then 50 + 30 + 10 = 90. The plate's height is its label's
  // 20 and twice the padding of 5.
  EXPECT_THAT(Boxes(), ElementsAre(Box{0, 0, 300, 40}, Box{0, 50, 300, 30}, Box{0, 90, 300, 30}));
}

}  // namespace
}  // namespace zedivi
