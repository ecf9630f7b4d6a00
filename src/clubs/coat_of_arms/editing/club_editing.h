#pragma once

#include <memory>
#include <string>

#include "animbind/clubs_main_animator.h"
#include "animbind/edit_club_animator.h"
#include "animbind/my_club_animator.h"
#include "clubs/club_services.h"
#include "clubs/coat_of_arms/club_answer_streams.h"
#include "clubs/config/config_streams.h"
#include "clubs/my_club/contracts.h"
#include "clubs/my_club/overview.h"
#include "clubs/my_club/tabs.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "engine/di/late.h"
#include "foundation/streams/controller.h"
#include "ui/buttons/base_buttons.h"
#include "ui/popups/popup_manager.h"

// The edit section of the own club: its id, its coat of arms, and its description, which the president may change.

namespace zedivi::clubs::editing {

inline constexpr char kClubId[] = "Clubs/ClubId";
inline constexpr char kClubDescriptionInput[] = "Clubs/EditClub/ClubDescriptionInput";
inline constexpr char kEditButton[] = "Clubs/EditClub/EditButton";
inline constexpr char kEditDisableByAdmin[] = "Clubs/EditClub/EditDisableByAdmin";
inline constexpr char kClubCoatOfArm[] = "Clubs/EditClub/ClubCoatOfArm";
/// What the coat of arms field of every edit carries: a coat of arms changes through the editor's own call.
inline constexpr char kCoatOfArmPlaceholder[] = "PLACEHOLDER";

class EditClubIdController final : public AbstractController {
  void InitializeController() override;

  Inject<IMyClubOverviewSuccessStream> overviews_;
  Inject<Late<Text>> clubId_{kClubId};
};

/// The club's description, put back each time the section opens, so that what was not saved is dropped.
class ClubDescriptionInputDefaultTextController final : public AbstractController {
  void InitializeController() override;

  Inject<IMyClubOverviewSuccessStream> overviews_;
  Inject<IOpenEditClubStream> opens_;
  Inject<Late<TextField>> input_{kClubDescriptionInput};
  std::unique_ptr<Lifetime> overview_;
};

class ClubDescriptionInputCharacterLimitController final : public AbstractController {
  void InitializeController() override;

  Inject<IMaxClubDescriptionLengthStream> maxClubDescriptionLengthStream_;
  Inject<Late<TextField>> inputField_{kClubDescriptionInput};
};

/// Only the president types, while the description may be edited; otherwise the notice says that it may not.
class ClubDescriptionInputEnabledController final : public AbstractController {
  void InitializeController() override;

  Inject<IMyClubOverviewCanEditDescriptionStream> canEditByAdmin_;
  Inject<ICanEditClubStream> canEdit_;
  Inject<Late<TextField>> input_{kClubDescriptionInput};
  Inject<Late<ui::IBaseButton>> saveButton_{kEditButton};
  Inject<Late<Text>> disabledByAdmin_{kEditDisableByAdmin};
};

/// The save button lights while the text differs from the club's description.
class ClubDescriptionSaveButtonController final : public AbstractController {
  void InitializeController() override;

  Inject<IMyClubOverviewSuccessStream> overviews_;
  Inject<Late<TextField>> input_{kClubDescriptionInput};
  Inject<Late<ui::IBaseButton>> saveButton_{kEditButton};
};

struct IWantToEditClubStream : virtual IObservable<Unit> {};

/// The save button's clicks, from the lobby's start: the button comes with the clubs screen's build.
class WantToEditClubStream final : public AbstractHotStream<Unit, IWantToEditClubStream> {
  Observable<Unit> Describe() override;

  Inject<Late<ui::IBaseButton>> saveButton_{kEditButton};
};

/// Each tap sends the description as it stands; a call that fails is status 99.
class EditClubRequestController final : public AbstractController {
 public:
  Task<> EditClubTask(std::string desc, std::string coa, CancellationToken cancellationToken);

 private:
  void InitializeController() override;

  Inject<IWantToEditClubStream> wishes_;
  Inject<Late<TextField>> input_{kClubDescriptionInput};
  Inject<IEditClubService> service_;
  Inject<IEditClubAnswerSetter> answers_;
};

class EditClubSuccessPopupController final : public AbstractController {
  void InitializeController() override;

  Inject<IEditClubAnswerStream> answers_;
  Inject<ui::IPopupManager> popupManager_;
  Inject<ui::PopupConfig> popupConfig_;
};

class EditClubErrorPopupController final : public AbstractController {
  void InitializeController() override;

  Inject<IEditClubAnswerStream> answers_;
  Inject<ui::IPopupManager> popupManager_;
  Inject<ui::PopupConfig> popupConfig_;
};

/// The club's coat of arms, drawn while the section shows it.
class ClubCoatOfArmEditController final : public AbstractController {
  void InitializeController() override;

  Inject<IMyClubOverviewSuccessStream> overviews_;
  Inject<ICoatOfArmImageHighRequestSetter> requests_;
  Inject<ICoatOfArmDecreaseClubMaterialHighUseSetter> releases_;
  Inject<Late<Image>> image_{kClubCoatOfArm};
  std::unique_ptr<Lifetime> overview_;
  /// The club whose use the image holds, so that each request has one release.
  std::optional<int64_t> shown_;
};

/// The section's panel comes in while the club's part rests on the edit tab, and is told again at each opening of
/// that part and each enabling of its graph.
class EditClubAnimatorControllerController final : public AbstractController {
  void InitializeController() override;

  Inject<Late<animbind::EditClubAnimatorReceiver>> editClubAnimatorReceiver_;
  Inject<Late<animbind::MyClubAnimatorDispatcher>> myClubAnimatorDispatcher_;
  Inject<Late<animbind::ClubsMainAnimatorDispatcher>> clubsMainAnimatorDispatcher_;
  SectionPanelSwitch shown_;
};

/// In the scene: what the edit section's controllers use of it, given by the clubs screen's build, the privacy
/// switch's too.
void BindEditClubSectionViews(Container& scene);

}  // namespace zedivi::clubs::editing
