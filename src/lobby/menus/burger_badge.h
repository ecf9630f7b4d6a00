/*
 * Keeps the burger button's badge in step with the stream of the clubs' count, from the moment the
 * controller is initialized.
 */
#pragma once

#include "clubs/launch/launch.h"
#include "engine/canvas/text.h"
#include "foundation/streams/controller.h"

namespace zedivi::lobby {

inline constexpr char kBurgerMenuBadge[] = "BurgerMenuBadge";

/// The burger button's badge: what waits for the player in the clubs.
class ShowBurgerMenuBadgeController final : public AbstractController {
  void InitializeController() override {
    clubBadgeValueStream_->Subscribe(*this, [this](int value) {
      // A count of 0 hides the image; the text is written all the same.
      burgerMenuBadgeImage_->SetActive(value > 0);
      burgerMenuBadgeText_->SetText(clubs::ClubsBadgeText(value));
    });
  }

  // Image and text share one id and are told apart by type.
  Inject<Node> burgerMenuBadgeImage_{kBurgerMenuBadge};
  Inject<Text> burgerMenuBadgeText_{kBurgerMenuBadge};
  Inject<clubs::IClubBadgeValueStream> clubBadgeValueStream_;
};

}  // namespace zedivi::lobby
