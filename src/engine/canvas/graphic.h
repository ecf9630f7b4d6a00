#pragma once

#include <memory>
#include <optional>

#include "engine/canvas/layout/layout.h"
#include "engine/canvas/mesh.h"
#include "engine/scene/component.h"

namespace zedivi::inline engine {

class GlyphAtlas;

/// What a mesh is built for.
struct MeshContext {
  /// The node's rectangle, in its own units.
  Rect rect;
  /// How many pixels of the screen one of those units covers.
  float pixelsPerUnit = 1;
  bool rotated = false;
  GlyphAtlas* glyphs = nullptr;

  bool operator==(const MeshContext&) const = default;
};

/// Something drawn in its node's rectangle, under the node's children and later siblings. Its mesh is built only when
/// it is drawn, and kept until it changes.
class Graphic : public Component {
 public:
  Graphic() { role_ = CanvasRole::Graphic; }

  Color GetColor() const { return color_; }
  void SetColor(Color color);
  void SetAlpha(float alpha);

  /// Multiplies everything drawn, without touching the colour. Button transitions use it.
  Color Tint() const { return tint_; }
  void SetTint(Color tint);

  /// The size that the content would take, given that much width (0: any). Zero if it has none of its own.
  virtual Vec2 PreferredSize(float width = 0) const { return {}; }
  /// What it asks of its node's group along an axis, when the node has no `LayoutElement`. None by default: the
  /// group then reads the node's size, or its content's.
  virtual std::optional<LayoutWish> LayoutWishAlong(int axis) const { return std::nullopt; }
  /// Among the graphics of a node that ask something of its group, the highest is heard.
  virtual int LayoutPriority() const { return 0; }

  /// Whether a point in the node's own units is on it.
  virtual bool IsHit(Vec2 point) const;

  /// Adds its triangles, in its colour, to an empty mesh.
  virtual void BuildMesh(Mesh& mesh, const MeshContext& context) const = 0;

  /// `minHitSize`, grown to the screen's least touch size when it is set, or when a press on it is handled here.
  Vec2 LeastHitSize() const;

 private:
  bool meshStale_ = true;

 public:
  /// A pointer over it stops here, and its events go to the nearest handler on this node or above.
  bool takesPointer = true;
  /// The pointer finds it within at least this size, even if it is drawn smaller.
  Vec2 minHitSize;

 protected:
  /// Call when something that `BuildMesh` reads has changed.
  void MarkMeshStale();
  /// As `MarkMeshStale`, when the preferred size may have changed too.
  void MarkContentChanged();

  /// Assigns, and marks the mesh stale if that changed anything.
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    MarkMeshStale();
  }

 private:
  friend class Painter;

  /// What the last paint built, and for what. A graphic that was never painted (one out of sight, or any without a
  /// window) holds none of it.
  struct Built {
    Mesh mesh;
    MeshContext builtFor;
    int glyphGeneration = 0;
    float lastPixelsPerUnit = 0;
  };

  Color color_{1, 1, 1, 1};
  Color tint_{1, 1, 1, 1};
  std::unique_ptr<Built> built_;
};

/// Raised for any graphic whose preferred size may have changed. Layout listens to it.
Event<Graphic*>& PreferredSizeChanged();

/// Draws nothing, and takes the pointer over its whole rectangle.
class HitArea final : public Graphic {
 public:
  void BuildMesh(Mesh&, const MeshContext&) const override {}
};

}  // namespace zedivi::inline engine
