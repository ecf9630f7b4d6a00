#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace zedivi::clubs {

/// How the views of a list moved, frame after frame, while it closed the gap of a dismissed view.
struct GapClosing {
  /// For each view after the dismissed one, in the list's order: the first and the last frame on which it moved, -1
  /// when it never did.
  std::vector<std::pair<int, int>> moves;
  /// A view before the dismissed one moved.
  bool earlierMoved = false;
  /// Each view after the dismissed one ended in the place of the one before it.
  bool closed = true;

  /// Every view after the dismissed one moved, each only once the one before it had arrived.
  bool InTurn() const {
    for (size_t i = 0; i < moves.size(); ++i) {
      if (moves[i].first < 0 || (i > 0 && moves[i].first <= moves[i - 1].second)) return false;
    }
    return true;
  }
};

/// Dismisses the view at `position` among the views of `list`, and follows every view for `frames` frames, each run by
/// `frame`.
template <class List>
GapClosing DismissAndFollow(List& list, int position, int frames, const std::function<void()>& frame) {
  const auto views = list.items;
  std::vector<Vec2> rest;
  for (const auto& view : views) rest.push_back(view->ExposedTransform->LocalPosition());
  std::vector<Vec2> last = rest;
  GapClosing closing;
  closing.moves.assign(views.size() - position - 1, {-1, -1});
  list.Dismiss(*views[position]);
  for (int at = 0; at < frames; ++at) {
    frame();
    for (int i = 0; i < std::ssize(views); ++i) {
      const Vec2 now = views[i]->ExposedTransform->LocalPosition();
      if (i == position || now == last[i]) continue;
      last[i] = now;
      if (i < position) {
        closing.earlierMoved = true;
        continue;
      }
      auto& [first, end] = closing.moves[i - position - 1];
      if (first < 0) first = at;
      end = at;
    }
  }
  for (int i = position + 1; i < std::ssize(views); ++i) {
    closing.closed = closing.closed && views[i]->ExposedTransform->LocalPosition() == rest[i - 1];
  }
  return closing;
}

}  // namespace zedivi::clubs
