#pragma once

#include <map>
#include <utility>

#include "engine/assets/sdl_support.h"
#include "engine/assets/sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace zedivi::inline engine {

/// The textures of the sprites being drawn. A sprite shown small gets a texture averaged down to about that size,
/// which is smooth and costs little; what has not been drawn lately is dropped.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// `texelsPerPixel` is how many of the sprite's pixels fall across one of the screen's. Null if it cannot be read.
  SDL_Texture* Get(const Sprite& sprite, float texelsPerPixel);

  void EndFrame();
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    SdlOwner<SDL_Texture> texture;
    size_t bytes = 0;
    uint64_t lastFrame = 0;
  };

  SDL_Renderer* renderer_;
  /// By sprite and number of halvings.
  std::map<std::pair<uint64_t, int>, Entry> entries_;
  uint64_t frame_ = 0;
};

}  // namespace zedivi::inline engine
