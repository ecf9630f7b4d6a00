/*
 * Splits a flat run of cells into rows, so that the base list recycles whole rows and the cells
 * travel with them. ResetCells turns the cell count into a row count, and BindView turns a row
 * back into cell indices. Both go by builtPerRow_, which must match the number of cells in the row
 * views that exist.
 */
#include "lists/recycling_grid.h"

namespace zedivi::lists {

int RecyclingGrid::CellsPerRow() const {
  // The last cell needs no gap after it, hence the extra spacing: at the default 120 and 8, a
  // window 400 wide gives 408 / 128, so 3.
  return std::max(1, static_cast<int>((Viewport().Size().x + spacing) / (cellWidth + spacing)));
}

void RecyclingGrid::ResetCells(int count, bool keepEnd, bool keepVelocity) {
  // The rows built so far hold the old number of cells, so none can be reused.
  if (std::exchange(builtPerRow_, CellsPerRow()) != CellsPerRow()) DestroyViews();
  cellCount_ = count;
  // Rounds up: 10 cells at 3 a row take 4 rows.
  ResetRows((count + builtPerRow_ - 1) / builtPerRow_, keepEnd, keepVelocity);
}

void RecyclingGrid::Refresh(bool keepEnd, bool keepVelocity) { ResetCells(cellCount_, keepEnd, keepVelocity); }

std::unique_ptr<RowHolder> RecyclingGrid::CreateRow() {
  auto row = std::make_unique<RowHolder>();
  row->root = Panel().AddChild("Row", TopBand(rowHeight));
  return row;
}

std::unique_ptr<ViewHolder> RecyclingGrid::CreateView(int) {
  auto row = CreateRow();
  for (int i = 0; i < builtPerRow_; ++i) {
    Node& root = Instantiate([&]() -> Node& { return cellTemplate(*row->root); });
    CellHolder& cell = *row->cells.emplace_back(CreateCell());
    cell.root = root;
    cell.CollectViews();
    OnCellViewCreated(cell, *row);
  }
  return row;
}

void RecyclingGrid::OnCellViewCreated(CellHolder& cell, RowHolder& row) {
  // Counted from the row's middle: -1, 0 and 1 for three cells, -0.5 and 0.5 for two.
  const float column = static_cast<float>(std::ssize(row.cells) - 1) - static_cast<float>(builtPerRow_ - 1) / 2.f;
  cell.root->SetPlacement(Centered({column * (cellWidth + spacing), 0}, {cellWidth, rowHeight}));
}

void RecyclingGrid::BindView(ViewHolder& row) {
  int index = row.ItemIndex * builtPerRow_;
  for (const auto& cell : static_cast<RowHolder&>(row).cells) {
    cell->views->SetActive(index < cellCount_);
    if (index >= cellCount_) continue;
    cell->ItemIndex = index++;
    BindCell(*cell);
  }
}

void RecyclingGrid::ReleaseView(ViewHolder& row) {
  for (const auto& cell : static_cast<RowHolder&>(row).cells) {
    ReleaseCell(*cell);
    cell->ItemIndex = -1;
  }
}

void RecyclingGrid::OnWindowResized() {
  if (builtPerRow_ != CellsPerRow()) Refresh(false, true);
}

}  // namespace zedivi::lists
