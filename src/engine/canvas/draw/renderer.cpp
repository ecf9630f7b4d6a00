/*
 * Turns the runs of a mesh into triangles in pixels and has the rasterizer fill them. `Begin`
 * picks the picture and `Draw` only records, so nothing shows until `End`. Triangles hold bare
 * pointers to textures meanwhile, which is why the cache may drop textures only after the fill.
 */
#include "engine/canvas/draw/renderer.h"

#include <algorithm>
#include <cmath>

namespace zedivi::inline engine {
namespace {

float Saturate(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }
uint32_t ToByte(float value) { return static_cast<uint32_t>(Saturate(value) * 255 + 0.5f); }

// Twice the triangle's area; the factor cancels where two of these are divided.
float Area(Vec2 a, Vec2 b, Vec2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)); }

/// How many of the sprite's pixels a run squeezes across one of the screen's, where it squeezes them most.
float TexelsPerPixel(const Mesh& mesh, const Mesh::Run& run, size_t endIndex, const Affine& toPixels) {
  const PictureSize size = run.sprite.PixelSize();
  const float pixelsPerArea = std::abs(toPixels.Determinant());
  float densest = 0;
  // The first triangles are enough: they hold a corner of a sliced image, which is its densest part.
  for (size_t i = run.firstIndex; i < std::min(endIndex, run.firstIndex + 12); i += 3) {
    const Vertex &a = mesh.vertices[mesh.indices[i]], &b = mesh.vertices[mesh.indices[i + 1]],
                 &c = mesh.vertices[mesh.indices[i + 2]];
    const float pixels = Area(a.position, b.position, c.position) * pixelsPerArea;
    // Slivers are passed over, as dividing by next to nothing would ask for far too coarse a
    // texture. If all are, the result is 0, which means full size.
    if (pixels > 0.01f) densest = std::max(densest, Area(a.uv, b.uv, c.uv) * size.width * size.height / pixels);
  }
  // From a ratio of areas to one of lengths: a 100 by 100 sprite over 50 by 50 pixels gives 4, so
  // 2 texels a pixel.
  return std::sqrt(densest);
}

}  // namespace

Renderer::Renderer(bool fills, int threads) : fills_(fills), rasterizer_(threads) {}

Renderer::~Renderer() = default;

void Renderer::Begin(PictureSize size, bool exact) {
  size_ = size;
  exact_ = exact;
  // A target of another size is left untouched.
  if (target_.pixels && target_.width == size.width && target_.height == size.height) {
    picture_ = target_;
    own_ = {};
  } else {
    own_.resize(size_t(size.width) * size.height);
    picture_ = {own_.data(), size.width, size.height, size.width};
  }
  if (!fills_) return;
  for (int y = 0; y < size.height; ++y) std::fill_n(picture_.Row(y), size.width, 0xFF000000);
}

void Renderer::Draw(const Mesh& mesh, const Affine& toPixels, Color tint, const Rect& clip) {
  // Rows count from the top but positions from the bottom, so the upper edge comes from `max.y`:
  // at height 600, y from 100 to 250 becomes rows 350 to 500.
  const int left = std::lround(clip.min.x), top = size_.height - std::lround(clip.max.y);
  const int right = std::lround(clip.max.x), bottom = size_.height - std::lround(clip.min.y);
  const PixelBox box{left, top, right, bottom};
  const bool tinted = tint != kWhite;

  for (size_t index = 0; index < mesh.runs.size(); ++index) {
    const Mesh::Run& run = mesh.runs[index];
    // A run ends where the next begins, so runs must be in the order of their indices.
    const size_t end = index + 1 < mesh.runs.size() ? mesh.runs[index + 1].firstIndex : mesh.indices.size();
    if (end == run.firstIndex) continue;
    const Texture* texture = run.glyphs ? &glyphs_.Pixels() : nullptr;
    if (run.sprite) texture = textures_.Get(run.sprite, TexelsPerPixel(mesh, run, end, toPixels), exact_);
    // A sprite without a texture is skipped, or it would show as a plain block of the vertex
    // colour.
    if (!texture && run.sprite != Sprite()) continue;

    if (!Rasterizer::Accepts(texture, box)) continue;
    const std::span<const int> indices(mesh.indices.data() + run.firstIndex, end - run.firstIndex);
    // Only the vertices this run spans are converted. With indices 40 to 43, four are made, and
    // the base of 40 leads index 40 to the first.
    const auto [lowest, highest] = std::ranges::minmax(indices);
    // Written straight into the rasterizer's own list.
    Rasterizer::Vertex* out = rasterizer_.NewVertices(size_t(highest - lowest) + 1).data();
    for (int i = lowest; i <= highest; ++i, ++out) {
      const auto& [position, meshColor, uv] = mesh.vertices[i];
      const Vec2 point = toPixels * position;
      const Color color = tinted ? meshColor * tint : meshColor;
      const uint32_t word = ToByte(color.a) << 24 | ToByte(color.r) << 16 | ToByte(color.g) << 8 | ToByte(color.b);
      *out = {point.x, size_.height - point.y, word, Saturate(uv.x), 1 - Saturate(uv.y)};
    }
    rasterizer_.AddTriangles(indices, texture, box, lowest);
  }
}

void Renderer::End() {
  // Called even when nothing is to be filled, since this also empties the list for the next frame.
  rasterizer_.Fill(fills_ ? picture_ : PixelTarget{});
  textures_.EndFrame();
}

void Renderer::Release() { rasterizer_.Release(); }

Bitmap Renderer::ReadPixels() const {
  Bitmap picture(picture_.width, picture_.height);
  uint8_t* byte = picture.bytes.data();
  for (int y = 0; y < picture_.height; ++y) {
    for (const uint32_t *pixel = picture_.Row(y), *end = pixel + picture_.width; pixel != end; ++pixel, byte += 4) {
      byte[0] = *pixel >> 16 & 255;
      byte[1] = *pixel >> 8 & 255;
      byte[2] = *pixel & 255;
      byte[3] = 255;
    }
  }
  return picture;
}

}  // namespace zedivi::inline engine
