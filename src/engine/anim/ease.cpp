/*
 * Maps a fraction of time to a fraction of progress, and finds an ease by its name. Eased settles
 * both ends itself, so its formulas and helpers deal with the times in between. Names and enum
 * values are tied together by position alone.
 */
#include "engine/anim/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zedivi::inline engine {
namespace {

// Must keep the order of Ease, since EaseNamed turns an index straight into the enum. The
// assertion below notices a missing name, but not two that are swapped.
constexpr std::string_view kNames[] = {"linear",    "step",         "in",        "out",         "pop",
                                       "smooth",    "in_quad",      "out_quad",  "in_out_quad", "in_cubic",
                                       "out_cubic", "in_out_cubic", "out_quart", "in_out_sine", "out_expo",
                                       "in_back",   "out_back",     "out_bounce"};
static_assert(std::size(kNames) == static_cast<size_t>(Ease::OutBounce) + 1);

/// The height at abscissa `x` of the cubic curve from (0, 0) to (1, 1) with the two given control points.
float Bezier(float x1, float y1, float x2, float y2, float x) {
  const auto along = [](float a, float b, float s) { return (3 * (1 - s) * ((1 - s) * a + s * b) + s * s) * s; };
  float low = 0, high = 1;
  // Sixteen halvings leave a range 1/65536 wide. The search needs the abscissa to rise with the
  // parameter, which holds while x1 and x2 lie between 0 and 1.
  for (int i = 0; i < 16; ++i) {
    const float middle = (low + high) / 2;
    (along(x1, x2, middle) < x ? low : high) = middle;
  }
  return along(y1, y2, (low + high) / 2);
}

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  // Dips below 0 before it rises: at 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088, which
  // puts OutBack at about 1.088 there.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// Four pieces of the same parabola, shifted so that each meets the next at height 1.
float Bounce(float t) {
  const auto arc = [t](float top, float height) { return (2.75f * t - top) * (2.75f * t - top) + height; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::Step: return 0;
    case Ease::In: return Bezier(0.4f, 0, 1, 1, t);
    case Ease::Out: return Bezier(0.2f, 0.8f, 0.2f, 1, t);
    case Ease::Pop: return Bezier(0.3f, 1.4f, 0.5f, 1, t);
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - left * left * left;
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - 4 * left * left * left;
    case Ease::OutQuart: return 1 - left * left * left * left;
    case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    // Comes only to 1 - 1/1024 as t nears 1; the check at the top supplies the last step.
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return 1 - Back(left);
    case Ease::OutBounce: return Bounce(t);
  }
  return t;
}

std::optional<Ease> EaseNamed(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == std::end(kNames)) return std::nullopt;
  return static_cast<Ease>(found - std::begin(kNames));
}

}  // namespace zedivi::inline engine
