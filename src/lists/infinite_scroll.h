#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/function.h"
#include "engine/scene/node.h"
#include "lists/row_events.h"

namespace zedivi::lists {

/// What every recycled view offers: the node that the list moves.
struct IExposeTransform {
  virtual ~IExposeTransform() = default;
  Ref<Node> ExposedTransform;
};

/// Shows a long list with a few views: one that scrolls past an end is moved to the other, and reported.
template <class T>
class AInfiniteScrollScript : public Component {
 public:
  using Views = std::vector<Ref<T>>;

  /// To be called after every movement of the content.
  virtual void CheckForRepositionning() {
    if (!teleportFirst || !teleportLast) return;
    // The views that the window may straddle, before the ends are read: a view built moves the last end.
    if (sightFirst && !moved_ && viewsStarted_ && Moved()) {
      moved_ = true;
      FitViews();
    }
    const Vec2 first = teleportFirst->WorldPosition(), last = teleportLast->WorldPosition();
    if (first == last) return;
    if (direction == Vec2{}) direction = first - last;
    const int count = std::ssize(items);
    for (int i = 0; i < count;) {
      const Vec2 inside = first - items[i]->ExposedTransform->WorldPosition();
      if (IgnoreRepositionningTest(i) || !IsPast(inside)) {
        ++i;
        continue;
      }
      items[i]->ExposedTransform->SetWorldPosition(last - inside);
      OnRepositionedLast.Invoke(*items[i]);
      std::rotate(items.begin() + i, items.begin() + i + 1, items.end());
    }
    for (int i = count - 1; i >= 0;) {
      const Vec2 inside = items[i]->ExposedTransform->WorldPosition() - last;
      if (IgnoreRepositionningTest(i) || !IsPast(inside)) {
        --i;
        continue;
      }
      items[i]->ExposedTransform->SetWorldPosition(first + inside);
      OnRepositionedFirst.Invoke(*items[i]);
      std::rotate(items.begin(), items.begin() + i, items.begin() + i + 1);
    }
  }

  /// In display order, which is kept as views move.
  Views items;
  /// Where set, the list builds its own views, as many as its window shows and two more: at its first start, and
  /// more as the window widens. It builds the view of that position at the end, in that position's first place.
  Function<T&(int position)> buildView;
  /// From one view to the next, for `buildView`, down the window or across it.
  float pitch = 0;
  bool vertical = true;
  /// With `buildView`: the first start builds only the views in sight, and the others wait for the content's first
  /// move. Where each view's model brings a costly picture, the one out of sight is not filled before it may show.
  bool sightFirst = false;
  Ref<Node> teleportFirst, teleportLast;
  /// How far past an end a view goes before it is moved.
  float deltaTolerance = 1;
  RowEvent<T> OnRepositionedLast, OnRepositionedFirst;
  /// A view built after the start, after the last one: it shows the model after the last view's.
  RowEvent<T> OnAppended;
  /// With `items` itself.
  RowsEvent<T> OnInitialized;

 protected:
  void OnStart() override {
    squaredDelta_ = deltaTolerance * deltaTolerance;
    FitViews();
    viewsStarted_ = true;
    if (teleportFirst && teleportLast) direction = teleportFirst->WorldPosition() - teleportLast->WorldPosition();
    OnInitialized.Invoke(items);
  }
  void OnResized() override {
    if (viewsStarted_) FitViews();
  }
  /// True leaves that view where it is.
  virtual bool IgnoreRepositionningTest(int index) const { return false; }
  /// Whether views may be added now; one that refuses calls `FitViews` again once they may.
  virtual bool CanAddViews() { return true; }
  /// A view built after the start, now after the last one; `firstPlace` is where its position starts.
  virtual void ViewAdded(T& view, Vec2 firstPlace) {}

  /// Builds the views that the window lacks, if the list builds its own.
  void FitViews() {
    if (!buildView || pitch <= 0 || (viewsStarted_ && !CanAddViews())) return;
    const Vec2 size = this->GetNode().Size();
    // A window's worth of content can straddle one view more than it holds, and the view moved to the far end shows
    // before it comes in sight; at rest at the start, only those in sight show.
    const float rows = (vertical ? size.y : size.x) / pitch;
    const int needed =
        moved_ || !sightFirst ? static_cast<int>(rows) + 2 : std::max(2, static_cast<int>(std::ceil(rows)));
    while (std::ssize(items) < needed) {
      const int position = std::ssize(items);
      T& view = Instantiate([&]() -> T& { return buildView(position); });
      items.emplace_back(view);
      if (!viewsStarted_ || position < 2) continue;
      // After the start, the views have moved: the new one goes one pitch past the last.
      Node& node = *view.ExposedTransform;
      const Vec2 firstPlace = node.LocalPosition(), last = items[position - 1]->ExposedTransform->LocalPosition();
      node.SetLocalPosition(last + (last - items[position - 2]->ExposedTransform->LocalPosition()));
      ViewAdded(view, firstPlace);
      OnAppended.Invoke(view);
    }
  }

  /// From the last end towards the first.
  Vec2 direction;

 private:
  /// Whether the first view has left its first place, one pitch past the first end.
  bool Moved() const {
    if (!buildView || std::ssize(items) < 2) return true;
    const Vec2 first = teleportFirst->WorldPosition();
    const Vec2 view = items[0]->ExposedTransform->WorldPosition(), next = items[1]->ExposedTransform->WorldPosition();
    const Vec2 off = (view - first) - (next - view);
    return off.x * off.x + off.y * off.y > squaredDelta_;
  }

  bool viewsStarted_ = false;
  /// Whether the content has moved since the start, for `sightFirst`: the list then holds all the views it may need.
  bool moved_ = false;
  bool IsPast(Vec2 inside) const {
    return inside.x * direction.x + inside.y * direction.y < 0 &&
           inside.x * inside.x + inside.y * inside.y > squaredDelta_;
  }
  /// `deltaTolerance` squared, so that no distance needs a square root; until the start, any overshoot counts.
  float squaredDelta_ = 0;
};

}  // namespace zedivi::lists
