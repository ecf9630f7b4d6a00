#pragma once

#include <concepts>

#include "lists/item_async_list.h"
#include "lists/recycling_grid.h"

namespace zedivi::lists {

/// A cell whose views are those that its exposer names.
template <class T>
  requires std::derived_from<T, IGetViewExposer>
struct ItemGridViewExposerHolder final : CellHolder {
  void CollectViews() override {
    Exposer = root->template Get<T>();
    CellHolder::CollectViews();
  }
  Node& GetViews() override { return Exposer->Views(); }

  Ref<T> Exposer;
};

/// What the two grids share: cells filled by tasks, each cancelled when its view is needed for another.
template <class TItemViewExposer, class TItemModel, class TUpdateConfig>
class AsyncGrid : public RecyclingGrid {
 public:
  using UpdateFunc = UpdateItemViewFromItemModelAsyncFunc<TItemViewExposer, TItemModel, TUpdateConfig>;

 protected:
  using Cell = ItemGridViewExposerHolder<TItemViewExposer>;

  ViewUpdates cancellationTokens;

 public:
  /// One for each cell.
  std::vector<TItemModel> Data;

 protected:
  void StartUpdate(Cell& cell, TUpdateConfig config, CancellationToken token) {
    const int index = cell.ItemIndex;
    (*updateItemViewFromItemModelAsyncFunc)(index, cell.Exposer, Data.at(index), std::move(config), token)
        .Forget(*this);
  }
  void OnEnabled() override { StartUp(); }
  void OnDestroyed() override { cancellationTokens.CancelAll(); }

  Inject<UpdateFunc> updateItemViewFromItemModelAsyncFunc;

 private:
  std::unique_ptr<CellHolder> CreateCell() override { return std::make_unique<Cell>(); }
  void ReleaseCell(CellHolder& cell) override { cancellationTokens.Cancel(cell); }
};

/// Shows its last models from the start each time that it is enabled. Its cells' views are filled from its own context
/// as each is made (`IInjectable`).
template <class TItemViewExposer, class TItemModel, class TUpdateConfig>
  requires std::derived_from<TItemViewExposer, IInjectable> && std::derived_from<TItemViewExposer, IGetViewExposer>
class GridItemAsyncList : public AsyncGrid<TItemViewExposer, TItemModel, TUpdateConfig> {
  /// The last models given, shown at each enabling.
  std::vector<TItemModel> tempItemsModels_;

 public:
  virtual void RepopulateList(std::vector<TItemModel> listItemsInfos) {
    tempItemsModels_ = std::move(listItemsInfos);
    this->cancellationTokens.CancelAll();
    this->MarkFilled();
    if (this->IsActiveAndEnabled()) RefreshList();
  }
  virtual void RefreshList() {
    this->Data = tempItemsModels_;
    this->ResetCells(std::ssize(this->Data), false, true);
    if (!this->Data.empty()) this->ScrollToRow(0, 1, 1);
  }
  /// As many cells as `Data` has; whether the end stays in place is the grid's own choice.
  void Refresh(bool keepEnd, bool keepVelocity) override {
    this->SetCellCount(std::ssize(this->Data));
    RecyclingGrid::Refresh(freezeContentEndEdgeOnCountChange, keepVelocity);
  }

 protected:
  using Cell = ItemGridViewExposerHolder<TItemViewExposer>;

  /// Calls `StartUpdate` with the grid's own configuration.
  virtual void CallUpdateViewFunction(Cell& cell, CancellationToken token) = 0;

  void OnEnabled() override {
    this->StartUp();
    RefreshList();
  }

  /// Handed to each cell's view as it is made.
  Inject<Container> diContainer;

 public:
  bool freezeContentEndEdgeOnCountChange = false;

 private:
  void OnCellViewCreated(CellHolder& cell, RowHolder& row) override {
    RecyclingGrid::OnCellViewCreated(cell, row);
    static_cast<Cell&>(cell).Exposer->Inject(*diContainer);
  }
  void BindCell(CellHolder& cell) override {
    CallUpdateViewFunction(static_cast<Cell&>(cell), this->cancellationTokens.Restart(cell));
  }
};

enum class CellKind {
  Real,
  /// Completes a category's last row.
  Filler,
  /// Fills the row before a category, where its header goes.
  Separator
};

/// The base of a category grid's cell models.
struct CategoryCell {
  /// An index into the categories.
  int category = 0;
  /// Its place among the grid's cells.
  int id = 0;
  CellKind kind = CellKind::Real;
};

template <class TCategory>
struct ICategoryExposer {
  virtual ~ICategoryExposer() = default;
  virtual void SetHeader(const TCategory& category, float preferredSize) = 0;
  virtual void HideHeader() = 0;
};

/// A row that shows either a header or its cells, whose views are `TItemViewExposer`s; the header's view is the
/// `TCategoryViewExposer` on the row's root. The root is as high as it prefers: the header's size, or its cells'.
template <class TItemViewExposer, class TCategory, class TCategoryViewExposer>
struct ItemCategoryGridViewExposerHolder final : RowHolder {
  /// Once its root is made: from then on it takes its preferred height, at first the height that it was made with.
  void CollectViews() {
    contentSizeFitterComponent = root->template Add<SizeToContent>(ContentFit::Height);
    LayoutElement& element = root->template GetOrAdd<LayoutElement>();
    if (!element.Wish(1).preferred) element.SetPreferredHeight(root->Size().y);
    preferredSize_ = element;
    categoryExposer = root->template Get<TCategoryViewExposer>();
  }
  void ShowHeader(const TCategory& category, float preferredSize) {
    categoryExposer->SetHeader(category, preferredSize);
    Show(false, preferredSize);
  }
  void ClearHeader() {
    categoryExposer->HideHeader();
    Show(true, cells.front()->root->Size().y);
  }
  /// Sized now, so that the grid reads the height that the row shows.
  void SetMeasuring(bool measuring) override {
    if (measuring) RebuildLayout(*root);
  }

