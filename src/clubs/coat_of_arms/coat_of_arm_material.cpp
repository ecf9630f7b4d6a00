#include "clubs/coat_of_arms/coat_of_arm_material.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "clubs/records/coat_of_arm_assets.h"

namespace zedivi::clubs {

namespace {

struct Premultiplied {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  void Over(Premultiplied top) {
    r = top.r + r * (1 - top.a);
    g = top.g + g * (1 - top.a);
    b = top.b + b * (1 - top.a);
    a = top.a + a * (1 - top.a);
  }
};

/// A pixel coordinate brought within a pixel of a side of `size` pixels, where it samples the same. The server's
/// offsets and scales can put it anywhere, or make it no number, which takes the first edge.
float NearSide(float at, int size) { return at >= -1 ? std::min(at, static_cast<float>(size)) : -1; }

/// A channel's byte as a fraction of full.
constexpr std::array<float, 256> kFraction = [] {
  std::array<float, 256> fractions{};
  for (size_t i = 0; i < fractions.size(); ++i) fractions[i] = static_cast<float>(i) / 255.f;
  return fractions;
}();

/// Where a layer's texture is read along one side of the picture, for one column or row: the two texels that the
/// filter mixes, nearest the origin first, and their weights. A column or row reads the same texels at every pixel of
/// it, so these are worked out once for each.
struct Tap {
  int near = 0;
  int far = 0;
  float nearWeight = 1;
  float farWeight = 0;
};

/// The taps of a texture of `size` texels along a side at `at`, in the texture's pixel coordinates.
Tap TapAt(float at, int size) {
  const float x = NearSide(at, size);
  const int first = static_cast<int>(std::floor(x));
  const float fraction = x - static_cast<float>(first);
  return {std::clamp(first, 0, size - 1), std::clamp(first + 1, 0, size - 1), 1 - fraction, fraction};
}

/// A layer's texture at each column and row of a picture of `width` by `height` pixels, placed by its offset and
/// scale; its rectangle runs 0 to 1 from the bottom left, and beyond it, its nearest edge is read.
struct LayerTaps {
  LayerTaps(const Bitmap& texture, Vec2 scale, Vec2 offset, int width, int height) : texture(&texture) {
    columns.reserve(width);
    for (int x = 0; x < width; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
      const float at = u * scale.x + offset.x;
      columns.push_back(TapAt(at * static_cast<float>(texture.width) - 0.5f, texture.width));
    }
    rows.reserve(height);
    for (int y = 0; y < height; ++y) {
      const float v = 1 - (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
      const float at = v * scale.y + offset.y;
      rows.push_back(TapAt((1 - at) * static_cast<float>(texture.height) - 0.5f, texture.height));
    }
  }

  /// The filtered texture at a pixel of the picture. A transparent texel, or one that the filter does not weigh,
  /// adds nothing to the sum and is skipped.
  Premultiplied At(int x, int y) const {
    const Tap& column = columns[x];
    const Tap& row = rows[y];
    const uint8_t* nearRow = texture->At(0, row.near);
    const uint8_t* farRow = texture->At(0, row.far);
    Premultiplied sum;
    const auto add = [&sum](const uint8_t* pixel, float weight) {
      if (pixel[3] == 0 || weight == 0) return;
      const float alpha = kFraction[pixel[3]] * weight;
      sum.r += kFraction[pixel[0]] * alpha;
      sum.g += kFraction[pixel[1]] * alpha;
      sum.b += kFraction[pixel[2]] * alpha;
      sum.a += alpha;
    };
    add(nearRow + 4 * column.near, column.nearWeight * row.nearWeight);
    add(nearRow + 4 * column.far, column.farWeight * row.nearWeight);
    add(farRow + 4 * column.near, column.nearWeight * row.farWeight);
    add(farRow + 4 * column.far, column.farWeight * row.farWeight);
    return sum;
  }

  const Bitmap* texture;
  std::vector<Tap> columns;
  std::vector<Tap> rows;
};

/// Rounded half up: the sum is exact in a double, so its whole part is the rounding of the product.
uint8_t ToByte(float value) {
  const float scaled = std::clamp(value, 0.f, 1.f) * 255;
  return static_cast<uint8_t>(static_cast<double>(scaled) + 0.5);
}

constexpr std::array kDrawOrder = {CoatOfArmHelpers::LayerShape, CoatOfArmHelpers::LayerPattern,
                                   CoatOfArmHelpers::LayerDecoration, CoatOfArmHelpers::LayerBorder};

}  // namespace

bool CoatOfArmLayerPixels::Hold(const Sprite& texture) {
  if (!texture) return false;
  if (const auto found = std::ranges::find(read_, texture.Id(), &Entry::id); found != read_.end()) {
    ++found->holds;
    return true;
  }
  Bitmap read = texture.ReadPixels();
  if (read.bytes.empty()) return false;
  // A screen of coats of arms shows a dozen or so textures: room for them at once, rather than a block for each
  // doubling.
  if (read_.empty()) read_.reserve(16);
  read_.push_back({texture.Id(), 1, std::move(read)});
  return true;
}

void CoatOfArmLayerPixels::HoldAgain(uint64_t id) {
  if (const auto found = std::ranges::find(read_, id, &Entry::id); found != read_.end()) ++found->holds;
}

void CoatOfArmLayerPixels::Release(uint64_t id) {
  const auto found = std::ranges::find(read_, id, &Entry::id);
  if (found != read_.end() && --found->holds == 0) read_.erase(found);
}

const Bitmap* CoatOfArmLayerPixels::Find(uint64_t id) const {
  const auto found = std::ranges::find(read_, id, &Entry::id);
  return found != read_.end() ? &found->pixels : nullptr;
}

size_t CoatOfArmShader::LayerPlace(std::string_view property, std::string_view suffix) {
  if (property.ends_with(suffix)) property.remove_suffix(suffix.size());
  const auto found = std::ranges::find(kDrawOrder, property);
  if (found == kDrawOrder.end()) throw std::invalid_argument("No coat-of-arms layer " + std::string(property));
  return static_cast<size_t>(found - kDrawOrder.begin());
}

Bitmap CoatOfArmShader::Compose(const Layers& layers) const {
  const Layer* first = nullptr;
  const Bitmap* firstPixels = nullptr;
  for (const Layer& layer : layers) {
    if (const Bitmap* pixels = PixelsOf(layer)) {
      first = &layer;
      firstPixels = pixels;
      break;
    }
  }
  if (!first) return Bitmap(1, 1);
  // The picture takes the size of its first texture: the packs of each quality are drawn at the size it shows at.
  const int width = firstPixels->width;
  const int height = firstPixels->height;
  const Layer& shape = layers[LayerPlace(CoatOfArmHelpers::LayerShape, "")];
  const bool clipped = shape.container && shape.held;
  const Layer* border = &layers[LayerPlace(CoatOfArmHelpers::LayerBorder, "")];
  struct Drawn {
    const Layer* layer;
    LayerTaps taps;
  };
  std::vector<Drawn> drawn;
  drawn.reserve(layers.size());
  for (const Layer& layer : layers) {
    if (const Bitmap* pixels = PixelsOf(layer)) {
      drawn.push_back({&layer, LayerTaps(*pixels, layer.scale, layer.offset, width, height)});
    }
  }

  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Premultiplied pixel;
      float shapeAlpha = 1;
      for (const Drawn& layer : drawn) {
        // Outside the shape that clips them, the pattern and the symbol show nothing.
        const bool clips = clipped && layer.layer != &shape && layer.layer != border;
        if (clips && shapeAlpha == 0) continue;
        Premultiplied mask = layer.taps.At(x, y);
        if (layer.layer == &shape) {
          shapeAlpha = mask.a;
        } else if (clips) {
          mask = {mask.r * shapeAlpha, mask.g * shapeAlpha, mask.b * shapeAlpha, mask.a * shapeAlpha};
        }
        // A layer with nothing at this pixel leaves what is under it.
        if (mask.a == 0) continue;
        const Color tint = layer.layer->color;
        pixel.Over({mask.r * tint.r * tint.a, mask.g * tint.g * tint.a, mask.b * tint.b * tint.a, mask.a * tint.a});
      }
      uint8_t* out = result.At(x, y);
      if (pixel.a > 0) {
        out[0] = ToByte(pixel.r / pixel.a);
        out[1] = ToByte(pixel.g / pixel.a);
        out[2] = ToByte(pixel.b / pixel.a);
      }
      out[3] = ToByte(pixel.a);
    }
  }
  BleedEdges(result);
  return result;
}

