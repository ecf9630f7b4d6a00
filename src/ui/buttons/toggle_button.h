#pragma once

#include "engine/canvas/text.h"
#include "ui/buttons/base_buttons.h"

namespace zedivi::ui {

/// A switch with a caption beside its knob. It only shows a state: its owner listens to `MainButton`.
class ToggleButtonScript final : public Component {
 public:
  /// While it is hidden the state is only stored.
  void SetNewStatus(bool enable);
  bool CurrentState() const { return currentState_; }

  Color onButtonColor, offButtonColor;
  Color onTextColor, offTextColor;
  /// Localization keys; a state whose key is empty has no caption.
  std::string onText, offText;
  Ref<CanvasGroup> backgroundOn, backgroundOff;
  Ref<Graphic> buttonImage;
  Ref<Node> buttonTransform;
  Ref<Text> text;
  Ref<Button> MainButton;
  /// The switch's frame, for the scene's layout; the switch itself never moves it.
  Ref<Node> mainTransform;
  Seconds animationDuration{0.5};
  /// The widths of the knob and of its track.
  float buttonSize = 0;
  float mainSize = 0;

 private:
  void OnEnabled() override { StartRoutine(ApplyAtEndOfFrame()); }
  Task<> ApplyAtEndOfFrame();
  /// At once.
  void SetOn();
  void SetOff();
  void SetOnAnimation();
  void SetOffAnimation();
  void Animate();
  void WriteCaption(float alpha);
  const std::string& CaptionKey() const { return currentState_ ? onText : offText; }
  Color KnobColor() const { return currentState_ ? onButtonColor : offButtonColor; }
  Vec2 KnobPosition() const;

  bool currentState_ = false;
  Lifetime currentSequence_;
};

/// The placement has a fixed width.
ToggleButtonScript& BuildToggle(Node& parent, std::string name, std::string offKey, std::string onKey,
                                const Placement& placement);

}  // namespace zedivi::ui
