#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/assets/sprite.h"
#include "engine/canvas/image.h"
#include "engine/core/geometry.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

// A coat of arms is one picture that every image showing its material shares, composed from the material's layers by
// the coats of arms' shader.

namespace zedivi::clubs {

/// The pixels of the layers' textures, read once for every material that shows the same texture: the clubs' coats of
/// arms share most of their shapes, patterns and borders. A texture's pixels live while a material's layer holds them.
class CoatOfArmLayerPixels {
 public:
  /// One more layer holds the texture's pixels, read at its first hold; false, and no hold, when the texture is empty
  /// or cannot be read.
  bool Hold(const Sprite& texture);
  /// Another hold on pixels already held, by their texture's id.
  void HoldAgain(uint64_t id);
  /// One hold let go: the pixels go with the last.
  void Release(uint64_t id);
  /// The pixels held for that texture, or nullptr; in place until the next hold or release.
  const Bitmap* Find(uint64_t id) const;

 private:
  struct Entry {
    uint64_t id;
    uint32_t holds;
    Bitmap pixels;
  };
  /// A few dozen, searched in a row, each with its pixels in place and no block of its own beside them.
  std::vector<Entry> read_;
};

/// The coats of arms' shader, which runs on the processor: each layer is a white mask tinted by its colour, placed by
/// its offset and scale; the shape can clip the pattern and the symbol to itself; the border is laid over all of them.
/// The materials made from it read each texture's pixels once for all of them. Shared by its materials, so always made
/// with `std::make_shared`.
class CoatOfArmShader final : public std::enable_shared_from_this<CoatOfArmShader> {
 public:
  /// The values of one layer's properties.
  struct Layer {
    Sprite texture;
    /// Whether the shader's pixels hold the texture's pixels for this layer: not for an empty layer.
    bool held = false;
    Color color = kWhite;
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    bool container = false;
  };
  /// The shape, the pattern, the symbol and the border, in the order they are laid.
  using Layers = std::array<Layer, 4>;

  /// The place among `Layers` of a layer's property ("_Layer1", "_Layer1Color", ...) once `suffix` is taken off it.
  static size_t LayerPlace(std::string_view property, std::string_view suffix);

  /// The picture of these layers; a transparent pixel while none is drawn.
  Bitmap Compose(const Layers& layers) const;

  CoatOfArmLayerPixels& Pixels() { return pixels_; }

 private:
  const Bitmap* PixelsOf(const Layer& layer) const { return layer.held ? pixels_.Find(layer.texture.Id()) : nullptr; }

  CoatOfArmLayerPixels pixels_;
};

/// The layers of one coat of arms, made from the shader, set by property name ("_Layer1", "_Layer1Color",
/// "_Layer1IsContainer", and the same for "_Layer2", "_Layer3" and "_LayerBorder"). Setting changes nothing on screen
/// until `Apply`.
class CoatOfArmMaterial {
 public:
  /// `invisible` is the texture of an empty layer, which draws nothing. Without a shader, the material makes one of its
  /// own at its first texture.
  explicit CoatOfArmMaterial(Sprite invisible = {}, std::shared_ptr<CoatOfArmShader> shader = {});
  /// A copy holds the same pixels once more.
  CoatOfArmMaterial(const CoatOfArmMaterial& other);
  CoatOfArmMaterial(CoatOfArmMaterial&& other) noexcept;
  CoatOfArmMaterial& operator=(CoatOfArmMaterial other) noexcept;
  ~CoatOfArmMaterial();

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
  using Layer = CoatOfArmShader::Layer;

  Layer& LayerOf(std::string_view property, std::string_view suffix) {
    return layers_[CoatOfArmShader::LayerPlace(property, suffix)];
  }

  Sprite invisible_;
  std::shared_ptr<CoatOfArmShader> shader_;
  CoatOfArmShader::Layers layers_;
  bool stale_ = true;
  Sprite picture_;
  std::vector<Ref<Image>> images_;
};

/// The material that an image is built with: a drawing of the image's own starts from a copy of it.
class CoatOfArmImageMaterial final : public Component {
 public:
  CoatOfArmMaterial material;
};

}  // namespace zedivi::clubs
