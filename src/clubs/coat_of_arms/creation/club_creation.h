#pragma once

#include <memory>
#include <optional>
#include <string>

#include "animbind/clubs_main_animator.h"
#include "animbind/create_club_animator.h"
#include "clubs/club_services.h"
#include "clubs/coat_of_arms/club_answer_streams.h"
#include "clubs/coat_of_arms/coat_of_arm_contracts.h"
#include "clubs/config/config_streams.h"
#include "clubs/main_menu/sections.h"
#include "clubs/my_club/contracts.h"
#include "clubs/my_club/overview.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "engine/di/late.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/controller.h"
#include "shop/chips/shop_chips.h"
#include "ui/buttons/base_buttons.h"
#include "ui/chips_amount_animator.h"
#include "ui/popups/popup_manager.h"

// Creating a club: a name, a description and a random coat of arms, for the price that the clubs configuration says.

namespace zedivi::clubs::creation {

inline constexpr char kClubNameInput[] = "Clubs/CreateClub/ClubNameInput";
inline constexpr char kClubDescriptionInput[] = "Clubs/CreateClub/ClubDescriptionInput";
inline constexpr char kCreateButton[] = "Clubs/CreateClub/CreateButton";
inline constexpr char kClubRandomCoatOfArm[] = "Clubs/CreateClub/ClubRandomCoatOfArm";

struct IWantToCreateClubStream : virtual IObservable<Unit> {};

/// The create button's clicks, from the lobby's start: the button comes with the clubs screen's build.
class WantToCreateClubStream final : public AbstractHotStream<Unit, IWantToCreateClubStream> {
  Observable<Unit> Describe() override;

  Inject<Late<ui::IBaseButton>> button_{kCreateButton};
};

/// The coat of arms drawn at random for the club to come, under club -1.
struct ICreateClubRandomCoatOfArmAnswerStream : virtual IObservable<CoatOfArmPtr> {};
struct ICreateClubRandomCoatOfArmAnswerSetter {
  virtual ~ICreateClubRandomCoatOfArmAnswerSetter() = default;
  virtual void SetRandomCoatOfArm(CoatOfArmPtr coatOfArm) = 0;
};

class CreateClubRandomCoatOfArmAnswerStream final
    : public SubjectStream<CoatOfArmPtr, ICreateClubRandomCoatOfArmAnswerStream,
                           ICreateClubRandomCoatOfArmAnswerSetter> {
 public:
  void SetRandomCoatOfArm(CoatOfArmPtr coatOfArm) override { OnNext(coatOfArm); }
};

/// Each click creates the club with the latest price and random coat of arms, unless the chips fall short; every
/// outcome becomes a creation status.
class CreateClubRequestController final : public AbstractController {
 public:
  static constexpr char KeyCreateClubButton[] = "CLUB_CREATION_CREATE_BUTTON";

  Task<> CreateClubTask(std::string name, std::string desc, CoatOfArmPtr coa, CancellationToken cancellationToken);

 private:
  void InitializeController() override;

  Inject<IWantToCreateClubStream> wantToCreateClubStream_;
  Inject<Late<TextField>> clubNameInput_{kClubNameInput};
  Inject<Late<TextField>> clubDescriptionInput_{kClubDescriptionInput};
  Inject<Late<Text>> textButtonCreateClub_{kCreateButton};
  Inject<IClubsConfigCreateClubPriceStream> clubsConfigCreateClubPriceStream_;
  Inject<ICreateClubRandomCoatOfArmAnswerStream> createClubRandomCoatOfArmAnswerStream_;
  Inject<ICreateClubService> createClubService_;
  Inject<AbstractConfigAsset> config_;
  Inject<ICreateClubAnswerSetter> createClubAnswerSetter_;
  std::unique_ptr<Lifetime> clicks_;
};

/// A new random coat of arms at each overview that names no club, from the lobby's start, drawn in the creation's
/// image while it is shown.
class CreateClubRandomCoatOfArmController final : public AbstractController {
  void InitializeController() override;
  void FollowImage(Image& image);