CoatOfArmMaterial::CoatOfArmMaterial(Sprite invisible, std::shared_ptr<CoatOfArmShader> shader)
    : invisible_(std::move(invisible)), shader_(std::move(shader)) {}

CoatOfArmMaterial::CoatOfArmMaterial(const CoatOfArmMaterial& other)
    : invisible_(other.invisible_),
      shader_(other.shader_),
      layers_(other.layers_),
      stale_(other.stale_),
      picture_(other.picture_),
      images_(other.images_) {
  for (const Layer& layer : layers_) {
    if (layer.held) shader_->Pixels().HoldAgain(layer.texture.Id());
  }
}

CoatOfArmMaterial::CoatOfArmMaterial(CoatOfArmMaterial&& other) noexcept
    : invisible_(std::move(other.invisible_)),
      shader_(std::move(other.shader_)),
      layers_(std::exchange(other.layers_, {})),
      stale_(other.stale_),
      picture_(std::move(other.picture_)),
      images_(std::move(other.images_)) {}

CoatOfArmMaterial& CoatOfArmMaterial::operator=(CoatOfArmMaterial other) noexcept {
  // What this material held goes with `other`.
  std::swap(invisible_, other.invisible_);
  std::swap(shader_, other.shader_);
  std::swap(layers_, other.layers_);
  std::swap(stale_, other.stale_);
  std::swap(picture_, other.picture_);
  std::swap(images_, other.images_);
  return *this;
}

