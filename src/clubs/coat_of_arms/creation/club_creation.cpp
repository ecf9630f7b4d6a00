/*
 * Takes a club's creation from the player's form to its outcome. An overview that is not a success
 * has a random coat of arms fetched, and that coat together with the configured price makes a
 * click able to send a request. The service's status then goes through the answer setter to the
 * controllers that charge the chips or show a popup. These controllers start before the section is
 * built, so they reach its views through `Late` holders. Subscriptions that must be renewed live
 * in a `Lifetime` of their own, and replacing it drops the old ones.
 */
#include "clubs/coat_of_arms/creation/club_creation.h"

#include "clubs/club_services.h"
#include "clubs/coat_of_arms/creation/success_pages.h"
#include "clubs/records/coat_of_arm.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs::creation {

namespace {
// Read for the check before a request and again for the charge after a success, so both must use
// the same key.
constexpr char kChipsKey[] = "NbChips";
// The image's request and its release must name the same id, or the use taken would not be the one
// given back.
constexpr int64_t kRandomClub = -1;
}  // namespace

Observable<Unit> WantToCreateClubStream::Describe() {
  return LateStream<Unit>(*this, [](ui::IBaseButton& button) { return button.OnClickAsObservable(); }, *button_);
}

void CreateClubRequestController::InitializeController() {
  clubsConfigCreateClubPriceStream_->Subscribe(*this, [this](int price) {
    textButtonCreateClub_->Use(*this, [price](Text& label) {
      auto& localization = LocalizationManager::Instance();
      label.SetText(ReplaceAll(localization.Get(KeyCreateClubButton), "%CREATION_COST%",
                               localization.GetNumberStringFormat(price)));
    });
  });
  // Nothing is subscribed to the clicks until both a price and a coat of arms have come; after
  // that, a new value of either one runs this again with the latest pair.
  rx::CombineLatest([](int price, const CoatOfArmPtr& coa) { return std::pair(price, coa); },
                    *clubsConfigCreateClubPriceStream_, *createClubRandomCoatOfArmAnswerStream_)
      .Subscribe(*this, [this](const std::pair<int, CoatOfArmPtr>& pair) {
        // Drops the click subscription made for the previous pair. Without this, a second price or
        // coat of arms would leave two subscriptions, and one click would send two requests.
        clicks_ = std::make_unique<Lifetime>();
        // A click comes from the built section, whose fields are there.
        wantToCreateClubStream_->Subscribe(*clicks_, [this, pair](Unit) {
          const auto [price, coa] = pair;
          // A price equal to the chips passes: 500 chips pay a price of 500, while 499 chips get
          // the error without a call to the service.
          if (price > config_->GetInt(kChipsKey)) {
            createClubAnswerSetter_->SetCreateClubAnswer({CreateClubStatus::ErrorNotEnoughChips});
            return;
          }
          CreateClubTask(clubNameInput_->Get()->GetText(), clubDescriptionInput_->Get()->GetText(), coa, {})
              .Forget(*this);
        });
      });
}

// The name, description and coat of arms are taken by value because the coroutine uses them across
// a suspension, when the click's temporaries are gone.
Task<> CreateClubRequestController::CreateClubTask(std::string name, std::string desc, CoatOfArmPtr coa,
                                                   CancellationToken cancellationToken) {
  const Result<CreateClubAnswer> result =
      (co_await createClubService_->CreateClub(name, desc, coa, cancellationToken)).LogIfException();
  CreateClubAnswer answer;
  // A failed call has no answer to unwrap, so it becomes `ErrorUnknown`; listeners thus hear of
  // the failure through the same setter as of a success.
  if (!result.TryUnwrap(answer)) answer.Status = CreateClubStatus::ErrorUnknown;
  createClubAnswerSetter_->SetCreateClubAnswer(answer);
}

void CreateClubRandomCoatOfArmController::InitializeController() {
  clubRandomCoatOfArmAnswerStream_->Subscribe(*this, [this](const CoatOfArmPtr& coa) {
    if (coa) coatOfArmReceiveCoatOfArmSetter_->SetCoatOfArm({coa});
  });
  myClubOverViewStream_->Subscribe(*this, [this](const IGetMyClubOverviewAnswer& overview) {
    if (overview.Status == MyClubOverviewAnswer::Success) return;
    getRandomCoatOfArmService_->GetRandomCoatOfArm({*this, [this](const std::optional<CoatOfArmPtr>& coa) {
                                                      // The optional and the pointer inside it are both
                                                      // tested, so a missing or null coat of arms is not
                                                      // published and the create button does not count it
                                                      // as one to send.
                                                      if (coa && *coa)
                                                        clubRandomCoatOfArmAnswerSetter_->SetRandomCoatOfArm(*coa);
                                                    }});
    // Ends the image subscriptions of the previous overview before new ones are made. `requested_`
    // lives outside this lifetime, so an image that stayed enabled does not take a second use of
    // the club's material.
    image_ = std::make_unique<Lifetime>();
    imageRandomCoatOfArm_->Use(*image_, [this](Image& image) { FollowImage(image); });
  });
}

