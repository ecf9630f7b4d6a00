#include "engine/host/offscreen.h"

#include "engine/canvas/draw/painter.h"
#include "engine/canvas/screen.h"
#include "engine/core/global.h"

namespace zedivi::inline engine {
namespace {

/// The renderer of the pictures drawn with no window, which keeps its textures from one to the next.
struct Offscreen {
  Renderer renderer;
};

}  // namespace

Bitmap CaptureScreen() {
  Renderer& renderer = Global<Offscreen>().renderer;
  Painter(renderer).PaintExactly();
  return renderer.ReadPixels();
}

}  // namespace zedivi::inline engine
