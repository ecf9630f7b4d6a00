#pragma once

#include "engine/canvas/draw/renderer.h"
#include "engine/canvas/draw_list.h"

namespace zedivi::inline engine {

/// Draws the application's scene, building the meshes that are stale.
class Painter {
 public:
  explicit Painter(Renderer& renderer) : renderer_(renderer) {}

  /// Paints only if something visible has changed, and says whether it did.
  bool PaintIfStale();
  /// Paints now, with every mesh at its exact size.
  void PaintExactly() { Paint(true); }

 private:
  void Paint(bool exact);
  /// Once for each scene, after its first picture.
  void PrepareStandIns();
  void PaintItem(const DrawItem& item, float screenScale, bool exact);
  float MeshScale(Graphic& graphic, float shownScale, float screenScale, bool exact);

  Renderer& renderer_;
};

}  // namespace zedivi::inline engine
