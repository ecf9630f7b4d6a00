#pragma once

#include <algorithm>
#include <concepts>
#include <optional>

#include "engine/canvas/scroll/scroll_view.h"
#include "lists/collection_managers.h"
#include "lists/recycling_list.h"

namespace zedivi::lists {

/// The model side of a vertical list whose rows are all as high; it sizes the content to them. `TExposerEvent` is the
/// event of one row that its ends raise.
template <class TItemExposer, class TItemModel, class TExposerEvent = RowEvent<TItemExposer>>
class SimpleInfiniteScrollListBase : public AFiniteScrollCollectionManagerScript<TItemExposer, TItemModel> {
  using Base = AFiniteScrollCollectionManagerScript<TItemExposer, TItemModel>;
  using Views = std::vector<Ref<TItemExposer>>;
  static_assert(std::same_as<TExposerEvent, RowEvent<TItemExposer>>, "the ends raise the rows' own event");

 public:
  using ExposerEvent = TExposerEvent;

  /// Starts again from the top, with the views in their first places.
  void InitializeCollection(Views& views) override {
    if (!visibleItems_ || views.size() != correctOrderItems_.size()) {
      visibleItems_ = &views;
      correctOrderItems_ = views;
      positionInit_.clear();
      for (const auto& view : views) positionInit_.push_back(view->ExposedTransform->LocalPosition());
    }
    views = correctOrderItems_;
    for (size_t i = 0; i < views.size(); ++i) views[i]->ExposedTransform->SetLocalPosition(positionInit_[i]);
    SetSizeScrollRect();
    Base::InitializeCollection(views);
  }

  void PopulateData(std::vector<TItemModel> allItems) {
    this->Items = std::move(allItems);
    AllowScroll(true);
    if (auto* bar = ScrollRect->HorizontalBar()) bar->GetNode().SetActive(this->Count() > 0);
    if (visibleItems_) InitializeCollection(*visibleItems_);
  }

  /// Sizes the content to the models, and goes back to the top.
  void SetSizeScrollRect() {
    Panel->SetSize({Panel->Size().x, static_cast<float>(DecalY + HeightElem * this->Count())});
    ScrollRect->SetVerticalPosition(1);
  }
  void GoToIndex(int index) { GoToRatio(index / std::max(this->Count() - 1.f, 1.f)); }
  /// 0 is the top, 1 the bottom.
  void GoToRatio(float ratio) { ScrollRect->SetVerticalPosition(1 - ratio); }
  void AllowScroll(bool allow) { ScrollRect->vertical = allow && this->Count() > 0; }

  /// The scroll view's content.
  Ref<Node> Panel;
  Ref<ScrollView> ScrollRect;
  int HeightElem = 0;
  /// Added to the content's height.
  int DecalY = 0;

 protected:
  virtual void SetExposerData(TItemExposer& exposer, const TItemModel& itemModel) = 0;
  /// For rows that show their place as well.
  virtual void SetExposerDataAt(TItemExposer& exposer, const TItemModel& itemModel, int index) {
    SetExposerData(exposer, itemModel);
  }

  void ApplyConversion(TItemExposer& view, int realItemIndex) override {
    Base::ApplyConversion(view, realItemIndex);
    view.ExposedTransform->SetActive(this->HasModel(realItemIndex));
    if (this->HasModel(realItemIndex)) SetExposerDataAt(view, this->Items[realItemIndex], realItemIndex);
  }

 private:
  /// The view side's own, on the same node.
  Views* visibleItems_ = nullptr;
  Views correctOrderItems_;
  std::vector<Vec2> positionInit_;
};

/// Pins a copy of the player's row at the edge where the row itself has left a ranking. Over a teleporting list the
/// copy, `exposedTransform`, moves to `firstPosition` or `secondPosition`; over an async list it is a band of the
/// list's window, placed against the edge past which the row has gone, while the row is not wholly in sight.
template <class T, class Model>
class PermanentExposerScript final : public Component {
  using Manager = AFiniteScrollCollectionManagerScript<T, Model>;

