#pragma once

#include <map>
#include <optional>

#include "engine/canvas/layout/layout.h"
#include "lists/recycling_list.h"

namespace zedivi::lists {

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
      : KeepVelocityOnCountChange(keepVelocityOnCountChange), adapter_(iAdapter) {
    SetAdapterReady(isAdapterReady);
    wasAdapterReady_ = isAdapterReady;
  }

  int Count() const { return std::ssize(List); }
  const T& operator[](int index) const { return List.at(index); }
  auto begin() const { return List.begin(); }
  auto end() const { return List.end(); }

  bool IsAdapterReady() const { return isAdapterReady_; }
  void SetAdapterReady(bool ready) {
    isAdapterReady_ = ready;
    if (!std::exchange(wasAdapterReady_, true)) NotifyListChangedExternally();
  }
  void ResetItems(std::vector<T> models, bool freezeEndEdge = false) {
    List = std::move(models);
    NotifyListChangedExternally(freezeEndEdge);
  }
  void NotifyListChangedExternally(bool freezeEndEdge = false) {
    if (isAdapterReady_) adapter_.ResetRows(Count(), freezeEndEdge, KeepVelocityOnCountChange);
  }

  std::vector<T> List;
  bool KeepVelocityOnCountChange;

 private:
  RecyclingList& adapter_;
  bool isAdapterReady_ = false, wasAdapterReady_ = false;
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
  void RepopulateList(std::vector<TItemModel> listItemsInfos, TPopulateConfig config = {}) {
    PrepareRepopulateListConfig(config, listItemsInfos);
    cancellationTokens_.CancelAll();
    Data.List = std::move(listItemsInfos);
    RefreshList();
  }
  /// Shows the models from the first.
  void RefreshList() {
    Data.NotifyListChangedExternally();
    if (Data.IsAdapterReady() && Data.Count() > 0) ScrollToRow(0, 1, 1);
  }
  void UpdateItemModel(TItemModel model, int index, bool refreshImmediate) {
    Data.List.at(index) = std::move(model);
    if (refreshImmediate) Data.NotifyListChangedExternally();
  }
  void UpdateAllItems() {
    if (VisibleViews().empty()) return;
    const int last = VisibleViews().back()->ItemIndex;
    for (int row = VisibleViews().front()->ItemIndex; row <= last; ++row) RebindIfVisible(row);
  }

  ItemAsyncDataHelper<TItemModel> Data{*this, false};

 protected:
  using Holder = ItemViewExposerHolder<TItemViewExposer>;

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
  }
  void OnDestroyed() override { cancellationTokens_.CancelAll(); }

  Inject<GetTemplateFromModelFunc<TItemModel>> getTemplateFromModelFunc;
  Inject<IsTemplateRepresentationOfModelFunc<TItemViewExposer, TItemModel>> isTemplateRepresentationOfModelFunc;
  Inject<UpdateItemViewFromItemModelAsyncFunc<TItemViewExposer, TItemModel, TUpdateConfig>>
      updateItemViewFromItemModelAsyncFunc;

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
    CallUpdateViewFunction(static_cast<Holder&>(view), cancellationTokens_.Restart(view));
  }
  void ReleaseView(ViewHolder& view) override { cancellationTokens_.Cancel(view); }

  ViewUpdates cancellationTokens_;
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
    const Rect window = this->Panel().WorldBounds(), now = copy.WorldBounds();
    const float toTop = window.max.y - now.max.y, toBottom = window.min.y - now.min.y;
    float shift = *StickyIdx < first.ItemIndex ? toTop : toBottom;
    if (ViewHolder* real = this->ViewOf(*StickyIdx)) {
      RootOf(*real).SetActive(false);
      shift = std::min(toTop, std::max(toBottom, RootOf(*real).WorldBounds().max.y - now.max.y));
    }
    if (std::abs(shift) > 0.01f) copy.SetWorldPosition(copy.WorldPosition() + Vec2{0, shift});
    copy.SetActive(true);
  }

  CancellationSource stickyTokenSource_;
};

}  // namespace zedivi::lists
