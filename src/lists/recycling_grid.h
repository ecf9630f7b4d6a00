#pragma once

#include "lists/recycling_list.h"

namespace zedivi::lists {

/// One cell of a row. What it shows lies in its views, which the grid hides while the cell has no model.
struct CellHolder : ViewHolder {
  /// Once its root is made.
  virtual void CollectViews() { views = GetViews(); }
  /// The node that holds what the cell shows: its root, unless the cell says otherwise.
  virtual Node& GetViews() { return *root; }

  Ref<Node> views;
};

struct RowHolder : ViewHolder {
  /// All of them, shown or not.
  std::vector<std::unique_ptr<CellHolder>> cells;
};

/// A recycling list whose rows hold as many cells as fit, centred.
class RecyclingGrid : public RecyclingList {
 public:
  int CellsPerRow() const;
  /// Shows `count` cells.
  void ResetCells(int count, bool keepEnd, bool keepVelocity);
  /// The count of cells that the next refresh shows.
  void SetCellCount(int count) { cellCount_ = count; }
  /// Lays the cells out again, as many as its count; the grid does so itself when the window's width changes how many
  /// fit in a row.
  virtual void Refresh(bool keepEnd, bool keepVelocity);

  ViewTemplate cellTemplate;
  /// A cell is `rowHeight` high.
  float cellWidth = 120;

 protected:
  virtual std::unique_ptr<RowHolder> CreateRow();
  /// The holder of a cell about to be made; the grid gives it its root, then has it collect its views.
  virtual std::unique_ptr<CellHolder> CreateCell() = 0;
  /// After a cell's view is made, the last of its row so far: places it in its row.
  virtual void OnCellViewCreated(CellHolder& cell, RowHolder& row);
  virtual void BindCell(CellHolder& cell) = 0;
  virtual void ReleaseCell(CellHolder& cell) = 0;

  void BindView(ViewHolder& row) override;
  void OnWindowResized() override;
  int RowOf(int cell) const { return cell / builtPerRow_; }

 private:
  std::unique_ptr<ViewHolder> CreateView(int row) override;
  void ReleaseView(ViewHolder& row) override;

  int cellCount_ = 0;
  int builtPerRow_ = 1;
};

}  // namespace zedivi::lists
