#pragma once

#include <algorithm>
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
    const Vec2 first = teleportFirst->WorldPosition(), last = teleportLast->WorldPosition();
    if (first == last) return;
    if (direction == Vec2{}) direction = first - last;
    const int count = std::ssize(items);
    SkipWholeTurns(first, last);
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
  Ref<Node> teleportFirst, teleportLast;
  /// How far past an end a view goes before it is moved.
  float deltaTolerance = 1;
  RowEvent<T> OnRepositionedLast, OnRepositionedFirst;
  /// A view built after the start, after the last one: it shows the model after the last view's.
  RowEvent<T> OnAppended;
  /// Where the content jumps past every view, each view is moved a whole turn at once, as often as it would be moved
  /// again after that turn: the models so passed over, a turn's worth of views each, towards the last end or the first
  /// (negative). Unheard, the views are moved one place at a time, each shown at every place.
  Event<int> OnSkipped;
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
    const int needed = static_cast<int>((vertical ? size.y : size.x) / pitch) + 2;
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
  /// The turns after which every view would still be moved again: the views are moved and nothing is shown, since the
  /// moves that follow show each view at its place.
  void SkipWholeTurns(Vec2 first, Vec2 last) {
    const int count = std::ssize(items);
    if (count == 0 || !OnSkipped.HasListeners()) return;
    for (int i = 0; i < count; ++i) {
      if (IgnoreRepositionningTest(i)) return;
    }
    const Vec2 turn = last - first;
    const auto place = [&](int i) { return items[i]->ExposedTransform->WorldPosition(); };
    const auto moveAll = [&](Vec2 by) {
      for (const auto& view : items)
        view->ExposedTransform->SetWorldPosition(view->ExposedTransform->WorldPosition() + by);
    };
    int skipped = 0;
    while (IsPast(first - (place(count - 1) + turn))) {
      moveAll(turn);
      skipped += count;
    }
    if (skipped == 0) {
      while (IsPast(place(0) - turn - last)) {
        moveAll(-turn);
        skipped -= count;
      }
    }
    if (skipped != 0) OnSkipped.Invoke(skipped);
  }

  bool viewsStarted_ = false;
  bool IsPast(Vec2 inside) const {
    return inside.x * direction.x + inside.y * direction.y < 0 &&
           inside.x * inside.x + inside.y * inside.y > squaredDelta_;
  }
  /// `deltaTolerance` squared, so that no distance needs a square root.
  float squaredDelta_ = 1;
};

}  // namespace zedivi::lists
