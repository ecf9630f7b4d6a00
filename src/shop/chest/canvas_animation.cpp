/*
 * Plays the chest reward from request to clean-up. ShowAnimation validates the request, then
 * AnimationTask chains the fade-in, the chest's timeline with its pause for a press, and the
 * fade-out. state_ guards against a second run, and Reset brings the canvas back to its idle look.
 * A cancellation at any awaited stage of that chain goes through CancelOperation, which resets and
 * throws on to the caller.
 */
#include "shop/chest/canvas_animation.h"

#include "engine/anim/tween.h"
#include "engine/async/waits.h"
#include "engine/canvas/input/input.h"
#include "engine/core/log.h"
#include "foundation/result/exception.h"
#include "foundation/streams/bindings.h"
#include "ui/back_button.h"

namespace zedivi::shop {
namespace {

// Used for the shadow both on the way in and on the way out.
constexpr Seconds kFade{0.3};

std::string_view NameOf(AnimationType type) { return type == AnimationType::Chest ? "Chest" : "Unknown"; }

}  // namespace

void ParticleEnterTrigger::MyInitialize() {
  // particleSystem is dereferenced here, so it must be set before the component initializes.
  particleSystem->onArrival.Connect(*this, [this] { entered_.OnNext({}); });
}

// A refused request is only logged and returns normally, so the caller can't tell it from a
// finished one by the result. A caller that needs to know must watch whether its CallBack ran.
Task<> CanvasAnimationFullScreenController::ShowAnimation(AnimationParameters parameters, CancellationToken token) {
  if (state_ == AnimationState::Running) {
    LogError("Animation is already running");
    co_return;
  }
  animationToken_.reset();
  if (parameters.AnimationType != AnimationType::Chest) {
    LogException(std::make_exception_ptr(
        ArgumentOutOfRangeException("animType", {},
                                    fmt::format("Unknown Animation type CanvasFullscreenAnimation Show \"{0}\"",
                                                static_cast<int>(parameters.AnimationType)))));
    co_return;
  }
  // Exactly one entry is demanded because ChestShopAnimation reads front() of both lists; an empty
  // list would be undefined behaviour there.
  const auto count = [&](std::string_view name, size_t size) {
    if (size == 1) return true;
    LogError("Incorrect number of parameters {0} ({1}) for Animation \"{2}\"", name, size,
             NameOf(parameters.AnimationType));
    return false;
  };
  if (!count("Strings", parameters.Strings.size()) || !count("RectTransforms", parameters.RectTransforms.size())) {
    co_return;
  }
  // Either source stops the run: the caller's token or the controller's own.
  animationToken_ = std::make_unique<CancellationSource>(std::initializer_list{token, Token()});
  co_await AnimationTask(std::move(parameters), AnimationLength::Full, animationToken_->Token());
}

Task<> CanvasAnimationFullScreenController::AnimationTask(AnimationParameters parameters, AnimationLength length,
                                                          CancellationToken token) {
  // The back key, switched off for the scene meanwhile, goes on as a press does. It has no hold that lasts to the
  // pause, so one pressed while the chest opens is kept for it: else a player who pressed it would wait for ever.
  backPressed_ = false;
  TheInput().onBack.Connect(backKey_, [this] { backPressed_ = true; });
  if (length != AnimationLength::End) {
    try {
      co_await ShowBaseAnimation(token);
    } catch (const OperationCanceled&) {
      // CancelOperation throws again, so control never falls through to the chest after a
      // cancelled fade.
      CancelOperation();
    }
  }
  // ShowBaseAnimation has already set this for the lengths that fade in. End skips that step and
  // relies on this line.
  state_ = AnimationState::Running;
  try {
    co_await ChestShopAnimation(parameters, token);
  } catch (const OperationCanceled&) {
    CancelOperation();
  }
  if (length == AnimationLength::Start) {
    // No Reset on this path: the canvas stays up, the back key stays off and is still listened to,
    // until HideAnimation is called.
    state_ = AnimationState::Stay;
    co_return;
  }
  co_await HideAnimation(token);
}

Task<> CanvasAnimationFullScreenController::ShowBaseAnimation(CancellationToken token) {
  auto& script = *script_;
  // Set before the fade is awaited, so a request that comes during the fade is already refused.
  state_ = AnimationState::Running;
  backButton_->SetDisable(true);
  script.Root().SetActive(true);
  co_await TweenAlpha(*this, script.ShadowCanvas(), 1, kFade).Wait(std::move(token));
}

// Accepts both Running and Stay. The fade is finished before the reset, since Reset switches the
// root off at once and would cut it short.
Task<> CanvasAnimationFullScreenController::HideAnimation(CancellationToken token) {
  if (state_ == AnimationState::None) {
    LogError("Animation is not running");
    co_return;
  }
  try {
    co_await TweenAlpha(*this, script_->ShadowCanvas(), 0, kFade).Wait(std::move(token));
  } catch (const OperationCanceled&) {
    CancelOperation();
  }
  backButton_->SetDisable(false);
  Reset();
}

// Takes only the first arrival, so the callback runs at most once per chest however many coins
// follow.
Task<> CanvasAnimationFullScreenController::WaitForCoins(Action callBack, CancellationToken token) {
  co_await script_->ChestCoinsParticleEnterTrigger().FirstAsync(token);
  if (callBack) callBack();
}

// The parameters are a reference into AnimationTask's frame, which stays alive because it awaits
// this task.
Task<> CanvasAnimationFullScreenController::ChestShopAnimation(const AnimationParameters& parameters,
                                                               CancellationToken token) {
  auto& script = *script_;
  // Starts listening before the timeline plays, so that no arrival is missed. It isn't awaited:
  // the chest may close whether or not a coin has landed.
  WaitForCoins(parameters.CallBack, token).Forget(*this);
  for (const auto& text : script.ChestShopText()) text->SetText(parameters.Strings.front());
  Node& forceField = script.ParticleForceField();
  // The target's position is taken once, here. A target that moves afterwards is not followed.
  forceField.SetWorldPosition(parameters.RectTransforms.front()->WorldPosition());
  forceField.SetActive(true);
  script.ChestShop().SetActive(true);
  script.ChestParticleForceField().SetActive(true);
  Timeline& timeline = script.ChestPlayableDirector();
  timeline.Play();
  try {
    // With the default pause of 1.3 seconds, the timeline stops there and holds its picture until
    // a press.
    co_await Delay(script.MiddlePause(), token);
    timeline.Pause();
    // A tap is down and up within one frame: a press seen in the frame counts as held.
    co_await WaitUntil([this] { return backPressed_ || TheInput().AnyPressed() || TheInput().PointerHeld(); }, token);
    timeline.Play();
    co_await WaitUntil([&timeline] { return !timeline.IsPlaying(); }, token);
  } catch (const OperationCanceled&) {
    // The chest is put away first, then the exception goes on to AnimationTask, which resets the
    // rest.
    EndChestAnimation();
    throw;
  }
  EndChestAnimation();
}

// Leaves the shadow and the force field as they are; those wait for Reset after the fade-out.
void CanvasAnimationFullScreenController::EndChestAnimation() {
  script_->ChestShop().SetActive(false);
  script_->ChestParticleForceField().SetActive(false);
}

// Also run at initialization, so it must work when nothing has been shown. Renewing the lifetime
// drops the back key connection made by AnimationTask.
void CanvasAnimationFullScreenController::Reset() {
  auto& script = *script_;
  script.Root().SetActive(false);
  script.ShadowCanvas().SetAlpha(0);
  script.ParticleForceField().SetActive(false);
  script.ChestShop().SetActive(false);
  state_ = AnimationState::None;
  backKey_.Renew();
  backPressed_ = false;
}

void CanvasAnimationFullScreenController::CancelOperation() {
  backButton_->SetDisable(false);
  Reset();
  throw OperationCanceled();
}

void CanvasAnimationFullScreenInstaller::InstallBindings(Container& container) {
  BindController<CanvasAnimationFullScreenController>(container);
}

}  // namespace zedivi::shop
