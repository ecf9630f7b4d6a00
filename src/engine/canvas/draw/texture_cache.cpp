#include "engine/canvas/draw/texture_cache.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/run_settings.h"

namespace zedivi::inline engine {
namespace {

/// Linear filtering starts to skip pixels near two to one.
constexpr float kMaxTexelsPerPixel = 1.9f;
/// How much is kept of textures that the last frame did not use.
constexpr size_t kIdleBytes = 6 << 20;

}  // namespace

SDL_Texture* TextureCache::Get(const Sprite& sprite, float texelsPerPixel) {
  const PictureSize size = sprite.PixelSize();
  int level = 0;
  for (; texelsPerPixel > kMaxTexelsPerPixel && std::min(size.width, size.height) >> level >= 8; texelsPerPixel /= 2) {
    ++level;
  }
  const auto [found, added] = entries_.try_emplace({sprite.Id(), level}, Entry{{nullptr, SDL_DestroyTexture}});
  Entry& entry = found->second;
  entry.lastFrame = frame_;
  if (!added) return entry.texture.get();

  Bitmap bitmap = sprite.ReadPixels();
  if (bitmap.bytes.empty()) return nullptr;
  if (level > 0) bitmap = Shrink(bitmap, size.width >> level, size.height >> level);
  BleedEdges(bitmap);
  entry.texture.reset(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height));
  entry.bytes = bitmap.bytes.size();
  SDL_UpdateTexture(entry.texture.get(), nullptr, bitmap.bytes.data(), 4 * bitmap.width);
  SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  return entry.texture.get();
}

void TextureCache::EndFrame() {
  size_t idle = 0;
  for (const auto& [key, entry] : entries_) idle += entry.lastFrame == frame_ ? 0 : entry.bytes;
  while (idle > kIdleBytes * TheRunSettings().keptPictures) {
    const auto oldest = std::ranges::min_element(entries_, {}, [](const auto& pair) { return pair.second.lastFrame; });
    idle -= oldest->second.bytes;
    entries_.erase(oldest);
  }
  ++frame_;
}

}  // namespace zedivi::inline engine
