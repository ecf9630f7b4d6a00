#include "engine/canvas/graphic.h"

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

bool Graphic::IsHit(Vec2 point) const {
  const Rect rect = GetNode().LocalRect();
  const Vec2 margin{std::max(0.0f, minHitSize.x - rect.Width()) / 2, std::max(0.0f, minHitSize.y - rect.Height()) / 2};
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