  Inject<IMyClubOverViewStream> myClubOverViewStream_;
  Inject<ICreateClubRandomCoatOfArmAnswerSetter> clubRandomCoatOfArmAnswerSetter_;
  Inject<ICreateClubRandomCoatOfArmAnswerStream> clubRandomCoatOfArmAnswerStream_;
  Inject<ICoatOfArmReceiveCoatOfArmSetter> coatOfArmReceiveCoatOfArmSetter_;
  Inject<IGetRandomCoatOfArmService> getRandomCoatOfArmService_;
  Inject<ICoatOfArmImageHighRequestSetter> coatOfArmImageHighRequestSetter_;
  Inject<ICoatOfArmDecreaseClubMaterialHighUseSetter> coatOfArmDecreaseClubMaterialHighUseSetter_;
  Inject<Late<Image>> imageRandomCoatOfArm_{kClubRandomCoatOfArm};
  std::unique_ptr<Lifetime> image_;
  /// Whether the image holds a use of club -1, so that each request has one release.
  bool requested_ = false;
};

/// A created club costs its price.
class CreateClubSuccessController final : public AbstractController {
  void InitializeController() override;

  Inject<ICreateClubAnswerStream> createClubAnswerStream_;
  Inject<IClubsConfigCreateClubPriceStream> clubsConfigCreateClubPriceStream_;
  Inject<AbstractConfigAsset> config_;
  Inject<ui::IChipsAmountAnimator> chipsAmountController_;
  std::optional<int> price_;
};

/// Every status but a success shows the creation's error popup, and so does a success that no club follows.
class CreateClubErrorPopupController final : public AbstractController {
  void InitializeController() override;
  void Show(int status);

  Inject<ui::IPopupManager> popupManager_;
  Inject<ui::PopupConfig> popupConfig_;
  /// The chips shop, a screen built at its first opening, opened through its own interface.
  Inject<shop::IOpenChipsShop> canvasShop_;
  Inject<ICreateClubAnswerStream> createClubAnswerStream_;
  Inject<IMyClubOverviewSuccessStream> myClubOverviewSuccessStream_;
  Inject<IMyClubOverViewStream> myClubOverViewStream_;
  std::unique_ptr<Lifetime> wait_;
};

/// The name field takes no more than the configuration's `maxnl`.
class ClubNameInputCharacterLimitController final : public AbstractController {
  void InitializeController() override;

  Inject<IMaxClubNameLengthCountStream> maxClubNameLengthCountStream_;
  Inject<Late<TextField>> inputField_{kClubNameInput};
};

/// The description field takes no more than the configuration's `maxdl`.
class ClubDescriptionInputCharacterLimitController final : public AbstractController {
  void InitializeController() override;

  Inject<IMaxClubDescriptionLengthStream> maxClubDescriptionLengthStream_;
  Inject<Late<TextField>> inputField_{kClubDescriptionInput};
};

/// The create button is enabled only while the name is longer than `minnl`, once there is a price and a coat of arms.
class ClubSaveButtonController final : public AbstractController {
  void InitializeController() override;
  void Follow();

  Inject<Late<ui::IBaseButton>> createButton_{kCreateButton};
  Inject<Late<TextField>> inputClubName_{kClubNameInput};
  Inject<IMinClubNameLengthCountStream> minClubNameLengthCountStream_;
  Inject<IClubsConfigCreateClubPriceStream> clubsConfigCreateClubPriceStream_;
  Inject<ICreateClubRandomCoatOfArmAnswerStream> createClubRandomCoatOfArmAnswerStream_;
  std::optional<int> minimum_;
  bool hasPrice_ = false;
  bool hasCoatOfArm_ = false;
  std::unique_ptr<Lifetime> name_;
};

/// The panel shows for a player without a club while the screen is on the edit tab of the my-club part.
class CreateClubAnimatorControllerController final : public AbstractController {
  void InitializeController() override;

  Inject<main_menu::ISectionChangeStream> sectionChangeStream_;
  Inject<IMyClubOverViewStream> myClubOverviewStream_;
  Inject<Late<animbind::ClubsMainAnimatorDispatcher>> clubsMainAnimatorDispatcher_;
  Inject<Late<animbind::CreateClubAnimatorReceiver>> createClubAnimatorReceiver_;
};

/// In the scene: what the creation's controllers use of the section, given by the clubs screen's build.
void BindCreateClubSectionViews(Container& scene);

}  // namespace zedivi::clubs::creation