 public:
  void ReceiveCurrentUserAndManager(T& exposer, Manager& manager, Model info) {
    permanentExposer = exposer;
    managerList_ = manager;
    currentUser_ = std::move(info);
    OnScrollMove();
  }
  /// The copy follows `info` among the models of `manager`, an async list, and hides when they do not hold it.
  template <class List>
    requires std::derived_from<List, RecyclingList>
  void ReceiveCurrentUserAndManager(T& exposer, List& manager, const Model& info) {
    permanentExposer = exposer;
    const auto found = std::ranges::find(manager.Data, info);
    row_ = found == manager.Data.end() ? -1 : static_cast<int>(found - manager.Data.begin());
    if (recycling_.Get() != &manager) {
      recycling_ = Ref<RecyclingList>(manager);
      listening_.Renew();
      manager.onValueChanged.Connect(listening_, [this](Vec2 move) { OnScrollMove(move); });
    }
    OnScrollMove();
  }
  void OnInitializeCollection(std::vector<Ref<T>>& initExposers) {
    allExposers_ = &initExposers;
    OnScrollMove();
  }
  /// The move itself is not read: the copy is placed from where the rows are.
  void OnScrollMove(Vec2 /*move*/ = {}) {
    if (recycling_) return PlaceBand();
    if constexpr (requires(T& view) { view.ExposedTransform; }) {
      const Node* edge = EdgeLeftBy();
      SetPositionVisible(edge ? *edge : *firstPosition, edge != nullptr);
    }
  }

  /// The pinned entry.
  Ref<Node> exposedTransform;
  Ref<T> permanentExposer;
  /// Where the entry stands over a teleporting list; an async list needs neither.
  Ref<Node> firstPosition, secondPosition;

 private:
  /// Shows or hides the pinned entry, and moves it there either way.
  void SetPositionVisible(const Node& position, bool visible) {
    exposedTransform->SetActive(visible);
    exposedTransform->SetWorldPosition(position.WorldPosition());
  }
  void PlaceBand() {
    const int side = row_ >= 0 && row_ < recycling_->RowCount() ? recycling_->SideOf(row_) : 0;
    exposedTransform->SetActive(side != 0);
    if (side == 0) return;
    const Vec2 size = exposedTransform->Size();
    if (recycling_->horizontal && !recycling_->vertical) {
      exposedTransform->SetPlacement(side < 0 ? LeftBand(size.x) : RightBand(size.x));
    } else {
      exposedTransform->SetPlacement(side < 0 ? TopBand(size.y) : BottomBand(size.y));
    }
  }

  /// Null while the row is in sight, or when there is none.
  const Node* EdgeLeftBy() const {
    if (!managerList_ || !allExposers_ || !currentUser_) return nullptr;
    const Manager& list = *managerList_;
    const int row = std::ranges::find(list.Items, *currentUser_) - list.Items.begin();
    if (row == list.Count()) return nullptr;
    if (row < std::min(list.FirstIndex, list.LastIndex)) return firstPosition.Get();
    if (row > std::max(list.FirstIndex, list.LastIndex)) return secondPosition.Get();
    const int place = std::abs(row - list.FirstIndex);
    if (place >= std::ssize(*allExposers_)) return nullptr;

    // Views drift by a rounding error as they are teleported.
    constexpr float kSlack = 0.1f;
    const auto isAfter = [](Vec2 a, Vec2 b) { return a.x > b.x + kSlack || a.y < b.y - kSlack; };
    const Vec2 at = (*allExposers_)[place]->ExposedTransform->WorldPosition();
    if (isAfter(at, secondPosition->WorldPosition())) return secondPosition.Get();
    return isAfter(firstPosition->WorldPosition(), at) ? firstPosition.Get() : nullptr;
  }

  Ref<Manager> managerList_;
  const std::vector<Ref<T>>* allExposers_ = nullptr;
  std::optional<Model> currentUser_;
  Ref<RecyclingList> recycling_;
  /// The row of the player's model in the async list, -1 without one.
  int row_ = -1;
  Lifetime listening_;
};

}  // namespace zedivi::lists
