/*
 * Builds the mesh of an image cut into three parts along one axis, and leaves the other cases to
 * the base image. Four cuts, at the two ends and at the two borders, each add a pair of vertices,
 * and the triangles between neighbouring pairs are the same for both directions.
 */
#include "ui/graphics/image_3_slices.h"

#include "engine/core/log.h"

namespace zedivi::ui {
namespace {

/// A cut across the image: where it lies on the node, and on the picture.
struct Cut {
  float at;
  float uv;
};

}  // namespace

Image3Slices::Image3Slices(Sprite sprite, SliceMode sliceMode) : Image(std::move(sprite)), sliceMode_(sliceMode) {
  SetType(ImageType::Sliced);
}

void Image3Slices::BuildMesh(Mesh& mesh, const MeshContext& context) const {
  if (Type() != ImageType::Sliced || sliceMode_ == SliceMode::squareSlices) return Image::BuildMesh(mesh, context);
  const bool horizontal = sliceMode_ == SliceMode::horizontalSlices;
  if (!horizontal && sliceMode_ != SliceMode::verticalSlices) return LogError("The slice mode is out of range");
  // The sprite is checked before its border and size are used; a failed check logs and leaves the
  // mesh without vertices.
  if (!GetSprite()) return LogError("No sprite");
  if (GetSprite().Border() == Insets()) return LogError("No sprite border");

  mesh.UseSprite(GetSprite());
  horizontal ? PopulateMeshHorizontalSlice(mesh, context.rect) : PopulateMeshVerticalSlice(mesh, context.rect);
  // Eight vertices make three quads, starting at vertices 0, 2 and 4. The horizontal cuts add top
  // then bottom and the vertical ones left then right, so these indices run clockwise in both;
  // swapping one pair's order would turn its triangles over.
  for (int first = 0; first < 6; first += 2) {
    mesh.AddTriangle(first + 1, first, first + 2);
    mesh.AddTriangle(first + 1, first + 2, first + 3);
  }
}

void Image3Slices::PopulateMeshHorizontalSlice(Mesh& mesh, const Rect& rect) const {
  const Insets& border = GetSprite().Border();
  const Vec2 size = GetSprite().Size();
  // The caps scale with the height: a sprite 30 high with a left border of 10, drawn 60 high, gets
  // a left cap 20 wide.
  const float scale = rect.Height() / size.y;
  for (const Cut cut : {Cut{rect.min.x, 0}, Cut{rect.min.x + border.left * scale, border.left / size.x},
                        Cut{rect.max.x - border.right * scale, 1 - border.right / size.x}, Cut{rect.max.x, 1}}) {
    mesh.AddVertex({cut.at, rect.max.y}, GetColor(), {cut.uv, 1});
    mesh.AddVertex({cut.at, rect.min.y}, GetColor(), {cut.uv, 0});
  }
}

void Image3Slices::PopulateMeshVerticalSlice(Mesh& mesh, const Rect& rect) const {
  const Insets& border = GetSprite().Border();
  const Vec2 size = GetSprite().Size();
  const float scale = rect.Width() / size.x;
  // The cuts go up the node while the picture's coordinate goes down from 1, so the top border's
  // cap lies at the bottom.
  for (const Cut cut : {Cut{rect.min.y, 1}, Cut{rect.min.y + border.top * scale, 1 - border.top / size.y},
                        Cut{rect.max.y - border.bottom * scale, border.bottom / size.y}, Cut{rect.max.y, 0}}) {
    mesh.AddVertex({rect.min.x, cut.at}, GetColor(), {0, cut.uv});
    mesh.AddVertex({rect.max.x, cut.at}, GetColor(), {1, cut.uv});
  }
}

}  // namespace zedivi::ui
