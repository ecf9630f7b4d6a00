#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/function.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "lists/item_async_list.h"
#include "lists/row_events.h"
#include "ui/screen_host.h"

// What the join requests and the clubs' invitations show alike: the date of a request, the screen's frame and its
// rows, the answers of a row and the counts' badges.

namespace zedivi::clubs {

/// The rows of a requests' screen, made only as they come in sight.
template <class Row>
using IRequestRows = lists::IListRows<Row>;

/// The list of a requests' screen: a view for each request in sight, filled by the row itself from its request and
/// index. The screen's row template hands each row it builds to `Made`.
template <class Row, class Model>
class RequestsList : public lists::ItemAsyncList<Row, Model, lists::NoConfig, lists::NoConfig>,
                     public lists::MadeRows<Row> {
  using Base = lists::ItemAsyncList<Row, Model, lists::NoConfig, lists::NoConfig>;

 protected:
  void PrepareRepopulateListConfig(const lists::NoConfig&, const std::vector<Model>&) override {}
  void CallUpdateViewFunction(typename Base::Holder& view, CancellationToken token) override {
    this->StartUpdate(view.ItemIndex, *view.Exposer, {}, token);
  }
};

/// Builds the list of a requests' screen in `area`, its rows `rowHeight` high, each made by `buildRow` under its own
/// root and filled by `fill`.
template <class List, class Row, class Model>
List& BuildRequestsList(Node& area, float rowHeight, Function<Row&(Node& root)> buildRow,
                        Function<void(Row& row, const Model& model, int index)> fill) {
  auto& list = lists::AddListWindow(area, "List", Stretch()).template Add<List>();
  lists::BindRows<List>(
      area.AddContext(),
      [fill](int index, Ref<Row> row, Model model, lists::NoConfig, CancellationToken) -> Task<> {
        fill(*row, model, index);
        co_return;
      },
      [&list, buildRow, rowHeight](Node& parent) -> Node& {
        Node& root = parent.AddChild("Row", TopBand(rowHeight));
        Row& row = buildRow(root);
        row.ExposedTransform = root;
        list.Made(row);
        return root;
      });
  list.rowHeight = rowHeight;
  list.spacing = 0;
  return list;
}

/// The day and the time of a request, in the player's language.
std::string RequestDate(int64_t milliseconds);

/// The ids under which the frame binds its parts.
struct RequestsFrameIds {
  const char* root;
  const char* title;
  const char* close;
  const char* empty;
};

/// A sheet over a veil, its title and close button on top, then what `describe` adds to the content's band
/// `descHeight` high at its top, and below it the area that it gives, for the list over the empty text.
Node& BuildRequestsFrame(ui::FullscreenPopupScript& fullscreen, const RequestsFrameIds& ids, float descHeight,
                         const Function<void(Node& content)>& describe);

/// The refuse and accept buttons of a row, side by side; `answered` is told which was pressed while `owner` lives.
Node& BuildAcceptRefuse(Node& row, const Placement& placement, Component& owner, Function<void(bool)> answered);

/// A count's badge on `parent`, its node and its text bound under the ids given.
void BuildRequestBadge(Node& parent, const char* rootId, const char* countId);

}  // namespace zedivi::clubs
