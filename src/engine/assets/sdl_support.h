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

/// Copies a surface of any format and frees it. An empty bitmap for a null one.
Bitmap TakeSurface(SDL_Surface* surface);

}  // namespace zedivi::inline engine
