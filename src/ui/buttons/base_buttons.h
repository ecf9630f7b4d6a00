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
  /// For a button made without the container.
  void SetSoundManager(SoundManagerScript* soundManager);

  /// Left without a sound where its owner plays the click itself.
  bool silent = false;

 protected:
  void MyInitialize() override {
    if (!silent) MyInitializeSound(injectedSound_.Get());
  }
  /// The injection's part of the sound: the service of any context in reach, or none.
  void MyInitializeSound(SoundManagerScript* soundManager) { SetSoundManager(soundManager); }
  void PlaySound() const;

 private:
  InjectOptional<SoundManagerScript> injectedSound_;
  Ref<SoundManagerScript> soundManagerScript_;
  /// Exactly when a sound service was set.
  bool soundActivated_ = false;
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

 protected:
  /// Owns the feedback's tweens. It outlives the component's own lifetime by the moment of its destruction, in which
  /// the feedback under way is brought to its end rather than left where it stands.
  Lifetime feedback_;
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

 protected:
  void OnDestroyed() override;

 private:
  /// A squeeze still running jumps to its end.
  void CancelToken() { punch_.Complete(); }

  Tween punch_;
};

/// A kind whose feedback follows the pointer going down and up on `eventTrigger`.
class PointerButton : public BaseButton {
 public:
  Ref<PointerEvents> eventTrigger;

 protected:
  void MyInitialize() override;
  /// Cancels the feedback under way: a tint or a highlight jumps to its end.
  void OnDestroyed() override;
  virtual void OnPointerDown() = 0;
  virtual void OnPointerUp() = 0;
  /// Stops the running feedback and gives the token of the next one.
  CancellationToken CancelAnimationToken() { return animationToken_.Renew(); }

 private:
  CancellationSource animationToken_;
};

/// Tints its graphics while pressed, while the button itself is interactable.
class BaseButtonColor final : public PointerButton {
 public:
  std::vector<Ref<Graphic>> graphs;
  Seconds duration{0.3};
  Color colorIdle = kBlack;
  Color colorSelected{0.5f, 0.5f, 0.5f, 1};

 private:
  void OnPointerDown() override { Tint(colorSelected); }
  void OnPointerUp() override { Tint(colorIdle); }
  void Tint(Color color);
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
  void OnPointerDown() override;
  void OnPointerUp() override;
  /// Towards the highlight's full width, or back to its centre line.
  void Animate(bool pressed, CancellationToken token);
};

/// Fades an overlay in while pressed, even when it is switched off.
class BaseButtonCanvas final : public PointerButton {
 public:
  static constexpr Seconds AnimationDuration{0.15};

  Ref<CanvasGroup> canvasGroup;

 private:
  void MyInitialize() override;
  void OnPointerDown() override { Fade(1); }
  void OnPointerUp() override { Fade(0); }
  void Fade(float alpha);
};

/// Adds one of the three pointer kinds to a node, with the button and the pointer events that it needs.
template <class Kind>
Kind& AddPointerButton(Node& node);

}  // namespace zedivi::ui
