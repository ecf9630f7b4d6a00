#pragma once

#include <map>
#include <memory>

#include "engine/canvas/scroll/scroll_view.h"
#include "lists/infinite_scroll.h"

// The model sides of a recycled list: they give each moved view the model of its new place. These teleporting lists
// serve the leagues' pages, the profile's history, the clubs found and the running boosters, the message center's
// gifts and friend requests and the send-gifts screen's recipients; a new screen takes a list of item_async_list.h.

namespace zedivi::lists {

/// An endless list: after the last model comes the first.
template <class T, class Model>
class AInfiniteScrollCollectionManagerScript : public Component {
 public:
  virtual void InitializeCollection(std::vector<Ref<T>>& visibleItems) {
    FirstIndex = -1;
    for (int i = 0; i < std::ssize(visibleItems); ++i) ApplyConversion(*visibleItems[i], i);
    LastIndex = std::ssize(visibleItems);
  }
  virtual void SetNextItem(T& visibleItem) { Step(visibleItem, LastIndex, 1); }
  virtual void SetPrevItem(T& visibleItem) { Step(visibleItem, FirstIndex, -1); }
  /// A view added after the last one.
  virtual void AppendView(T& visibleItem) {
    CheckIndexLimits();
    ApplyConversion(visibleItem, LastIndex++);
  }

  std::vector<Model> Items;
  /// What the next view moved to that end will show.
  int FirstIndex = 0, LastIndex = 0;

 protected:
  virtual void CheckIndexLimits() {
    const int count = std::ssize(Items);
    if (FirstIndex < 0) FirstIndex = count - 1;
    if (FirstIndex >= count) FirstIndex = 0;
    if (LastIndex < 0) LastIndex = count - 1;
    if (LastIndex >= count) LastIndex = 0;
  }
  virtual void ApplyConversion(T& visibleItem, int realItemIndex) {}

 private:
  void Step(T& view, const int& index, int step) {
    CheckIndexLimits();
    ApplyConversion(view, index);
    FirstIndex += step;
    LastIndex += step;
  }
};

/// Grows as it is scrolled, and shows a placeholder until each model has been fetched.
template <class T, class Model>
class AInfiniteScrollDynamicCollectionManagerScript
    : public AInfiniteScrollCollectionManagerScript<T, std::shared_ptr<Model>> {
 public:
  void InitializeCollection(std::vector<Ref<T>>& views) override {
    requests_.clear();
    this->Items.clear();
    AInfiniteScrollCollectionManagerScript<T, std::shared_ptr<Model>>::InitializeCollection(views);
  }

  std::shared_ptr<Model> loadingTemplate = std::make_shared<Model>();

 protected:
  virtual void ApplyRealConversion(T& view, const Model& model) = 0;
  /// Stores the model in `Items` and shows it.
  virtual Task<> FetchItem(Ref<T> view, int index) = 0;
  /// Called just before a fetch is dropped.
  virtual void InterruptFetch(Task<>& fetch) = 0;

  void OnDisabled() override { requests_.clear(); }
  void CheckIndexLimits() override {}
  void ApplyConversion(T& view, int realIndex) override {
    if (realIndex < 0) return ApplyRealConversion(view, *loadingTemplate);
    if (realIndex == std::ssize(this->Items)) this->Items.push_back(loadingTemplate);
    TryToSet(view, realIndex);
  }

 private:
  /// Shows the model, or the placeholder while the model is fetched, in place of any fetch for that view.
  void TryToSet(T& view, int index) {
    if (auto request = requests_.extract(&view)) InterruptFetch(request.mapped());
    const auto& model = this->Items.at(index);
    ApplyRealConversion(view, *model);
    if (model == loadingTemplate) requests_[&view] = FetchItem(view, index);
  }

  std::map<T*, Task<>> requests_;
};

/// A list with two ends. Indexes run past them, and a subclass hides those views.
template <class T, class Model>
class AFiniteScrollCollectionManagerScript : public Component {
 public:
  virtual void InitializeCollection(std::vector<Ref<T>>& visibleItems) {
    const int last = std::ssize(visibleItems) - 1;
    FirstIndex = startIndex + (revert ? last : 0);
    for (int i = 0; i <= last; ++i) ApplyConversion(*visibleItems[i], FirstIndex + i * Direction());
    LastIndex = startIndex + (revert ? 0 : last);
  }
  virtual void SetNextItem(T& visibleItem) {
    Shift(Direction());
    ApplyConversion(visibleItem, LastIndex);
  }
  virtual void SetPrevItem(T& visibleItem) {
    Shift(-Direction());
    ApplyConversion(visibleItem, FirstIndex);
  }
  /// A view added after the last one.
  virtual void AppendView(T& visibleItem) {
    LastIndex += Direction();
    ApplyConversion(visibleItem, LastIndex);
  }
  /// `position` counts the views from the first end.
  virtual void MustConvert(T& visibleItem, int position) { ApplyConversion(visibleItem, position + FirstIndex); }

