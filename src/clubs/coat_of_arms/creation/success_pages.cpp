#include "clubs/coat_of_arms/creation/success_pages.h"

#include "engine/di/container.h"
#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs::creation {

void CanvasClubsCreationSuccessRootController::InitializeController() {
  createClubAnswerStream_->Subscribe(*this, [this](CreateClubStatus status) {
    if (status != CreateClubStatus::Success) return;
    // A later success starts the wait again; the first overview of a club ends it.
    wait_ = std::make_unique<Lifetime>();
    myClubOverviewSuccessStream_->Subscribe(*wait_, [this](const IGetMyClubOverviewAnswer&) {
      pages_->panel.Open();
      wait_.reset();
    });
  });
  LateEvent(*this, *dispatcher_,
            &animbind::CanvasClubsCreationSuccessControllerDispatcher::OnBaseLayerClubCreationClosingExit)
      .Subscribe(*this, [this] { rootTransform_->SetActive(false); });
}

void CanvasClubsCreationSuccessAnimatorControllerController::InitializeController() {
  using Receiver = animbind::CanvasClubsCreationSuccessControllerReceiver;
  using Dispatcher = animbind::CanvasClubsCreationSuccessControllerDispatcher;
  auto& receiver = *canvasClubsCreationSuccessControllerReceiver_;
  const auto next = [this, &receiver](Unit) { receiver.Use(*this, [](Receiver& pages) { pages.NextSet(); }); };
  const auto previous = [this, &receiver](Unit) { receiver.Use(*this, [](Receiver& pages) { pages.PrevSet(); }); };
  const auto clicks = [](ui::IBaseButton& button) { return button.OnClickAsObservable(); };
  for (Late<ui::IBaseButton>* button : {&*nextButton1_, &*nextButton2_, &*nextButton3_}) {
    LateStream<Unit>(*this, clicks, *button).Subscribe(*this, next);
  }
  LateEvent(*this, *swipeListener_, &lists::SwipeListener::LeftSwipe).Subscribe(*this, next);
  LateEvent(*this, *swipeListener_, &lists::SwipeListener::RightSwipe).Subscribe(*this, previous);
  LateEvent(*this, *fullscreenPopupScript_, &ui::FullscreenPopupScript::onCloseFullscreenPopup)
      .Subscribe(*this, previous);
  const auto reset = [this, &receiver](Unit) {
    receiver.Use(*this, [](Receiver& pages) {
      pages.NextReset();
      pages.PrevReset();
    });
  };
  auto& dispatcher = *canvasClubsCreationSuccessControllerDispatcher_;
  for (Event<> Dispatcher::* enter :
       {&Dispatcher::OnBaseLayerClubCreationSuccessFirstEnter, &Dispatcher::OnBaseLayerClubCreationSuccessSecondEnter,
        &Dispatcher::OnBaseLayerClubCreationSuccessThirdEnter}) {
    LateEvent(*this, dispatcher, enter).Subscribe(*this, reset);
  }
}

}  // namespace zedivi::clubs::creation
