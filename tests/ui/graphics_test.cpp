/*
 * Checks the vertices, sizes, hit areas and layout lengths that three kinds of graphic produce.
 * The fixture puts a graphic on a node of known size below the scene root, with a picture made in
 * memory where it takes one, and builds its mesh on request, so a test sees the settings of that
 * moment. Places are read in vertex order, so an ElementsAre on them also fixes the order in which
 * the mesh is written.
 */
#include "engine/canvas/layout/line_layout.h"
#include "support/engine_test.h"
#include "ui/graphics/image_3_slices.h"
#include "ui/graphics/image_tavelo.h"
#include "ui/graphics/polygon_round_corner.h"

namespace zedivi::ui {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Graphics : public EngineTest {
 protected:
  template <class T, class... Args>
  T& Add(Vec2 size, Args... args) {
    return root.AddChild("Graphic", BottomLeft({}, size)).Add<T>(args...);
  }
  /// One unit to the pixel, and opaque in its upper left quarter only.
  static Sprite Picture(int width, int height, Insets border = {}) {
    Bitmap pixels(width, height);
    for (int y = 0; y < height / 2; ++y) {
      for (int x = 0; x < width / 2; ++x) pixels.At(x, y)[3] = 255;
    }
    return Sprite::FromBitmap(pixels, "picture", 1).WithBorder(border);
  }
  static Mesh MeshOf(const Graphic& graphic) {
    Mesh mesh;
    graphic.BuildMesh(mesh, {.rect = graphic.GetNode().LocalRect()});
    return mesh;
  }
  static std::vector<float> Along(int axis, const Graphic& graphic) {
    std::vector<float> places;
    // Rounding lets whole numbers be compared exactly. Axis 0 gives x and axis 1 gives y, which
    // grows upwards.
    for (const Vertex& vertex : MeshOf(graphic).vertices) places.push_back(std::round(vertex.position[axis]));
    return places;
  }

  Node& root = LoadScene();
};

TEST_F(Graphics, TheMultiplierDividesBordersTilesAndSizes) {
  auto& image = Add<ImageTavelo>({300, 300}, Picture(100, 60, {20, 20, 20, 20}), 2.f);
  image.SetType(ImageType::Sliced);
  // The right border of 20 pixels is 20 / 2 = 10 units wide, so its inner edge lies at 290. While
  // sliced, the preferred size is the two borders alone: (20 + 20) / 2 = 20.
  EXPECT_THAT(Along(0, image), Contains(290));
  EXPECT_EQ(image.PreferredSize(), (Vec2{20, 20}));

  // Tiles of 2 / 2 = 1 unit would need 300 x 300 x 4 = 360000 vertices, hence the error.
  image.SetOverrideSprite(Picture(2, 2));
  image.SetType(ImageType::Tiled);
  EXPECT_LT(MeshOf(image).vertices.size(), 65000u);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Too many sprite tiles on Image \"Graphic\". The tile size will be "
                                                  "increased. To remove the limit on the number of tiles, convert")));

  image.SetOverrideSprite({});
  image.SetNativeSize();
  EXPECT_EQ(image.GetNode().Size(), (Vec2{50, 30}));
}

TEST_F(Graphics, TilesGrowAlikeOnlyWhenOneMeshCannotHoldThem) {
  struct Case {
    Vec2 size;
    Insets border;
    bool centre;
    size_t vertices;
    bool capped;
  };
  // Tiles of one unit, between borders of one unit when there are borders.
  for (const auto& [size, border, centre, vertices, capped] : {
           Case{{200, 10}, {}, true, 4 * 200 * 10, false},
           Case{{1000, 100}, {}, true, 4 * 403 * 40, true},
           Case{{1002, 102}, {1, 1, 1, 1}, true, 4 * 399 * 40, true},
           Case{{9000, 10}, {1, 1, 1, 1}, false, 8 * (8115 + 7 + 2), true},
           Case{{9000, 10}, {}, false, 0, false},
       }) {
    // The multiplier of 2 turns 2 pixels into one unit. With borders the side is 6, since 2 pixels
    // go to each border and 2 remain for the tile.
    const float side = border == Insets() ? 2 : 6;
    auto& image = Add<ImageTavelo>(size, Picture(side, side, side == 2 ? Insets() : Insets{2, 2, 2, 2}), 2.f);
    image.SetType(ImageType::Tiled);
    image.SetFillCenter(centre);
    const Mesh mesh = MeshOf(image);
    EXPECT_LE(mesh.vertices.size(), 65000u);
    EXPECT_NEAR(mesh.vertices.size(), vertices, vertices / 100.0) << size.x << "x" << size.y;
    EXPECT_EQ(TakeErrors().size(), capped ? 1u : 0u) << size.x << "x" << size.y;
    if (capped && centre) {
      const Vec2 tile = mesh.vertices[2].position - mesh.vertices[0].position;
      EXPECT_NEAR(tile.x / tile.y, 1, 0.05) << "The tiles keep their shape as they grow";
    }
  }
}

TEST_F(Graphics, TheCentreTheAspectAndTheSmallestFillAreKept) {
  auto& image = Add<ImageTavelo>({300, 300}, Picture(100, 60, {20, 20, 20, 20}));
  image.SetType(ImageType::Sliced);
  image.SetFillCenter(false);
  EXPECT_EQ(MeshOf(image).vertices.size(), 8 * 4u) << "The borders only";

  image.SetType(ImageType::Simple);
  image.SetPreserveAspect(true);
  // The width of 300 limits the scale to 3, so the height is 60 * 3 = 180.
  EXPECT_THAT(Along(1, image), ElementsAre(0, 0, 180, 180)) << "Placed by the pivot, at the bottom";
  image.GetNode().SetPivot({0.5f, 0.5f});
  EXPECT_THAT(Along(1, image), ElementsAre(-90, -90, 90, 90));

  image.SetFill(FillFrom(OriginHorizontal::Left));
  image.SetFillAmount(0.0009f);
  EXPECT_THAT(MeshOf(image).vertices, IsEmpty());
  image.SetFillAmount(0.002f);
  EXPECT_THAT(MeshOf(image).vertices, Not(IsEmpty()));
}

