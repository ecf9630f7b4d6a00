#pragma once

#include <array>

#include "engine/canvas/screen.h"
#include "engine/di/container.h"
#include "net/messengers.h"
#include "ui/kit.h"

// What the table's views have in common.

namespace zedivi::table {

namespace theme = ui::theme;
using ui::ButtonLook;
using ui::KitButton;

/// Adds the scene's one component of that kind, and makes it known to the context.
template <class Script>
Script& AddBound(Node& node) {
  auto& script = node.Add<Script>();
  node.Context().BindInstance(script);
  return script;
}

/// The small cards' papers, plain and trump.
inline constexpr Color kSmallCardPaper = theme::kIvory, kSmallCardTrumpPaper = Color::Hex(0xFFE9A8);
/// Each server seat's colour: the seats 0 and 2 play against the seats 1 and 3.
inline constexpr std::array<Color, 4> kSeatColors{theme::kUs, theme::kThem, theme::kUs, theme::kThem};

/// The middle of the cloth, above the middle of the screen.
inline constexpr Vec2 kTableCentre{0, 44};

/// A rectangle that lies `offset` from the middle of a seat's avatar.
constexpr Placement AtSeat(int localSeatId, Vec2 offset, Vec2 size) {
  constexpr Vec2 anchors[] = {{0.1f, 0}, {0.1f, 0.5f}, {0.5f, 1}, {0.9f, 0.5f}};
  constexpr Vec2 places[] = {{0, 122}, {0, 46}, {0, -60}, {0, 46}};
  return At(anchors[localSeatId], places[localSeatId] + offset, size);
}

/// On a screen narrower than this, in units, the bidding panels would reach the side players' hands beside their
/// avatars. Those hands then go above the avatars, where the side players speak over them, and the panels shrink to
/// leave what is said in sight.
inline bool NarrowTable() { return TheScreen().SafeArea().Size().x < 1120; }

}  // namespace zedivi::table
