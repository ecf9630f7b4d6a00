/*
 * Derives one visual state from the pointer, submit, selection and interactable flags, and shows
 * it as a tint and a sink depth. Each event changes its flag and calls `UpdateState`, which picks
 * the state; `DoStateTransition` then jumps or fades to it through `Show`. Clicks do not depend on
 * the state shown: they ask `AcceptsPress`.
 */
#include "engine/canvas/button.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/shape.h"
#include "engine/core/frame.h"
#include "engine/scene/node.h"

namespace zedivi::inline engine {
namespace {

/// A fade's first frame already takes a step, so that a press shows in the frame that answers it.
constexpr Seconds kFirstStep{1.0 / 60};

}  // namespace

void Button::SetInteractable(bool interactable) {
  if (std::exchange(interactable_, interactable) != interactable) UpdateState();
}

// Groups that refuse input block the press but do not make the button look disabled, as
// `UpdateState` asks only `interactable_`.
bool Button::AcceptsPress() const { return interactable_ && GroupsAllowInput(GetNode()); }

void Button::Submit() {
  if (!IsActiveAndEnabled() || !AcceptsPress()) return;
  const auto release = [this] {
    // Disposed first, because a live `submitted_` counts as pressed.
    submitted_.Dispose();
    UpdateState();
  };
  // Holds the pressed look for one fade time, as no pointer will release it. Submitting again
  // replaces the timer and starts the time anew.
  submitted_ = After(colors_.fade, release, Clock::Unscaled);
  UpdateState();
  onClick.Invoke();
}

void Button::SetColors(const ButtonColors& colors) {
  colors_ = colors;
  UpdateState(true);
}

void Button::SetSelected(bool selected) {
  if (std::exchange(selected_, selected) != selected) UpdateState();
}

Color Button::TintOf(ButtonState state) const {
  const auto tint = [&]() -> Color {
    switch (state) {
      case ButtonState::Normal: return colors_.normal;
      case ButtonState::Hovered: return colors_.hovered;
      case ButtonState::Pressed: return colors_.pressed;
      case ButtonState::Selected: return colors_.selected;
      case ButtonState::Disabled: return colors_.disabled;
    }
    return {0, 0, 0, 1};
  }();
  const float times = colors_.colorMultiplier;
  return {tint.r * times, tint.g * times, tint.b * times, tint.a * times};
}

void Button::OnEnabled() { UpdateState(true); }

void Button::OnDisabled() {
  // Forgotten here, so that the button does not come back hovered or pressed when it is enabled
  // again.
  down_ = inside_ = false;
  submitted_.Dispose();
  UpdateState(true);
}

void Button::OnPointerDown(const PointerEvent&) {
  down_ = AcceptsPress();
  inside_ = true;
  UpdateState();
}

void Button::OnPointerUp(const PointerEvent&) {
  down_ = false;
  UpdateState();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (AcceptsPress()) onClick.Invoke();
}

void Button::OnPointerEnter(const PointerEvent&) {
  inside_ = true;
  UpdateState();
}

void Button::OnPointerExit(const PointerEvent&) {
  inside_ = false;
  UpdateState();
}

void Button::UpdateState(bool instantly) {
  using enum ButtonState;
  // `down_` outlasts leaving the button, so a pointer that slides off and back shows it pressed
  // again.
  const bool pressed = submitted_ || (inside_ && down_);
  const ButtonState state = !interactable_ ? Disabled
                            : pressed      ? Pressed
                            : inside_      ? Hovered
                            : selected_    ? Selected
                                           : Normal;
  const bool changed = std::exchange(state_, state) != state;
  // `instantly` applies the look again even in the same state, as new colors need, but listeners
  // hear only of real changes.
  if (!changed && !instantly) return;
  DoStateTransition(state, instantly || !IsActiveAndEnabled());
  if (changed) onStateChanged.Invoke(state);
}

void Button::DoStateTransition(ButtonState state, bool instant) {
  const std::optional<Color> tint =
      transition == ButtonTransition::ColorTint ? std::optional(TintOf(state)) : std::nullopt;
  const float depth = state == ButtonState::Pressed ? sinkDepth : 0;
  if (instant || colors_.fade <= 0s) {
    fading_.Dispose();
    Show(tint, depth);
  } else {
    // Starts from the tint and depth now on show, so a fade that replaces another goes on without
    // a jump. Without a target, `fromTint` is the goal itself, so it has a value whenever `tint`
    // does.
    fading_ = OnPhase(Phase::Timers, [this, tint, depth, fromTint = target && tint ? target->Tint() : tint,
                                      fromDepth = depth_, start = UnscaledTime() - kFirstStep] {
      // Squaring `left` makes the fade fast at first: halfway through, 0.5 becomes 0.25, so three
      // quarters of the change are done. The cap at 1 makes `left` exactly 0 at the end, which the
      // test below needs.
      const float left = 1 - static_cast<float>(std::min(1.0, (UnscaledTime() - start) / colors_.fade));
      Show(tint ? std::optional(Lerp(*tint, *fromTint, left * left)) : std::nullopt,
           Lerp(depth, fromDepth, left * left));
      left == 0 ? fading_.Dispose() : RequestFrame();
    });
    RequestFrame();
  }
}

void Button::Show(std::optional<Color> tint, float depth) {
  if (target && tint) target->SetTint(*tint);
  if (!face || depth == depth_) return;
  // Moves by the difference, which keeps any other move of the face: sinking from 0 to 4 adds -4,
  // and rising again adds 4.
  face->SetAnchoredPosition(face->AnchoredPosition() + Vec2{0, std::exchange(depth_, depth) - depth});
  if (auto* shape = face->Get<Shape>()) shape->SetSunk(depth);
}

}  // namespace zedivi::inline engine
