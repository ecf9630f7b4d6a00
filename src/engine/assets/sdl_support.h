#pragma once

#include <memory>

#include "engine/assets/bitmap.h"

struct SDL_Surface;

namespace zedivi::inline engine {

/// Owns an SDL object, given the function that frees it.
template <class T>
using SdlOwner = std::unique_ptr<T, void (*)(T*)>;

/// A surface that reads the bitmap in place.
SdlOwner<SDL_Surface> SurfaceOver(const Bitmap& bitmap);

}  // namespace zedivi::inline engine
