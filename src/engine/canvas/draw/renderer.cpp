#include "engine/canvas/draw/renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace zedivi::inline engine {
namespace {

float Saturate(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }
Uint8 ToByte(float value) { return static_cast<Uint8>(Saturate(value) * 255 + 0.5f); }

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
    if (pixels > 0.01f) densest = std::max(densest, Area(a.uv, b.uv, c.uv) * size.width * size.height / pixels);
  }
  return std::sqrt(densest);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer)
    : renderer_(renderer, SDL_DestroyRenderer), glyphs_(renderer), textures_(renderer) {}

Renderer::~Renderer() = default;

void Renderer::Begin(PictureSize size, bool exact) {
  size_ = size;
  exact_ = exact;
  clip_ = {};
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
}

void Renderer::Draw(const Mesh& mesh, const Affine& toPixels, Color tint, const Rect& clip) {
  if (clip != clip_) {
    Flush();
    clip_ = clip;
    const int left = std::lround(clip.min.x), top = size_.height - std::lround(clip.max.y);
    const int right = std::lround(clip.max.x), bottom = size_.height - std::lround(clip.min.y);
    const SDL_Rect box{left, top, right - left, bottom - top};
    SDL_RenderSetClipRect(renderer_.get(), &box);
  }

  for (size_t index = 0; index < mesh.runs.size(); ++index) {
    const Mesh::Run& run = mesh.runs[index];
    const size_t end = index + 1 < mesh.runs.size() ? mesh.runs[index + 1].firstIndex : mesh.indices.size();
    if (end == run.firstIndex) continue;
    SDL_Texture* texture = run.glyphs ? glyphs_.Texture() : nullptr;
    if (run.sprite) texture = textures_.Get(run.sprite, TexelsPerPixel(mesh, run, end, toPixels), exact_);
    if (!texture && (run.glyphs || run.sprite != Sprite())) continue;
    if (texture != texture_) Flush();
    texture_ = texture;

    const std::span<const int> indices(mesh.indices.data() + run.firstIndex, end - run.firstIndex);
    const auto [lowest, highest] = std::ranges::minmax(indices);
    const int shift = static_cast<int>(vertices_.size()) - lowest;
    for (const int vertex : indices) indices_.push_back(vertex + shift);
    for (int i = lowest; i <= highest; ++i) {
      const auto& [position, color, uv] = mesh.vertices[i];
      const Vec2 point = toPixels * position;
      vertices_.push_back(
          {{point.x, size_.height - point.y},
           {ToByte(color.r * tint.r), ToByte(color.g * tint.g), ToByte(color.b * tint.b), ToByte(color.a * tint.a)},
           {Saturate(uv.x), 1 - Saturate(uv.y)}});
    }
  }
}

void Renderer::Flush() {
  if (indices_.empty()) return;
  SDL_RenderGeometry(renderer_.get(), texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

void Renderer::End() {
  Flush();
  textures_.EndFrame();
}

void Renderer::Present() { SDL_RenderPresent(renderer_.get()); }

Bitmap Renderer::ReadPixels() {
  Bitmap picture(size_.width, size_.height);
  const SDL_Rect all{0, 0, size_.width, size_.height};
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_RGBA32, picture.bytes.data(), 4 * size_.width);
  for (size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) picture.bytes[alpha] = 255;
  return picture;
}

void Renderer::DropTextures() {
  glyphs_.Reset(false);
  textures_.Clear();
  standInsOf = {nullptr, -1};
}

}  // namespace zedivi::inline engine
