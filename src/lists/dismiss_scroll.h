#pragma once

#include <algorithm>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "lists/infinite_scroll.h"

namespace zedivi::lists {

/// Positions that wait their turn, first in first out. It holds no block while empty, where a double-ended queue holds
/// two from the start: a list that never waits costs nothing.
class PositionQueue {
 public:
  bool empty() const { return first_ == positions_.size(); }
  void push_back(int position) { positions_.push_back(position); }
  bool Contains(int position) const {
    return std::find(positions_.begin() + static_cast<std::ptrdiff_t>(first_), positions_.end(), position) !=
           positions_.end();
  }
  int TakeFirst() {
    const int taken = positions_[first_++];
    if (empty()) {
      std::vector<int>().swap(positions_);
      first_ = 0;
    } else if (first_ * 2 >= positions_.size()) {
      // Those taken go once they are half of the queue, which keeps a long queue's taking cheap.
      positions_.erase(positions_.begin(), positions_.begin() + static_cast<std::ptrdiff_t>(first_));
      first_ = 0;
    }
    return taken;
  }

 private:
  std::vector<int> positions_;
  size_t first_ = 0;
};

/// A recycled list whose views close the gap of a dismissed one, and whose new ones glide in. One sequence runs at a
/// time: meanwhile additions, changes and teleports wait, and a dismiss is refused.
template <class T>
class ADismissScript : public AInfiniteScrollScript<T> {
  using Base = AInfiniteScrollScript<T>;

 public:
  void CheckForRepositionning() override {
    mustCheckForRepositionning_ = isDismissing;
    if (isDismissing) return;
    Base::CheckForRepositionning();
    SavePositions();
  }

  virtual void Dismiss(T& item) {
    if (!IsFree() || !started_) return;
    isDismissing = true;
    this->StartRoutine(DismissRoutine(item));
  }

  virtual void Fill() { OnFilled.Invoke(this->items); }

  virtual void SelectVisibleItem(T& visibleItem) {
    OnSelected.Invoke(visibleItem, PositionOf(visibleItem));
    if (dismissOnSelected) Dismiss(visibleItem);
  }

  /// Shows a model that was added at that position among the views.
  virtual void FakeAdd(int index) {
    OnStart();
    if (!IsFree()) return leftToAdd_.push_back(index);
    if (index > 0 && Slots() > 0) Convert(std::min(index, Slots()) - 1);
    if (!IsSlot(index)) return;
    Convert(index);
    SavePositions();
    this->StartRoutine(AddAnimation(index));
  }

  virtual void FakeChange(int index) {
    if (!IsSlot(index) || leftToAdd_.Contains(index)) return;
    isDismissing ? leftToChange_.push_back(index) : Convert(index);
  }

  RowEvent<T> OnPreDismissed, OnDismissed;
  RowIndexEvent<T> OnPreDismissedAtPosition, OnDismissedAtPosition, OnSelected, OnMustConvert;
  RowsEvent<T> OnFilled;
  Event<> OnPreAdd, OnAdded;
  /// Units a second.
  float animationSpeed = 1;
  Ref<Node> animationEntrancePoint;
  bool dismissOnSelected = false, addAnimation = false, dismissAnimation = false;

 protected:
  void OnStart() override {
    if (std::exchange(started_, true)) return;
    Base::OnStart();
    areBusy.assign(Slots(), false);
    initialLocalPositions.resize(Slots());
    SavePositions();
  }

  /// A sequence that was cut short has left views between their slots.
  void OnEnabled() override {
    if (!std::exchange(isDismissing, false)) return;
    areBusy.assign(Slots(), false);
    for (int i = 0; i < Slots(); ++i) Rest(i, i);
  }

  /// Not while views glide: the new one goes after the last once the sequence has ended.
  bool CanAddViews() override {
    fitPending_ = isDismissing;
    return !isDismissing;
  }
  void ViewAdded(T& view, Vec2 firstPlace) override {
    areBusy.push_back(false);
    initialLocalPositions.push_back(view.ExposedTransform->LocalPosition());
  }