  int Count() const { return std::ssize(Items); }

  std::vector<Model> Items;
  /// What the views at the two ends show.
  int FirstIndex = 0, LastIndex = 0;
  int startIndex = 0;
  /// Puts model 0 at the last end.
  bool revert = false;
  RowEvent<T> OnFirstRepositioned, OnLastRepositioned, OnNotFirstRepositioned, OnNotLastRepositioned;

 protected:
  /// An override calls it first.
  virtual void ApplyConversion(T& visibleItem, int realItemIndex) {
    if (Items.empty()) return;
    const auto tell = [&](bool firstEnd, bool there) {
      if (firstEnd) return (there ? OnFirstRepositioned : OnNotFirstRepositioned).Invoke(visibleItem);
      (there ? OnLastRepositioned : OnNotLastRepositioned).Invoke(visibleItem);
    };
    tell(!revert, realItemIndex == 0);
    tell(revert, realItemIndex == Count() - 1);
  }
  bool HasModel(int index) const { return index >= 0 && index < Count(); }

 private:
  int Direction() const { return revert ? -1 : 1; }
  void Shift(int step) {
    FirstIndex += step;
    LastIndex += step;
  }
};

/// A model added, or replaced, at a position among the views.
using ItemAddedAtPosition = Event<int>;
using ItemChangedAtPosition = Event<int>;

/// A finite list whose models change while it is shown. A model is known by its identity.

template <class T, class Model>
class ADismissibleCollectionManagerScript : public AFiniteScrollCollectionManagerScript<T, std::shared_ptr<Model>> {
 public:
  using Item = std::shared_ptr<Model>;

  virtual void Dismiss(T& visibleItem, int realItemIdex) {
    if (this->HasModel(realItemIdex)) this->Items.erase(this->Items.begin() + realItemIdex);
  }
  virtual void DismissVisible(T& visibleItem, int visibleItemIdex) {
    Dismiss(visibleItem, visibleItemIdex + this->FirstIndex);
  }
  virtual void PreDismiss(T& visibleItem, int realItemIdex) {}
  virtual void AddItem(Item item) {
    this->Items.push_back(std::move(item));
    OnItemAddedAtPosition.Invoke(this->Count() - 1 - this->FirstIndex);
  }
  virtual void AddRangeItem(const std::vector<Item>& items) {
    for (const Item& item : items) ADismissibleCollectionManagerScript::AddItem(item);
  }
  virtual void RemoveItem(Item item) {
    if (const auto found = std::ranges::find(this->Items, item); found != this->Items.end()) this->Items.erase(found);
  }
  virtual void ReplaceItem(Item model, Item replacement) {
    const int index = std::ranges::find(this->Items, model) - this->Items.begin();
    if (!this->HasModel(index)) return;
    this->Items[index] = std::move(replacement);
    OnItemChangedAtPosition.Invoke(index - this->FirstIndex);
  }
  virtual void SelectItem(T& visibleItem, int realItemIndex) {}
  virtual void SelectVisibleItem(T& visibleItem, int visibleItemIndex) {
    SelectItem(visibleItem, visibleItemIndex + this->FirstIndex);
  }

