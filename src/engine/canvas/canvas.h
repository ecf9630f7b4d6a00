#pragma once

#include <optional>

#include "engine/scene/component.h"

// Components that change how a node and everything under it is drawn and hit.

namespace zedivi::inline engine {

/// Disabling it hides the subtree and lets the pointer through, while its scripts go on running. With a sort order,
/// the subtree leaves the order of siblings and any mask above it: higher orders are drawn later, and what has no
/// order counts as 0.
class Canvas final : public Component {
 public:
  explicit Canvas(std::optional<int> sortOrder = {}) : sortOrder_(sortOrder) { role_ = CanvasRole::Canvas; }

  std::optional<int> SortOrder() const { return sortOrder_; }
  void SetSortOrder(std::optional<int> order);

 private:
  std::optional<int> sortOrder_;
};

/// Fades the subtree, or switches its input off.
class CanvasGroup final : public Component {
 public:
  explicit CanvasGroup(float alpha = 1) : alpha_(alpha) { role_ = CanvasRole::Group; }

  float Alpha() const { return alpha_; }
  /// A group at alpha 0 still stops the pointer, unless `takesPointer` is off.
  void SetAlpha(float alpha);

  /// When false, the buttons and fields inside do not answer.
  bool interactable = true;
  /// When false, the pointer goes through the subtree.
  bool takesPointer = true;

 private:
  float alpha_;
};

/// Shows and hits the subtree only inside the node's rectangle.
class RectMask final : public Component {
 public:
  RectMask() { role_ = CanvasRole::Mask; }
};

/// False under an enabled group that is not interactable.
bool GroupsAllowInput(const Node& node);

}  // namespace zedivi::inline engine
