/*
 * Passes the engine's pointer and drag callbacks on to public events, with the `PointerEvent`
 * unchanged, so that a script can connect to them without implementing a handler itself.
 */
#include "engine/canvas/input/pointer.h"

namespace zedivi::inline engine {

void PointerEvents::OnPointerDown(const PointerEvent& event) { onDown.Invoke(event); }
void PointerEvents::OnPointerUp(const PointerEvent& event) { onUp.Invoke(event); }
void PointerEvents::OnPointerClick(const PointerEvent& event) { onClick.Invoke(event); }
void PointerEvents::OnPointerEnter(const PointerEvent& event) { onEnter.Invoke(event); }
void PointerEvents::OnPointerExit(const PointerEvent& event) { onExit.Invoke(event); }

// `OnPotentialDrag` keeps its empty default, so a press alone raises none of these.
void DragEvents::OnBeginDrag(const PointerEvent& event) { onBegin.Invoke(event); }
void DragEvents::OnDrag(const PointerEvent& event) { onDrag.Invoke(event); }
void DragEvents::OnEndDrag(const PointerEvent& event) { onEnd.Invoke(event); }

}  // namespace zedivi::inline engine
