#pragma once

#include <vector>

#include "engine/canvas/button.h"

namespace zedivi::ui {

/// A marker along a scroll bar, at the place of one element, whose index it sends back when clicked.
class BtnToGoScript final : public Component {
 public:
  using IntEvent = Event<int>;

  /// A negative index hides it. In an empty list it stands at the start.
  void ReceiveIndexToGo(int index, int nbElem);
  void SendIndexToGo() const { sendIndexToGo.Invoke(indexToGo_); }

  /// Siblings: the marker is placed by its anchors, between those of the bar.
  Ref<Node> btnTransform, scrollBarTransform;
  IntEvent sendIndexToGo;

 private:
  int indexToGo_ = 0;
};

/// A sibling of the bar, just above it. Hidden until it is given an index.
BtnToGoScript& BuildBtnToGo(Node& bar, std::string name);

/// A button that tints several graphics in place of one target.
class MultiGraphicButtonScript final : public Button {
 public:
  std::vector<Ref<Graphic>> graphics;

 private:
  /// Tints the graphics in place of the target, when the button tints.
  void DoStateTransition(ButtonState state, bool instant) override;
  void ColorTween(Color targetColor, bool instant);

  Lifetime fades_;
};

/// Clicks a button from code. A click that still waits is dropped when this node is deactivated.
class ProgrammaticallyClickOnButtonScript final : public Component {
 public:
  void ImmediateClick(Button& button) { ClickWithDelay(button, 0s); }
  void ClickWithDelay(Button& button, Seconds delay);

 private:
  /// Submits the button, as a submit key would: it answers as to a click when it is active and interactable.
  static void FakeClick(Button& button) { button.Submit(); }
  static Task<> ClickAfter(Ref<Button> button, Seconds delay);
};

}  // namespace zedivi::ui
