#pragma once

#include <utility>
#include <vector>

#include "lists/simple_list.h"

// The lists of clubs and of what clubs send: the ranking, the invitations, the clubs found. Rows are all as high, a
// few views are moved from one end to the other as the list scrolls, and each refill starts again from the top.

namespace zedivi::clubs {

/// The models of a club list. A subclass names `SetModels` after what it lists, and fills a row in `FillRow`.
template <class Row, class Model>
class ClubListManager : public zedivi::lists::SimpleInfiniteScrollListBase<Row, Model> {
 public:
  /// The rows, in the order given; scrolling only when there is one.
  void SetModels(std::vector<Model> models) { this->PopulateData(std::move(models)); }

 protected:
  virtual void FillRow(Row& row, const Model& model, int index) = 0;

 private:
  void SetExposerDataAt(Row& row, const Model& model, int index) final { FillRow(row, model, index); }
};

/// The views of a club list.
template <class Row>
using ClubListScroll = zedivi::lists::AInfiniteScrollScript<Row>;

}  // namespace zedivi::clubs
