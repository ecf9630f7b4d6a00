/*
 * Runs the edit section of the player's own club. Each overview of the club feeds the id, the
 * description and the coat of arms, while the rights streams decide whether the description can be
 * edited. A tap on save becomes a wish, the wish becomes a service call, and its status goes to
 * the answer stream, where one controller shows the success popup and another the error popup. The
 * views are reached through late references, so the controllers can start before the section is
 * built.
 */
#include "clubs/coat_of_arms/editing/club_editing.h"

#include "clubs/coat_of_arms/editing/club_privacy.h"

#include "engine/canvas/shape.h"
#include "engine/io/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs::editing {

void EditClubIdController::InitializeController() {
  overviews_->Subscribe(*this, [this](const IGetMyClubOverviewAnswer& overview) {
    // The id is copied into the lambda, because the text may be built long after this overview has
    // gone.
    clubId_->Use(*this, [id = overview.Id](Text& clubId) {
      auto& localization = LocalizationManager::Instance();
      clubId.SetText(ReplaceAll(localization.Get("CLUB_MYCLUB_OVERVIEW_CLUB_ID"), "%CLUB_ID%",
                                localization.GetNumberStringFormat(static_cast<double>(id))));
    });
  });
}

void ClubDescriptionInputDefaultTextController::InitializeController() {
  overviews_->Subscribe(*this, [this](const IGetMyClubOverviewAnswer& overview) {
    // A new lifetime drops what the previous overview left behind, both its listening for openings
    // and a use still waiting for the field. Otherwise the old description could be written back
    // at the next opening.
    overview_ = std::make_unique<Lifetime>();
    const auto show = [this, description = overview.Description] {
      input_->Use(*overview_, [description](TextField& input) { input.SetText(description); });
    };
    // Shown at once as well as at each opening, so an overview that arrives while the section is
    // open also replaces what has been typed. With "A" stored and "AB" typed but not saved,
    // reopening gives "A" again.
    show();
    opens_->Subscribe(*overview_, [show](Unit) { show(); });
  });
}

void ClubDescriptionInputCharacterLimitController::InitializeController() {
  maxClubDescriptionLengthStream_->Subscribe(*this, [this](int limit) {
    inputField_->Use(*this, [limit](TextField& field) { field.characterLimit = limit; });
  });
}

void ClubDescriptionInputEnabledController::InitializeController() {
  // Nothing is set until both rights are known. They are then used apart: `canEdit` alone rules
  // the field and the save button, `byAdmin` alone the notice. With `byAdmin` true and `canEdit`
  // false, the description is plain text with neither button nor notice.
  rx::CombineLatest([](bool byAdmin, bool canEdit) { return std::pair(byAdmin, canEdit); }, *canEditByAdmin_, *canEdit_)
      .Subscribe(*this, [this](const std::pair<bool, bool>& rights) {
        const auto [byAdmin, canEdit] = rights;
        input_->Use(*this, [canEdit](TextField& input) {
          input.SetInteractable(canEdit);
          // A description that cannot be edited reads as a text, with no field around it.
          if (auto* plate = input.GetNode().Get<Shape>()) plate->SetEnabled(canEdit);
        });
        // This hides the whole button. Whether a visible one can be pressed is left to
        // `ClubDescriptionSaveButtonController`.
        saveButton_->Use(*this, [canEdit](ui::IBaseButton& save) { save.SetActive(canEdit); });
        disabledByAdmin_->Use(*this, [byAdmin](Text& notice) { notice.GetNode().SetActive(!byAdmin); });
      });
}

void ClubDescriptionSaveButtonController::InitializeController() {
  // `CombineLatest` is silent until each source has given a value. The starting text lets an
  // overview set the button before the field is built or first changed.
  const Observable<std::string> texts =
      LateStream<std::string>(
          *this, [](TextField& input) { return input.onValueChanged.Observe(); }, *input_)
          .StartWith(std::string());
  // Compared again on a change from either side. Typing "AB" over "A" lights the button, and an
  // overview that brings "AB" puts it out.
  rx::CombineLatest(
      [](const std::string& text, const IGetMyClubOverviewAnswer& overview) { return text != overview.Description; },
      texts, *overviews_)
      .Subscribe(*this, [this](bool changed) {
        saveButton_->Use(*this, [changed](ui::IBaseButton& save) { save.SetInteractable(changed); });
      });
}

Observable<Unit> WantToEditClubStream::Describe() {
  return LateStream<Unit>(*this, [](ui::IBaseButton& save) { return save.OnClickAsObservable(); }, *saveButton_);
}

void EditClubRequestController::InitializeController() {
  // A tap comes from the built section, whose field is there.
  wishes_->Subscribe(
      *this, [this](Unit) { EditClubTask(input_->Get()->GetText(), kCoatOfArmPlaceholder, Token()).Forget(*this); });
}