void CreateClubRandomCoatOfArmController::FollowImage(Image& image) {
  const auto request = [this, &image] {
    if (requested_) return;
    requested_ = true;
    coatOfArmImageHighRequestSetter_->SetImageRequest({image, kRandomClub});
  };
  image.BecameEnabled().Subscribe(*image_, [request](Unit) { request(); });
  image.BecameDisabled().Subscribe(*image_, [this](Unit) {
    // Clears the flag and releases only if a use was held, so being disabled without a request
    // before it lowers nothing.
    if (!std::exchange(requested_, false)) return;
    coatOfArmDecreaseClubMaterialHighUseSetter_->SetDecreaseId(kRandomClub);
  });
  // An image that is already enabled has had its signal before the subscription above, so the
  // request is made here; the flag keeps it from being doubled.
  if (image.IsActiveAndEnabled()) request();
}

void CreateClubSuccessController::InitializeController() {
  // The price is kept because the answer carries only a status; a success that comes before any
  // price charges nothing.
  clubsConfigCreateClubPriceStream_->Subscribe(*this, [this](int price) { price_ = price; });
  createClubAnswerStream_->Subscribe(*this, [this](CreateClubStatus status) {
    if (status != CreateClubStatus::Success || !price_) return;
    // With 1200 chips and a price of 500, 700 is stored and then given to the animation as the new
    // amount.
    const int chips = config_->GetInt(kChipsKey) - *price_;
    config_->SetInt(kChipsKey, chips);
    chipsAmountController_->AnimateChipsAmount(chips);
  });
}

void CreateClubErrorPopupController::InitializeController() {
  createClubAnswerStream_->Subscribe(*this, [this](CreateClubStatus status) {
    if (status != CreateClubStatus::Success) return Show(static_cast<int>(status));
    // A success is followed by the overview of the new club; one that names none is an error of its own.
    wait_ = std::make_unique<Lifetime>();
    // Both subscriptions share `wait_`, so the first overview to settle the matter ends the two of
    // them, and later overviews in the same session raise no creation error.
    myClubOverviewSuccessStream_->Subscribe(*wait_, [this](const IGetMyClubOverviewAnswer&) { wait_.reset(); });
    myClubOverViewStream_->Subscribe(*wait_, [this](const IGetMyClubOverviewAnswer& overview) {
      if (overview.Status == MyClubOverviewAnswer::Success) return;
      wait_.reset();
      Show(static_cast<int>(CreateClubStatus::ErrorUnknown));
    });
  });
}

void CreateClubErrorPopupController::Show(int status) {
  ui::PopupConfig& popup = *popupConfig_;
  auto& localization = LocalizationManager::Instance();
  popup.UpText0 = localization.Get("CLUB_CREATION_ERROR_TITLE");
  // The status's number is part of the key: a status of 3 looks up "CLUB_CREATION_ERROR_CODE_3".
  // Renumbering `CreateClubStatus` would therefore change which text is shown.
  popup.BottomText = localization.Get("CLUB_CREATION_ERROR_CODE_" + std::to_string(status));
  // Closed or backed out of, the popup of a want of chips opens the chips shop; the others do nothing.
  if (status == static_cast<int>(CreateClubStatus::ErrorNotEnoughChips)) {
    popup.AddOnCloseFunction(*this, [this] { canvasShop_->OpenChipsShop(); }, true);
    popup.AddOnBackFunction(*this, [this] { canvasShop_->OpenChipsShop(); }, true);
  } else {
    // The same popup configuration serves each error, so the functions set for a want of chips
    // must be taken off, or closing another error would open the shop.
    popup.RemoveCloseFunction();
    popup.RemoveBackFunction();
  }
  popupManager_->ShowPopup(popup);
}

void ClubNameInputCharacterLimitController::InitializeController() {
  // `Use` covers both orders: a limit known before the section is built is set once the field is
  // there, and a later limit replaces it.
  maxClubNameLengthCountStream_->Subscribe(*this, [this](int limit) {
    inputField_->Use(*this, [limit](TextField& field) { field.characterLimit = limit; });
  });
}

void ClubDescriptionInputCharacterLimitController::InitializeController() {
  maxClubDescriptionLengthStream_->Subscribe(*this, [this](int limit) {
    inputField_->Use(*this, [limit](TextField& field) { field.characterLimit = limit; });
  });
}

