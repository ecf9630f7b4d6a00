#pragma once

#include "engine/canvas/draw/outline.h"
#include "engine/canvas/graphic.h"

namespace zedivi::inline engine {

enum class ImageType {
  Simple,
  /// The sprite's border keeps its size and the rest stretches.
  Sliced,
  Tiled,
  /// Only a part shows: see `ImageFill`.
  Filled,
};

enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

struct ImageFill {
  FillMethod method = FillMethod::Radial360;
  /// Where the fill starts, counted from 0. Horizontal: left, right. Vertical: bottom, top. Radial90: bottom left, top
  /// left, top right, bottom right. Radial180: bottom, left, top, right. Radial360: bottom, right, top, left.
  int origin = 0;
  bool clockwise = true;

  bool operator==(const ImageFill&) const = default;
};

/// How a simple or filled image treats a rectangle of another shape than its sprite.
enum class ImageFit {
  Stretch,
  /// Keeps its aspect, and shows whole.
  Contain,
  /// Keeps its aspect, and is cropped to fill the rectangle.
  Cover,
};

/// A sprite, multiplied by the colour. With no sprite it draws nothing: a plain colour is a `Shape`. Tiles are drawn
/// one quad each; when more than one mesh holds would be needed, they are drawn larger, and an error says so.
class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(Sprite sprite, ImageFit fit = ImageFit::Stretch) : sprite_(std::move(sprite)), fit_(fit) {}

  const Sprite& GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite);

  ImageType Type() const { return type_; }
  void SetType(ImageType type) { Change(type_, type); }
  void SetFit(ImageFit fit) { Change(fit_, fit); }
  /// Rounds a simple image; `kFullyRound` makes a square picture a disc.
  void SetCornerRadii(CornerRadii radii) { Change(radii_, radii); }

  /// Whether a sliced or tiled image draws what lies between the sprite's borders.
  bool FillCenter() const { return fillCenter_; }
  void SetFillCenter(bool fill) { Change(fillCenter_, fill); }

  /// Above 1, borders, tiles and the native size are drawn that many times smaller.
  float Density() const { return density_; }
  void SetDensity(float density);

  const ImageFill& Fill() const { return fill_; }
  /// Also makes it a filled image.
  void SetFill(ImageFill fill);
  float FillAmount() const { return fillAmount_; }
  /// From 0 to 1. Below a thousandth, nothing is drawn.
  void SetFillAmount(float amount);

  Vec2 PreferredSize(float width = 0) const override;
  void BuildMesh(Mesh& mesh, const MeshContext& context) const override;

 private:
  Sprite sprite_;
  ImageType type_ = ImageType::Simple;
  ImageFit fit_ = ImageFit::Stretch;
  CornerRadii radii_;
  float density_ = 1;
  bool fillCenter_ = true;
  ImageFill fill_;
  float fillAmount_ = 1;
};

}  // namespace zedivi::inline engine
