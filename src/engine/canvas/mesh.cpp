/*
 * Gathers vertices and triangles, and notes in `runs` where the picture changes. A run reaches up
 * to the next one's `firstIndex`, so the picture must be chosen before its triangles are added.
 */
#include "engine/canvas/mesh.h"

namespace zedivi::inline engine {

void Mesh::Clear() {
  // Clearing a vector keeps its capacity, so refilling the mesh can reuse the memory.
  vertices.clear();
  indices.clear();
  runs.clear();
  snapsToPixels = false;
}

void Mesh::UseSprite(Sprite sprite) { StartRun(sprite ? std::move(sprite) : Sprite(), false); }

void Mesh::UseGlyphs() { StartRun({}, true); }

void Mesh::StartRun(Sprite sprite, bool glyphs) {
  // Choosing the same picture again continues the run.
  if (!runs.empty() && runs.back().glyphs == glyphs && runs.back().sprite == sprite) return;
  runs.push_back({std::move(sprite), glyphs, indices.size()});
}

int Mesh::AddVertex(Vec2 position, Color color, Vec2 uv) {
  vertices.push_back({position, color, uv});
  return static_cast<int>(vertices.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
  // Triangles added before any picture is chosen get a plain run.
  if (runs.empty()) runs.emplace_back();
  indices.push_back(a);
  indices.push_back(b);
  indices.push_back(c);
}

void Mesh::AddQuad(int a, int b, int c, int d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void Mesh::AddRect(Vec2 min, Vec2 max, Color color, Vec2 uvMin, Vec2 uvMax) {
  // The corners go round from `min`, as `AddQuad` needs to split them along one diagonal.
  const int first = AddVertex(min, color, uvMin);
  AddVertex({max.x, min.y}, color, {uvMax.x, uvMin.y});
  AddVertex(max, color, uvMax);
  AddVertex({min.x, max.y}, color, {uvMin.x, uvMax.y});
  AddQuad(first, first + 1, first + 2, first + 3);
}

}  // namespace zedivi::inline engine
