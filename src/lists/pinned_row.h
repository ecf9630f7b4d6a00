#pragma once

#include <algorithm>

#include "lists/recycling_list.h"

namespace zedivi::lists {

/// Pins a copy of the player's row against the edge of a list's window past which the row itself has gone, while the
/// row is not wholly in sight. The copy is a band of the window, `exposedTransform`, filled by its owner.
template <class T, class Model>
class PermanentExposerScript final : public Component {
 public:
  /// The copy follows `info` among the models of `manager`, an async list, and hides when they do not hold it.
  template <class List>
  void ReceiveCurrentUserAndManager(T& exposer, List& manager, const Model& info) {
    permanentExposer = exposer;
    const auto found = std::ranges::find(manager.Data, info);
    row_ = found == manager.Data.end() ? -1 : static_cast<int>(found - manager.Data.begin());
    if (list_.Get() != &manager) {
      list_ = Ref<RecyclingList>(manager);
      listening_.Renew();
      manager.onValueChanged.Connect(listening_, [this](Vec2) { OnScrollMove(); });
    }
    OnScrollMove();
  }
  void OnScrollMove() {
    const int side = list_ && row_ >= 0 && row_ < list_->RowCount() ? list_->SideOf(row_) : 0;
    exposedTransform->SetActive(side != 0);
    if (side == 0) return;
    const Vec2 size = exposedTransform->Size();
    if (list_->horizontal && !list_->vertical) {
      exposedTransform->SetPlacement(side < 0 ? LeftBand(size.x) : RightBand(size.x));
    } else {
      exposedTransform->SetPlacement(side < 0 ? TopBand(size.y) : BottomBand(size.y));
    }
  }

  /// The pinned band, a child of the list's window.
  Ref<Node> exposedTransform;
  Ref<T> permanentExposer;

 private:
  Ref<RecyclingList> list_;
  /// The row of the player's model, -1 without one.
  int row_ = -1;
  Lifetime listening_;
};

}  // namespace zedivi::lists
