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

  /// For a sliced or tiled image, what its borders take.
  Vec2 PreferredSize(float width = 0) const override;
  bool IsHit(Vec2 point) const override { return Image::IsHit(point) && IsRaycastLocationValid(point); }
  void BuildMesh(Mesh& mesh, const MeshContext& context) const override;

  /// Above 0, the pointer finds only the parts that are at least this opaque.
  float alphaHitTestMinimumThreshold = 0;

 private:
  bool IsRaycastLocationValid(Vec2 point) const;
  /// What the sprite's borders take on each axis.
  Vec2 Borders() const;

  Sprite own_;
  Sprite override_;
  mutable Bitmap pixels_;
  mutable uint64_t pixelsOf_ = 0;
};

}  // namespace zedivi::ui
