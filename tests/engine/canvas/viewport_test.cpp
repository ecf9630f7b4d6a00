/*
 * Checks how cameras and scalers lay out the nodes below them, and that drawing and clicking agree
 * on the result. Expected boxes are in canvas units from the bottom left, while clicks are in
 * pixels from the top left. The screen is sized so that one unit is one pixel, and only the
 * vertical direction differs.
 */
#include "engine/canvas/viewport.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/screen.h"
#include "player/player.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

using testing::Each;
using testing::Field;

/// A canvas of 1000 x 640 units, one pixel each.
class ViewportTest : public EngineTest {
 protected:
  ViewportTest() { TheScreen().Resize({1000, 640}); }

  Node& AddButton(Node& parent, const std::string& name, const Placement& placement) {
    Node& node = parent.AddChild(name, placement);
    node.AddChild("Face").Add<HitArea>();
    node.Add<Button>().onClick.Connect(owner, [this, name] { heard = name; });
    Frames();
    return node;
  }

  /// Pixels from the top left.
  std::string Click(Vec2 pixel) {
    // Cleared first, so a click that reaches no button returns an empty string.
    heard.clear();
    player.Click(pixel);
    return heard;
  }

  static std::vector<float> Box(const Node& node) {
    // Rounded so that the tests can compare whole numbers exactly.
    const Rect bounds = node.WorldBounds();
    return {std::round(bounds.min.x), std::round(bounds.min.y), std::round(bounds.Width()),
            std::round(bounds.Height())};
  }

  Node& root = LoadScene();
  drive::Player player{host};
  std::string heard;
};

TEST_F(ViewportTest, ACameraShowsAndHitsItsSubtreeOnlyInItsPartOfTheWindow) {
  AddButton(root, "Table", Stretch());
  Node& view = root.AddChild("View");
  // Past the right edge, it is cut there: the right 30 %.
  auto& camera = view.Add<Camera>(ViewportRect{.x = 0.7f});
  Node& wide = AddButton(view, "Wide", Centered({800, 200}));
  // A sort order leaves the masks above it, but not the camera.
  Node& sorted = AddButton(view, "Sorted", BottomCenter({}, {800, 100}));
  sorted.Add<Canvas>(3);
  Frames();

  EXPECT_EQ(Box(view), (std::vector<float>{700, 0, 300, 640}));
  // Centred on x 850, the middle of the camera's part, the button runs from 450 to 1250, past both
  // edges of that part.
  EXPECT_EQ(Box(wide), (std::vector<float>{450, 220, 800, 200}));
  EXPECT_EQ(Click({900, 320}), "Wide");
  // Wide covers x 500 too, but the camera begins at 700, so the press goes to Table.
  EXPECT_EQ(Click({500, 320}), "Table");
  // Pixel row 600 is 40 units above the bottom, within the 100 units of Sorted.
  EXPECT_EQ(Click({900, 600}), "Sorted");
  EXPECT_EQ(Click({500, 600}), "Table");
  std::vector<DrawItem> underCamera;
  for (const DrawItem& item : CollectDrawList()) {
    if (item.graphic->GetNode().IsUnder(view)) underCamera.push_back(item);
  }
  // One item for the face of each of the two buttons; the clip of both must be the camera's part,
  // even for the one with a sort order.
  EXPECT_EQ(underCamera.size(), 2u);
  EXPECT_THAT(underCamera, Each(Field(&DrawItem::clip, Rect{{700, 0}, {1000, 640}})));

  // A new rectangle lays the subtree out again: the left 70 % now.
  Node& stretched = view.AddChild("Stretched");
  camera.SetViewport({.width = 0.7f});
  Frames();
  EXPECT_EQ(Box(view), (std::vector<float>{0, 0, 700, 640}));
  EXPECT_EQ(stretched.Size(), (Vec2{700, 640}));
  EXPECT_EQ(Click({600, 320}), "Wide");
  // Wide now runs from -50 to 750, so 720 lies inside the button but outside the camera's new edge
  // at 700.
  EXPECT_EQ(Click({720, 320}), "Table");
}

TEST_F(ViewportTest, AScalerFitsTheReferenceToItsParentByTheWidthOrTheHeight) {
  Node& room = root.AddChild("Room", BottomLeft({}, {400, 600}));
  Node& canvas = room.AddChild("Canvas");
  auto& scaler = canvas.Add<CanvasScaler>();
  // Until it is given its own, a scaler uses the screen's reference.
  EXPECT_EQ(scaler.ReferenceResolution(), TheScreen().ReferenceResolution());
  scaler.SetReferenceResolution({800, 600});
  Node& content = canvas.AddChild("Content");

  struct Case {
    Vec2 room;
    float match;
    Vec2 canvas;
  };
  // For a room of 400 x 600 the scale is 400 / 800 = 0.5 by width and 600 / 600 = 1 by height. The
  // canvas is the room divided by the scale: 800 x 1200 or 400 x 600. Halfway takes the geometric
  // mean, 0.7071, hence 565.69 x 848.53.
  const Case cases[] = {
      {{400, 600}, 0, {800, 1200}}, {{400, 600}, 1, {400, 600}},   {{400, 600}, 0.5f, {565.69f, 848.53f}},
      {{1600, 600}, 0, {800, 300}}, {{1600, 600}, 1, {1600, 600}}, {{1600, 600}, 0.5f, {1131.37f, 424.26f}},
  };
  for (const Case& each : cases) {
    // Whatever comes first, the match or the parent's new size, lays it out again.
    scaler.SetMatchWidthOrHeight(each.match);
    room.SetSize(each.room);
    SCOPED_TRACE(testing::Message() << each.room.x << " x " << each.room.y << " at " << each.match);
    EXPECT_NEAR(content.Size().x, each.canvas.x, 0.01f);
    EXPECT_NEAR(content.Size().y, each.canvas.y, 0.01f);
    // No frame has run since the setters, so the new layout must show as soon as it is read.
    // Scaled back, the content fills the room exactly, whatever the match.
    const Rect shown = content.WorldBounds(), parent = room.WorldBounds();
    EXPECT_NEAR(shown.min.x, parent.min.x, 0.01f);
    EXPECT_NEAR(shown.max.x, parent.max.x, 0.01f);
    EXPECT_NEAR(shown.min.y, parent.min.y, 0.01f);
    EXPECT_NEAR(shown.max.y, parent.max.y, 0.01f);
  }
}

}  // namespace
}  // namespace zedivi
