#include "clubs/members/members_view.h"

#include <memory>

#include "animbind/clubs_member_menu_controller.h"
#include "clubs/members/members.h"
#include "clubs/requests/requests_view.h"
#include "clubs/shops/licence_shop.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/di/late.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/panel_streams.h"
#include "lists/list_view.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/theme.h"

namespace zedivi::clubs {
namespace {

using namespace ui;

constexpr float kRowHeight = 80;
constexpr float kRowGap = 8;
constexpr float kMenuWidth = 300;
constexpr float kMenuButtonHeight = 56;
/// A row's menu button keeps to the row's right end; the menu opens beside it, so that a second tap there closes it.
constexpr float kMenuButtonMargin = 12;
constexpr float kMenuRight = kMenuButtonMargin + kKnobSize.x + theme::kSpaceSnug;
constexpr float kLicenceHeight = 48;
/// The licences and applications buttons stand in the section's header band, between its count of members online on
/// the left and its boosters on the right, so that the rows have the height below it.
constexpr float kBoostersWidth = 180;
constexpr float kApplicationsWidth = 200;
constexpr float kLicencesWidth = 230;

/// Gives a view to the lobby's members streams and controllers, once the screen's objects are all awake.
template <class View>
void GiveLate(Container& context, View& view, const std::string& id = {}) {
  Late<View>& late = context.Resolve<Late<View>>(id);
  context.Resolve<PanelStart>().Then([&late, &view] { late.Set(view); });
}

MyClubMembersExposer& BuildMemberRow(Node& parent) {
  constexpr float kPlate = kRowHeight - kRowGap;
  Shape& back = Plate(parent, "Member", theme::kRowShape, TopBand(kPlate));
  Node& row = back.GetNode();
  auto& exposer = row.Add<MyClubMembersExposer>();
  exposer.imageBackgound = back;
  exposer.colorBackIsMe = theme::kRaisedFill;
  exposer.colorBackIsNotMe = theme::kPanelFill;
  exposer.colorMemberMenuButtonSelectable = theme::kIvory;
  exposer.colorMemberMenuButtonNotSelectable = theme::kMuted;

  Node& avatar = Decoration(row, "Avatar", {kFullyRound, theme::kGoldFill}, MiddleLeft({12, 0}, {60, 60})).GetNode();
  exposer.imageAvatar = BuildUserAvatar(avatar, Stretch(3));
  avatar.Add<HitArea>().minHitSize = kKnobSize;
  avatar.Add<Button>().onClick.Connect(exposer, &MyClubMembersExposer::ClickUserAvatarHandler);
  exposer.imageOnlineStatus =
      avatar.AddChild("Online", BottomRight({-2, -2}, {18, 18})).Add<Image>(Sprite(), ImageFit::Contain);
  exposer.spriteOnline = LoadSprite("clubs/presence_online");
  exposer.spriteOnlineBusy = LoadSprite("clubs/presence_online_busy");
  exposer.spriteOffline = LoadSprite("clubs/presence_offline");

  exposer.textName = Label(row, "Name", "", theme::kName, Stretch({88, 6, 460, kPlate / 2 + 2}), TextAlign::Left);
  exposer.textName->SetRich(false);
  Node& role = row.AddChild("Role", Stretch({88, kPlate / 2 - 2, 460, 6}));
  exposer.iconRole = role.AddChild("RoleIcon", MiddleLeft({0, 0}, {28, 28})).Add<Image>(Sprite(), ImageFit::Contain);
  exposer.textRole = Label(role, "RoleName", "", theme::kCaption, Stretch({34, 0, 0, 0}), TextAlign::Left);

  exposer.textScore = Label(row, "Score", "", theme::kSmallName, MiddleRight({220, 0}, {220, 40}), TextAlign::Right);
  exposer.textLastConnected =
      Label(row, "LastConnected", "", theme::kCaption, MiddleRight({90, 0}, {130, 40}), TextAlign::Right);
  auto& menu = IconButton(row, "MenuButton", "", MiddleRight({kMenuButtonMargin, 0}, kKnobSize));
  exposer.imageMemberMenuButton = {Label(menu.face->GetNode(), "Dots", icons::kExpand, theme::kIcon)};
  menu.Clicked().Connect(exposer, &MyClubMembersExposer::ClickMemberMenu);
  return exposer;
}

void BuildMenu(Node& members, Container& context, float top) {
  Node& holder = members.AddChild("MemberMenu", TopRight({kMenuRight, top}, {kMenuWidth, 1}));
  GiveLate(context, holder, kMemberMenu);
  auto binding = animbind::AddAnimator<animbind::ClubsMemberMenuController>(holder);
  GiveLate(context, *binding.receiver);
  Node& menu = Plate(holder, "Menu", theme::kPopupShape, TopBand(0)).GetNode();
  menu.Add<ColumnLayout>(LineStyle{.spacing = theme::kSpaceSmall, .padding = {12, 12, 12, 12}, .stretch = true});
  menu.Add<SizeToContent>(ContentFit::Height);
  menu.SetActive(false);
  struct Action {
    const char* id;
    const char* name;
    const char* key;
    ButtonLook look;
  };
  const Action kActions[] = {
      {kDisbandButton, "Disband", "MYCLUB_MEMBERS_MENU_DISBAND", ButtonLook::Secondary},
      {kTransferButton, "TransferPresidency", "MYCLUB_MEMBERS_MENU_TRANSFER", ButtonLook::Secondary},
      {kPromoteButton, "MakeDeputy", "MYCLUB_MEMBERS_MENU_PROMOTE", ButtonLook::Secondary},
      {kDemoteButton, "DemoteDeputy", "MYCLUB_MEMBERS_MENU_DEMOTE", ButtonLook::Secondary},
      {kKickButton, "KickFromClub", "MYCLUB_MEMBERS_MENU_KICK", ButtonLook::Secondary},
      {kQuitButton, "QuitClub", "MYCLUB_MEMBERS_MENU_QUIT", ButtonLook::Secondary},
  };
  for (const Action& action : kActions) {
    auto& button = TextButton(menu, action.name, Localize(action.key), action.look,
                              Centered({kMenuWidth - 24, kMenuButtonHeight}));
    GiveLate<IBaseButton>(context, button, action.id);
  }
}

}  // namespace

void BuildMembersSection(Node& members, float bandHeight) {
  Container& context = members.Context();
  // The licences, whose button opens the licence-pack shop, beside the applications button.
  const float buttonTop = (bandHeight - kLicenceHeight) / 2;
  Node& licences =
      members.AddChild("LicencePack", TopRight({kBoostersWidth + kApplicationsWidth + theme::kSpaceSmall, buttonTop},
                                               {kLicencesWidth, kLicenceHeight}));
  auto& buy = TextButton(licences, "BuyButton", "", ButtonLook::Secondary, Stretch());
  AddLeadingIcon(buy, icons::kPerson);
  context.Resolve<Late<IBaseButton>>(shops::kMembersLicenceButton).Set(buy);
  GiveLate(context, *buy.label, kLicenceButtonText);
  BuildClubApplicationsButton(members, TopRight({kBoostersWidth, buttonTop}, {kApplicationsWidth, kLicenceHeight}));

  Node& area = members.AddChild("Area", Stretch({0, bandHeight + theme::kSpaceSmall, 0, 0}));
  GiveLate(context, area.AddChild("LimitUp", TopBand(1)), kLimitUp);
  // The menu hangs from 20 under its row, and is lifted to stand 20 over the lower marker: the marker lies that much
  // under the tallest menu's height, so that a menu opened on the lowest rows stays whole.
  constexpr float kTallestMenu = 12 + 3 * kMenuButtonHeight + 2 * theme::kSpaceSmall + 12;
  GiveLate(context,
           area.AddChild("LimitDown", BottomBand(1, kTallestMenu - ClubsMembersMemberMenuController::DecalYPos)),
           kLimitDown);
  Node& lists = area.AddChild("Members", Stretch());
  // The views are made as the window needs them, and each is told to those that listen to the rows.
  auto made = std::make_shared<MyClubMembersListScroll*>(nullptr);
  const auto list = lists::AssembleList<MyClubMembersListScroll, MyClubMembersListManager>(
      lists, "List", Stretch(), {.pitch = static_cast<int>(kRowHeight), .fitted = true},
      [made](Node& slot) -> MyClubMembersExposer& {
        MyClubMembersExposer& row = BuildMemberRow(slot);
        (*made)->Made(row);
        return row;
      });
  *made = &list.views;
  GiveLate(context, list.models, kMembersList);
  GiveLate<IMyClubMembersRows>(context, list.views, kMembersRows);
  BuildMenu(members, context, bandHeight + theme::kSpaceSmall);
}

}  // namespace zedivi::clubs
