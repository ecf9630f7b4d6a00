#pragma once

#include "engine/assets/bitmap.h"

namespace zedivi::inline engine {

/// Draws the application's picture with no window, through the same renderer as the window's. Nothing of the graphics
/// stack is loaded until the first call.
Bitmap CaptureScreen();

}  // namespace zedivi::inline engine