  /// For a subclass to raise once it has replaced all the models.
  Event<> OnCollectionChanged;
  /// With a position among the views.
  ItemAddedAtPosition OnItemAddedAtPosition;
  ItemChangedAtPosition OnItemChangedAtPosition;
};

/// A dismissible list laid side by side whose content is as wide as all its models: each change of the models sizes
/// the content again.
template <class T, class Model, class Scroll = ScrollView>
class ASizedDismissibleCollectionManagerScript : public ADismissibleCollectionManagerScript<T, Model> {
  using Base = ADismissibleCollectionManagerScript<T, Model>;

 public:
  using Item = typename Base::Item;

  void Dismiss(T& visibleItem, int realItemIndex) override {
    Base::Dismiss(visibleItem, realItemIndex);
    CheckScrollSize();
  }
  void AddItem(Item item) override {
    Base::AddItem(std::move(item));
    CheckScrollSize();
  }
  void AddRangeItem(const std::vector<Item>& items) override {
    Base::AddRangeItem(items);
    CheckScrollSize();
  }
  void RemoveItem(Item item) override {
    Base::RemoveItem(std::move(item));
    CheckScrollSize();
  }
  /// Takes out each of them, then tells that the models changed.
  void RemoveRangeItems(const std::vector<Item>& items) {
    for (const Item& item : items) Base::RemoveItem(item);
    CheckScrollSize();
    this->OnCollectionChanged.Invoke();
  }
  virtual void CheckScrollSize() {
    if (!scrollRect) return;
    Node& content = *scrollRect->content;
    content.SetSize({decal + sizeElem * static_cast<float>(this->Count()), content.Size().y});
  }

  /// The width of one model's view, and what the content has beyond the views.
  float sizeElem = 0, decal = 0;
  Ref<Scroll> scrollRect;
};

/// A sized list whose models are all replaced at times, and whose views go back to their first order and places when
/// it is disabled or refilled. The model of a view that starts to leave is noted, and taken out wherever it then is:
/// models added or removed meanwhile may have moved it, or left it out.
template <class T, class Model, class Scroll = ScrollView>
class ARefillableDismissibleCollectionManagerScript
    : public ASizedDismissibleCollectionManagerScript<T, Model, Scroll> {
  using Base = ASizedDismissibleCollectionManagerScript<T, Model, Scroll>;

 public:
  using Item = typename Base::Item;

  void InitializeCollection(std::vector<Ref<T>>& visibleItems) override {
    Base::InitializeCollection(visibleItems);
    if (!originalItems_) {
      originalItems_ = &visibleItems;
      originalOrderItem_ = visibleItems;
      for (const auto& view : visibleItems) originalPositions_.push_back(view->ExposedTransform->LocalPosition());
    }
    this->CheckScrollSize();
  }
  void ResetAllItems(const std::vector<Item>& items) {
    this->Items = items;
    this->CheckScrollSize();
    this->OnCollectionChanged.Invoke();
  }
  void ClearAllItems() { ResetAllItems({}); }
  void PreDismiss(T&, int index) override { leaving_ = this->HasModel(index) ? this->Items[index] : nullptr; }
  void Dismiss(T& visibleItem, int index) override {
    if (leaving_ && !(this->HasModel(index) && this->Items[index] == leaving_)) {
      index = static_cast<int>(std::ranges::find(this->Items, leaving_) - this->Items.begin());
    }
    leaving_.reset();
    Base::Dismiss(visibleItem, index);
  }
  /// Shows the models again from the first, in the views' first order and places.
  void Refill() {
    if (!originalItems_) return;
    RestoreViews();
    InitializeCollection(*originalItems_);
  }

 protected:
  void OnDisabled() override { RestoreViews(); }
  /// Puts the views back in the order and at the places that they had when first given.
  void RestoreViews() {
    if (!originalItems_) return;
    *originalItems_ = originalOrderItem_;
    for (size_t i = 0; i < originalOrderItem_.size(); ++i) {
      originalOrderItem_[i]->ExposedTransform->SetLocalPosition(originalPositions_[i]);
    }
  }

  /// The view side's own collection, as first given; its first order, and each view's place then.
  std::vector<Ref<T>>* originalItems_ = nullptr;
  std::vector<Ref<T>> originalOrderItem_;
  std::vector<Vec2> originalPositions_;

 private:
  Item leaving_;
};

}  // namespace zedivi::lists
