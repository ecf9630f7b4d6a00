#pragma once

#include "engine/canvas/scroll/scroll_view.h"
#include "lists/infinite_scroll.h"

namespace zedivi::lists {

/// Keeps the edges of a recycled list's content on its two end views, or far away while such a view is absent.
/// "First" is the left or the bottom.
class AdaptScrollRectToRepositionnedElementsScript final : public Component {
 public:
  void FirstDetected(IExposeTransform& visibleItem) { Detect(first, visibleItem); }
  void LastDetected(IExposeTransform& visibleItem) { Detect(last, visibleItem); }
  void ReleaseFirst(IExposeTransform& exposed) { Release(first, exposed); }
  void ReleaseLast(IExposeTransform& exposed) { Release(last, exposed); }
  void ReleaseAll() { first = last = nullptr; }
  void RecomputeRect();

  Ref<ScrollView> scrollRect;
  /// The rectangle that the content scrolls in: its size and its axes measure the end views.
  Ref<Node> scrollRectTransform;
  /// Where the end views rest when the list is scrolled to them.
  Ref<Node> firstReposition, lastReposition;
  float overSize = 50000;
  Ref<IExposeTransform> first, last;

 private:
  void OnCreated() override { InitAdapt(); }
  void InitAdapt();
  void Detect(Ref<IExposeTransform>& end, IExposeTransform& view);
  void Release(Ref<IExposeTransform>& end, IExposeTransform& view);

  Ref<Node> contentTransform_;
  std::vector<Ref<Node>> objectsTransform_;
  ScrollMovement movementType_ = ScrollMovement::Elastic;
  bool horizontal_ = false, vertical_ = false;
  bool isInit_ = false;
};

}  // namespace zedivi::lists
