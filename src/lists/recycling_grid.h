#pragma once

#include "lists/recycling_list.h"

namespace zedivi::lists {

struct RowHolder : ViewHolder {
  /// All of them, shown or not.
  std::vector<std::unique_ptr<ViewHolder>> cells;
};

/// A recycling list whose rows hold as many cells as fit, centred.
class RecyclingGrid : public RecyclingList {
 public:
  int CellsPerRow() const;
  void ResetCells(int count, bool keepEnd, bool keepVelocity);

  ViewTemplate cellTemplate;
  /// A cell is `rowHeight` high.
  float cellWidth = 120;

 protected:
  virtual std::unique_ptr<RowHolder> CreateRow();
  virtual std::unique_ptr<ViewHolder> CreateCell(Node& root) = 0;
  /// After a cell's view is made, the last of its row so far: places it in its row.
  virtual void OnCellViewCreated(ViewHolder& cell, RowHolder& row);
  virtual void BindCell(ViewHolder& cell) = 0;
  virtual void ReleaseCell(ViewHolder& cell) = 0;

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
