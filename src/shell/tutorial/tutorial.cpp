/*
 * Opens the tutorial canvas when a stream asks for a variant, and closes it again through an
 * animation. In the scene, an opener receives the requests, builds the canvas once and passes them
 * to a controller living in the canvas's own context. That controller has the script choose the
 * pages, then activates the root; the script's enabling and the several ways of closing drive the
 * animation's open flag, and the animation's exit event finally deactivates the root. The lobby
 * also binds the streams that decide when to ask, and a controller that reports closed tutorials
 * to the server.
 */
#include "shell/tutorial/tutorial.h"

#include "animbind/canvas_tutorial_controller.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/panel_streams.h"
#include "shell/tutorial/tutorial_streams.h"
#include "ui/back_button.h"
#include "ui/buttons/base_buttons.h"
#include "ui/screen_host.h"

namespace zedivi::shell {
namespace {

struct GameVariantAndShouldSetActive {
  bool ShouldActive = false;
  protocol::GameVariant GameVariant{};

  // Repeats are dropped by this comparison. A default wish stands for "hidden", so two closings in
  // a row are equal, while two requests are equal only for the same variant.
  bool operator==(const GameVariantAndShouldSetActive&) const = default;
};

/// Shows the canvas on a request, and hides it once its closing has played. It lives in the canvas's context.
class TutorialController final : public AbstractController {
 public:
  /// One of the scene's requests.
  void Display(GameVariant variant) { requests_.OnNext(variant); }

 private:
  void InitializeController() override {
    using Wish = GameVariantAndShouldSetActive;
    // A second request for the variant already showing is dropped and leaves the reader's page
    // alone. After a closing, the hidden wish stands between the two requests, so the same variant
    // can open again.
    requests_.Map([](GameVariant variant) { return Wish{true, variant}; })
        .Merge(canvasTutorialControllerDispatcher_->OnBaseLayerClosingExit.Observe().MapTo(Wish()))
        .DistinctUntilChanged()
        .Subscribe(*this, [this](Wish wish) {
          // The pages are chosen before the canvas becomes active, so it appears with the right
          // one. A hidden wish stops at the first operand and leaves the script untouched, and a
          // variant without pages gives false, which keeps the canvas hidden.
          canvasTutorial_->SetActive(wish.ShouldActive && tutorialScript_->DisplayGameVariantTuto(wish.GameVariant));
        });

    // A canvas that was hidden at once counts as closed too, or its next opening would be dropped as a repeat.
    const auto closes =
        rx::Merge(fullscreenPopupScript_->onCloseFullscreenPopup.Observe(), closeButton_->OnClickAsObservable(),
                  tutorialScript_->OnClose.Observe(), tutorialScript_->BecameDisabled());
    // One closing can raise several of these sources, for instance the button first and the
    // disabling after it. Only the first false passes until the script is enabled again.
    tutorialScript_->BecameEnabled()
        .MapTo(true)
        .Merge(closes.MapTo(false))
        .DistinctUntilChanged()
        .Subscribe(*this, [this](bool open) { canvasTutorialControllerReceiver_->OpenSet(open); });

    // The language is read at each opening, so a change made between two openings swaps the signs.
    tutorialScript_->BecameEnabled().Subscribe(*this, [this] {
      const bool english = LocalizationManager::Instance().LanguageIsEnglish();
      gameVariant6Step1ATNTImage_->SetActive(english);
      gameVariant6Step1TASAImage_->SetActive(!english);
    });
  }

  Subject<GameVariant> requests_;
  Inject<TutorialScript> tutorialScript_;
  Inject<ui::IBaseButton> closeButton_{kTutorialClose};
  Inject<Node> canvasTutorial_{kTutorialRoot};
  Inject<ui::FullscreenPopupScript> fullscreenPopupScript_{kTutorialRoot};
  Inject<animbind::CanvasTutorialControllerDispatcher> canvasTutorialControllerDispatcher_;
  Inject<animbind::CanvasTutorialControllerReceiver> canvasTutorialControllerReceiver_;
  Inject<Node> gameVariant6Step1ATNTImage_{kTutorialATNTImage};
  Inject<Node> gameVariant6Step1TASAImage_{kTutorialTASAImage};
};

/// In the scene: builds the tutorial's canvas at the first request, in a context of its own on the node that holds its
/// place, and hands it every request.
class TutorialOpener final : public AbstractController {
 public:
  explicit TutorialOpener(Node& canvas) : canvas_(canvas) {}

