#pragma once

#include <memory>
#include <optional>

#include "engine/canvas/draw/glyph_atlas.h"
#include "engine/canvas/draw/texture_cache.h"
#include "engine/canvas/mesh.h"

struct SDL_Vertex;

namespace zedivi::inline engine {

/// Rasterises meshes, one call for each stretch of triangles that share a texture and a clip. Pixels count from the
/// bottom left.
class Renderer {
 public:
  /// Takes ownership.
  explicit Renderer(SDL_Renderer* renderer);
  ~Renderer();

  GlyphAtlas& Glyphs() { return glyphs_; }
  TextureCache& Textures() { return textures_; }

  /// Clears the picture. With `exact`, every picture is drawn at its own size, with no stand-in.
  void Begin(PictureSize size, bool exact);
  void Draw(const Mesh& mesh, const Affine& toPixels, Color tint, const Rect& clip);
  void End();

  /// Shows the finished picture.
  void Present();
  Bitmap ReadPixels();

  /// For when the graphics device has lost them; the stand-ins are made again.
  void DropTextures();

  /// The scene whose pictures have stand-ins.
  std::pair<const void*, int> standInsOf{nullptr, -1};

 private:
  void Flush();

  SdlOwner<SDL_Renderer> renderer_;
  GlyphAtlas glyphs_;
  TextureCache textures_;
  PictureSize size_;
  bool exact_ = false;

  Rect clip_;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace zedivi::inline engine
