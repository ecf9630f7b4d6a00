/*
 * Ends a drag by sending OnEndDrag to each drag handler on the scroll view's node, then clamps or
 * restores its movement.
 */
#include "social/invitations/fix_and_reset_scroll_rect.h"

#include "engine/scene/node.h"

namespace zedivi::social {

void FixAndResetScrollRectScript::EndDrag() const {
  for (const auto& component : scrollRectToManage->GetNode().Components()) {
    if (auto* handler = dynamic_cast<IDragHandler*>(component.get())) handler->OnEndDrag(PointerEvent{});
  }
}

void FixAndResetScrollRectScript::FixScrollRect() {
  if (!scrollRectToManage) return;
  EndDrag();
  // Needs its reset before the next fix, which would otherwise save Clamped.
  movementType_ = scrollRectToManage->movement;
  scrollRectToManage->movement = ScrollMovement::Clamped;
}

void FixAndResetScrollRectScript::ResetScrollRect() {
  if (!scrollRectToManage) return;
  EndDrag();
  scrollRectToManage->movement = movementType_;
}

}  // namespace zedivi::social
