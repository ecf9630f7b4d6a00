#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/event.h"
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
  Ref<Node> teleportFirst, teleportLast;
  /// How far past an end a view goes before it is moved.
  float deltaTolerance = 1;
  RowEvent<T> OnRepositionedLast, OnRepositionedFirst;
  /// With `items` itself.
  RowsEvent<T> OnInitialized;

 protected:
  void OnStart() override {
    if (teleportFirst && teleportLast) direction = teleportFirst->WorldPosition() - teleportLast->WorldPosition();
    OnInitialized.Invoke(items);
  }
  /// True leaves that view where it is.
  virtual bool IgnoreRepositionningTest(int index) const { return false; }

  /// From the last end towards the first.
  Vec2 direction;

 private:
  bool IsPast(Vec2 inside) const {
    return inside.x * direction.x + inside.y * direction.y < 0 && inside.Length() > deltaTolerance;
  }
};

}  // namespace zedivi::lists
