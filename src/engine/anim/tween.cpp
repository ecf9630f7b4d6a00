/*
 * Runs tweens from one global list, which is played once a frame in the Timers phase. A Tween is a
 * thin handle whose setters change the shared Motion while it is active. PlayTo carries a motion
 * through delay, start, movement and end, and Finish is the one way out, whether it completed or
 * was killed. A sequence is a motion too, which plays its parts on its own time.
 */
#include "engine/anim/tween.h"

#include <algorithm>

#include "engine/anim/tween_motion.h"
#include "engine/core/frame.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace zedivi::inline engine {
namespace {

using tween_detail::Motion;
using MotionPtr = std::shared_ptr<Motion>;

/// So that frames which add up to a tween's time end it, whatever the rounding.
constexpr double kSlack = 1e-7;

// Holds the motions under way. Entries that are over or were taken into a sequence may linger
// until the next sweep, so whoever reads the list has to filter them.
class TweenSystem : public Lifetime {
 public:
  TweenSystem() {
    OnPhase(Phase::Timers, *this, [this] { Update(); });
  }

  ~TweenSystem() override {
    // Repeated because ending a motion can wake code that starts another. Each round empties the
    // list first, so new arrivals do not disturb the loop.
    while (!running.empty()) {
      for (const MotionPtr& motion : std::exchange(running, {})) motion->Finish(false);
    }
  }

  bool AnyOn(const Node& node) const {
    return std::ranges::any_of(running, [&](const MotionPtr& motion) { return Moves(*motion, node); });
  }

  static bool Moves(const Motion& motion, const Node& node) {
    return !motion.over && !motion.inSequence && motion.node && motion.node->PointsAt(&node);
  }

  std::vector<MotionPtr> running;

 private:
  void Update() {
    if (running.empty()) return;
    // Those that a callback starts wait for the next frame.
    for (size_t i = 0, count = running.size(); i < count; ++i) {
      // A copy, not a reference: a callback may add a tween, and the growing list would move its
      // elements.
      const MotionPtr motion = running[i];
      if (!motion->inSequence) motion->PlayTo(motion->elapsed + DeltaTime(motion->clock).count());
    }
    // A motion inside a sequence lives on in the parts of that sequence.
    std::erase_if(running, [](const MotionPtr& motion) { return motion->over || motion->inSequence; });
    if (!running.empty()) RequestFrame();
  }
};

// The motion owns this subscription, so a strong pointer in the callback would keep the motion
// alive through itself. If the motion is gone, the handle is empty, and both Kill and Complete do
// nothing.
Subscription Watch(Motion& motion, const CancellationToken& token, OnCancel effect) {
  return token.Register([weak = motion.weak_from_this(), effect] {
    const Tween tween(weak.lock());
    effect == OnCancel::Stop ? tween.Kill() : tween.Complete();
  });
}

// Finish has already cleared the watches of a motion that is over, so a late one is dropped
// instead of stored.
void Keep(Motion& motion, Subscription watch) {
  if (!motion.over) motion.watches.push_back(std::move(watch));
}

}  // namespace

// A negative time counts as 0. Such a motion still waits for the next run of tweens, and then
// starts and ends in the same step.
MotionPtr Motion::Make(Lifetime& owner, Seconds time, Function<Mover()> begin) {
  auto motion = std::make_shared<Motion>();
  motion->duration = time.count() > 0 ? time.count() : 0;
  motion->begin = std::move(begin);
  motion->ownerToken = owner.Token();
  Global<TweenSystem>().running.push_back(motion);
  RequestFrame();
  Keep(*motion, Watch(*motion, motion->ownerToken, OnCancel::Stop));
  return motion;
}

void Motion::PlayTo(double time) {
  // Asked again after each callback, which may end anything.
  const auto goesOn = [this] {
    // An unset node means a tween without one, which only its owner can end; a set node that no
    // longer exists kills it.
    if (ownerToken.IsCancellationRequested() || (node && (!*node || (*node)->IsDestroyed()))) Finish(false);
    return !over;
  };
  if (!goesOn()) return;
  elapsed = time;
  if (time + kSlack < delay) return;

  if (!std::exchange(started, true)) {
    if (onStart) Guarded(onStart);
    if (!goesOn()) return;
    // Called only now, after the delay and onStart, so the movement sets out from the value of
    // this moment.
    if (begin) move = begin();
  }
  const bool ends = time + kSlack >= Total();
  // The last step passes 1 without asking the ease, so that even Step arrives. It also spares a
  // zero duration the division: past the delay, such a motion always ends.
  if (move) Guarded([&] { move(ends ? 1 : Eased(ease, static_cast<float>((time - delay) / duration))); });
  for (size_t i = 0; i < parts.size() && goesOn(); ++i) {
    // Copied, since a callback may add parts or end the sequence while this one plays.
    const Part part = parts[i];
    // Parts run on the sequence's plain time, without its ease or their own clocks. At 0.7 s, a
    // part that starts at 0.5 is played to 0.2; at the end each is played to its full total.
    const double local = ends ? part.motion->Total() : time - delay - part.start;
    if (local + kSlack >= 0) part.motion->PlayTo(local);
  }
  if (ends && goesOn()) Finish(true);
}