 private:
  void InitializeController() override {
    wantToDisplayTutorialStream_->Subscribe(*this, [this](GameVariant variant) { Built().Display(variant); });
    // Builds the canvas even if nothing has asked for it yet. The weak check matters because the
    // opener may be gone by the time the host runs this.
    host_->AddLateBuild([opener = Ref<TutorialOpener>(this)] {
      if (opener) opener->Built();
    });
  }

  TutorialController& Built() {
    // A request and the late build can come in either order, and whichever is second finds the
    // controller here.
    if (controller_.Get()) return *controller_;
    Node& canvas = *canvas_;
    Instantiate([&canvas] {
      // The context has to exist first, since both the canvas's pieces and its controller are
      // bound in it.
      Container& context = canvas.AddContext();
      BuildTutorialCanvas(canvas);
      BindController<TutorialController>(context);
    });
    controller_ = canvas.Context().Resolve<TutorialController>();
    // Filled last, when the canvas is complete: this hands the root to those in the scene who wait
    // on the holder, such as the stream of closed tutorials.
    canvas.Context().Resolve<Late<Node>>(kTutorialRoot).Set(canvas.Context().Resolve<Node>(kTutorialRoot));
    return *controller_;
  }

  Ref<Node> canvas_;
  Ref<TutorialController> controller_;
  Inject<IWantToDisplayTutorialStream> wantToDisplayTutorialStream_;
  Inject<ui::ScreenHost> host_;
};

/// The tutorial's empty canvas, over the other panels, and what opens it.
void AddTutorialOpener(Node& root) {
  Node& canvas = root.AddChild("CanvasTutorial");
  // Inactive from the start, so that the first activation comes from a request.
  canvas.SetActive(false);
  root.Context().Bind<Late<Node>>().WithId(kTutorialRoot);
  BindController<TutorialOpener>(root.Context(), std::ref(canvas));
}

class CallValidateTutorialDisplayController final : public AbstractController {
  void InitializeController() override {
    wantToCallValidateTutorialDisplayServiceStream_->ObserveOnMain().Subscribe(*this, [this](GameVariant variant) {
      validateTutorialDisplayService_->ValidateTutorialDisplay(
          {*this, &CallValidateTutorialDisplayController::OnAnswer}, variant);
    });
  }

  void OnAnswer(const std::optional<ValidateTutorialDisplayAnswer>& answer) {
    // An empty answer publishes nothing, so readers of the stream see only answers that arrived.
    if (answer) validateTutorialDisplayAnswerStream_->SetAnswer(*answer);
  }

  Inject<IWantToCallValidateTutorialDisplayServiceStream> wantToCallValidateTutorialDisplayServiceStream_;
  Inject<IValidateTutorialDisplayAnswerStream> validateTutorialDisplayAnswerStream_;
  Inject<IValidateTutorialDisplayService> validateTutorialDisplayService_;
};

}  // namespace

void TutorialLobbyInstaller::InstallBindings(Container& container) {
  BindController<CallValidateTutorialDisplayController>(container);
  BindStream<DisplayGameModeStream>(container);
  BindStream<AlreadyDisplayedVariantTutorialFromServerStream>(container);
  BindStream<DisplayedTutorialVariantThisGameSessionStream>(container);
  BindStream<GameVariantTutorialClosedStream>(container);
  BindStream<ValidateTutorialDisplayAnswerStream>(container);
  BindStream<WantToCallValidateTutorialDisplayServiceStream>(container);
  BindStream<WantToDisplayTutorialByClickingOptionReplayButton>(container);
  BindStream<WantToDisplayTutorialByDisplayingGameModeStream>(container);
  BindStream<WantToDisplayTutorialStream>(container);
}

void TutorialInGameInstaller::InstallBindings(Container& container) {
  // Provides the same interface as the lobby's `WantToDisplayTutorialStream`, so the opener works
  // unchanged in both scenes. Here the replay buttons are its only source.
  BindStream<WantToDisplayInGameTutorialStream>(container);
  BindStream<WantToDisplayTutorialByClickingOptionReplayButton>(container);
}

void InstallLobbyTutorial(Node& root) {
  AddTutorialOpener(root);
  TutorialLobbyInstaller::InstallBindings(root.Context());
}

void InstallTableTutorial(Node& root) {
  AddTutorialOpener(root);
  TutorialInGameInstaller::InstallBindings(root.Context());
}

}  // namespace zedivi::shell
