#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/function.h"
#include "engine/scene/node.h"

namespace zedivi::shop {

enum class AnimationType { Chest = 0 };
/// `Full` shows the canvas, plays and hides; `Start` leaves the canvas up; `End` plays on a canvas already up.
enum class AnimationLength { Full = 0, Start = 1, End = 2 };
enum class AnimationState { None = 0, Running = 1, Stay = 2 };

struct AnimationParameters {
  shop::AnimationType AnimationType = shop::AnimationType::Chest;
  /// The chest's one text.
  std::vector<std::string> Strings;
  std::vector<int> Ints;
  /// The chest's one target, where its coins fly.
  std::vector<Ref<Node>> RectTransforms;
  /// Run when the first coin reaches the target.
  Action CallBack;
};

/// The lobby's full-screen reward animations.
struct IAnimationController {
  virtual ~IAnimationController() = default;
  /// Ends once the animation and the hiding are over, at once when the request is refused.
  virtual Task<> ShowAnimation(AnimationParameters parameters, CancellationToken token) = 0;
  virtual Task<> HideAnimation(CancellationToken token) = 0;
};

}  // namespace zedivi::shop