  Ref<SizeToContent> contentSizeFitterComponent;
  Ref<TCategoryViewExposer> categoryExposer;

 private:
  void Show(bool withCells, float height) {
    preferredSize_->SetPreferredHeight(height);
    for (const auto& cell : cells) cell->root->SetActive(withCells);
  }

  Ref<LayoutElement> preferredSize_;
};

struct GridCategoriesParams {
  float HeaderSize() const { return headerSize; }

  /// Its root carries the header's exposer.
  ViewTemplate cellGroupTemplate;
  float headerSize = 50;
};

/// A grid whose cells are grouped under headers, each shown by a `TCategoryViewExposer` (an `ICategoryExposer` of
/// `TCategoryModel`). A category is a range of cell models.
template <class TItemViewExposer, class TCategoryViewExposer, class TCellModel, class TCategoryModel,
          class TPopulateConfig, class TUpdateConfig>
class GridCategorieItemAsyncList : public AsyncGrid<TItemViewExposer, TCellModel, TUpdateConfig> {
 protected:
  using Cell = ItemGridViewExposerHolder<TItemViewExposer>;
  using Row = ItemCategoryGridViewExposerHolder<TItemViewExposer, TCategoryModel, TCategoryViewExposer>;

  /// After the row's cells are bound: shows or clears its header.
  virtual void CallUpdateViewFunction(Row& row) = 0;
  virtual void CallUpdateCellViewFunction(Cell& cell, CancellationToken token) = 0;

 public:
  virtual void ResetData(std::vector<TCategoryModel> categories, TPopulateConfig config = {}) {
    popuplateConfig = std::move(config);
    Categories = std::move(categories);
    this->MarkFilled();
    const int perRow = lastKnownNumberOfCellsPerGroup_ = this->CellsPerRow();
    auto& cells = this->Data;
    cells.clear();
    for (int category = 0; category < std::ssize(Categories); ++category) {
      const auto add = [&](TCellModel cell, CellKind kind) {
        static_cast<CategoryCell&>(cell) = {category, static_cast<int>(cells.size()), kind};
        cells.push_back(std::move(cell));
      };
      for (int i = 0; i < perRow; ++i) add({}, CellKind::Separator);
      for (const TCellModel& cell : Categories[category]) add(cell, CellKind::Real);
      while (cells.size() % perRow != 0) add({}, CellKind::Filler);
    }
    this->ResetCells(std::ssize(cells), false, true);
  }

  /// To the first cell that matches, if any; see `GlideToRow`.
  void SmoothScrollTo(const Function<bool(const TCellModel&)>& predicate, Seconds duration,
                      float normalizedOffsetFromViewportStart = 0, float normalizedPositionOfItemPivotToUse = 0,
                      Function<bool(float)> onProgress = {}, Action onDone = {},
                      bool overrideAnyCurrentScrollingAnimation = true) {
    const auto found = std::ranges::find_if(this->Data, std::cref(predicate));
    if (found == this->Data.end()) return;
    this->GlideToRow(this->RowOf(found - this->Data.begin()), duration, normalizedOffsetFromViewportStart,
                     normalizedPositionOfItemPivotToUse, onProgress, onDone, overrideAnyCurrentScrollingAnimation);
  }

  /// As many cells as `Data` has, the end never kept in place.
  void Refresh(bool, bool keepVelocity) override {
    this->SetCellCount(std::ssize(this->Data));
    RecyclingGrid::Refresh(false, keepVelocity);
  }

  GridCategoriesParams params;

 protected:
  TPopulateConfig popuplateConfig{};

 public:
  std::vector<TCategoryModel> Categories;

 private:
  std::unique_ptr<RowHolder> CreateRow() override {
    auto row = std::make_unique<Row>();
    Instantiate([&] {
      row->root = params.cellGroupTemplate(this->Panel());
      row->CollectViews();
    });
    return row;
  }
  void BindView(ViewHolder& row) override {
    RecyclingGrid::BindView(row);
    CallUpdateViewFunction(static_cast<Row&>(row));
  }
  void BindCell(CellHolder& cell) override {
    CallUpdateCellViewFunction(static_cast<Cell&>(cell), this->cancellationTokens.Restart(cell));
  }
  void OnWindowResized() override {
    RecyclingGrid::OnWindowResized();
    // Before its first data the grid has nothing to reflow, and must not pass for filled.
    if (this->IsFilled() && lastKnownNumberOfCellsPerGroup_ != this->CellsPerRow()) {
      ResetData(Categories, popuplateConfig);
    }
  }

  int lastKnownNumberOfCellsPerGroup_ = 0;
};

}  // namespace zedivi::lists
