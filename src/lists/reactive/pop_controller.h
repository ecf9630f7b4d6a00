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
  void Pop(bool top);
  void Depop(bool top);
  void PopulateAndInitialize();
  void RefreshFromIndex(int index);
  /// Appends rows from that height above the container's pivot, as many as its height could hold.
  void FillFrom(float edge);
  IPopable& Spawn(int index);
  void NotifyPop(IPopable& item);
  void SetBounds(bool top);
  bool IsFront(bool top) const { return top == topDown_; }
  IPopable& End(bool top) const { return *(IsFront(top) ? activatedPopables_.front() : activatedPopables_.back()); }
  int MaxIndex() const { return minIndex_ + std::ssize(activatedPopables_) - 1; }

  static constexpr bool topDown_ = Direction == ListDirection::TopDown;
  /// By rising index, from `minIndex_`.
  std::deque<Ref<IPopable>> activatedPopables_;
  int minIndex_ = 0, initialStartIndex_ = 0;
  float minSize_ = 0;

  Inject<IWantToDepopBottomStream> wantToDepopBottom_;
  Inject<IWantToDepopTopStream> wantToDepopTop_;
  Inject<IWantToPopBottomStream> wantToPopBottom_;
  Inject<IWantToPopTopStream> wantToPopTop_;
  Inject<IPopablePool> pool_;
  Inject<IMinElementSizeStream> minElementSize_;
  Inject<IInitialStartIndexPositionStream> initialStartIndexPosition_;
  Inject<IRefreshFromIndexStream> refreshFromIndex_;
  Inject<IIndexTranslationStream> indexTranslation_;
  Inject<IResetListStream> resetList_;
  Inject<IPoppedFirstSetter> poppedFirst_;
  Inject<IPoppedLastSetter> poppedLast_;
  Inject<IDepoppedFirstSetter> depoppedFirst_;
  Inject<IDepoppedLastSetter> depoppedLast_;
  Inject<IContainerPositionCorrectionSetter> correction_;
  Inject<IWantRefreshGraphicalItemSetter> refreshItem_;
  Inject<IElementsPopulatedAndRefilledSetter> populated_;
  Inject<Node> depopMin_{kDepopMinId}, depopMax_{kDepopMaxId}, popMin_{kPopMinId}, popMax_{kPopMaxId};
  Inject<Node> container_{kContainerId};
};
using TopDownPopController = PopController<ListDirection::TopDown>;
using BottomUpPopController = PopController<ListDirection::BottomUp>;

}  // namespace zedivi::lists
