#pragma once

#include "engine/canvas/image.h"

namespace zedivi::ui {

// Where a fill starts, for each method.
enum class OriginHorizontal { Left, Right };
enum class OriginVertical { Bottom, Top };
enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
enum class Origin180 { Bottom, Left, Top, Right };
enum class Origin360 { Bottom, Right, Top, Left };

constexpr ImageFill FillFrom(OriginHorizontal origin) { return {FillMethod::Horizontal, static_cast<int>(origin)}; }
constexpr ImageFill FillFrom(OriginVertical origin) { return {FillMethod::Vertical, static_cast<int>(origin)}; }
constexpr ImageFill FillFrom(Origin90 origin, bool clockwise = true) {
  return {FillMethod::Radial90, static_cast<int>(origin), clockwise};
}
constexpr ImageFill FillFrom(Origin180 origin, bool clockwise = true) {
  return {FillMethod::Radial180, static_cast<int>(origin), clockwise};
}
constexpr ImageFill FillFrom(Origin360 origin, bool clockwise = true) {
  return {FillMethod::Radial360, static_cast<int>(origin), clockwise};
}

/// An image whose borders, tiles and native size are drawn `ppuMultiply` times smaller. It can also be covered by
/// another sprite for a while, and let the pointer through its transparent parts.
class ImageTavelo final : public Image {
 public:
  explicit ImageTavelo(Sprite sprite = {}, float ppuMultiply = 1);

  /// The sprite that shows while there is no override.
  void SetSprite(Sprite sprite);
  /// An empty one ends the override.
  void SetOverrideSprite(Sprite sprite);
  void SetNativeSize();

  /// A simple or filled image keeps its sprite's aspect inside its rectangle, placed by the node's pivot.
  bool PreserveAspect() const { return m_PreserveAspect; }
  void SetPreserveAspect(bool preserve) { Change(m_PreserveAspect, preserve); }
  /// A simple image draws its sprite's own mesh rather than a quad. Our sprites are rectangles, whose own mesh is the
  /// quad that covers them.
  bool UseSpriteMesh() const { return m_UseSpriteMesh; }
  void SetUseSpriteMesh(bool use) { Change(m_UseSpriteMesh, use); }

  /// For a sliced or tiled image, what its borders take.
  Vec2 PreferredSize(float width = 0) const override;
  bool IsHit(Vec2 point) const override { return Image::IsHit(point) && IsRaycastLocationValid(point); }
  void BuildMesh(Mesh& mesh, const MeshContext& context) const override;

  /// The picture of the sprite that shows; empty without one, when the image draws its colour alone.
  PictureSource MainTexture() const { return GetSprite().Source(); }
  /// The sprite that shows has edges that slicing keeps.
  bool HasBorder() const;
  /// How transparent a part may be and still take the pointer: the other side of `alphaHitTestMinimumThreshold`.
  float EventAlphaThreshold() const { return 1 - alphaHitTestMinimumThreshold; }
  void SetEventAlphaThreshold(float threshold) { alphaHitTestMinimumThreshold = 1 - threshold; }

  /// Above 0, the pointer finds only the parts that are at least this opaque.
  float alphaHitTestMinimumThreshold = 0;

 private:
  bool IsRaycastLocationValid(Vec2 point) const;
  /// What the sprite's borders take on each axis.
  Vec2 Borders() const;

  /// The rectangle that a simple or filled image covers once its aspect is kept.
  Rect Drawn(Rect rect) const;

  bool m_PreserveAspect = false;
  bool m_UseSpriteMesh = false;
  Sprite own_;
  Sprite override_;
  mutable Bitmap pixels_;
  mutable uint64_t pixelsOf_ = 0;
};

}  // namespace zedivi::ui
