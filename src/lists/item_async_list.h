#pragma once

// The lists of new screens. Only the views in sight exist; as the player scrolls, each is bound again to another row,
// and a task fills it, cancelled as soon as the view is needed for something else.
//
//   ItemAsyncList          rows of varying height, of one template or several
//   StickyItemAsyncList    one row, the player's own, stays in sight
//   GridItemAsyncList      cells, as many to a row as fit (grid_async_list.h)
//   GridCategorieItemAsyncList  cells under category headers (grid_async_list.h)
//
// `emptyState` shows while the list has no rows, once it has been given its models. A screen subclasses one of them,
// binds its functions with `BindRows`, and adds it to a node made by `AddListWindow`:
//
//   class FriendList final : public ItemAsyncList<FriendRow, Friend, NoConfig, NoConfig> {
//     void PrepareRepopulateListConfig(const NoConfig&, const std::vector<Friend>&) override {}
//     void CallUpdateViewFunction(Holder& view, CancellationToken token) override {
//       StartUpdate(view.ItemIndex, *view.Exposer, {}, token);
//     }
//   };
//
//   FriendList& BuildFriendList(Node& parent) {
//     BindRows<FriendList>(parent.AddContext(), FillFriendRow, BuildFriendRow);
//     auto& list = AddListWindow(parent, "Friends", Stretch()).Add<FriendList>();
//     list.emptyState = Label(parent, "NoFriends", Localize("friends.none"), theme::kBody).GetNode();
//     return list;
//   }
//
// `FillFriendRow(index, row, friend, config, token)` may wait on the network; once `token` is cancelled it leaves the
// row alone, since the row may show another friend by then.

#include <algorithm>
#include <map>
#include <optional>

#include "engine/canvas/layout/layout.h"
#include "engine/di/container.h"
#include "lists/recycling_list.h"
#include "lists/row_events.h"

namespace zedivi::lists {

/// The configuration of a list that needs none.
struct NoConfig {};

// A screen binds these for its own list: `context.Bind<GetTemplateFromModelFunc<Friend>>(...).For<FriendList>()`.
template <class TItemModel>
using GetTemplateFromModelFunc = Function<ViewTemplate(const TItemModel& model)>;
template <class TItemExposer, class TItemModel>
using IsTemplateRepresentationOfModelFunc = Function<bool(const TItemExposer& exposer, const TItemModel& model)>;
/// Once its token is cancelled the view may show another item, and must be left alone.
template <class TItemViewExposer, class TItemModel, class TUpdateConfig>
using UpdateItemViewFromItemModelAsyncFunc = Function<Task<>(int index, Ref<TItemViewExposer> exposer, TItemModel model,
                                                             TUpdateConfig config, CancellationToken token)>;

struct IGetRootRectTransform {
  virtual ~IGetRootRectTransform() = default;
  virtual Node& RootRectTransform() const = 0;
};

/// A grid's cell view: the node that holds what the cell shows.
struct IGetViewExposer {
  virtual ~IGetViewExposer() = default;
  virtual Node& Views() const = 0;
};

/// The token of each view's running update.
class ViewUpdates {
 public:
  CancellationToken Restart(const ViewHolder& view) { return sources_[&view].Renew(); }
  void Cancel(const ViewHolder& view) { sources_.extract(&view); }
  void CancelAll() { std::exchange(sources_, {}); }

 private:
  std::map<const ViewHolder*, CancellationSource> sources_;
};

/// A list's models, which can be filled before the list is ready for them.
template <class T>
class ItemAsyncDataHelper {
 public:
  ItemAsyncDataHelper(RecyclingList& iAdapter, bool isAdapterReady, bool keepVelocityOnCountChange = true)
      : Adapter(iAdapter), KeepVelocityOnCountChange(keepVelocityOnCountChange) {
    SetAdapterReady(isAdapterReady);
    wasAdapterReady_ = isAdapterReady;
  }

  int Count() const { return std::ssize(DataList); }
  const T& operator[](int index) const { return DataList.at(index); }
  auto begin() const { return DataList.begin(); }
  auto end() const { return DataList.end(); }
  /// The models themselves, to change in place; the list shows the change when it is told.
  std::vector<T>& List() { return DataList; }
  const std::vector<T>& List() const { return DataList; }

