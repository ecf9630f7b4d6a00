/*
 * Places two kinds of node by anchors relative to their parent: one covers a fraction of it, the
 * other fills it but measures in units of its own. Setters lay out again only when a value has
 * changed.
 */
#include "engine/canvas/viewport.h"

#include <cmath>

#include "engine/canvas/screen.h"
#include "engine/scene/node.h"

namespace zedivi::inline engine {

Camera::Camera(ViewportRect viewport) : viewport_(viewport) {
  role_ = CanvasRole::Camera;
  Place();
}

void Camera::SetViewport(ViewportRect viewport) {
  if (std::exchange(viewport_, viewport) != viewport) Place();
}

void Camera::Place() {
  const auto cut = [](float fraction) { return std::clamp(fraction, 0.0f, 1.0f); };
  const Vec2 min{cut(viewport_.x), cut(viewport_.y)};
  // The far corner is cut on its own and kept from passing the near one: x 0.8 with width 0.5 ends
  // at 1, and a negative width gives an empty rectangle.
  const Vec2 max{std::max(min.x, cut(viewport_.x + viewport_.width)),
                 std::max(min.y, cut(viewport_.y + viewport_.height))};
  GetNode().SetPlacement({min, max, {0.5f, 0.5f}, {}, {}});
}

CanvasScaler::CanvasScaler() : reference_(TheScreen().ReferenceResolution()) { Fit(); }

void CanvasScaler::SetReferenceResolution(Vec2 reference) {
  if (std::exchange(reference_, reference) != reference) Fit();
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match = std::clamp(match, 0.0f, 1.0f);
  if (std::exchange(match_, match) != match) Fit();
}

float CanvasScaler::ScaleFactor() const {
  const Node* parent = GetNode().Parent();
  const Vec2 room = parent ? parent->Size() : Vec2{};
  if (room.x <= 0 || room.y <= 0 || reference_.x <= 0 || reference_.y <= 0) return 1;
  const float byWidth = std::log2(room.x / reference_.x), byHeight = std::log2(room.y / reference_.y);
  // Halfway between a width ratio of 2 and a height ratio of 0.5 is 1, where a plain average would
  // give 1.25.
  return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

void CanvasScaler::Fit() {
  Node& node = GetNode();
  const Node* parent = node.Parent();
  if (!parent) return;
  const float scale = ScaleFactor();
  // The size added makes up for the scale: a parent 1920 wide at a scale of 2 gives a node of 960
  // units.
  const Vec2 room = parent->Size();
  // Stretched over the parent, so that a change of the parent's size comes back here.
  node.SetPlacement({{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, room / scale - room});
  node.SetScale(scale);
}

}  // namespace zedivi::inline engine
