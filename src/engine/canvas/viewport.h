#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

// A part of the window, and a canvas scaled into a rectangle.

namespace zedivi::inline engine {

/// Fractions of the window, from its lower left.
struct ViewportRect {
  float x = 0;
  float y = 0;
  float width = 1;
  float height = 1;

  constexpr bool operator==(const ViewportRect&) const = default;
};

/// Shows its subtree in a part of the window only: its node covers that part of its parent, the screen's canvas, and
/// what lies under it is drawn and hit only inside it, sort orders below included. A rectangle that runs past the
/// window is cut at its edge. Disabled, it still places its node, and cuts nothing.
class Camera final : public Component {
 public:
  explicit Camera(ViewportRect viewport = {});

  const ViewportRect& Viewport() const { return viewport_; }
  /// Lays the subtree out again in its new part of the window.
  void SetViewport(ViewportRect viewport);

 private:
  void Place();

  ViewportRect viewport_;
};

/// Gives its node its parent's rectangle, scaled so that the reference resolution fits it: by the width at a match
/// of 0, by the height at 1, and in between on a log scale. Lengths under it are in reference units.
class CanvasScaler final : public Component {
 public:
  /// The screen's reference by default.
  CanvasScaler();

  Vec2 ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(Vec2 reference);
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);
  /// Reference units to its parent's.
  float ScaleFactor() const;

 private:
  void OnResized() override { Fit(); }
  void Fit();

  Vec2 reference_;
  float match_ = 0;
};

}  // namespace zedivi::inline engine
