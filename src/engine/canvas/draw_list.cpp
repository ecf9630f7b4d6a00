#include "engine/canvas/draw_list.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/scenes.h"

namespace zedivi::inline engine {
namespace {

void Collect(const Node& node, DrawItem inherited, const Rect& screen, DrawList& list) {
  if (!node.IsActiveSelf()) return;
  const size_t first = list.size();
  bool masks = false;
  for (const auto& owned : node.Components()) {
    Component* component = owned.get();
    if (auto* graphic = dynamic_cast<Graphic*>(component)) {
      if (graphic->IsActiveAndEnabled()) list.push_back({graphic});
    } else if (const auto* canvas = dynamic_cast<Canvas*>(component)) {
      if (!canvas->IsEnabled()) return list.resize(first);
      if (canvas->SortOrder()) inherited.sortOrder = *canvas->SortOrder(), inherited.clip = screen;
    } else if (!component->IsEnabled()) {
      continue;
    } else if (const auto* group = dynamic_cast<CanvasGroup*>(component)) {
      inherited.alpha *= group->Alpha();
      inherited.takesPointer &= group->takesPointer;
    } else {
      masks |= dynamic_cast<RectMask*>(component) != nullptr;
    }
  }
  for (size_t own = first; own < list.size(); ++own) {
    inherited.graphic = list[own].graphic;
    list[own] = inherited;
  }
  if (masks) inherited.clip = inherited.clip.Intersect(node.WorldBounds());
  for (const auto& child : node.Children()) Collect(*child, inherited, screen, list);
}

}  // namespace

DrawList CollectDrawList() {
  const Rect screen{{}, Scenes().CanvasSize()};
  DrawList list;
  for (const Node* root : {Scenes().Root(), &Scenes().PersistentRoot()}) {
    if (root) Collect(*root, {.clip = screen}, screen, list);
  }
  if (!std::ranges::is_sorted(list, {}, &DrawItem::sortOrder)) std::ranges::stable_sort(list, {}, &DrawItem::sortOrder);
  return list;
}

Graphic* HitTest(const DrawList& list, Vec2 point) {
  for (size_t index = list.size(); index-- > 0;) {
    const DrawItem& item = list[index];
    if (!item.takesPointer || !item.graphic->takesPointer || !item.clip.Contains(point)) continue;
    const Affine& world = item.graphic->GetNode().WorldTransform();
    if (world.Determinant() != 0 && item.graphic->IsHit(world.Inverse() * point)) return item.graphic;
  }
  return nullptr;
}

}  // namespace zedivi::inline engine
