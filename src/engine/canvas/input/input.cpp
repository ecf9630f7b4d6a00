/*
 * Turns the queued host events into handler calls, once a frame in the input phase. Move, down, up
 * and wheel events first move the pointer, which tests a freshly collected draw list and updates
 * the hover before anything else. Handlers are sought from the node hit upwards, stopping at the
 * nearest node that has one. The nodes found at a press are kept until its release, so that down,
 * drag and up reach the same ones.
 */
#include "engine/canvas/input/input.h"

#include <algorithm>

#include "engine/canvas/button.h"
#include "engine/canvas/draw_list.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/screen.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace zedivi::inline engine {
namespace {

template <class Handler>
std::vector<Component*> HandlersOn(const Node* node) {
  std::vector<Component*> handlers;
  if (!node) return handlers;
  for (const auto& component : node->Components()) {
    if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) handlers.push_back(component.get());
  }
  return handlers;
}

template <class Handler>
Node* Nearest(Node* node) {
  while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
  return node;
}

/// Nodes are freed only at the end of the frame, so a handler can at worst disable the next one.
template <class Handler>
void Send(const Node* node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  // The list is gathered before any hook runs, so a hook that adds a component does not disturb
  // the walk.
  for (Component* component : HandlersOn<Handler>(node)) {
    if (component->IsActiveAndEnabled()) Guarded([&] { (dynamic_cast<Handler*>(component)->*hook)(event); });
  }
}

IKeyboardHandler* AsKeyboardHandler(const Ref<Component>& holder) {
  return dynamic_cast<IKeyboardHandler*>(holder.Get());
}

}  // namespace

Input& TheInput() { return Global<Input>(); }

Node* PressReceiver(Node& hit) {
  Node* receiver = Nearest<IPressHandler>(&hit);
  const auto handlers = HandlersOn<IPressHandler>(receiver);
  const auto accepts = [](Component* handler) { return dynamic_cast<IPressHandler*>(handler)->AcceptsPress(); };
  // The feedback beside a button hears every press, but what a press is for is the button's click.
  const auto button = std::ranges::find_if(handlers, [](Component* handler) { return dynamic_cast<Button*>(handler); });
  // A button that refuses ends the search here: neither the handlers beside it nor those on nodes
  // above are tried.
  if (button != handlers.end()) return accepts(*button) ? receiver : nullptr;
  return std::ranges::any_of(handlers, accepts) ? receiver : nullptr;
}

Input::Input() {
  OnPhase(Phase::Input, *this, [this] { Dispatch(); });
  // The release may never be reported once the focus has gone.
  Application::Current().focusChanged.Connect(*this, [this](bool focused) {
    if (!focused) Push({InputEvent::Kind::Leave});
  });
}

void Input::Dispatch() {
  // Cleared before the early return, so that a press shows for one frame even if no event follows.
  frame_ = {};
  if (queue_.empty()) return;
  // The queue is emptied first, so an event pushed by a handler waits for the next dispatch.
  for (const InputEvent& event : std::exchange(queue_, {})) Guarded([&] { Handle(event); });
}

void Input::Handle(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::Move: MoveTo(event.position); break;
    case InputEvent::Kind::Down: Press(MoveTo(event.position)); break;
    case InputEvent::Kind::Up: Release(MoveTo(event.position)); break;
    case InputEvent::Kind::Leave:
      // With no node under the release, a held press gets its up but no click.
      Release(nullptr);
      Hover(nullptr);
      break;
    case InputEvent::Kind::Wheel: {
      Node* hit = MoveTo(event.position);
      Send(Nearest<IWheelHandler>(hit), &IWheelHandler::OnWheel,
           {.position = event.position, .wheel = event.wheel, .hit = hit});
      break;
    }
    case InputEvent::Kind::Key: HandleKey(event.key); break;
    case InputEvent::Kind::Text:
      if (auto* handler = AsKeyboardHandler(keyboard_)) handler->OnTextTyped(event.text);
      break;
  }
}

