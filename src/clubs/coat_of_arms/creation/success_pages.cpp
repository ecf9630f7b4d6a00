#include "clubs/coat_of_arms/creation/success_pages.h"

#include "engine/di/container.h"

namespace zedivi::clubs::creation {

void CanvasClubsCreationSuccessRootController::InitializeController() {
  createClubAnswerStream_->Subscribe(*this, [this](CreateClubStatus status) {
    if (status != CreateClubStatus::Success) return;
    // A later success starts the wait again; the first overview of a club ends it.
    wait_ = std::make_unique<Lifetime>();
    myClubOverviewSuccessStream_->Subscribe(*wait_, [this](const IGetMyClubOverviewAnswer&) {
      Open();
      wait_.reset();
    });
  });
}

void CanvasClubsCreationSuccessRootController::Open() {
  pages_->panel.Open();
  if (canvasClubsCreationSuccessControllerDispatcher_) return;
  canvasClubsCreationSuccessControllerDispatcher_ =
      &pages_->panel.Built().GetNode().Context().Resolve<animbind::CanvasClubsCreationSuccessControllerDispatcher>(
          kSuccessAnimator);
  canvasClubsCreationSuccessControllerDispatcher_->OnBaseLayerClubCreationClosingExit.Connect(
      *this, [this] { rootTransform_->SetActive(false); });
}

void CanvasClubsCreationSuccessAnimatorControllerController::InitializeController() {
  auto& receiver = *canvasClubsCreationSuccessControllerReceiver_;
  const auto next = [&receiver](Unit) { receiver.NextSet(); };
  const auto previous = [&receiver](Unit) { receiver.PrevSet(); };
  for (ui::IBaseButton* button : {&*nextButton1_, &*nextButton2_, &*nextButton3_}) {
    button->OnClickAsObservable().Subscribe(*this, next);
  }
  swipeListener_->LeftSwipe.Observe().Subscribe(*this, next);
  swipeListener_->RightSwipe.Observe().Subscribe(*this, previous);
  fullscreenPopupScript_->onCloseFullscreenPopup.Observe().Subscribe(*this, previous);
  const auto reset = [&receiver] {
    receiver.NextReset();
    receiver.PrevReset();
  };
  auto& dispatcher = *canvasClubsCreationSuccessControllerDispatcher_;
  dispatcher.OnBaseLayerClubCreationSuccessFirstEnter.Connect(*this, reset);
  dispatcher.OnBaseLayerClubCreationSuccessSecondEnter.Connect(*this, reset);
  dispatcher.OnBaseLayerClubCreationSuccessThirdEnter.Connect(*this, reset);
}

}  // namespace zedivi::clubs::creation
