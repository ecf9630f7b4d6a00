#pragma once

#include <deque>

#include "foundation/streams/controller.h"
#include "lists/reactive/contracts.h"

namespace zedivi::lists {

/// Keeps the mask covered with rows, and holds no more: at most one comes and one goes at each end in a frame. The
/// rows of a top-down list grow downwards from element 0, those of a bottom-up list upwards.
template <ListDirection Direction>
class PopController final : public AbstractController {
  void InitializeController() override;
  void PopTop() { Pop(true); }
  void PopBottom() { Pop(false); }
  void DepopTop() { Depop(true); }
  void DepopBottom() { Depop(false); }
  /// A row after the end row at that end, or the end row taken away.
  void Pop(bool top);
  void Depop(bool top);
  void PopulateAndInitialize();
  void RefreshFromIndex(int index);
  /// Appends rows from that height above the container's pivot, as many as its height could hold.
  void FillFrom(float edge);
  IPopable& Spawn(int index);
  void NotifyPop(IPopable& item);
  void NotifyDepop(IPopable& item);
  void SetTopBounds() { SetBounds(true); }
  void SetBottomBounds() { SetBounds(false); }
  /// Places that end's detectors by its end row.
  void SetBounds(bool top);
  bool IsFront(bool top) const { return top == topDown_; }
  IPopable& End(bool top) const { return *(IsFront(top) ? activatedPopables_.front() : activatedPopables_.back()); }
  int MaxIndex() const { return minIndex_ + std::ssize(activatedPopables_) - 1; }

  static constexpr bool topDown_ = Direction == ListDirection::TopDown;
  /// By rising index, from `minIndex_`.
  std::deque<Ref<IPopable>> activatedPopables_;
  int minIndex_ = 0, initialStartIndex_ = 0;
  float minSize_ = 0;

  Inject<IWantToDepopBottomStream> wantToDepopBottomStream_;
  Inject<IWantToDepopTopStream> wantToDepopTopStream_;
  Inject<IWantToPopBottomStream> wantToPopBottomStream_;
  Inject<IWantToPopTopStream> wantToPopTopStream_;
  Inject<IPopablePool> poppableMemoryPool_;
  Inject<IMinElementSizeStream> minElementSizeStream_;
  Inject<IInitialStartIndexPositionStream> initialStartIndexPositionStream_;
  Inject<IRefreshFromIndexStream> refreshFromIndexStream_;
  Inject<IIndexTranslationStream> indexTranslationStream_;
  Inject<IResetListStream> resetListStream_;
  Inject<IPoppedFirstSetter> poppedFirstSetter_;
  Inject<IPoppedLastSetter> poppedLastSetter_;
  Inject<IDepoppedFirstSetter> depoppedFirstSetter_;
  Inject<IDepoppedLastSetter> depoppedLastSetter_;
  Inject<IContainerPositionCorrectionSetter> containerPositionCorrectionSetter_;
  Inject<IWantRefreshGraphicalItemSetter> wantRefreshGraphicalItemSetter_;
  Inject<IElementsPopulatedAndRefilledSetter> elementsPopulatedAndRefilledSetter_;
  Inject<Node> minDepopYRectTransform_{kDepopMinId}, maxDepopYRectTransform_{kDepopMaxId},
      minPopYRectTransform_{kPopMinId}, maxPopYRectTransform_{kPopMaxId};
  Inject<Node> containerTransform_{kContainerId};
};
using TopDownPopController = PopController<ListDirection::TopDown>;
using BottomUpPopController = PopController<ListDirection::BottomUp>;

}  // namespace zedivi::lists
