/*
 * Fires OnDraggedDown at each check that finds the item level with or below the limit.
 */
#include "social/invitations/dismiss_when_drag_down.h"

namespace zedivi::social {

void DismissWhenDragDownScript::CheckBounds() {
  if (!IsEnabled() || !limit || !visibleItem) return;
  if (visibleItem->WorldPosition().y <= limit->WorldPosition().y) OnDraggedDown.Invoke();
}

}  // namespace zedivi::social
