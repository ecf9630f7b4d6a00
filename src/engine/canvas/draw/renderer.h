#pragma once

#include <memory>
#include <optional>

#include "engine/canvas/draw/glyph_atlas.h"
#include "engine/canvas/draw/raster.h"
#include "engine/canvas/draw/texture_cache.h"
#include "engine/canvas/mesh.h"

namespace zedivi::inline engine {

/// Draws meshes on the processor, into the window's pixels or a picture of its own. Positions come in pixels from the
/// bottom left.
class Renderer {
 public:
  /// With `fills` false, the triangles are gathered and never filled, which leaves the rest of a frame's work to
  /// measure. `threads` are the rasterizer's.
  explicit Renderer(bool fills = true, int threads = 0);
  ~Renderer();

  GlyphAtlas& Glyphs() { return glyphs_; }
  TextureCache& Textures() { return textures_; }

  /// The next pictures are drawn there, as long as they have its size; others into a picture of the renderer's own.
  void DrawInto(const PixelTarget& target) { target_ = target; }

  /// Clears the picture. With `exact`, every picture is drawn at its own size, with no stand-in.
  void Begin(PictureSize size, bool exact);
  void Draw(const Mesh& mesh, const Affine& toPixels, Color tint, const Rect& clip);
  void End();
  /// Gives back the memory that drawing took, which the next frames would have used again: for a screen at rest.
  void Release();

  /// Where the last picture was drawn: the target given, or the renderer's own.
  const PixelTarget& Picture() const { return picture_; }
  Bitmap ReadPixels() const;

  /// The scene whose pictures have stand-ins.
  std::pair<const void*, int> standInsOf{nullptr, -1};

 private:
  bool fills_;
  GlyphAtlas glyphs_;
  TextureCache textures_;
  Rasterizer rasterizer_;
  PictureSize size_;
  bool exact_ = false;

  PixelTarget target_;
  PixelTarget picture_;
  std::vector<uint32_t> own_;
};

}  // namespace zedivi::inline engine
