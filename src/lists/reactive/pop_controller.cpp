/*
 * Turns signals from detectors at both ends into rows added or removed there, one for each signal.
 * The deque and the index of its front row give the other indexes, so any change at the front must
 * move that index too. Each such change also moves the detectors of its end, on which the next
 * signals depend. A reset refills the whole list, while a refresh replaces the rows from an index
 * on.
 */
#include "lists/reactive/pop_controller.h"

#include "lists/reactive/state_streams.h"

namespace zedivi::lists {
namespace {

float Edge(const IPopable& item, bool top) { return EdgeY(*item.RectTransform, top); }
float Height(const IPopable& item) { return Edge(item, true) - Edge(item, false); }
void SetY(Node& node, float y) { node.SetWorldPosition({node.WorldPosition().x, y}); }

}  // namespace

template <ListDirection Direction>
void PopController<Direction>::InitializeController() {
  indexTranslationStream_->Subscribe(*this, [this](int amount) { minIndex_ += amount; });
  initialStartIndexPositionStream_->Subscribe(*this, [this](int index) { initialStartIndex_ = index; });

  // CombineLatest holds each trigger back until a minimum size has come, as fills and detectors
  // need it; a new size also repeats the last trigger.
  const auto onceSized = [this](const auto& triggers, auto action) {
    const auto withSize = [this](const auto& trigger, float size) {
      minSize_ = size;
      return trigger;
    };
    triggers.CombineLatest(*minElementSizeStream_, withSize).Subscribe(*this, action);
  };
  onceSized(*wantToDepopBottomStream_, [this] { DepopBottom(); });
  onceSized(*wantToDepopTopStream_, [this] { DepopTop(); });
  onceSized(*wantToPopBottomStream_, [this] { PopBottom(); });
  onceSized(*wantToPopTopStream_, [this] { PopTop(); });
  onceSized(*refreshFromIndexStream_, [this](int index) { RefreshFromIndex(index); });
  onceSized(resetListStream_->StartWith({}).DelayFrames(1), [this] { PopulateAndInitialize(); });
}

template <ListDirection Direction>
void PopController<Direction>::Pop(bool top) {
  if (activatedPopables_.empty()) return;
  const IPopable& neighbour = End(top);
  IPopable& item = Spawn(IsFront(top) ? --minIndex_ : MaxIndex() + 1);
  // A row's position is its lower edge: beside a neighbour from 100 to 130, a row 40 high goes to
  // 130 above or to 60 below.
  SetY(*item.RectTransform, Edge(neighbour, top) - (top ? 0 : Height(item)));
  NotifyPop(item);
  activatedPopables_.emplace(IsFront(top) ? activatedPopables_.begin() : activatedPopables_.end(), item);
  SetBounds(top);
}

template <ListDirection Direction>
void PopController<Direction>::Depop(bool top) {
  if (activatedPopables_.empty()) return;
  IPopable& item = End(top);
  IsFront(top) ? activatedPopables_.pop_front() : activatedPopables_.pop_back();
  minIndex_ += IsFront(top);
  // Must come before the despawn, since the pool clears the flags read here.
  NotifyDepop(item);
  poppableMemoryPool_->Despawn(item);
  SetBounds(top);
}

template <ListDirection Direction>
void PopController<Direction>::PopulateAndInitialize() {
  while (!activatedPopables_.empty()) Depop(false);
  minIndex_ = initialStartIndex_;
  FillFrom(0);
  elementsPopulatedAndRefilledSetter_->SetPopulatedAndRefilled();
}

template <ListDirection Direction>
void PopController<Direction>::RefreshFromIndex(int index) {
  if (activatedPopables_.empty() || index > MaxIndex()) return;
  // A new element 0 takes the place of the blank row before the old one, and grows outwards from it.
  const auto innerEdge = [this] { return Edge(*activatedPopables_.front(), !topDown_); };
  // Reads the row's own Index, because a translation may already have raised minIndex_ from -1 to
  // 0 while the row still holds -1.
  const bool fillsBlank = index == 0 && activatedPopables_.size() > 1 && activatedPopables_.front()->Index == -1;
  const float edgeBefore = innerEdge();

  // With rows 4 to 8, index 6 keeps two rows; index 2 keeps none, and the refill starts again at
  // 4.
  const size_t kept = std::max(index - minIndex_, 0);
  const float edge = Edge(*activatedPopables_[kept], topDown_) - containerTransform_->WorldPosition().y;
  for (; activatedPopables_.size() > kept; activatedPopables_.pop_back())
    poppableMemoryPool_->Despawn(*activatedPopables_.back());
  FillFrom(edge);

  if (!fillsBlank || activatedPopables_.empty() || activatedPopables_.front()->Index != 0) return;
  // Top-down, a blank from 70 to 100 replaced by a row 50 high leaves its lower edge at 50; a
  // shift of 20 brings it back to 70, so the rows below stay where they were.
  const Vec2 shift{0, edgeBefore - innerEdge()}, corrected = containerTransform_->WorldPosition() + shift;
  containerPositionCorrectionSetter_->SetCorrection(shift);
  containerTransform_->SetWorldPosition(corrected);
}

template <ListDirection Direction>
void PopController<Direction>::FillFrom(float edge) {
  while (minSize_ > 0 && activatedPopables_.size() < containerTransform_->Size().y / minSize_) {
    IPopable& item = Spawn(MaxIndex() + 1);
    const float next = edge + (topDown_ ? -Height(item) : Height(item));
    // The lower of the old and the next edge is the row's position: top-down from 0, heights 30
    // and 50 give -30 and -80.
    SetY(*item.RectTransform, containerTransform_->WorldPosition().y + std::min(std::exchange(edge, next), next));
    NotifyPop(item);
    activatedPopables_.emplace_back(item);
  }
  SetBottomBounds();
  SetTopBounds();
}

template <ListDirection Direction>
IPopable& PopController<Direction>::Spawn(int index) {
  IPopable& item = poppableMemoryPool_->Spawn();
  item.Index = index;
  // The listener reads the index, and must size and flag the row before this returns, as callers
  // then measure and announce it.
  wantRefreshGraphicalItemSetter_->TryRefresh(item);
  return item;
}

template <ListDirection Direction>
void PopController<Direction>::NotifyDepop(IPopable& item) {
  if (item.IsFirst) depoppedFirstSetter_->NotifyFirstDepopped(item);
  if (item.IsLast) depoppedLastSetter_->NotifyLastDepopped(item);
}

template <ListDirection Direction>
void PopController<Direction>::NotifyPop(IPopable& item) {
  if (item.IsFirst) poppedFirstSetter_->NotifyFirstPopped(item);
  if (item.IsLast) poppedLastSetter_->NotifyLastPopped(item);
}

// Each detector lies one minimum size inwards of an edge of the end row.
template <ListDirection Direction>
void PopController<Direction>::SetBounds(bool top) {
  if (activatedPopables_.empty()) return;
  const IPopable& item = End(top);
  const float inwards = item.RectTransform->WorldTransform().Direction({0, top ? -minSize_ : minSize_}).y;
  SetY(top ? *maxPopYRectTransform_ : *minPopYRectTransform_, Edge(item, top) + inwards);
  // For a top row from 100 to 140 and a minimum of 30, pop lies at 110 and depop at 70. A row
  // added above has its depop detector at that same 110, so it is not sent out again at once.
  SetY(top ? *maxDepopYRectTransform_ : *minDepopYRectTransform_, Edge(item, !top) + inwards);
}

template class PopController<ListDirection::TopDown>;
template class PopController<ListDirection::BottomUp>;

}  // namespace zedivi::lists
