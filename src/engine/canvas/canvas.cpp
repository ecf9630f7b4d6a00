/*
 * Setters ask for a redraw only when the stored value changes, and the input check climbs from the
 * node itself up through its parents.
 */
#include "engine/canvas/canvas.h"

#include "engine/core/frame.h"
#include "engine/scene/node.h"

namespace zedivi::inline engine {

void Canvas::SetSortOrder(std::optional<int> order) {
  if (std::exchange(sortOrder_, order) != order) RequestRedraw();
}

void CanvasGroup::SetAlpha(float alpha) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  // Clamped before the comparison, so going from 1 to 3 asks for nothing.
  if (std::exchange(alpha_, alpha) != alpha && IsActiveAndEnabled()) RequestRedraw();
}

bool GroupsAllowInput(const Node& node) {
  for (const Node* above = &node; above; above = above->Parent()) {
    const auto* group = above->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

}  // namespace zedivi::inline engine
