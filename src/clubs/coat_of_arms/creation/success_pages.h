#pragma once

#include <memory>

#include "animbind/canvas_clubs_creation_success_controller.h"
#include "clubs/coat_of_arms/coat_of_arm_contracts.h"
#include "clubs/my_club/contracts.h"
#include "engine/di/late.h"
#include "engine/scene/node.h"
#include "foundation/streams/controller.h"
#include "lists/scroll_input.h"
#include "ui/back_button.h"
#include "ui/buttons/base_buttons.h"
#include "ui/screen_host.h"

// The three pages that welcome a new president, once the overview names the club just created.

namespace zedivi::clubs::creation {

inline constexpr char kSuccessRoot[] = "Clubs/ClubsCreationSuccess/RootTransform";
inline constexpr char kSuccessAnimator[] = "Clubs/ClubsCreationSuccess";
inline constexpr char kSuccessFullscreenPopup[] = "Clubs/ClubsCreationSuccess/FullscreenPopup";
inline constexpr char kSuccessSwipeListener[] = "Clubs/ClubsCreationSuccess/SwipeListener";
inline constexpr const char* kSuccessButtons[] = {
    "Clubs/ClubsCreationSuccess1/Button", "Clubs/ClubsCreationSuccess2/Button", "Clubs/ClubsCreationSuccess3/Button"};

/// The pages as the scene holds them, built at their first showing.
struct SuccessPagesPanel {
  ui::LazyPanel panel;
};

/// In the scene: shows the pages at the first overview of a club that follows a created one, and puts them away once
/// their closing has played.
class CanvasClubsCreationSuccessRootController final : public AbstractController {
  void InitializeController() override;

  Inject<ICreateClubAnswerStream> createClubAnswerStream_;
  Inject<IMyClubOverviewSuccessStream> myClubOverviewSuccessStream_;
  Inject<SuccessPagesPanel> pages_;
  Inject<Node> rootTransform_{kSuccessRoot};
  /// The pages' animator, once they are built.
  Inject<Late<animbind::CanvasClubsCreationSuccessControllerDispatcher>> dispatcher_{kSuccessAnimator};
  std::unique_ptr<Lifetime> wait_;
};

/// From the lobby's start: forward with each page's button and a left swipe, back with a right swipe and the back key,
/// once the pages are built.
class CanvasClubsCreationSuccessAnimatorControllerController final : public AbstractController {
  void InitializeController() override;

  Inject<Late<animbind::CanvasClubsCreationSuccessControllerReceiver>> canvasClubsCreationSuccessControllerReceiver_{
      kSuccessAnimator};
  Inject<Late<animbind::CanvasClubsCreationSuccessControllerDispatcher>>
      canvasClubsCreationSuccessControllerDispatcher_{kSuccessAnimator};
  Inject<Late<ui::IBaseButton>> nextButton1_{kSuccessButtons[0]};
  Inject<Late<ui::IBaseButton>> nextButton2_{kSuccessButtons[1]};
  Inject<Late<ui::IBaseButton>> nextButton3_{kSuccessButtons[2]};
  Inject<Late<ui::FullscreenPopupScript>> fullscreenPopupScript_{kSuccessFullscreenPopup};
  Inject<Late<lists::SwipeListener>> swipeListener_{kSuccessSwipeListener};
};

/// The controllers that show the pages and turn them.
struct ClubCreationSuccessInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::clubs::creation