void ClubSaveButtonController::InitializeController() {
  // A click always gets an answer, which hides the spinner that it shows: the button waits for a price and a coat
  // of arms to send.
  clubsConfigCreateClubPriceStream_->Subscribe(*this, [this](int) {
    hasPrice_ = true;
    Follow();
  });
  createClubRandomCoatOfArmAnswerStream_->Subscribe(*this, [this](const CoatOfArmPtr&) {
    hasCoatOfArm_ = true;
    Follow();
  });
  minClubNameLengthCountStream_->Subscribe(*this, [this](int minimum) {
    minimum_ = minimum;
    // A new minimum starts a new lifetime, so the field keeps one listener instead of gaining
    // another with each minimum.
    name_ = std::make_unique<Lifetime>();
    inputClubName_->Use(*name_, [this](TextField& name) {
      // The listener needs both views, hence the nested `Use`. `Follow` runs once first because
      // the listener hears only later changes of the text.
      createButton_->Use(*name_, [this, &name](ui::IBaseButton&) {
        Follow();
        name.onValueChanged.AddListener(*name_, [this](const std::string&) { Follow(); });
      });
    });
  });
}

void ClubSaveButtonController::Follow() {
  // Until the section is built, its build follows the state then.
  if (!minimum_ || !inputClubName_->IsSet() || !createButton_->IsSet()) return;
  // The comparison is strict and counts UTF-16 units: with a minimum of 3, "abc" leaves the button
  // disabled and "abcd" enables it. A character outside the basic plane, such as most emoji,
  // counts as two.
  const bool longEnough = static_cast<int>(Utf16Length(inputClubName_->Get()->GetText())) > *minimum_;
  createButton_->Get()->SetInteractable(longEnough && hasPrice_ && hasCoatOfArm_);
}

void CreateClubAnimatorControllerController::InitializeController() {
  const Observable<bool> screen = LateStream<bool>(
                                      *this,
                                      [](animbind::ClubsMainAnimatorDispatcher& main) {
                                        // Entering the my-club part, opening or opened, gives
                                        // true; leaving its opened state or the top menu's gives
                                        // false.
                                        return rx::Merge(main.OnSectionsMyClubOpenedEnter.Observe().MapTo(true),
                                                         main.OnSectionsMyClubOpeningEnter.Observe().MapTo(true),
                                                         main.OnSectionsMyClubOpenedExit.Observe().MapTo(false),
                                                         main.OnTopMenuMenuTopOpenedExit.Observe().MapTo(false));
                                      },
                                      *clubsMainAnimatorDispatcher_)
                                      .Share();
  auto& sections = *sectionChangeStream_;
  // Each overview replaces the stream chosen by the one before it. A success gives a lasting
  // false, so tab and screen changes no longer matter until an overview without a club arrives.
  const Observable<bool> activated =
      myClubOverviewStream_
          ->SwitchMap([screen, &sections](const IGetMyClubOverviewAnswer& overview) -> Observable<bool> {
            if (overview.Status == MyClubOverviewAnswer::Success) return rx::Return(false);
            // The two sources are merged, not combined with a logical and: the latest event of
            // either decides. Moving to another tab gives false, and a later entry into the
            // my-club part gives true again.
            return sections.Map([](ClubsMainSection section) { return section == ClubsMainSection::EditClub; })
                .Merge(screen)
                .DistinctUntilChanged();
          })
          .Share(1);
  const Observable<Unit> enabled = LateStream<Unit>(
      *this, [](animbind::CreateClubAnimatorReceiver& receiver) { return receiver.BecameEnabled(); },
      *createClubAnimatorReceiver_);
  // Each enabling of the receiver sends the latest value again, not just a change of it. As the
  // signal comes from the receiver itself, `Get` has one to return here.
  activated.CombineLatest(enabled, [](bool value, Unit) { return value; }).Subscribe(*this, [this](bool value) {
    createClubAnimatorReceiver_->Get()->ActivatedSet(value);
  });
}

// The build must find each holder by the same type and id. The button and its label share
// `kCreateButton` and are told apart by type, while the two text fields need different ids.
void BindCreateClubSectionViews(Container& scene) {
  scene.Bind<Late<animbind::CreateClubAnimatorReceiver>>();
  scene.Bind<Late<TextField>>().WithId(kClubNameInput);
  scene.Bind<Late<TextField>>().WithId(kClubDescriptionInput);
  scene.Bind<Late<ui::IBaseButton>>().WithId(kCreateButton);
  scene.Bind<Late<Text>>().WithId(kCreateButton);
  scene.Bind<Late<Image>>().WithId(kClubRandomCoatOfArm);
}

void ClubCreationSuccessInstaller::InstallBindings(Container& container) {
  BindController<CanvasClubsCreationSuccessAnimatorControllerController>(container);
  BindController<CanvasClubsCreationSuccessRootController>(container);
}

}  // namespace zedivi::clubs::creation
