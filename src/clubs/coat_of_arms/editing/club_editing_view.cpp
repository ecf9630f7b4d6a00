#include "clubs/coat_of_arms/editing/club_editing_view.h"
#include "animbind/binding.h"
#include "animbind/edit_club_animator.h"
#include "clubs/coat_of_arms/editing/club_editing.h"
#include "clubs/coat_of_arms/editing/club_privacy.h"
#include "engine/di/container.h"
#include "foundation/localization/localize.h"
#include "ui/buttons/radio_button.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/popups/popup_config.h"
#include "ui/theme.h"
#include "ui/widgets/input_field.h"

namespace zedivi::clubs::editing {

namespace theme = ui::theme;

void BuildEditClubSection(Node& edit) {
  Container& context = edit.Context();
  Node& panel = ui::Plate(edit, "Panel", theme::kPlateShape, Stretch()).GetNode();
  auto binding = animbind::AddAnimator<animbind::EditClubAnimator>(edit);
  context.BindInstance(*binding.receiver);
  context.BindInstance(*binding.events);

  // The coat of arms opens its editor, which the pencil in its corner tells.
  Node& start = panel.AddChild("ClubStartCoatOfArmsButton", MiddleLeft({24, 0}, {220, 220}));
  start.Add<HitArea>();
  context.BindInstance(start.Add<Button>()).WithId(kClubStartCoatOfArmsButton);
  Image& coatOfArm = start.AddChild("ClubCoatOfArm", Stretch()).Add<Image>(Sprite(), ImageFit::Contain);
  coatOfArm.takesPointer = false;
  context.BindInstance(coatOfArm).WithId(kClubCoatOfArm);
  Node& pencil = ui::Decoration(start, "Pencil", theme::kKnobShape, BottomRight({0, 0}, {56, 56})).GetNode();
  ui::Icon(pencil, ui::icons::kEdit, Stretch(), theme::kGold);

  constexpr float kColumn = 272;
  Text& id = ui::Label(panel, "ClubId", "", theme::kCaption, TopLeft({kColumn, 16}, {520, 30}), TextAlign::Left);
  context.BindInstance(id).WithId(kClubId);
  ui::Label(panel, "DescriptionTitle", Localize("CLUB_EDITION_DESCRIPTION"), theme::kName,
            TopLeft({kColumn, 56}, {520, 32}), TextAlign::Left);
  ui::InputFieldManager& input =
      ui::BuildInputField(panel, "ClubDescriptionInput", Localize("CLUB_EDITION_DESCRIPTION_PLACEHOLDER"),
                          TopLeft({kColumn, 96}, {560, 64}));
  context.BindInstance(input.InputField()).WithId(kClubDescriptionInput);
  ui::KitButton& save = ui::TextButton(panel, "EditButton", Localize("CLUB_EDITION_SAVE"), ui::ButtonLook::Primary,
                                       TopLeft({kColumn + 580, 96}, {200, 64}));
  context.BindInstance(save).As<ui::IBaseButton>().WithId(kEditButton);
  Text& notice = ui::Label(panel, "EditDisableByAdmin", Localize("CLUB_EDITION_DISABLED_BY_ADMIN"), theme::kCaption,
                           TopLeft({kColumn, 168}, {760, 30}), TextAlign::Left);
  notice.GetNode().SetActive(false);
  context.BindInstance(notice).WithId(kEditDisableByAdmin);

  ui::Label(panel, "PrivateTitle", Localize("CLUB_EDITION_PRIVATE"), theme::kName, TopLeft({kColumn, 220}, {400, 56}),
            TextAlign::Left);
  auto& toggle = ui::BuildIconSwitch(panel, "ClubIsPrivateToggleButton", ui::icons::kClose, ui::icons::kCheck,
                                     TopLeft({kColumn + 420, 216}, {128, 64}));
  auto& toggleButton = toggle.GetNode().Add<ui::BaseButton>();
  toggleButton.button = toggle.GetNode().Get<Button>();
  context.BindInstance(toggle).WithId(kClubIsPrivateToggleButton);
  context.BindInstance(toggleButton).As<ui::IBaseButton>().WithId(kClubIsPrivateToggleButton);

  context.BindInstance(ui::AddNotice(edit, "CLUB_EDITION_SUCCESS_TITLE", "CLUB_EDITION_SUCCESS_DESC"))
      .WithId(kEditClubSuccessPopupConfig);
  context.BindInstance(ui::AddNotice(edit, "CLUB_EDITION_ERROR_TITLE", "")).WithId(kEditClubErrorPopupConfig);
}

}  // namespace zedivi::clubs::editing