Node* Input::MoveTo(Vec2 position) {
  pointer_.delta = position - std::exchange(pointer_.position, position);
  const Graphic* graphic = HitTest(CollectDrawList(), position);
  Node* hit = graphic ? &graphic->GetNode() : nullptr;
  // While held, the event keeps naming the node that was pressed, although the hover follows the
  // pointer.
  if (!held_) pointer_.hit = hit;
  Hover(hit);
  if (held_ && pointer_.delta != Vec2{}) Drag();
  return hit;
}

void Input::Hover(Node* hit) {
  std::vector<Ref<Node>> now;
  // The node hit and all its ancestors count as hovered, so moving from a child to its parent
  // sends an exit to the child alone.
  for (Node* node = hit; node; node = node->Parent()) now.emplace_back(node);
  const auto before = std::exchange(hovered_, now);
  for (const auto& node : before) {
    if (std::ranges::count(now, node) == 0) Send(node.Get(), &IHoverHandler::OnPointerExit, pointer_);
  }
  for (const auto& node : now) {
    if (std::ranges::count(before, node) == 0) Send(node.Get(), &IHoverHandler::OnPointerEnter, pointer_);
  }
}

void Input::Press(Node* hit) {
  // A second down without an up between them ends the first press, without a click.
  Release(nullptr);
  held_ = frame_.pressed = true;
  pointer_ = {.position = pointer_.position, .pressPosition = pointer_.position, .hit = hit};
  // Done before the down is sent, so that a handler can take the keyboard in `OnPointerDown` and
  // keep it.
  if (keyboard_ && !(hit && hit->IsUnder(keyboard_->GetNode()))) GiveKeyboard(nullptr);
  pressed_ = Nearest<IPressHandler>(hit);
  dragged_ = Nearest<IDragHandler>(hit);
  Send(pressed_.Get(), &IPressHandler::OnPointerDown, pointer_);
  Send(dragged_.Get(), &IDragHandler::OnPotentialDrag, pointer_);
}

void Input::Drag() {
  if (!dragged_) return;
  if (!pointer_.dragging) {
    // Canvas units become screen pixels: at 2 pixels per unit, a threshold of 10 is reached after
    // 5 units.
    const float moved = (pointer_.position - pointer_.pressPosition).Length() * TheScreen().PixelsPerUnit();
    if (moved < dragThreshold) return;
    pointer_.dragging = true;
    // When another node takes the drag, the pressed one gets its up now and is forgotten, so the
    // release sends it nothing more.
    if (pressed_ != dragged_) Send(std::exchange(pressed_, {}).Get(), &IPressHandler::OnPointerUp, pointer_);
    Send(dragged_.Get(), &IDragHandler::OnBeginDrag, pointer_);
  }
  Send(dragged_.Get(), &IDragHandler::OnDrag, pointer_);
}

void Input::Release(Node* hit) {
  if (!std::exchange(held_, false)) return;
  frame_.released = true;
  const Node* pressed = std::exchange(pressed_, {}).Get();
  const Node* dragged = std::exchange(dragged_, {}).Get();
  // Nodes are compared by their nearest press handler, so coming up over another child of the same
  // button still clicks.
  const bool clicks = !pointer_.dragging && pressed == Nearest<IPressHandler>(hit);
  Send(pressed, &IPressHandler::OnPointerUp, pointer_);
  if (clicks) Send(pressed, &IPressHandler::OnPointerClick, pointer_);
  if (pointer_.dragging) Send(dragged, &IDragHandler::OnEndDrag, pointer_);
  pointer_.dragging = false;
}

void Input::HandleKey(Key key) {
  frame_.key = true;
  // The holder takes every key, Back included, so `onBack` is not raised while there is one.
  if (auto* handler = AsKeyboardHandler(keyboard_)) return handler->OnKey(key);
  if (key != Key::Back) return;
  frame_.back = true;
  onBack.Invoke();
}

void Input::GiveKeyboard(Component* handler) {
  if (keyboard_.Get() == handler) return;
  // The holder is replaced before the old one is told, so `KeyboardHolder` already gives the new
  // one inside `OnKeyboardLost`.
  IKeyboardHandler* previous = AsKeyboardHandler(std::exchange(keyboard_, handler));
  TheHost().SetTyping(handler != nullptr);
  if (previous) previous->OnKeyboardLost();
}

}  // namespace zedivi::inline engine
