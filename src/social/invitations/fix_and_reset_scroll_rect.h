#pragma once

#include "engine/canvas/scroll/scroll_view.h"

namespace zedivi::social {

/// Holds a scroll view still while something else moves it: a drag in progress ends, and the content stays within its
/// ends until the view is let go.
class FixAndResetScrollRectScript final : public Component {
 public:
  void FixScrollRect();
  /// Back to the movement that the last fix found.
  void ResetScrollRect();

  Ref<ScrollView> scrollRectToManage;

 private:
  void EndDrag() const;

  ScrollMovement movementType_ = ScrollMovement::Elastic;
};

}  // namespace zedivi::social