  bool IsAdapterReady() const { return isAdapterReady_; }
  void SetAdapterReady(bool ready) {
    isAdapterReady_ = ready;
    if (!std::exchange(wasAdapterReady_, true)) NotifyListChangedExternally();
  }
  void ResetItems(std::vector<T> models, bool freezeEndEdge = false) {
    DataList = std::move(models);
    NotifyListChangedExternally(freezeEndEdge);
  }
  void NotifyListChangedExternally(bool freezeEndEdge = false) {
    if (isAdapterReady_) Adapter.ResetRows(Count(), freezeEndEdge, KeepVelocityOnCountChange);
  }

  /// The list that shows these models.
  RecyclingList& Adapter;

 private:
  /// The models, the helper's own.
  std::vector<T> DataList;

 public:
  bool KeepVelocityOnCountChange;

 private:
  bool wasAdapterReady_ = false, isAdapterReady_ = false;
};

template <class T>
struct ItemViewExposerHolder final : ViewHolder {
  void SetMeasuring(bool measuring) override {
    if (!CSF) return;
    CSF->SetEnabled(measuring);
    if (measuring) RebuildLayout(*root);
  }

  Ref<T> Exposer;
  /// Enabled only while the row is measured.
  Ref<SizeToContent> CSF;
};

/// A list whose rows are filled by tasks, each cancelled as soon as its view is needed for something else.
template <class TItemViewExposer, class TItemModel, class TPopulateConfig, class TUpdateConfig>
class ItemAsyncList : public RecyclingList {
 public:
  using TemplateFunc = GetTemplateFromModelFunc<TItemModel>;
  using RepresentationFunc = IsTemplateRepresentationOfModelFunc<TItemViewExposer, TItemModel>;
  using UpdateFunc = UpdateItemViewFromItemModelAsyncFunc<TItemViewExposer, TItemModel, TUpdateConfig>;

  /// Shows these models from the first, scrolling only when there are some; a bar across shows only then too.
  void PopulateData(std::vector<TItemModel> models) {
    RepopulateList(std::move(models));
    AllowScroll(true);
    if (ScrollBar* bar = HorizontalBar()) bar->GetNode().SetActive(Data.Count() > 0);
  }
  void RepopulateList(std::vector<TItemModel> listItemsInfos, TPopulateConfig config = {}) {
    PrepareRepopulateListConfig(config, listItemsInfos);
    cancellationTokens_.CancelAll();
    MarkFilled();
    const bool shown = RewindForRows(!listItemsInfos.empty());
    Data.ResetItems(std::move(listItemsInfos), false);
    ShowFromFirst(shown);
  }
  /// Shows the models from the first.
  void RefreshList() { InitializeCollection(); }
  /// Binds the rows in sight again from the first, to the views in the order in which they were made: a list given as
  /// many models as before shows them in the views that first showed them.
  void InitializeCollection() {
    const bool shown = RewindForRows(Data.Count() > 0);
    Data.NotifyListChangedExternally(false);
    ShowFromFirst(shown);
  }
  void UpdateItemModel(TItemModel model, int index, bool refreshImmediate) {
    Data.List().at(index) = std::move(model);
    if (refreshImmediate) Data.NotifyListChangedExternally();
  }
  void UpdateAllItems() {
    if (VisibleViews().empty()) return;
    const int last = VisibleViews().back()->ItemIndex;
    for (int row = VisibleViews().front()->ItemIndex; row <= last; ++row) RebindIfVisible(row);
  }

  // The models one at a time, and where the list stands, as the lists of fixed views were told. Each change of the
  // models keeps the list where it stands.

  void AddItem(TItemModel model) {
    Append(std::move(model));
    CheckScrollSize();
  }
  void AddRangeItem(const std::vector<TItemModel>& models) {
    AppendModels(models);
    CheckScrollSize();
  }
  /// The first model equal to this one.
  void RemoveItem(const TItemModel& model) {
    if (const auto found = std::ranges::find(Data.List(), model); found != Data.List().end()) Data.List().erase(found);
    CheckScrollSize();
  }
  /// `count` models from `index`, as far as there are.
  void RemoveItems(int index, int count) {
    const int from = std::clamp(index, 0, Data.Count());
    Data.List().erase(Data.List().begin() + from,
                      Data.List().begin() + std::min(from + std::max(count, 0), Data.Count()));
    CheckScrollSize();
  }
  void Dismiss(int index) {
    Data.List().erase(Data.List().begin() + index);
    CheckScrollSize();
  }
  void ResetItems() {
    Data.List().clear();
    CheckScrollSize();
  }
  /// Sizes the list to its models, and shows them again.
  void CheckScrollSize() { Data.NotifyListChangedExternally(); }
  /// The same, and back to the top.
  void SetSizeScrollRect() {
    CheckScrollSize();
    GoToRatio(0);
  }

