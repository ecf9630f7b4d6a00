#pragma once

#include <string>
#include <vector>

#include "engine/canvas/input/pointer.h"

namespace zedivi::inline engine {

enum class Key { Other, Back, Enter, Backspace, Delete, Left, Right, Home, End, Copy, Paste };

/// What a host reports. A finger is a pointer that leaves after each release.
struct InputEvent {
  enum class Kind { Move, Down, Up, Leave, Wheel, Key, Text };

  Kind kind;
  /// In canvas units.
  Vec2 position;
  Vec2 wheel;
  Key key = Key::Other;
  std::string text;
};

/// A component that can hold the keyboard.
class IKeyboardHandler {
 public:
  virtual ~IKeyboardHandler() = default;
  virtual void OnKey(Key key) = 0;
  virtual void OnTextTyped(const std::string& text) = 0;
  /// A press fell outside its node, or another handler took the keyboard.
  virtual void OnKeyboardLost() = 0;
};

/// Queues the host's events, and hands them out at the start of the next frame.
class Input : public Lifetime {
 public:
  Input();

  void Push(InputEvent event) { queue_.push_back(std::move(event)); }

  // Polling: "pressed" and "released" hold for the one frame in which it happened.
  Vec2 PointerPosition() const { return pointer_.position; }
  bool PointerPressed() const { return frame_.pressed; }
  bool PointerHeld() const { return held_; }
  bool PointerReleased() const { return frame_.released; }
  /// Escape, unless it was used to leave a text field.
  bool BackPressed() const { return frame_.back; }
  /// Any key, or the pointer.
  bool AnyPressed() const { return frame_.pressed || frame_.key; }

  /// Raised when `BackPressed` becomes true.
  Event<> onBack;

  /// How far a press moves before it is a drag, in screen pixels.
  float dragThreshold = 10;

  /// Sends keys and text to a component that is an `IKeyboardHandler`, or to none.
  void GiveKeyboard(Component* handler);
  Component* KeyboardHolder() const { return keyboard_.Get(); }

 private:
  struct FrameFlags {
    bool pressed = false, released = false, back = false, key = false;
  };

  void Dispatch();
  void Handle(const InputEvent& event);
  Node* MoveTo(Vec2 position);
  void Hover(Node* hit);
  void Press(Node* hit);
  void Drag();
  void Release(Node* hit);
  void HandleKey(Key key);

  std::vector<InputEvent> queue_;
  FrameFlags frame_;
  PointerEvent pointer_;
  bool held_ = false;
  Ref<Node> pressed_;
  Ref<Node> dragged_;
  std::vector<Ref<Node>> hovered_;
  Ref<Component> keyboard_;
};

Input& TheInput();

/// The node whose handlers would hear a press on this one; null when there is none, or it ignores presses now. On a
/// node with a button, the button says whether it does: other handlers there only show the press.
Node* PressReceiver(Node& hit);

}  // namespace zedivi::inline engine
