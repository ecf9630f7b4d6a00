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
  indexTranslation_->Subscribe(*this, [this](int amount) { minIndex_ += amount; });
  initialStartIndexPosition_->Subscribe(*this, [this](int index) { initialStartIndex_ = index; });

  const auto onceSized = [this](const auto& triggers, auto action) {
    const auto withSize = [this](const auto& trigger, float size) {
      minSize_ = size;
      return trigger;
    };
    triggers.CombineLatest(*minElementSize_, withSize).Subscribe(*this, action);
  };
  onceSized(*wantToDepopBottom_, [this] { Depop(false); });
  onceSized(*wantToDepopTop_, [this] { Depop(true); });
  onceSized(*wantToPopBottom_, [this] { Pop(false); });
  onceSized(*wantToPopTop_, [this] { Pop(true); });
  onceSized(*refreshFromIndex_, [this](int index) { RefreshFromIndex(index); });
  onceSized(resetList_->StartWith({}).DelayFrames(1), [this] { PopulateAndInitialize(); });
}

template <ListDirection Direction>
void PopController<Direction>::Pop(bool top) {
  if (activatedPopables_.empty()) return;
  const IPopable& neighbour = End(top);
  IPopable& item = Spawn(IsFront(top) ? --minIndex_ : MaxIndex() + 1);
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
  if (item.IsFirst) depoppedFirst_->NotifyFirstDepopped(item);
  if (item.IsLast) depoppedLast_->NotifyLastDepopped(item);
  pool_->Despawn(item);
  SetBounds(top);
}

template <ListDirection Direction>
void PopController<Direction>::PopulateAndInitialize() {
  while (!activatedPopables_.empty()) Depop(false);
  minIndex_ = initialStartIndex_;
  FillFrom(0);
  populated_->SetPopulatedAndRefilled();
}

template <ListDirection Direction>
void PopController<Direction>::RefreshFromIndex(int index) {
  if (activatedPopables_.empty() || index > MaxIndex()) return;
  // A new element 0 takes the place of the blank row before the old one, and grows outwards from it.
  const auto innerEdge = [this] { return Edge(*activatedPopables_.front(), !topDown_); };
  const bool fillsBlank = index == 0 && activatedPopables_.size() > 1 && activatedPopables_.front()->Index == -1;
  const float edgeBefore = innerEdge();

  const size_t kept = std::max(index - minIndex_, 0);
  const float edge = Edge(*activatedPopables_[kept], topDown_) - container_->WorldPosition().y;
  for (; activatedPopables_.size() > kept; activatedPopables_.pop_back()) pool_->Despawn(*activatedPopables_.back());
  FillFrom(edge);

  if (!fillsBlank || activatedPopables_.empty() || activatedPopables_.front()->Index != 0) return;
  const Vec2 shift{0, edgeBefore - innerEdge()}, corrected = container_->WorldPosition() + shift;
  correction_->SetCorrection(shift);
  container_->SetWorldPosition(corrected);
}

template <ListDirection Direction>
void PopController<Direction>::FillFrom(float edge) {
  while (minSize_ > 0 && activatedPopables_.size() < container_->Size().y / minSize_) {
    IPopable& item = Spawn(MaxIndex() + 1);
    const float next = edge + (topDown_ ? -Height(item) : Height(item));
    SetY(*item.RectTransform, container_->WorldPosition().y + std::min(std::exchange(edge, next), next));
    NotifyPop(item);
    activatedPopables_.emplace_back(item);
  }
  SetBounds(false);
  SetBounds(true);
}

template <ListDirection Direction>
IPopable& PopController<Direction>::Spawn(int index) {
  IPopable& item = pool_->Spawn();
  item.Index = index;
  refreshItem_->TryRefresh(item);
  return item;
}

template <ListDirection Direction>
void PopController<Direction>::NotifyPop(IPopable& item) {
  if (item.IsFirst) poppedFirst_->NotifyFirstPopped(item);
  if (item.IsLast) poppedLast_->NotifyLastPopped(item);
}

// Each detector lies one minimum size inwards of an edge of the end row.
template <ListDirection Direction>
void PopController<Direction>::SetBounds(bool top) {
  if (activatedPopables_.empty()) return;
  const IPopable& item = End(top);
  const float inwards = item.RectTransform->WorldTransform().Direction({0, top ? -minSize_ : minSize_}).y;
  SetY(top ? *popMax_ : *popMin_, Edge(item, top) + inwards);
  SetY(top ? *depopMax_ : *depopMin_, Edge(item, !top) + inwards);
}

template class PopController<ListDirection::TopDown>;
template class PopController<ListDirection::BottomUp>;

}  // namespace zedivi::lists