  /// The first row at the top, the last at the bottom, and the others in between in proportion.
  void GoToIndex(int index) {
    GoToRatio(static_cast<float>(index) / static_cast<float>(std::max(Data.Count() - 1, 1)));
  }
  /// 0 at the top, 1 at the bottom.
  void GoToRatio(float ratio) { SetVerticalPosition(1 - ratio); }
  /// A column scrolls while allowed and while it has rows; a list across is left as it is.
  void AllowScroll(bool allow) {
    if (!horizontal) vertical = allow && Data.Count() > 0;
  }
  /// While set, the views in sight keep their rows as the list scrolls, and the rows that come in show nothing.
  void SetIgnoreRepositionning(bool ignore) { ignoreRepositionning_ = ignore; }

  // What the list tells of its views, for the scene to hook to.

  /// A view that the content's movement brings in at the first end, or at the last, for another row.
  RowEvent<TItemViewExposer> OnRepositionedFirst, OnRepositionedLast;
  /// As a view is given a row, while there are models: whether it is the first row or not, and the last or not.
  RowEvent<TItemViewExposer> OnFirstRepositioned, OnNotFirstRepositioned, OnLastRepositioned, OnNotLastRepositioned;
  /// A view and the row that it is given, before it shows it.
  RowIndexEvent<TItemViewExposer> OnMustConvert;
  /// The views in sight, in the order of their rows, as the list starts and each time it shows its models from the
  /// first again.
  RowsEvent<TItemViewExposer> OnInitialized;
  /// After each model added at the end: its place counted from the first row in sight.
  Event<int> OnItemAddedAtPosition;

 protected:
  using Holder = ItemViewExposerHolder<TItemViewExposer>;

  /// Appends the models one by one, each told on `OnItemAddedAtPosition`; the caller then shows them.
  void AppendModels(const std::vector<TItemModel>& models) {
    MarkFilled();
    for (const TItemModel& model : models) Append(model);
  }

  bool IgnoreRepositionningTest(int) const override { return ignoreRepositionning_; }

  virtual void PrepareRepopulateListConfig(const TPopulateConfig& config,
                                           const std::vector<TItemModel>& listItemsInfos) = 0;
  /// Calls `StartUpdate` with the list's own configuration.
  virtual void CallUpdateViewFunction(Holder& newOrRecycled, CancellationToken token) = 0;

  void StartUpdate(int index, TItemViewExposer& exposer, TUpdateConfig config, CancellationToken token) {
    (*updateItemViewFromItemModelAsyncFunc)(index, exposer, Data[index], std::move(config), token).Forget(*this);
  }
  TItemViewExposer& InstantiateTemplate(const TItemModel& model, Node& parent) {
    Node& root = Instantiate([&]() -> Node& { return (*getTemplateFromModelFunc)(model)(parent); });
    return *Ref<TItemViewExposer>(root.Get<TItemViewExposer>());
  }

  void OnStart() override {
    RecyclingList::OnStart();
    Data.SetAdapterReady(true);
    TellInitialized();
  }
  void OnDestroyed() override { cancellationTokens_.CancelAll(); }

  Inject<TemplateFunc> getTemplateFromModelFunc;
  Inject<RepresentationFunc> isTemplateRepresentationOfModelFunc;
  Inject<UpdateFunc> updateItemViewFromItemModelAsyncFunc;

 public:
  ItemAsyncDataHelper<TItemModel> Data{*this, false};