void Motion::Finish(bool reachedEnd) {
  // Marked first, so that a callback which kills or completes the same motion again changes
  // nothing.
  if (std::exchange(over, true)) return;
  // Clearing the functions and calling back may release the last outside pointer; this one holds
  // the motion until the end.
  const MotionPtr self = shared_from_this();
  completed = reachedEnd;
  watches.clear();
  begin = nullptr;
  move = nullptr;
  onStart = nullptr;
  // Parts that reached their end ignore this; the others are killed without their onComplete.
  for (const Part& part : std::exchange(parts, {})) part.motion->Finish(false);
  if (const Action callback = std::exchange(onComplete, nullptr); callback && completed) Guarded(callback);
  for (const auto& [source, token] : std::exchange(waiters, {})) {
    // With JumpToEnd the tween does complete and calls onComplete, yet a waiter whose token was
    // cancelled still ends as cancelled.
    completed && !token.IsCancellationRequested() ? source.TrySetResult() : source.TrySetCanceled();
  }
}

Tween Tween::SetEase(Ease ease) const {
  if (IsActive()) motion_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(Seconds delay) const {
  if (IsActive()) motion_->delay = delay.count();
  return *this;
}

Tween Tween::SetClock(Clock clock) const {
  if (IsActive()) motion_->clock = clock;
  return *this;
}

Tween Tween::OnStart(Action callback) const {
  if (IsActive()) motion_->onStart = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Action callback) const {
  if (IsActive()) motion_->onComplete = std::move(callback);
  return *this;
}

Tween Tween::Replace() const {
  if (!IsActive() || !motion_->node || !*motion_->node) return *this;
  const Node& node = **motion_->node;
  // Gathered first: ending one may start others.
  std::vector<MotionPtr> replaced;
  for (const MotionPtr& other : Global<TweenSystem>().running) {
    // Tweens inside a sequence are spared, because Moves passes over them.
    if (other != motion_ && other->aspect == motion_->aspect && TweenSystem::Moves(*other, node)) {
      replaced.push_back(other);
    }
  }
  for (const MotionPtr& other : replaced) other->Finish(false);
  return *this;
}

Tween Tween::CancelWith(const CancellationToken& token, OnCancel effect) const {
  if (IsActive()) Keep(*motion_, Watch(*motion_, token, effect));
  return *this;
}

bool Tween::IsActive() const { return motion_ && !motion_->over; }

void Tween::Kill() const {
  if (motion_) motion_->Finish(false);
}

void Tween::Restart() const {
  if (!IsActive() || motion_->inSequence) return;
  motion_->elapsed = 0;
  // PlayTo will wait out the delay, call onStart and ask begin for a new mover again.
  motion_->started = false;
  motion_->move = nullptr;
}

void Tween::Complete() const {
  // The local pointer keeps the motion even if a callback destroys this handle.
  if (const MotionPtr motion = motion_) motion->PlayTo(motion->Total());
}

Task<> Tween::Wait(CancellationToken token, OnCancel effect) const {
  const TaskSource<> source;
  Task<> task = source.GetTask();
  if (!IsActive()) {
    (motion_ && !motion_->completed) || token.IsCancellationRequested() ? source.TrySetCanceled()
                                                                        : source.TrySetResult();
    return task;
  }
  // Cancelling goes through the tween, which has stopped or jumped by the time that the waiter hears of it.
  motion_->waiters.push_back({source, token});
  // Comes after the waiter is stored, so that if registering ends the tween at once, Finish still
  // finds the waiter.
  CancelWith(token, effect);
  return task;
}

TweenSequence::TweenSequence(Lifetime& owner) : Tween(Motion::Make(owner, {}, nullptr)) {}

TweenSequence TweenSequence::Append(const Tween& tween) const {
  // After a tween of 0.3 s, an appended one starts at 0.3. If that lasts 0.2 s, the sequence lasts
  // 0.5 s; joining one of 0.4 s, also from 0.3, stretches it to 0.7 s.
  motion_->appendedAt = motion_->duration;
  return Join(tween);
}

TweenSequence TweenSequence::Join(const Tween& tween) const {
  // A sequence that is over can play nothing, and the tween would otherwise run on its own.
  if (!IsActive()) tween.Kill();
  if (!tween.IsActive()) return *this;
  tween.motion_->inSequence = true;
  motion_->parts.push_back({motion_->appendedAt, tween.motion_});
  // The total is read here, so a delay set on the part afterwards does not lengthen the sequence.
  motion_->duration = std::max(motion_->duration, motion_->appendedAt + tween.motion_->Total());
  return *this;
}

TweenSequence TweenSequence::AppendCallback(Action callback) const {
  // A bare motion of no length, never put in the running list: only the sequence plays it, and
  // killing the sequence drops the callback.
  return Append(Tween(std::make_shared<Motion>()).OnComplete(std::move(callback)));
}

bool HasTweens(const Node& node) { return Global<TweenSystem>().AnyOn(node); }

std::size_t RunningTweens() {
  return std::ranges::count_if(Global<TweenSystem>().running,
                               [](const MotionPtr& motion) { return !motion->over && !motion->inSequence; });
}

}  // namespace zedivi::inline engine
