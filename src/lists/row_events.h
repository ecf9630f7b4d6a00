#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/rx/observable.h"

namespace zedivi::lists {

/// One event of every row of a fixed set, merged in the rows' order.
template <class Row, class Item>
Observable<Item> MergeRowEvents(const std::vector<Ref<Row>>& rows, Event<Item> Row::* event) {
  std::vector<Observable<Item>> events;
  events.reserve(rows.size());
  for (const auto& row : rows) events.push_back(((*row).*event).Observe());
  return rx::Merge(events);
}

}  // namespace zedivi::lists
