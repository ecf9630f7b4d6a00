#pragma once

namespace zedivi::ui {

/// One row of the premium wheel's chances.
struct ChipDropRate {
  int Chips = 0;
  int DropRate = 0;

  void Fields(auto& field) { field("c", Chips)("dr", DropRate); }
};

}  // namespace zedivi::ui
