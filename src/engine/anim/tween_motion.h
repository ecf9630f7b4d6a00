#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/ref.h"

namespace zedivi::inline engine::tween_detail {

/// What a tween moves, so that another can replace it.
enum class Aspect { None, Position, Rotation, Scale, Size, Pivot, Anchors, Color, Alpha };

/// Sets the value at a progress from 0 to 1.
using Mover = Function<void(float)>;

/// What a `Tween` stands for.
struct Motion : std::enable_shared_from_this<Motion> {
  struct Part {
    double start;
    std::shared_ptr<Motion> motion;
  };

  /// Makes a running motion. `begin` is called when it starts, to read the value that it starts from.
  static std::shared_ptr<Motion> Make(Lifetime& owner, Seconds time, Function<Mover()> begin);

  /// `time` includes the delay.
  void PlayTo(double time);
  void Finish(bool completed);
  double Total() const { return delay + duration; }

  double delay = 0;
  double duration = 0;
  double elapsed = 0;
  Ease ease = Ease::OutQuad;
  Clock clock = Clock::Game;
  std::optional<Ref<Node>> node;
  Aspect aspect = Aspect::None;

  Function<Mover()> begin;
  Mover move;
  Action onStart;
  Action onComplete;
  /// Of a sequence.
  std::vector<Part> parts;
  double appendedAt = 0;

  bool started = false;
  bool over = false;
  bool completed = false;
  bool inSequence = false;
  CancellationToken ownerToken;
  std::vector<Subscription> watches;
  std::vector<std::pair<TaskSource<>, CancellationToken>> waiters;
};

}  // namespace zedivi::inline engine::tween_detail