  bool IgnoreRepositionningTest(int index) const override {
    return index < 0 || index >= std::ssize(areBusy) || areBusy[index];
  }

  void SavePositions() {
    for (int i = 0; i < std::ssize(initialLocalPositions); ++i) initialLocalPositions[i] = NodeAt(i).LocalPosition();
  }

  virtual Task<> DismissRoutine(Ref<T> item) {
    const int position = PositionOf(*item);
    LogDebug("Index Dismissed: {0}", position);
    if (position < 0) {
      isDismissing = false;
      co_return;
    }
    OnPreDismissed.Invoke(*item);
    OnPreDismissedAtPosition.Invoke(*item, position);
    Rest(position, position);
    if (this->GetNode().IsActiveInHierarchy()) co_await DismissAnimation(item);
    OnDismissed.Invoke(*item);
    OnDismissedAtPosition.Invoke(*item, position);
    std::rotate(this->items.begin() + position, this->items.begin() + position + 1, this->items.end());
    for (int i = position; i < Slots(); ++i) Rest(i, i);
    for (int i = 0; i < Slots(); ++i) Convert(i);
    // Converting may have moved the content's edges.
    SavePositions();
    isDismissing = false;
    co_await NextFrame();
  }

  virtual Task<> DismissAnimation(Ref<T> item) { return DisplaceAnimation(PositionOf(*item) + 1); }

  /// Each view starts when the one before it has arrived.
  virtual Task<> DisplaceAnimation(int itemindex) {
    for (int slot = itemindex; slot > 0 && slot < Slots(); ++slot) {
      if (dismissAnimation) co_await Glide(slot, slot - 1, true);
      Rest(slot, slot - 1);
    }
  }

  virtual Task<> AddAnimation(int index) {
    OnPreAdd.Invoke();
    isDismissing = true;
    if (IsSlot(index)) {
      areBusy[index] = true;
      if (addAnimation) {
        NodeAt(index).SetWorldPosition(animationEntrancePoint->WorldPosition());
        co_await Glide(index, index, false);
      }
      Rest(index, index);
      areBusy[index] = false;
    }
    isDismissing = false;
    OnAdded.Invoke();
  }

  /// Where the view of each slot rests.
  std::vector<Vec2> initialLocalPositions;
  std::vector<bool> areBusy;
  /// A dismiss or an addition is running.
  bool isDismissing = false;

 private:
  void OnUpdate() override {
    // One addition and one change a frame, in order; one that glides in holds the rest.
    if (!leftToAdd_.empty() && IsFree()) FakeAdd(leftToAdd_.TakeFirst());
    if (!leftToChange_.empty() && IsFree()) FakeChange(leftToChange_.TakeFirst());
    if (mustCheckForRepositionning_) CheckForRepositionning();
    if (fitPending_ && IsFree()) this->FitViews();
    if ((!leftToAdd_.empty() || !leftToChange_.empty()) && IsFree()) RequestFrame();
  }

  Task<> Glide(int view, int slot, bool yieldsToAddition) {
    const Vec2 from = NodeAt(view).LocalPosition(), to = initialLocalPositions[slot];
    const Seconds start = GameTime(), duration{(to - from).Length() / animationSpeed};
    while (GameTime() - start < duration && !(yieldsToAddition && areBusy[view])) {
      const float t = (GameTime() - start) / duration;
      NodeAt(view).SetLocalPosition(Lerp(from, to, t * t * (3 - 2 * t)));
      co_await NextFrame();
    }
  }

  int PositionOf(T& item) const {
    const int position = std::ranges::find(this->items, Ref<T>(item)) - this->items.begin();
    return IsSlot(position) ? position : -1;
  }
  int Slots() const { return std::ssize(this->items); }
  bool IsSlot(int index) const { return index >= 0 && index < Slots(); }
  bool IsFree() const { return !isDismissing && this->GetNode().IsActiveInHierarchy(); }
  Node& NodeAt(int index) const { return *this->items[index]->ExposedTransform; }
  void Rest(int view, int slot) { NodeAt(view).SetLocalPosition(initialLocalPositions[slot]); }
  void Convert(int index) { OnMustConvert.Invoke(*this->items[index], index); }

