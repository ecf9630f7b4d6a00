#pragma once

#include <memory>

#include "animbind/canvas_clubs_creation_success_controller.h"
#include "clubs/coat_of_arms/coat_of_arm_contracts.h"
#include "clubs/my_club/contracts.h"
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
  /// The pages' animator exists once they are built: its closing is heard from their first showing on.
  void Open();

  Inject<ICreateClubAnswerStream> createClubAnswerStream_;
  Inject<IMyClubOverviewSuccessStream> myClubOverviewSuccessStream_;
  Inject<SuccessPagesPanel> pages_;
  Inject<Node> rootTransform_{kSuccessRoot};
  animbind::CanvasClubsCreationSuccessControllerDispatcher* canvasClubsCreationSuccessControllerDispatcher_ = nullptr;
  std::unique_ptr<Lifetime> wait_;
};

/// In the pages' context: forward with each page's button and a left swipe, back with a right swipe and the back key.
class CanvasClubsCreationSuccessAnimatorControllerController final : public AbstractController {
  void InitializeController() override;

  Inject<animbind::CanvasClubsCreationSuccessControllerReceiver> canvasClubsCreationSuccessControllerReceiver_{
      kSuccessAnimator};
  Inject<animbind::CanvasClubsCreationSuccessControllerDispatcher> canvasClubsCreationSuccessControllerDispatcher_{
      kSuccessAnimator};
  Inject<ui::IBaseButton> nextButton1_{kSuccessButtons[0]};
  Inject<ui::IBaseButton> nextButton2_{kSuccessButtons[1]};
  Inject<ui::IBaseButton> nextButton3_{kSuccessButtons[2]};
  Inject<ui::FullscreenPopupScript> fullscreenPopupScript_{kSuccessFullscreenPopup};
  Inject<lists::SwipeListener> swipeListener_{kSuccessSwipeListener};
};

/// The controller that shows the pages.
struct ClubCreationSuccessInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::clubs::creation
