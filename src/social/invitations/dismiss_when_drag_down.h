#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace zedivi::social {

/// Tells when a scroll view's content has been pulled down to a line: `visibleItem` moves with the content, `limit`
/// stays put.
class DismissWhenDragDownScript final : public Component {
 public:
  /// To be called as the content moves.
  void CheckBounds();

  Ref<Node> limit, visibleItem;
  Event<> OnDraggedDown;
};

}  // namespace zedivi::social
