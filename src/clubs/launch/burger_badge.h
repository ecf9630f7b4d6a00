#pragma once

#include "clubs/launch/launch.h"
#include "engine/canvas/text.h"
#include "foundation/streams/controller.h"
#include "ui/screen_host.h"

namespace zedivi::clubs {

/// The burger button's badge: what waits for the player in the clubs.
class ShowBurgerMenuBadgeController final : public AbstractController {
  void InitializeController() override {
    clubBadgeValueStream_->Subscribe(*this, [this](int value) {
      burgerMenuBadgeImage_->SetActive(value > 0);
      burgerMenuBadgeText_->SetText(ClubsBadgeText(value));
    });
  }

  Inject<Node> burgerMenuBadgeImage_{ui::kBurgerMenuBadge};
  Inject<Text> burgerMenuBadgeText_{ui::kBurgerMenuBadge};
  Inject<IClubBadgeValueStream> clubBadgeValueStream_;
};

}  // namespace zedivi::clubs
