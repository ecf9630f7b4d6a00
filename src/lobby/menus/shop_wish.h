#pragma once

#include "lobby/menus/top_menu.h"
#include "shop/chips/canvas_shop.h"

namespace zedivi::lobby {

/// One item at each raise of the menu's `GoToShopEvent`, shared: the first subscriber listens to the event and the last
/// to leave stops.
class WantToGoToShopStream final : public AbstractBasicStream<Unit, shop::IWantToGoToShopStream> {
  Observable<Unit> Describe() override { return goToShopEvent_->GoToShopEvent().Observe().Share(); }

  Inject<IGoToShopEvent> goToShopEvent_;
};

}  // namespace zedivi::lobby
