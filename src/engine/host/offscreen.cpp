#include "engine/host/offscreen.h"

#include <SDL.h>

#include <optional>
#include <stdexcept>

#include "engine/canvas/draw/painter.h"
#include "engine/canvas/screen.h"
#include "engine/core/global.h"

namespace zedivi::inline engine {
namespace {

[[noreturn]] void Fail() { throw std::runtime_error(std::string("Cannot draw off screen: ") + SDL_GetError()); }

/// SDL's software renderer neither filters textures nor places vertices between pixels, so this is OpenGL too.
class Offscreen {
 public:
  Offscreen() {
    // The driver stays loaded for the rest of the process: unloading it strands its caches, which then look leaked.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || SDL_GL_LoadLibrary(nullptr) != 0) Fail();
  }

  Renderer& RendererOfSize(PictureSize size) {
    if (renderer_ && size.width == size_.width && size.height == size_.height) return *renderer_;
    renderer_.reset();
    size_ = size;
    window_.reset(SDL_CreateWindow("", 0, 0, size.width, size.height, SDL_WINDOW_OPENGL));
    SDL_Renderer* renderer = window_ ? SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) Fail();
    return renderer_.emplace(renderer);
  }

 private:
  PictureSize size_;
  SdlOwner<SDL_Window> window_{nullptr, SDL_DestroyWindow};
  std::optional<Renderer> renderer_;
};

}  // namespace

Bitmap CaptureScreen() {
  Renderer& renderer = Global<Offscreen>().RendererOfSize(TheScreen().Pixels());
  Painter(renderer).PaintExactly();
  return renderer.ReadPixels();
}

}  // namespace zedivi::inline engine
