#pragma once

#include "engine/assets/bitmap.h"

namespace zedivi::inline engine {

/// Draws the application's picture with no window, with the same renderer as the window's.
Bitmap CaptureScreen();

}  // namespace zedivi::inline engine
