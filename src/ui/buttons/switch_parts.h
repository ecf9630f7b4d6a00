#pragma once

#include "ui/kit.h"

// The drawing that the three kinds of switch share.

namespace zedivi::ui {

inline constexpr Vec2 kSwitchKnobSize{36, 36};

constexpr ShapeStyle KnobShape(Color fill) { return {kFullyRound, fill, {}, {}, theme::kCardShadow}; }

struct SwitchTrackParts {
  Node& track;
  /// The group of the gold pill, "Lit".
  CanvasGroup& lit;
};

/// A dark pill, with a gold one over it, "Lit", whose group starts transparent.
inline SwitchTrackParts SwitchTrack(Node& parent, std::string name, const Placement& placement) {
  auto& track = Plate(parent, std::move(name), {kFullyRound, theme::kNight, theme::kButtonEdge}, placement);
  track.minHitSize = kKnobSize;
  auto& lit = Decoration(track.GetNode(), "Lit", {kFullyRound, theme::kGoldFill}).GetNode().Add<CanvasGroup>(0.f);
  return {track.GetNode(), lit};
}

}  // namespace zedivi::ui
