#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/placement.h"

// A group places its node's active children. Each keeps the size that it was given, unless it has a `SizeToContent` or
// a `LayoutElement`. What has changed is laid out once, just before the frame is drawn: widths first, then heights.

namespace zedivi::inline engine {

/// The base of the components below: its node is laid out again when it is switched on or off.
class LayoutComponent : public Component {
 protected:
  LayoutComponent();
  void MarkStale();

  void OnEnabled() override { MarkStale(); }
  void OnDisabled() override { MarkStale(); }
};

/// What a node asks of its group along one axis.
struct LayoutWish {
  /// Without it, a node that has a `min` or is flexible starts from its content's size if it is sized to that, else 0.
  std::optional<float> preferred;
  /// It shrinks down to this when room is short. Without it, it does not shrink.
  std::optional<float> min;
  /// Its share of the room left over.
  float flexible = 0;

  bool operator==(const LayoutWish&) const = default;
};

class LayoutElement final : public LayoutComponent {
 public:
  explicit LayoutElement(LayoutWish width = {}, LayoutWish height = {}) : wishes_{width, height} {}

  const LayoutWish& Wish(int axis) const { return wishes_[axis]; }
  void SetWish(int axis, const LayoutWish& wish);
  void SetPreferredHeight(float height) { SetWish(1, {height, wishes_[1].min, wishes_[1].flexible}); }
  void SetMinHeight(float height) { SetWish(1, {wishes_[1].preferred, height, wishes_[1].flexible}); }

  /// The group leaves an ignored node where it is: a background, a badge.
  bool IsIgnored() const { return ignored_; }
  void SetIgnored(bool ignored);

  /// Marked so, a node that shows nothing takes no room in its group and is drawn at no size: one whose children are
  /// all inactive (a plate around labels that are all hidden), or one without children whose images have no sprite.
  bool CollapsesWhenEmpty() const { return collapsesWhenEmpty_; }
  void SetCollapsesWhenEmpty(bool collapses);

 private:
  LayoutWish wishes_[2];
  bool ignored_ = false;
  bool collapsesWhenEmpty_ = false;
};

enum class ContentFit { Width, Height, Both };

/// Gives its node the size of its content, about its pivot: that of its group, or else of its text or image.
class SizeToContent final : public LayoutComponent {
 public:
  explicit SizeToContent(ContentFit fit = ContentFit::Both) : fit_(fit) {}

  bool Fits(int axis) const { return fit_ != (axis == 0 ? ContentFit::Height : ContentFit::Width); }

 private:
  void OnResized() override;

  ContentFit fit_;
};

/// The base of rows, columns and grids. Axis 0 is the width and axis 1 the height.
class LayoutGroup : public LayoutComponent {
 public:
  /// The room that the children and the padding need. Asked for the height, the widths are already settled.
  virtual float Measure(int axis) const = 0;
  virtual void Arrange(int axis) = 0;

 protected:
  /// The children that it places, in order.
  std::vector<Node*> Members() const;
  /// `start` counts from the left, or down from the top.
  static void Place(Node& child, int axis, float start, float size);
  static float PaddingAlong(const Insets& padding, int axis);
  /// Where something of that size starts, aligned inside the padding.
  float AlignedStart(int axis, float size, const Insets& padding, Vec2 align) const;

 private:
  void OnResized() override;
  void OnChildrenChanged() override;
};

/// What a node asks for, with `preferred` and `min` filled in. A stretched node's own size says nothing of its needs.
LayoutWish ResolvedWish(const Node& node, int axis, bool stretched = false);
/// The size of a node's group, or else of its text or image, or else 0.
float ContentSize(const Node& node, int axis);

/// Lays out a node and the groups below it now, active or not, so that their sizes can be read.
void RebuildLayout(Node& node);
/// Lays out now all that is waiting for it.
void FlushLayout();

}  // namespace zedivi::inline engine
