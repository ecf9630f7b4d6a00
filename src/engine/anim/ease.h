#pragma once

#include <optional>
#include <string_view>

namespace zedivi::inline engine {

/// How a movement spreads over its time. `In`, `Out` and `Pop` are the three curves of the game's look.
enum class Ease {
  Linear,
  Step,  ///< Holds the start value until the very end.
  In,
  Out,
  Pop,
  Smooth,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutQuart,
  InOutSine,
  OutExpo,
  InBack,
  OutBack,
  OutBounce,
};

/// The progress at fraction `t` of the time: exactly 0 up to 0 and exactly 1 from 1 on, and maybe beyond in between.
float Eased(Ease ease, float t);

/// The ease that animator files call `name` ("out_quad").
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace zedivi::inline engine