 private:
  std::unique_ptr<ViewHolder> CreateView(int row) override {
    auto view = std::make_unique<Holder>();
    view->Exposer = InstantiateTemplate(Data[row], Panel());
    view->root = view->Exposer->GetNode();
    view->CSF = view->root->template Get<SizeToContent>();
    view->SetMeasuring(false);
    return view;
  }
  bool CanReuse(const ViewHolder& view, int row) const override {
    return (*isTemplateRepresentationOfModelFunc)(*static_cast<const Holder&>(view).Exposer, Data[row]);
  }
  void BindView(ViewHolder& view) override {
    auto& holder = static_cast<Holder&>(view);
    TItemViewExposer& exposer = *holder.Exposer;
    const int row = holder.ItemIndex;
    if (Moving() != 0) (Moving() > 0 ? OnRepositionedLast : OnRepositionedFirst).Invoke(exposer);
    if (Data.Count() > 0) {
      (row == 0 ? OnFirstRepositioned : OnNotFirstRepositioned).Invoke(exposer);
      (row == Data.Count() - 1 ? OnLastRepositioned : OnNotLastRepositioned).Invoke(exposer);
    }
    OnMustConvert.Invoke(exposer, row);
    CallUpdateViewFunction(holder, cancellationTokens_.Restart(view));
  }
  void ReleaseView(ViewHolder& view) override { cancellationTokens_.Cancel(view); }

  void Append(TItemModel model) {
    Data.List().push_back(std::move(model));
    MarkFilled();
    const int firstInSight = VisibleViews().empty() ? 0 : VisibleViews().front()->ItemIndex;
    OnItemAddedAtPosition.Invoke(Data.Count() - 1 - firstInSight);
  }
  /// Before the models are handed to the list: a list that is to show rows stops, back at its first place.
  bool RewindForRows(bool hasRows) {
    const bool shown = Data.IsAdapterReady() && hasRows;
    if (shown) {
      StopMovement();
      if (content->AnchoredPosition() != Vec2{}) content->SetAnchoredPosition({});
    }
    return shown;
  }
  void ShowFromFirst(bool shown) {
    if (shown) ScrollToRow(0, 1, 1);
    TellInitialized();
  }
  void TellInitialized() {
    if (!Data.IsAdapterReady()) return;
    std::vector<Ref<TItemViewExposer>> views;
    for (ViewHolder* view : VisibleViews()) views.emplace_back(*static_cast<Holder*>(view)->Exposer);
    OnInitialized.Invoke(views);
  }

  ViewUpdates cancellationTokens_;
  bool ignoreRepositionning_ = false;
};

/// A list without configuration: each view is filled from its row's model alone.
template <class TItemViewExposer, class TItemModel>
class PlainItemAsyncList : public ItemAsyncList<TItemViewExposer, TItemModel, NoConfig, NoConfig> {
  using Base = ItemAsyncList<TItemViewExposer, TItemModel, NoConfig, NoConfig>;

 protected:
  void PrepareRepopulateListConfig(const NoConfig&, const std::vector<TItemModel>&) override {}
  void CallUpdateViewFunction(typename Base::Holder& view, CancellationToken token) override {
    this->StartUpdate(view.ItemIndex, *view.Exposer, {}, token);
  }
};

/// Keeps a copy of one row in sight: over the row itself, or at the edge where the row has left. The populate
/// configuration is that row's index, and each update is told whether it fills that row.
template <class TItemViewExposer, class TItemModel>
class StickyItemAsyncList : public ItemAsyncList<TItemViewExposer, TItemModel, std::optional<int>, bool> {
  using Base = ItemAsyncList<TItemViewExposer, TItemModel, std::optional<int>, bool>;
  using Holder = typename Base::Holder;

 public:
  void ResetRows(int count, bool keepEnd, bool keepVelocity) override {
    Base::ResetRows(count, keepEnd, keepVelocity);
    // A fresh token, or an older update could finish last and show the older model.
    if (StickyIdx) this->StartUpdate(*StickyIdx, *StickyExternalExposer, true, stickyTokenSource_.Renew());
  }

 protected:
  void PrepareRepopulateListConfig(const std::optional<int>& stickyIndex,
                                   const std::vector<TItemModel>& models) override {
    stickyTokenSource_.Renew();
    if (stickyIndex) {
      const TItemModel& model = models.at(*stickyIndex);
      if (!StickyExternalExposer) StickyExternalExposer = this->InstantiateTemplate(model, this->Viewport());
    } else if (StickyExternalExposer) {
      StickyExternalExposer->RootRectTransform().SetActive(false);
    }
    StickyIdx = stickyIndex;
  }
  void CallUpdateViewFunction(Holder& view, CancellationToken token) override {
    RootOf(view).SetActive(true);
    this->StartUpdate(view.ItemIndex, *view.Exposer, StickyIdx == view.ItemIndex, token);
  }
  void OnLateUpdate() override {
    Base::OnLateUpdate();
    if (StickyIdx && !this->VisibleViews().empty()) PlaceCopy(StickyExternalExposer->RootRectTransform());
  }
  void OnDestroyed() override {
    Base::OnDestroyed();
    stickyTokenSource_.Cancel();
  }