CoatOfArmMaterial::~CoatOfArmMaterial() {
  for (const Layer& layer : layers_) {
    if (layer.held) shader_->Pixels().Release(layer.texture.Id());
  }
}

void CoatOfArmMaterial::SetTexture(std::string_view layer, const Sprite& texture) {
  Layer& slot = LayerOf(layer, "");
  if (slot.texture == texture) return;
  if (slot.held) shader_->Pixels().Release(slot.texture.Id());
  slot.texture = texture;
  slot.held = false;
  if (texture && !(texture == invisible_)) {
    if (!shader_) shader_ = std::make_shared<CoatOfArmShader>();
    slot.held = shader_->Pixels().Hold(texture);
  }
  stale_ = true;
}

void CoatOfArmMaterial::SetTextureOffset(std::string_view layer, Vec2 offset) {
  Layer& slot = LayerOf(layer, "");
  stale_ = stale_ || !(slot.offset == offset);
  slot.offset = offset;
}

void CoatOfArmMaterial::SetTextureScale(std::string_view layer, Vec2 scale) {
  Layer& slot = LayerOf(layer, "");
  stale_ = stale_ || !(slot.scale == scale);
  slot.scale = scale;
}

void CoatOfArmMaterial::SetColor(std::string_view property, Color color) {
  Layer& slot = LayerOf(property, CoatOfArmHelpers::LayerColor);
  stale_ = stale_ || !(slot.color == color);
  slot.color = color;
}

void CoatOfArmMaterial::SetInt(std::string_view property, int value) {
  Layer& slot = LayerOf(property, CoatOfArmHelpers::IsContainer);
  stale_ = stale_ || slot.container != (value != 0);
  slot.container = value != 0;
}

void CoatOfArmMaterial::Apply() {
  if (!stale_ && picture_) return;
  stale_ = false;
  const Sprite old = picture_;
  picture_ = Sprite::FromBitmap(shader_ ? shader_->Compose(layers_) : Bitmap(1, 1), "coat of arms");
  std::erase_if(images_, [&](const Ref<Image>& image) { return !image || !(image->GetSprite() == old); });
  for (const Ref<Image>& image : images_) image->SetSprite(picture_);
  if (old) old.Release();
}

void CoatOfArmMaterial::ShowIn(Image& image) {
  if (!picture_) Apply();
  std::erase_if(images_, [&](const Ref<Image>& shown) { return !shown || shown.Get() == &image; });
  images_.emplace_back(image);
  image.SetSprite(picture_);
}

}  // namespace zedivi::clubs