  PositionQueue leftToAdd_, leftToChange_;
  bool mustCheckForRepositionning_ = false;
  bool started_ = false;
  bool fitPending_ = false;
};

/// A dismissing list whose rows slide up and out, and whose dismissals and refills asked while a row leaves wait their
/// turn: by their models, since once a gap has closed the views show other models. `List` is its model side.
template <class View, class Model, class List>
class AQueuedDismissScript : public ADismissScript<View> {
 public:
  static constexpr Seconds kSwipeTime{0.28};

  /// The live rows that show one of these models, in view order.
  std::vector<Ref<View>> GetAllConcerned(const std::vector<Model>& models) const {
    std::vector<Ref<View>> rows;
    for (const auto& row : this->items) {
      if (row->IsActiveAndNotDestroyed() && std::ranges::count(models, ModelOf(*row))) rows.push_back(row);
    }
    return rows;
  }

  /// A model that no row shows leaves the models at once.
  void Dismiss(const Model& model) {
    // The models may change only once the running sequence has taken its own out.
    if (this->isDismissing) return nextToDismiss_.push_back(model);
    const auto rows = GetAllConcerned({model});
    if (!rows.empty() && this->GetNode().IsActiveInHierarchy()) return Dismiss(*rows.front());
    // Out of sight, it only leaves the models.
    list->RemoveItem(model);
  }

  void Dismiss(View& row) override {
    if (this->isDismissing) {
      if (ModelOf(row)) nextToDismiss_.push_back(ModelOf(row));
      return;
    }
    ADismissScript<View>::Dismiss(row);
  }

  /// Shows the new models from the first, once the running sequence has ended.
  void Refill() {
    mustRefill_ = this->isDismissing;
    if (mustRefill_) return;
    list->Refill();
    RewindScroll();
    this->SavePositions();
  }

  Ref<List> list;

 protected:
  virtual Model ModelOf(const View& row) const = 0;

  /// The content back at the first places, as the views are.
  virtual void RewindScroll() {
    list->scrollRect->content->SetAnchoredPosition({});
    list->scrollRect->StopMovement();
  }

  void OnEnabled() override {
    ADismissScript<View>::OnEnabled();
    nextToDismiss_.clear();
    mustRefill_ = false;
    // The views are back in their first places.
    this->SavePositions();
  }

  Task<> DismissRoutine(Ref<View> row) override {
    co_await ADismissScript<View>::DismissRoutine(row);
    TakeWaiting();
  }
  // A dismiss ends a frame after the list is free, and an addition may have started in that frame: what waits then
  // waits for the addition.
  Task<> AddAnimation(int index) override {
    co_await ADismissScript<View>::AddAnimation(index);
    TakeWaiting();
  }

  Task<> DismissAnimation(Ref<View> row) override {
    Node& node = *row->ExposedTransform;
    const Vec2 from = node.AnchoredPosition();
    co_await TweenAnchoredPosition(*this, node, {from.x, from.y + node.Size().y + 40}, kSwipeTime)
        .SetEase(Ease::In)
        .Wait(this->Token(), OnCancel::JumpToEnd);
    // Out of sight until it shows the model of its new place.
    row->GetNode().SetActive(false);
    co_await ADismissScript<View>::DismissAnimation(row);
  }

 private:
  void TakeWaiting() {
    if (std::exchange(mustRefill_, false)) Refill();
    if (nextToDismiss_.empty()) return;
    const Model next = std::move(nextToDismiss_.back());
    nextToDismiss_.pop_back();
    Dismiss(next);
  }

  bool mustRefill_ = false;
  std::vector<Model> nextToDismiss_;
};

}  // namespace zedivi::lists
