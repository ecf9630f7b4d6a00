/*
 * Shows the welcome pages after a club has been created and turns them. The root controller lets a
 * successful creation arm a one-time wait for the club's overview, and that overview opens the
 * panel. The other controller merges the pages' inputs into a single stream of turns and hands
 * each turn to the animator's receiver. Both subscribe before the panel is built, so what belongs
 * to it is reached through late references.
 */
#include "clubs/coat_of_arms/creation/success_pages.h"

#include "engine/di/container.h"
#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs::creation {

void CanvasClubsCreationSuccessRootController::InitializeController() {
  createClubAnswerStream_->Subscribe(*this, [this](CreateClubStatus status) {
    if (status != CreateClubStatus::Success) return;
    // A later success starts the wait again; the first overview of a club ends it.
    wait_ = std::make_unique<Lifetime>();
    // Subscribed to `*wait_` and not to the controller, so replacing or resetting `wait_` ends
    // this listening alone.
    myClubOverviewSuccessStream_->Subscribe(*wait_, [this](const IGetMyClubOverviewAnswer&) {
      pages_->panel.Open();
      // This ends the very subscription that is running, so it stays last: nothing after it may
      // use the lambda's captures.
      wait_.reset();
    });
  });
  // The animator comes with the pages, so the event is named by member pointer and looked up once
  // the dispatcher is there.
  LateEvent(*this, *dispatcher_,
            &animbind::CanvasClubsCreationSuccessControllerDispatcher::OnBaseLayerClubCreationClosingExit)
      .Subscribe(*this, [this] { rootTransform_->SetActive(false); });
}

namespace {

/// What the pages' inputs do to their animator.
enum class Turn { Next, Previous, Reset };

}  // namespace

void CanvasClubsCreationSuccessAnimatorControllerController::InitializeController() {
  using Receiver = animbind::CanvasClubsCreationSuccessControllerReceiver;
  using Dispatcher = animbind::CanvasClubsCreationSuccessControllerDispatcher;
  // The pages give all their views in one build: their inputs are heard from then on.
  const auto turns = [](Receiver&, Dispatcher& dispatcher, ui::IBaseButton& nextButton1, ui::IBaseButton& nextButton2,
                        ui::IBaseButton& nextButton3, ui::FullscreenPopupScript& fullscreenPopupScript,
                        lists::SwipeListener& swipeListener) {
    return rx::Merge(std::vector<Observable<Turn>>{
        nextButton1.OnClickAsObservable().MapTo(Turn::Next), nextButton2.OnClickAsObservable().MapTo(Turn::Next),
        nextButton3.OnClickAsObservable().MapTo(Turn::Next), swipeListener.LeftSwipe.Observe().MapTo(Turn::Next),
        swipeListener.RightSwipe.Observe().MapTo(Turn::Previous),
        fullscreenPopupScript.onCloseFullscreenPopup.Observe().MapTo(Turn::Previous),
        dispatcher.OnBaseLayerClubCreationSuccessFirstEnter.Observe().MapTo(Turn::Reset),
        dispatcher.OnBaseLayerClubCreationSuccessSecondEnter.Observe().MapTo(Turn::Reset),
        dispatcher.OnBaseLayerClubCreationSuccessThirdEnter.Observe().MapTo(Turn::Reset)});
  };
  LateStream<Turn>(*this, turns, *canvasClubsCreationSuccessControllerReceiver_,
                   *canvasClubsCreationSuccessControllerDispatcher_, *nextButton1_, *nextButton2_, *nextButton3_,
                   *fullscreenPopupScript_, *swipeListener_)
      .Subscribe(*this, [this](Turn turn) {
        // `Get()` has a value here because the receiver is one of the late objects that
        // `LateStream` waits for, though `turns` itself makes no use of it.
        Receiver& pages = *canvasClubsCreationSuccessControllerReceiver_->Get();
        switch (turn) {
          case Turn::Next: pages.NextSet(); break;
          case Turn::Previous: pages.PrevSet(); break;
          // Entering a page clears both directions, so a second tap made during a turn does not
          // carry over to the page that has just come in.
          case Turn::Reset:
            pages.NextReset();
            pages.PrevReset();
            break;
        }
      });
}

}  // namespace zedivi::clubs::creation
