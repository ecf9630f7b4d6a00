#pragma once

#include "engine/core/event.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

// A component takes pointer events by implementing these. Each kind goes to the enabled handlers of the nearest node
// that has any, starting from the graphic that was hit and going up.

namespace zedivi::inline engine {

/// Points are in canvas units, Y up.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  /// The movement since the last event.
  Vec2 delta;
  /// Notches of the wheel; positive is away from the player, and to the right.
  Vec2 wheel;
  /// The node of the graphic that was pressed, or that the pointer is over.
  Ref<Node> hit;
  bool dragging = false;
};

class IPressHandler {
 public:
  virtual ~IPressHandler() = default;
  /// False while it would ignore a press, which then stops here unheard.
  virtual bool AcceptsPress() const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  /// On release anywhere, or as soon as a handler on another node starts to drag.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After `OnPointerUp`, when released over the same handler with no drag between.
  virtual void OnPointerClick(const PointerEvent&) {}
};

/// Unlike the others, heard by every node from the one under the pointer up.
class IHoverHandler {
 public:
  virtual ~IHoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  /// At the press, which may or may not become a drag.
  virtual void OnPotentialDrag(const PointerEvent&) {}
  /// Once the pointer has gone further than `Input::dragThreshold`; `OnDrag` follows at once.
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
 public:
  virtual ~IWheelHandler() = default;
  virtual void OnWheel(const PointerEvent&) = 0;
};

/// Presses and hovering as events, for a script on another node.
class PointerEvents final : public Component, public IPressHandler, public IHoverHandler {
 public:
  Event<PointerEvent> onDown, onUp, onClick, onEnter, onExit;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
};

/// Drags as events. Kept apart from `PointerEvents` because it takes them from any scroll view above.
class DragEvents final : public Component, public IDragHandler {
 public:
  Event<PointerEvent> onBegin, onDrag, onEnd;

 private:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
};

}  // namespace zedivi::inline engine
