#include "engine/canvas/draw_list.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/scenes.h"

namespace zedivi::inline engine {
namespace {

// `screen` is what of the screen the node is drawn in: the whole of it, unless a camera above it cuts it. It is passed
// on as it came unless a camera cuts it here, since this runs for every node at every frame.
void Collect(const Node& node, DrawItem inherited, const Rect& screen, DrawList& list) {
  if (!node.IsActiveSelf()) return;
  const size_t first = list.size();
  bool masks = false;
  const Rect* shown = &screen;
  Rect cut;
  for (const auto& owned : node.Components()) {
    Component* component = owned.get();
    switch (component->Role()) {
      case Component::CanvasRole::Graphic:
        if (component->IsActiveAndEnabled()) list.push_back({static_cast<Graphic*>(component)});
        break;
      case Component::CanvasRole::Canvas:
        if (const auto* canvas = static_cast<const Canvas*>(component); !canvas->IsEnabled()) {
          return list.resize(first);
        } else if (canvas->SortOrder()) {
          inherited.sortOrder = *canvas->SortOrder(), inherited.clip = *shown;
        }
        break;
      case Component::CanvasRole::Group:
        if (const auto* group = static_cast<const CanvasGroup*>(component); group->IsEnabled()) {
          inherited.alpha *= group->Alpha();
          inherited.takesPointer &= group->takesPointer;
        }
        break;
      case Component::CanvasRole::Mask: masks |= component->IsEnabled(); break;
      case Component::CanvasRole::Camera:
        // Unlike a mask's, its cut holds for the sort orders below it too.
        if (component->IsEnabled()) {
          cut = shown->Intersect(node.WorldBounds());
          shown = &cut;
          inherited.clip = inherited.clip.Intersect(cut);
        }
        break;
      case Component::CanvasRole::None: break;
    }
  }
  for (size_t own = first; own < list.size(); ++own) {
    inherited.graphic = list[own].graphic;
    list[own] = inherited;
  }
  if (masks) inherited.clip = inherited.clip.Intersect(node.WorldBounds());
  for (const auto& child : node.Children()) Collect(*child, inherited, *shown, list);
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