// The strings are taken by value because the coroutine goes on after its caller has returned;
// references to the caller's temporaries would dangle after the first wait.
Task<> EditClubRequestController::EditClubTask(std::string desc, std::string coa, CancellationToken cancellationToken) {
  const Result<EditClubAnswer> result = (co_await service_->EditClub(desc, coa, cancellationToken)).LogIfException();
  EditClubAnswer answer;
  // A failed call leaves no answer to unwrap, so it is given a status of its own and reaches the
  // error popup like a refusal.
  if (!result.TryUnwrap(answer)) answer.Status = EditClubStatus::ErrorUnknown;
  answers_->SetEditClubAnswer(answer);
}

void EditClubSuccessPopupController::InitializeController() {
  answers_->Subscribe(*this, [this](EditClubStatus status) {
    if (status == EditClubStatus::Success) popupManager_->ShowPopup(*popupConfig_);
  });
}

void EditClubErrorPopupController::InitializeController() {
  answers_->Subscribe(*this, [this](EditClubStatus status) {
    // Every status but success gets a popup here, and the number picks the text: status 4 reads
    // "CLUB_EDITION_ERROR_CODE_4". The injected config is filled anew before each showing.
    if (status == EditClubStatus::Success) return;
    auto& localization = LocalizationManager::Instance();
    popupConfig_->BottomText = localization.Get("CLUB_EDITION_ERROR_CODE_" + std::to_string(static_cast<int>(status)));
    popupConfig_->UpText0 = localization.Get("CLUB_EDITION_ERROR_TITLE");
    popupManager_->ShowPopup(*popupConfig_);
  });
}

// `shown_` outlives `overview_` on purpose, as it records a use that is still held. With club 7
// shown, another overview of 7 asks for nothing, while one of 9 releases 7 and then requests 9.
void ClubCoatOfArmEditController::InitializeController() {
  overviews_->Subscribe(*this, [this](const IGetMyClubOverviewAnswer& overview) {
    overview_ = std::make_unique<Lifetime>();
    image_->Use(*overview_, [this, club = overview.Id](Image& image) {
      const auto request = [this, &image, club] {
        // Another club's use is let go first: each request has its one release.
        if (shown_ == club) return;
        if (shown_) releases_->SetDecreaseId(*shown_);
        shown_ = club;
        requests_->SetImageRequest({image, club});
      };
      image.BecameEnabled().Subscribe(*overview_, [request](Unit) { request(); });
      image.BecameDisabled().Subscribe(*overview_, [this](Unit) {
        // The exchange empties `shown_` as it releases. If the id stayed, the next enabling would
        // take the club as already shown and return without a request.
        if (const auto club = std::exchange(shown_, std::nullopt)) releases_->SetDecreaseId(*club);
      });
      // An image that is already enabled may give no further event, so it is asked for here. The
      // check in `request` drops a repeat.
      if (image.IsActiveAndEnabled()) request();
    });
  });
}

void EditClubAnimatorControllerController::InitializeController() {
  // The section's graph and the screen's are built together: the section follows them from then on.
  editClubAnimatorReceiver_->Use(*this, [this](animbind::EditClubAnimatorReceiver& receiver) {
    // The uses are nested so that `Follow` is called only when all three animator objects are
    // there, whichever comes first.
    myClubAnimatorDispatcher_->Use(*this, [this, &receiver](animbind::MyClubAnimatorDispatcher& myClub) {
      clubsMainAnimatorDispatcher_->Use(
          *this, [this, &receiver, &myClub](animbind::ClubsMainAnimatorDispatcher& screen) {
            shown_.Follow(*this, receiver, myClub.OnSectionsEditClubOpeningEnter, myClub.OnSectionsEditClubOpenedEnter,
                          myClub.OnSectionsEditClubOpenedExit, screen,
                          [&receiver](bool shown) { receiver.ActivatedSet(shown); });
          });
    });
  });
}

// `BuildEditClubSection` fills each of these slots under the same type and id. The privacy switch
// has two under one id: the animation script for its state and the button for whether it takes
// taps.
void BindEditClubSectionViews(Container& scene) {
  scene.Bind<Late<animbind::EditClubAnimatorReceiver>>();
  scene.Bind<Late<Text>>().WithId(kClubId);
  scene.Bind<Late<TextField>>().WithId(kClubDescriptionInput);
  scene.Bind<Late<ui::IBaseButton>>().WithId(kEditButton);
  scene.Bind<Late<Text>>().WithId(kEditDisableByAdmin);
  scene.Bind<Late<Image>>().WithId(kClubCoatOfArm);
  scene.Bind<Late<ui::RadioButtonAnimationScript>>().WithId(kClubIsPrivateToggleButton);
  scene.Bind<Late<ui::IBaseButton>>().WithId(kClubIsPrivateToggleButton);
}

}  // namespace zedivi::clubs::editing
