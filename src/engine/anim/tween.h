#pragma once

#include <cstddef>
#include <memory>

#include "engine/anim/ease.h"
#include "engine/async/task.h"
#include "engine/core/geometry.h"
#include "engine/core/time.h"

namespace zedivi::inline engine {

class CanvasGroup;
class Graphic;
class Node;

namespace tween_detail {
struct Motion;
}

/// What cancelling a token does to a tween.
enum class OnCancel { Stop, JumpToEnd };

/// A handle on a movement, which begins with the next run of tweens, from the value that it then finds, and goes on
/// without the handle. It is killed when its owner ends or its node is destroyed. The default handle is a tween long
/// over.
///
///     TweenScale(*this, *root, 1, 300ms).SetEase(Ease::OutBack).CancelWith(token);
///     co_await TweenAlpha(*this, *group, 0, 900ms).Wait(token);
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<tween_detail::Motion> motion) : motion_(std::move(motion)) {}

  /// `Ease::OutQuad` by default.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(Seconds delay) const;
  Tween SetClock(Clock clock) const;
  /// Called when the delay is over.
  Tween OnStart(Action callback) const;
  Tween OnComplete(Action callback) const;
  /// Kills the other tweens of the same property of the same node.
  Tween Replace() const;
  Tween CancelWith(const CancellationToken& token, OnCancel effect = OnCancel::Stop) const;

  /// Waiting out its delay, or moving.
  bool IsActive() const;
  /// Stops it where it is. No callback is called.
  void Kill() const;
  /// Jumps to the end, callbacks included.
  void Complete() const;
  /// Begins again with the next run of tweens, over its whole time, from the value that it then finds: the same as
  /// killing it and making it anew, without the making. One that is over, or in a sequence, stays as it is.
  void Restart() const;
  /// Ends with the tween: as cancelled when the token is, or when the tween is killed.
  Task<> Wait(CancellationToken token = {}, OnCancel effect = OnCancel::Stop) const;

 protected:
  friend class TweenSequence;
  std::shared_ptr<tween_detail::Motion> motion_;
};

/// Tweens one after another or side by side. It takes over those that it is given, which must not have begun.
class TweenSequence : public Tween {
 public:
  explicit TweenSequence(Lifetime& owner);

  /// After all that is already there.
  TweenSequence Append(const Tween& tween) const;
  /// Together with what was appended last.
  TweenSequence Join(const Tween& tween) const;
  TweenSequence AppendCallback(Action callback) const;
};

Tween TweenValue(Lifetime& owner, float from, float to, Seconds time, Function<void(float)> apply);

Tween TweenAnchoredPosition(Lifetime& owner, Node& node, Vec2 to, Seconds time);
Tween TweenLocalPosition(Lifetime& owner, Node& node, Vec2 to, Seconds time);
Tween TweenWorldPosition(Lifetime& owner, Node& node, Vec2 to, Seconds time);
/// To an angle on the screen, the shorter way round.
Tween TweenWorldRotation(Lifetime& owner, Node& node, float to, Seconds time);
Tween TweenScale(Lifetime& owner, Node& node, Vec2 to, Seconds time);
Tween TweenScale(Lifetime& owner, Node& node, float to, Seconds time);
Tween TweenPivot(Lifetime& owner, Node& node, Vec2 to, Seconds time);
Tween TweenAnchors(Lifetime& owner, Node& node, Vec2 min, Vec2 max, Seconds time);
/// Leaves the vertical anchors alone.
Tween TweenAnchorsX(Lifetime& owner, Node& node, float min, float max, Seconds time);
Tween TweenColor(Lifetime& owner, Graphic& graphic, Color to, Seconds time);
Tween TweenAlpha(Lifetime& owner, Graphic& graphic, float to, Seconds time);
Tween TweenAlpha(Lifetime& owner, CanvasGroup& group, float to, Seconds time);
/// Moves the scale by `amount` and lets it swing back to rest, `vibrato` swings a second. With an elasticity of 0 it
/// never swings beyond the rest; with 1, as far as it came.
Tween PunchScale(Lifetime& owner, Node& node, Vec2 amount, Seconds time, int vibrato = 10, float elasticity = 1);

/// Delayed tweens count; those inside a sequence do not.
bool HasTweens(const Node& node);
/// The tweens under way, the delayed ones among them and those inside a sequence left out: what the next run of
/// tweens plays.
std::size_t RunningTweens();

}  // namespace zedivi::inline engine
