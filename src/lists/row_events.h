#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/di/inject.h"
#include "engine/rx/observable.h"

namespace zedivi::lists {

// The events that a list raises on its views, which a scene hooks to: on one view, on all of them in order, and on one
// view with the row that it shows. A screen names them after its rows (`ClubTopExposerEvent`).
template <class Row>
using RowEvent = Event<Row&>;
template <class Row>
using RowsEvent = Event<std::vector<Ref<Row>>&>;
template <class Row>
using RowIndexEvent = Event<Row&, int>;

/// The views of a list that makes them only as they come in sight: those made so far, and each one as it is made.
template <class Row>
struct IListRows {
  virtual ~IListRows() = default;
  virtual const std::vector<Ref<Row>>& Rows() const = 0;
  virtual Event<Ref<Row>>& RowMade() = 0;
};

/// Keeps a list's views as its row template makes them, each handed to `Made`.
template <class Row>
class MadeRows : public Implements<IListRows<Row>> {
 public:
  const std::vector<Ref<Row>>& Rows() const override { return rows_; }
  Event<Ref<Row>>& RowMade() override { return made_; }
  void Made(Row& row) {
    rows_.emplace_back(row);
    made_.Invoke(Ref<Row>(row));
  }

 private:
  std::vector<Ref<Row>> rows_;
  Event<Ref<Row>> made_;
};

/// What `of` gives of every row, of those made and of those to come, merged.
template <class Item, class Row, class Of>
Observable<Item> RowStreams(IListRows<Row>& rows, Of of) {
  std::vector<Observable<Item>> made;
  made.reserve(rows.Rows().size());
  for (const auto& row : rows.Rows()) made.push_back(of(*row));
  return rx::Merge(made).Merge(rows.RowMade().Observe().FlatMap([of](const Ref<Row>& row) { return of(*row); }));
}

/// One event of every row, of those made and of those to come.
template <class Row, class Item>
Observable<Item> RowEvents(IListRows<Row>& rows, Event<Item> Row::* event) {
  return RowStreams<Item>(rows, [event](Row& row) { return (row.*event).Observe(); });
}

/// Gives each value to the rows made so far, and the latest one to each row made later, while `owner` lives.
template <class Row, class T, class Apply>
void ToEveryRow(IListRows<Row>& rows, const Observable<T>& values, Lifetime& owner, Apply apply) {
  const auto latest = std::make_shared<std::optional<T>>();
  values.Subscribe(owner, [&rows, latest, apply](const T& value) {
    *latest = value;
    for (const auto& row : rows.Rows()) apply(*row, value);
  });
  rows.RowMade().Observe().Subscribe(owner, [latest, apply](const Ref<Row>& row) {
    if (*latest) apply(*row, **latest);
  });
}

}  // namespace zedivi::lists
