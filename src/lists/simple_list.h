#pragma once

#include "engine/canvas/scroll/scroll_view.h"
#include "lists/collection_managers.h"

namespace zedivi::lists {

/// The model side of a vertical list whose rows are all as high; it sizes the content to them.
template <class TItemExposer, class TItemModel>
class SimpleInfiniteScrollListBase : public AFiniteScrollCollectionManagerScript<TItemExposer, TItemModel> {
  using Base = AFiniteScrollCollectionManagerScript<TItemExposer, TItemModel>;
  using Views = std::vector<Ref<TItemExposer>>;

 public:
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
  virtual void SetExposerData(TItemExposer& exposer, const TItemModel& itemModel) {}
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

/// Pins a copy of the player's row at the edge where the row itself has left a ranking.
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
  void OnInitializeCollection(std::vector<Ref<T>>& initExposers) {
    allExposers_ = &initExposers;
    OnScrollMove();
  }
  void OnScrollMove() {
    const Node* edge = EdgeLeftBy();
    exposedTransform->SetActive(edge != nullptr);
    exposedTransform->SetWorldPosition((edge ? *edge : *firstPosition).WorldPosition());
  }

  /// The pinned entry.
  Ref<Node> exposedTransform;
  Ref<T> permanentExposer;
  Ref<Node> firstPosition, secondPosition;

 private:
  /// Null while the row is in sight, or when there is none.
  const Node* EdgeLeftBy() const {
    if (!managerList_ || !allExposers_) return nullptr;
    const Manager& list = *managerList_;
    const int row = std::ranges::find(list.Items, currentUser_) - list.Items.begin();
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
  Model currentUser_{};
};

}  // namespace zedivi::lists
