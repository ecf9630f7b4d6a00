/*
 * Setters keep the new value and ask for a redraw only if it differs: a colour makes the mesh
 * stale, while a tint leaves the mesh as built.
 */
#include "engine/canvas/graphic.h"

#include "engine/canvas/input/pointer.h"
#include "engine/canvas/screen.h"
#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/scene/node.h"

namespace zedivi::inline engine {

Event<Graphic*>& PreferredSizeChanged() {
  struct Holder {
    Event<Graphic*> event;
  };
  return Global<Holder>().event;
}

void Graphic::SetColor(Color color) { Change(color_, color); }

void Graphic::SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

void Graphic::SetTint(Color tint) {
  if (std::exchange(tint_, tint) != tint && IsActiveAndEnabled()) RequestRedraw();
}

Vec2 Graphic::LeastHitSize() const {
  if (minHitSize == Vec2{} && !GetNode().Get<IPressHandler>()) return minHitSize;
  const float least = TheScreen().LeastTouchSize();
  return {std::max(minHitSize.x, least), std::max(minHitSize.y, least)};
}

bool Graphic::IsHit(Vec2 point) const {
  const Rect rect = GetNode().LocalRect();
  const Vec2 least = LeastHitSize();
  // Half of what is missing goes on each side: a 20 by 60 rectangle with a least size of 44 by 44
  // grows by 12 at left and right, and by 0 above and below.
  const Vec2 margin{std::max(0.0f, least.x - rect.Width()) / 2, std::max(0.0f, least.y - rect.Height()) / 2};
  const Rect area{rect.min - margin, rect.max + margin};
  return !area.IsEmpty() && area.Contains(point);
}

void Graphic::MarkMeshStale() {
  meshStale_ = true;
  if (IsActiveAndEnabled()) RequestRedraw();
}

void Graphic::MarkContentChanged() {
  MarkMeshStale();
  PreferredSizeChanged().Invoke(this);
}

}  // namespace zedivi::inline engine