  std::optional<int> StickyIdx;
  Ref<TItemViewExposer> StickyExternalExposer;

 private:
  static Node& RootOf(ViewHolder& view) { return static_cast<Holder&>(view).Exposer->RootRectTransform(); }

  void PlaceCopy(Node& copy) {
    ViewHolder& first = *this->VisibleViews().front();
    if (copy.ExtraSize() != RootOf(first).ExtraSize() &&
        (*this->isTemplateRepresentationOfModelFunc)(*StickyExternalExposer, this->Data[first.ItemIndex])) {
      copy.SetPlacement(RootOf(first).GetPlacement());
    }
    ViewHolder* real = this->ViewOf(*StickyIdx);
    if (real) RootOf(*real).SetActive(false);
    const auto range = std::ranges::minmax(this->VisibleViews(), {}, &ViewHolder::ItemIndex);
    const int least = range.min->ItemIndex, most = range.max->ItemIndex;
    const Rect window = this->Panel().WorldBounds(), now = copy.WorldBounds();
    const auto pin = [&copy](float shift) {
      if (std::abs(shift) > 0.01f) copy.SetWorldPosition(copy.WorldPosition() + Vec2{0, shift});
      copy.SetActive(true);
    };
    if (*StickyIdx < least || (real && RootOf(*real).WorldBounds().max.y > window.max.y)) {
      return pin(window.max.y - now.max.y);
    }
    if (*StickyIdx <= most) {
      // A row in the range that the list holds no view for leaves the copy as it was.
      if (!real) return;
      if (RootOf(*real).WorldBounds().min.y >= window.min.y) {
        copy.SetActive(true);
        if (const Vec2 over = RootOf(*real).WorldPosition(); copy.WorldPosition() != over) copy.SetWorldPosition(over);
        return;
      }
    }
    pin(window.min.y - now.min.y);
  }

  CancellationSource stickyTokenSource_;
};

/// Binds the functions of one list, for that list only: every row from `rowTemplate`, which any view can show, and
/// filled by `update`. A grid takes only `update`; its cells come from its `cellTemplate`.
template <class List>
void BindRows(Container& context, typename List::UpdateFunc update, ViewTemplate rowTemplate = {}) {
  if constexpr (requires { typename List::TemplateFunc; }) {
    context.Bind<typename List::TemplateFunc>([rowTemplate](const auto&) { return rowTemplate; }).template For<List>();
    context.Bind<typename List::RepresentationFunc>([](const auto&, const auto&) { return true; }).template For<List>();
  }
  context.Bind<typename List::UpdateFunc>(std::move(update)).template For<List>();
}

/// Adds a list of rows all `rowSize` high, or wide when it runs `across`, in a window `name` placed in `area`. Each
/// row is made by `buildRow` under its own root, and handed to the list's `Made` if it keeps its rows; `fill` shows a
/// model in it.
template <class List, class Row, class Model>
List& AddRowsList(Node& area, std::string name, const Placement& placement, float rowSize,
                  Function<Row&(Node& root)> buildRow, Function<void(Row& row, const Model& model, int index)> fill,
                  bool across = false) {
  auto& list = AddListWindow(area, std::move(name), placement).template Add<List>();
  BindRows<List>(
      area.AddContext(),
      [fill](int index, Ref<Row> row, Model model, NoConfig, CancellationToken) -> Task<> {
        fill(*row, model, index);
        co_return;
      },
      [list = Ref<List>(list), buildRow, rowSize, across](Node& parent) -> Node& {
        Node& root = parent.AddChild("Row", across ? LeftBand(rowSize) : TopBand(rowSize));
        Row& row = buildRow(root);
        if constexpr (requires { list->Made(row); }) list->Made(row);
        return root;
      });
  list.horizontal = across;
  list.vertical = !across;
  list.rowHeight = rowSize;
  list.spacing = 0;
  return list;
}

}  // namespace zedivi::lists
