#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace zedivi::inline engine {

class Graphic;

/// A live graphic, with what the canvases, groups and masks above it make of it.
struct DrawItem {
  Graphic* graphic = nullptr;
  float alpha = 1;
  /// In canvas units.
  Rect clip;
  bool takesPointer = true;
  int sortOrder = 0;
};

/// From back to front. Valid until the frame ends.
using DrawList = std::vector<DrawItem>;

DrawList CollectDrawList();

/// The frontmost graphic that takes the pointer at a point of the canvas, or null.
Graphic* HitTest(const DrawList& list, Vec2 point);

}  // namespace zedivi::inline engine
