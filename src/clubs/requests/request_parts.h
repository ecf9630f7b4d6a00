#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/function.h"
#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "lists/infinite_scroll.h"
#include "lists/row_events.h"
#include "ui/screen_host.h"

// What the join requests and the clubs' invitations show alike: the date of a request, the screen's frame and its
// rows, the answers of a row and the counts' badges.

namespace zedivi::clubs {

/// The rows of a requests' screen, made only as they come in sight.
template <class Row>
using IRequestRows = lists::IListRows<Row>;

/// The views of a requests' screen, which it moves from one end to the other as the list scrolls; the views made so
/// far, as the window needs them.
template <class Row>
class RequestsListScroll : public lists::AInfiniteScrollScript<Row>, public lists::MadeRows<Row> {
 public:
  void SetIgnoreRepositionning(bool ignore) { ignoreRepositionning = ignore; }

  /// While true, the views stay where they are.
  bool ignoreRepositionning = false;

 protected:
  bool IgnoreRepositionningTest(int) const override { return ignoreRepositionning; }
};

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
Node& BuildAcceptRefuse(Node& row, const Placement& placement, Component& owner, Function<void(bool)> answered = {});

/// A count's badge on `parent`, its node and its text bound under the ids given.
void BuildRequestBadge(Node& parent, const char* rootId, const char* countId);

}  // namespace zedivi::clubs
