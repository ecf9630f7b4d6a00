/*
 * Adds to the base image an override sprite, an aspect kept inside the rectangle, and a pointer
 * test on the picture's opacity. Drawing first narrows the rectangle and then uses the base mesh.
 * The pointer test builds that same mesh, finds the picture's point under the pointer and compares
 * its alpha with the threshold, so it follows what is drawn.
 */
#include "ui/graphics/image_tavelo.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace zedivi::ui {
namespace {

/// The point of the picture that a mesh shows at a point of its node.
std::optional<Vec2> UvAt(const Mesh& mesh, Vec2 point) {
  // A little slack, so that rounding does not let a point on the edge shared by two triangles miss
  // both.
  constexpr float kSeam = 1e-5f;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                 &c = mesh.vertices[mesh.indices[i + 2]];
    const Affine triangle{b.position - a.position, c.position - a.position, a.position};
    // The point as shares of the two edges from the first corner: with corners (0,0), (10,0) and
    // (0,10), the point (2,5) gives 0.2 and 0.5. It is inside when neither is negative and their
    // sum is at most 1; the same shares then blend the picture's coordinates.
    const Vec2 weights = triangle.Inverse() * point;
    if (triangle.Determinant() != 0 && std::min(weights.x, weights.y) >= -kSeam && weights.x + weights.y <= 1 + kSeam) {
      return Affine{b.uv - a.uv, c.uv - a.uv, a.uv} * weights;
    }
  }
  return std::nullopt;
}

// The bitmap must not be empty, or the clamps have no valid range.
float BilinearAlpha(const Bitmap& pixels, Vec2 uv) {
  const auto alpha = [&](int x, int y) {
    return pixels.At(std::clamp(x, 0, pixels.width - 1), std::clamp(y, 0, pixels.height - 1))[3] / 255.f;
  };
  // Pixel centres lie at halves, and rows run down while v runs up. In a picture 4 wide, u = 0.5
  // gives 1.5, halfway between pixels 1 and 2.
  const Vec2 at{uv.x * pixels.width - 0.5f, (1 - uv.y) * pixels.height - 0.5f};
  const int x = static_cast<int>(std::floor(at.x)), y = static_cast<int>(std::floor(at.y));
  const auto row = [&](int line) { return Lerp(alpha(x, line), alpha(x + 1, line), at.x - x); };
  return Lerp(row(y), row(y + 1), at.y - y);
}

}  // namespace

ImageTavelo::ImageTavelo(Sprite sprite, float ppuMultiply) : Image(sprite), own_(std::move(sprite)) {
  SetDensity(ppuMultiply);
}

void ImageTavelo::SetSprite(Sprite sprite) {
  own_ = std::move(sprite);
  Image::SetSprite(override_ ? override_ : own_);
}

void ImageTavelo::SetOverrideSprite(Sprite sprite) {
  override_ = std::move(sprite);
  // Setting the own sprite again chooses anew which of the two shows.
  SetSprite(own_);
}

void ImageTavelo::SetNativeSize() {
  if (!GetSprite()) return;
  const Vec2 anchor = GetNode().GetPlacement().anchorMin;
  // With both anchors at one point, the size no longer depends on the parent's.
  GetNode().SetAnchors(anchor, anchor);
  // The base's size is asked for by name, since this class's own answer for a sliced or tiled
  // image is its borders.
  GetNode().SetSize(Image::PreferredSize());
}

bool ImageTavelo::HasBorder() const {
  const Insets& border = GetSprite().Border();
  return GetSprite() && (border.left != 0 || border.right != 0 || border.top != 0 || border.bottom != 0);
}

Vec2 ImageTavelo::Borders() const {
  const Insets& border = GetSprite().Border();
  return Vec2{border.left + border.right, border.top + border.bottom} / Density();
}

Vec2 ImageTavelo::PreferredSize(float) const {
  const bool cut = Type() == ImageType::Sliced || Type() == ImageType::Tiled;
  return cut && Borders() != Vec2() ? Borders() : Image::PreferredSize();
}

Rect ImageTavelo::Drawn(Rect rect) const {
  const bool shaped = Type() == ImageType::Simple || Type() == ImageType::Filled;
  const Vec2 native = GetSprite().Size(), size = rect.Size();
  if (!m_PreserveAspect || !shaped || native.x <= 0 || native.y <= 0 || size.x <= 0 || size.y <= 0) return rect;
  const Vec2 pivot = GetNode().GetPlacement().pivot;
  const float aspect = native.x / native.y;
  Vec2 kept = size;
  // A 200 by 100 sprite in a 300 by 100 rectangle has the smaller ratio, 2 against 3, so the width
  // shrinks to 200; a pivot of 0.5 then leaves 50 on each side.
  if (size.x / size.y > aspect) {
    kept.x = size.y * aspect;
  } else {
    kept.y = size.x / aspect;
  }
  const Vec2 min = rect.min + Vec2{(size.x - kept.x) * pivot.x, (size.y - kept.y) * pivot.y};
  return {min, min + kept};
}

void ImageTavelo::BuildMesh(Mesh& mesh, const MeshContext& context) const {
  MeshContext drawn = context;
  drawn.rect = Drawn(context.rect);
  Image::BuildMesh(mesh, drawn);
}

bool ImageTavelo::IsRaycastLocationValid(Vec2 point) const {
  if (alphaHitTestMinimumThreshold > 1) return false;
  if (alphaHitTestMinimumThreshold <= 0 || !GetSprite()) return true;
  // The pixels are read again only when the sprite changes. A failed read is remembered too, so
  // its error is not logged at each pointer test.
  if (std::exchange(pixelsOf_, GetSprite().Id()) != GetSprite().Id()) {
    pixels_ = GetSprite().ReadPixels();
    if (pixels_.bytes.empty()) {
      LogError(
          "Using alphaHitTestMinimumThreshold greater than 0 on Image whose sprite texture cannot be read. The picture "
          "of sprite \"{}\" cannot be read. Also make sure to disable sprite packing for this sprite.",
          GetSprite().Name());
    }
  }
  // A picture that cannot be read takes the pointer everywhere.
  if (pixels_.bytes.empty()) return true;
  Mesh mesh;
  BuildMesh(mesh, {.rect = GetNode().LocalRect()});
  const auto uv = UvAt(mesh, point);
  return uv && BilinearAlpha(pixels_, *uv) >= alphaHitTestMinimumThreshold;
}

}  // namespace zedivi::ui
