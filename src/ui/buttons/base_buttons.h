#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"

namespace zedivi::inline foundation {
class SoundManagerScript;
}

namespace zedivi::ui {

/// A button's clicks, each with its own feedback and the click sound.
struct IBaseButton {
  virtual ~IBaseButton() = default;

  virtual Task<> OnClickAsync(CancellationToken cancellationToken) = 0;
  virtual Observable<Unit> OnClickAsObservable() = 0;
  virtual void SetActive(bool active) = 0;
  virtual bool Interactable() const = 0;
  virtual void SetInteractable(bool value) = 0;
};

/// The base of whatever clicks audibly. Without a sound manager in its context it is silent.
class BaseButtonSound : public Component {
 public:
  void SetSoundManager(SoundManagerScript* soundManager);

  /// Left without a sound where its owner plays the click itself.
  bool silent = false;

 protected:
  void MyInitialize() override {
    if (!silent) SetSoundManager(injectedSound_.Get());
  }
  void PlaySound() const;

 private:
  InjectOptional<SoundManagerScript> injectedSound_;
  Ref<SoundManagerScript> soundManagerScript_;
};

/// What the four kinds share: a click is passed on at once, with the sound.
class BaseButton : public BaseButtonSound, public IBaseButton {
 public:
  Task<> OnClickAsync(CancellationToken cancellationToken) override;
  Observable<Unit> OnClickAsObservable() override;
  void SetActive(bool active) override;
  bool Interactable() const override { return button->IsInteractable(); }
  void SetInteractable(bool value) override { button->SetInteractable(value); }

  Ref<Button> button;
};

/// Squeezes `root`, and passes the click on once that is over.
class BaseButtonScale : public BaseButton {
 public:
  Task<> OnClickAsync(CancellationToken cancellationToken) override;
  Observable<Unit> OnClickAsObservable() override;

  /// The squeeze and the click's sound, also for a tap that its owner takes elsewhere.
  Tween ClickAnimationAndSound();

  Ref<Node> root;
  Vec2 punchScale{-0.2f, -0.2f};
  Seconds punchDuration{0.3};

 private:
  Tween punch_;
};

/// A kind whose feedback follows the pointer going down and up on `eventTrigger`.
class PointerButton : public BaseButton {
 public:
  Ref<PointerEvents> eventTrigger;

 protected:
  void MyInitialize() override;
  virtual void Animate(bool pressed) = 0;

  CancellationSource animationToken_;
};

/// Tints its graphics while pressed, when the button takes the press: not when it, or a group above it, is switched
/// off.
class BaseButtonColor final : public PointerButton {
 public:
  std::vector<Ref<Graphic>> graphs;
  Seconds duration{0.3};
  Color colorIdle = kBlack;
  Color colorSelected{0.5f, 0.5f, 0.5f, 1};

 private:
  void Animate(bool pressed) override;
};

/// Grows a highlight out of its centre line while pressed, when the button takes the press.
class BaseButtonBackground final : public PointerButton {
 public:
  Ref<Node> background;
  Ref<CanvasGroup> canvasGroup;
  std::vector<Ref<Graphic>> icon;
  Seconds duration{0.3};
  Color colorWhite;
  Color colorGray;

 private:
  void MyInitialize() override;
  void Rest();
  void Animate(bool pressed) override;
};

/// Fades an overlay in while pressed, even when it is switched off.
class BaseButtonCanvas final : public PointerButton {
 public:
  static constexpr Seconds AnimationDuration{0.15};

  Ref<CanvasGroup> canvasGroup;

 private:
  void MyInitialize() override;
  void Animate(bool pressed) override;
};

/// Adds one of the three pointer kinds to a node, with the button and the pointer events that it needs.
template <class Kind>
Kind& AddPointerButton(Node& node);

}  // namespace zedivi::ui
