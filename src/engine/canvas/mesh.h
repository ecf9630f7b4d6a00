#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/geometry.h"

namespace zedivi::inline engine {

struct Vertex {
  /// In the node's own units.
  Vec2 position;
  Color color;
  /// From (0, 0) at the picture's bottom left to (1, 1) at its top right.
  Vec2 uv;
};

/// Coloured triangles, drawn in order.
class Mesh {
 public:
  /// A run of triangles that share a picture: a sprite, the glyph atlas, or none.
  struct Run {
    Sprite sprite;
    bool glyphs = false;
    size_t firstIndex = 0;
  };

  void Clear();

  /// The triangles added from now on show this sprite; an empty one makes them plain.
  void UseSprite(Sprite sprite);
  void UseGlyphs();

  /// Returns the vertex's index.
  int AddVertex(Vec2 position, Color color, Vec2 uv = {});
  void AddTriangle(int a, int b, int c);
  /// Four vertices in order round the edge.
  void AddQuad(int a, int b, int c, int d);
  void AddRect(Vec2 min, Vec2 max, Color color, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1});

  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Run> runs;
  /// The mesh was built on whole pixels from its origin, so an upright one is drawn with its origin on a pixel.
  bool snapsToPixels = false;

 private:
  void StartRun(Sprite sprite, bool glyphs);
};

}  // namespace zedivi::inline engine
