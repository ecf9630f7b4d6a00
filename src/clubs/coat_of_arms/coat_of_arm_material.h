#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/assets/sprite.h"
#include "engine/canvas/image.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"

// A coat of arms is composed on the processor: each layer is a white mask tinted by its colour, placed by its offset
// and scale; the shape can clip the pattern and the symbol to itself; the border is laid over all of them. The result
// is one picture, which every image that shows the material shares.

namespace zedivi::clubs {

/// The pixels of the layers' textures, read once for every material that shows the same texture: the clubs' coats of
/// arms share most of their shapes, patterns and borders. A texture's pixels live while a material holds them.
class CoatOfArmLayerPixels {
 public:
  /// Nothing when the texture is empty or cannot be read.
  std::shared_ptr<const Bitmap> Read(const Sprite& texture);

 private:
  struct Entry {
    uint64_t id;
    std::weak_ptr<const Bitmap> pixels;
  };
  /// Those that some material holds, and those let go since the last texture read: a few dozen, searched in a row,
  /// with no block for each.
  std::vector<Entry> read_;
};

/// The layers of one coat of arms, set by property name ("_Layer1", "_Layer1Color", "_Layer1IsContainer", and the
/// same for "_Layer2", "_Layer3" and "_LayerBorder"). Setting changes nothing on screen until `Apply`.
class CoatOfArmMaterial {
 public:
  /// `invisible` is the texture of an empty layer, which draws nothing; `pixels`, shared with other materials, reads
  /// the textures' pixels (each material reads its own without it).
  explicit CoatOfArmMaterial(Sprite invisible = {}, std::shared_ptr<CoatOfArmLayerPixels> pixels = {});

  void SetTexture(std::string_view layer, const Sprite& texture);
  void SetTextureOffset(std::string_view layer, Vec2 offset);
  void SetTextureScale(std::string_view layer, Vec2 scale);
  /// "<layer>Color".
  void SetColor(std::string_view property, Color color);
  /// "<layer>IsContainer".
  void SetInt(std::string_view property, int value);

  /// Composes the picture again if a layer changed since the last time, and shows it in every image that shows this
  /// material.
  void Apply();
  /// From now on the image shows this material, until it is given another picture.
  void ShowIn(Image& image);
  /// Transparent while no layer is drawn.
  const Sprite& Picture() const { return picture_; }

 private:
  struct Layer {
    Sprite texture;
    /// The texture's pixels, read once for each texture; nothing for an empty layer.
    std::shared_ptr<const Bitmap> pixels;
    Color color = kWhite;
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    bool container = false;
  };

  Layer& LayerOf(std::string_view property, std::string_view suffix);
  Bitmap Compose() const;

  Sprite invisible_;
  std::shared_ptr<CoatOfArmLayerPixels> pixels_;
  std::map<std::string, Layer, std::less<>> layers_;
  bool stale_ = true;
  Sprite picture_;
  std::vector<Ref<Image>> images_;
};

}  // namespace zedivi::clubs
