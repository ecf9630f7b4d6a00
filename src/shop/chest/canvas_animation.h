#pragma once

#include <vector>

#include "engine/anim/particles.h"
#include "engine/anim/timeline.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text.h"
#include "engine/rx/subject.h"
#include "foundation/streams/controller.h"
#include "shop/chest/animation.h"

namespace zedivi::ui {
class AndroidBackButtonManagerScript;
}

namespace zedivi::shop {

/// Turns the particles of a burst that reach its point into events: one for each step in which some arrived.
class ParticleEnterTrigger final : public Component, public virtual IObservable<Unit> {
 public:
  rx_detail::Source Untyped() const override { return entered_.Untyped(); }

  Ref<ParticleBurst> particleSystem;

 private:
  void MyInitialize() override;
  void OnDestroyed() override { entered_.OnCompleted(); }

  Subject<Unit> entered_;
};

/// The canvas of the full-screen animations, over everything, behind its shadow.
class CanvasAnimationFullScreenScript final : public Component {
 public:
  Node& Root() const { return *root; }
  CanvasGroup& ShadowCanvas() const { return *shadowCanvas; }
  Node& ParticleForceField() const { return *particleForceField; }
  Seconds MiddlePause() const { return middlePause; }
  Node& ChestShop() const { return *chestShop; }
  Timeline& ChestPlayableDirector() const { return *chestPlayableDirector; }
  const std::vector<Ref<Text>>& ChestShopText() const { return chestShopTextAmount; }
  ParticleEnterTrigger& ChestCoinsParticleEnterTrigger() const { return *chestCoinsParticleEnterTrigger; }
  Node& ChestParticleForceField() const { return *chestParticleForceField; }

  Ref<Node> root;
  Ref<CanvasGroup> shadowCanvas;
  Ref<Node> particleForceField;
  Seconds middlePause{1.3};
  Ref<Node> chestShop;
  Ref<Timeline> chestPlayableDirector;
  std::vector<Ref<Text>> chestShopTextAmount;
  Ref<ParticleEnterTrigger> chestCoinsParticleEnterTrigger;
  Ref<Node> chestParticleForceField;
};

/// Plays the reward animations of the lobby, one at a time, with the back key off.
class CanvasAnimationFullScreenController final : public AbstractController, public Implements<IAnimationController> {
 public:
  Task<> ShowAnimation(AnimationParameters parameters, CancellationToken token) override;
  Task<> HideAnimation(CancellationToken token) override;
  AnimationState State() const { return state_; }

 private:
  void InitializeController() override { Reset(); }
  Task<> AnimationTask(AnimationParameters parameters, AnimationLength length, CancellationToken token);
  Task<> ShowBaseAnimation(CancellationToken token);
  Task<> ChestShopAnimation(const AnimationParameters& parameters, CancellationToken token);
  Task<> WaitForCoins(Action callBack, CancellationToken token);
  void EndChestAnimation();
  void Reset();
  [[noreturn]] void CancelOperation();

  Inject<CanvasAnimationFullScreenScript> script_;
  Inject<ui::AndroidBackButtonManagerScript> backButton_;
  AnimationState state_ = AnimationState::None;
  std::unique_ptr<CancellationSource> animationToken_;
  /// Whether the back key was pressed since the animation began, which it hears until the reset.
  bool backPressed_ = false;
  Lifetime backKey_;
  Lifetime coins_;
};

struct CanvasAnimationFullScreenInstaller {
  static void InstallBindings(Container& container);
};

/// The canvas, inactive, with its chest; bound in `parent`'s context.
CanvasAnimationFullScreenScript& BuildCanvasAnimationFullScreen(Node& parent);

}  // namespace zedivi::shop
