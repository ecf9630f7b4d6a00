/*
 * Lays out the edit section and hands its parts to the controllers. The coat of arms stands on the
 * left as a button, and the id, description, notice and privacy switch are stacked in the column
 * beside it. Each part is set into a late slot that must already be bound in a surrounding
 * context, and setting it lets the waiting controllers act on it. The texts and states that depend
 * on the club are left to those controllers.
 */
#include "clubs/coat_of_arms/editing/club_editing_view.h"
#include "animbind/binding.h"
#include "animbind/edit_club_animator.h"
#include "clubs/coat_of_arms/editing/club_editing.h"
#include "clubs/coat_of_arms/editing/club_privacy.h"
#include "clubs/coat_of_arms/editor/editor_streams.h"
#include "engine/di/container.h"
#include "engine/di/late.h"
#include "foundation/localization/localize.h"
#include "ui/buttons/radio_button.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/theme.h"
#include "ui/widgets/input_field.h"

namespace zedivi::clubs::editing {

namespace theme = ui::theme;

void BuildEditClubSection(Node& edit) {
  Container& context = edit.Context();
  Node& panel = ui::Plate(edit, "Panel", theme::kPlateShape, Stretch()).GetNode();
  auto binding = animbind::AddAnimator<animbind::EditClubAnimator>(edit);
  // Bound in the section's own context for what lives inside it; the late slot below serves
  // controllers outside, which cannot see these bindings.
  context.BindInstance(*binding.receiver);
  context.BindInstance(*binding.events);
  context.Resolve<Late<animbind::EditClubAnimatorReceiver>>().Set(*binding.receiver);

  // The coat of arms opens its editor, which the pencil in its corner tells.
  Node& start = panel.AddChild("ClubStartCoatOfArmsButton", MiddleLeft({24, 0}, {220, 220}));
  start.Add<HitArea>();
  Button& opener = start.Add<Button>();
  context.BindInstance(opener).WithId(editor::kEditCoatOfArmButton);
  context.Resolve<Late<Button>>(editor::kEditCoatOfArmButton).Set(opener);
  // Starts with an empty sprite; `ClubCoatOfArmEditController` requests the drawing when the image
  // is enabled.
  Image& coatOfArm = start.AddChild("ClubCoatOfArm", Stretch()).Add<Image>(Sprite(), ImageFit::Contain);
  // The image covers the whole button, so it lets the pointer through to the hit area beneath.
  coatOfArm.takesPointer = false;
  context.Resolve<Late<Image>>(kClubCoatOfArm).Set(coatOfArm);
  Node& pencil = ui::Decoration(start, "Pencil", theme::kKnobShape, BottomRight({0, 0}, {56, 56})).GetNode();
  ui::Icon(pencil, ui::icons::kEdit, Stretch(), theme::kGold);

  // The form's column fills what the coat of arms leaves, the buttons on its right, so that a 4:3 screen keeps them.
  constexpr float kColumn = 272;
  constexpr float kMargin = 24;
  constexpr float kButtonWidth = 200;
  // Gives a row anchored to the panel's top edge that stretches with its width. It starts at
  // `kColumn`, which clears the coat of arms ending at 24 + 220 = 244, and stops `right` short of
  // the far edge. In a panel 1000 wide, the id's row is 1000 - 272 - 24 = 704 wide.
  const auto line = [](float top, float height, float right) {
    return Placement{{0, 1}, {1, 1}, {0, 1}, {kColumn, -top}, {-kColumn - right, height}};
  };
  Text& id = ui::Label(panel, "ClubId", "", theme::kCaption, line(16, 30, kMargin), TextAlign::Left);
  context.Resolve<Late<Text>>(kClubId).Set(id);
  ui::Label(panel, "DescriptionTitle", Localize("CLUB_EDITION_DESCRIPTION"), theme::kName, line(56, 32, kMargin),
            TextAlign::Left);
  ui::InputFieldManager& input =
      ui::BuildInputField(panel, "ClubDescriptionInput", Localize("CLUB_EDITION_DESCRIPTION_PLACEHOLDER"),
                          line(96, 64, kMargin + kButtonWidth + theme::kSpace));
  context.Resolve<Late<TextField>>(kClubDescriptionInput).Set(input.InputField());
  ui::KitButton& save = ui::TextButton(panel, "EditButton", Localize("CLUB_EDITION_SAVE"), ui::ButtonLook::Primary,
                                       TopRight({kMargin, 96}, {kButtonWidth, 64}));
  context.Resolve<Late<ui::IBaseButton>>(kEditButton).Set(save);
  Text& notice = ui::Label(panel, "EditDisableByAdmin", Localize("CLUB_EDITION_DISABLED_BY_ADMIN"), theme::kCaption,
                           line(168, 30, kMargin), TextAlign::Left);
  // Hidden until the rights are known, so that the notice does not flash up for a club whose
  // description may be edited.
  notice.GetNode().SetActive(false);
  context.Resolve<Late<Text>>(kEditDisableByAdmin).Set(notice);

  ui::Label(panel, "PrivateTitle", Localize("CLUB_EDITION_PRIVATE"), theme::kName,
            line(220, 56, kMargin + kButtonWidth + theme::kSpace), TextAlign::Left);
  // The switch is centred under the save button: its right inset is 24 + (200 - 128) / 2 = 60,
  // which puts both centres 124 from the edge. Its top of 216 with a height of 64 shares the
  // middle line, 248, with the title beside it.
  auto& toggle = ui::BuildIconSwitch(panel, "ClubIsPrivateToggleButton", ui::icons::kClose, ui::icons::kCheck,
                                     TopRight({kMargin + (kButtonWidth - 128) / 2, 216}, {128, 64}));
  // `ClubIsPrivateToggleButtonEnabledController` fades the switch through this group, and skips
  // the fade if there is none.
  toggle.GetNode().Add<CanvasGroup>();
  auto& toggleButton = toggle.GetNode().Add<ui::BaseButton>();
  // The wrapper is pointed at the switch's own `Button`, so that making it interactable or not
  // acts on the control that is tapped.
  toggleButton.button = toggle.GetNode().Get<Button>();
  context.Resolve<Late<ui::RadioButtonAnimationScript>>(kClubIsPrivateToggleButton).Set(toggle);
  context.Resolve<Late<ui::IBaseButton>>(kClubIsPrivateToggleButton).Set(toggleButton);
}

}  // namespace zedivi::clubs::editing
