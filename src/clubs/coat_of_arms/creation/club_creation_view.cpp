/*
 * Builds the creation section's nodes and hands its views to the `Late` holders that the
 * creation's controllers wait on. It holds no logic of its own: the controllers fill in the price,
 * the picture and the button's state.
 */
#include "clubs/coat_of_arms/creation/club_creation_view.h"

#include "animbind/binding.h"
#include "animbind/create_club_animator.h"
#include "clubs/coat_of_arms/creation/club_creation.h"
#include "engine/di/container.h"
#include "engine/di/late.h"
#include "foundation/localization/localize.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/theme.h"
#include "ui/widgets/input_field.h"

namespace zedivi::clubs::creation {

namespace theme = ui::theme;

void BuildCreateClubSection(Node& create) {
  Container& context = create.Context();
  auto binding = animbind::AddAnimator<animbind::CreateClubAnimator>(create);
  context.BindInstance(*binding.receiver);
  context.BindInstance(*binding.events);
  // The controllers live outside this section and reach the receiver through its holder, which
  // must already be bound when this runs.
  context.Resolve<Late<animbind::CreateClubAnimatorReceiver>>().Set(*binding.receiver);
  Node& panel = ui::Plate(create, "Panel", theme::kPlateShape, Stretch()).GetNode();

  // Starts without a picture; the random coat of arms is drawn here on the controller's request
  // once the image is enabled.
  Image& coatOfArm =
      panel.AddChild("ClubRandomCoatOfArm", MiddleLeft({24, 0}, {220, 220})).Add<Image>(Sprite(), ImageFit::Contain);
  coatOfArm.takesPointer = false;
  context.Resolve<Late<Image>>(kClubRandomCoatOfArm).Set(coatOfArm);

  // The form's column fills what the coat of arms leaves, so that a 4:3 screen keeps it whole.
  constexpr float kColumn = 272;
  // The picture ends at 24 + 220 = 244, which leaves 28 units before the column at 272.
  constexpr float kMargin = 24;
  // A line stretches with the panel, less the column's start and the right margin: a panel 800
  // wide gives 800 - 272 - 24 = 504.
  const auto line = [](float top, float height) {
    return Placement{{0, 1}, {1, 1}, {0, 1}, {kColumn, -top}, {-kColumn - kMargin, height}};
  };
  ui::Label(panel, "Title", Localize("CLUB_CREATION_TITLE"), theme::kTitle, line(12, 40), TextAlign::Left);
  ui::Label(panel, "NameTitle", Localize("CLUB_CREATION_NAME"), theme::kName, line(60, 32), TextAlign::Left);
  ui::InputFieldManager& name =
      ui::BuildInputField(panel, "ClubNameInput", Localize("CLUB_CREATION_NAME_PLACEHOLDER"), line(96, 56));
  context.Resolve<Late<TextField>>(kClubNameInput).Set(name.InputField());
  ui::Label(panel, "DescriptionTitle", Localize("CLUB_EDITION_DESCRIPTION"), theme::kName, line(164, 32),
            TextAlign::Left);
  ui::InputFieldManager& description = ui::BuildInputField(
      panel, "ClubDescriptionInput", Localize("CLUB_EDITION_DESCRIPTION_PLACEHOLDER"), line(200, 64));
  context.Resolve<Late<TextField>>(kClubDescriptionInput).Set(description.InputField());

  ui::KitButton& button =
      ui::TextButton(panel, "CreateButton", "", ui::ButtonLook::Primary, TopLeft({kColumn, 284}, {360, 64}));
  // Disabled before it is handed over, because filling the holder lets `ClubSaveButtonController`
  // set the real state, which a later call here would undo.
  button.SetInteractable(false);
  // `CreateClubRequestController` writes the localized text with the price into this label.
  context.Resolve<Late<Text>>(kCreateButton).Set(*button.label);
  context.Resolve<Late<ui::IBaseButton>>(kCreateButton).Set(button);
}

}  // namespace zedivi::clubs::creation