TEST_F(Graphics, TheAlphaTestFindsThePixelThatIsDrawn) {
  auto& image = Add<ImageTavelo>({400, 400}, Picture(40, 40, {.left = 24}));
  EXPECT_TRUE(image.IsHit({300, 100}));
  image.alphaHitTestMinimumThreshold = 0.5f;
  EXPECT_TRUE(image.IsHit({100, 300}));
  EXPECT_FALSE(image.IsHit({300, 300}));
  EXPECT_FALSE(image.IsHit({100, 100}));
  image.SetType(ImageType::Sliced);
  // The border keeps its 24 units, so x 10 still reads pixel 10, left of the opaque limit at 20.
  // At x 100 the middle's 16 pixels are spread over 376 units: 24 + 76 * 16 / 376 is about pixel
  // 27, which is transparent.
  EXPECT_TRUE(image.IsHit({10, 300}));
  EXPECT_FALSE(image.IsHit({100, 300})) << "The opaque part now lies within the border";
}

TEST_F(Graphics, ThreeSlicesKeepTheAspectOfTheirCaps) {
  auto& wide = Add<Image3Slices>({300, 80}, Picture(100, 40, {.left = 20, .right = 10}), SliceMode::horizontalSlices);
  // The height sets the scale: 80 / 40 = 2 makes caps of 40 and 20 units, with the right one
  // starting at 300 - 20 = 280.
  EXPECT_THAT(Along(0, wide), ElementsAre(0, 0, 40, 40, 280, 280, 300, 300));
  wide.SetSliceMode(SliceMode::squareSlices);
  EXPECT_THAT(Along(0, wide), Each(AnyOf(0, 20, 290, 300))) << "Nine slices keep the borders' own size";

  auto& tall = Add<Image3Slices>({50, 200}, Picture(100, 100, {.top = 10, .bottom = 30}), SliceMode::verticalSlices);
  // Here the width sets it: 50 / 100 makes caps of 5 and 15.
  EXPECT_THAT(Along(1, tall), ElementsAre(0, 0, 5, 5, 185, 185, 200, 200));
  EXPECT_FLOAT_EQ(MeshOf(tall).vertices[2].uv.y, 0.9f);

  for (const Sprite& unfit : {Sprite(), Picture(4, 4)}) {
    tall.SetSprite(unfit);
    EXPECT_THAT(MeshOf(tall).vertices, IsEmpty());
  }
  EXPECT_THAT(TakeErrors(), ElementsAre("No sprite", "No sprite border"));
}

TEST_F(Graphics, ThePolygonRunsClockwiseThroughItsMovedCorners) {
  auto& polygon = Add<PolygonRoundCorner>({200, 100});
  polygon.CornerVertexCount = 1;
  polygon.topRight = {10, 0};
  polygon.HorizontalGradient = true;
  polygon.SetColors(kBlack, kWhite);
  // Vertex 0 is the centre. Two vertices per corner follow, from the left side up and round. The
  // moved corner gives x 185 and 210, ten more than the 175 and 200 of the corner below it.
  EXPECT_THAT(Along(0, polygon), ElementsAre(100, 0, 25, 185, 210, 200, 175, 25, 0));
  EXPECT_THAT(Along(1, polygon), ElementsAre(50, 75, 100, 100, 75, 25, 0, 0, 25));
  const Mesh mesh = MeshOf(polygon);
  EXPECT_EQ(mesh.vertices[1].color, kBlack);
  EXPECT_EQ(mesh.vertices[4].color, kWhite);
  // The last triangle ends at the first outer vertex, which closes the fan.
  EXPECT_EQ(mesh.indices.back(), 1);

  polygon.SetUniColor(kWhite);
  EXPECT_EQ(polygon.ColorOne(), kWhite);
  EXPECT_EQ(polygon.ColorTwo(), kWhite);
  EXPECT_THAT(MeshOf(polygon).vertices, Each(Field(&Vertex::color, kWhite)));
}

TEST_F(Graphics, ThePolygonAsksItsGroupForItsLayoutLengths) {
  Node& row = root.AddChild("Row", BottomLeft({}, {100, 40}));
  row.Add<RowLayout>();
  auto& flexible = row.AddChild("Flexible", BottomLeft({}, {5, 5})).Add<PolygonRoundCorner>();
  flexible.preferredWidth = 10;
  flexible.flexibleWidth = 1;
  auto& fixed = row.AddChild("Fixed", BottomLeft({}, {5, 5})).Add<PolygonRoundCorner>();
  fixed.preferredWidth = 30;
  fixed.layoutPriority = 1;
  RebuildLayout(row);
  // Of the 100 units 10 + 30 are preferred; the 60 left over go to the one with a flexible width,
  // 10 + 60 = 70.
  EXPECT_EQ(flexible.GetNode().Size().x, 70);
  EXPECT_EQ(fixed.GetNode().Size().x, 30);
  // A layout element of the node has the last word.
  fixed.GetNode().Add<LayoutElement>(LayoutWish{.preferred = 50});
  RebuildLayout(row);
  EXPECT_EQ(fixed.GetNode().Size().x, 50);
}

}  // namespace
}  // namespace zedivi::ui
