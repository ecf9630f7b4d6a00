#include "clubs/requests/recruit_requests_view.h"

#include "animbind/clubs_recruit_request_controller.h"
#include "clubs/requests/recruit_requests.h"
#include "foundation/localization/localize.h"
#include "lists/list_view.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/popups/popup_config.h"
#include "ui/theme.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/user_avatar.h"

namespace zedivi::clubs {
namespace {

using namespace ui;

constexpr float kRowHeight = 112;
constexpr float kTopHeight = 80;
constexpr float kDescHeight = 48;

RecruitRequestExposer& BuildRecruitRequestRow(Node& slot) {
  Node& row = Plate(slot, "RecruitRequest", theme::kRowShape, Stretch({0, 4, 0, 4})).GetNode();
  auto& exposer = slot.Add<RecruitRequestExposer>();

  Node& shield = Decoration(row, "CoatOfArms", {theme::kPlateRadius, theme::kPanelFill, theme::kGoldEdge},
                            MiddleLeft({12, 0}, {72, 84}))
                     .GetNode();
  exposer.imageCoatOfArm = shield.AddChild("Drawing", Stretch(4)).Add<Image>();
  shield.Add<HitArea>();
  shield.Add<Button>().onClick.Connect(exposer, &RecruitRequestExposer::ClickCoatOfArmHandler);

  exposer.title = Label(row, "Title", "", theme::kName, Stretch({100, 4, 300, kRowHeight - 38}), TextAlign::Left);
  exposer.title->SetRich(false);
  Node& avatar = Decoration(row, "Avatar", {kFullyRound, theme::kGoldFill}, MiddleLeft({100, 0}, {36, 36})).GetNode();
  exposer.imageAvatar = BuildUserAvatar(avatar, Stretch(2));
  avatar.Add<HitArea>();
  avatar.Add<Button>().onClick.Connect(exposer, &RecruitRequestExposer::ClickAvatarHandler);
  exposer.textName =
      Label(row, "Name", "", theme::kSmallName, Stretch({144, 38, 300, kRowHeight - 74}), TextAlign::Left);
  exposer.textName->SetRich(false);
  exposer.textTimeStamp = Label(row, "Date", "", theme::kCaption, Stretch({100, 76, 300, 4}), TextAlign::Left);

  Node& answers = Row(row, "AcceptRefuse", MiddleRight({12, 0}, {2 * kKnobSize.x + 16, kKnobSize.y}), theme::kSpace);
  auto& refuse = IconButton(answers, "Refuse", icons::kClose, Centered(kKnobSize));
  refuse.Clicked().Connect(exposer, [&exposer] { exposer.OnAcceptRefuseClicked(false); });
  auto& accept = IconButton(answers, "Accept", icons::kCheck, Centered(kKnobSize));
  accept.Clicked().Connect(exposer, [&exposer] { exposer.OnAcceptRefuseClicked(true); });
  return exposer;
}

void BuildCanvas(FullscreenPopupScript& fullscreen) {
  Node& root = fullscreen.GetNode();
  Container& context = root.Context();
  context.BindInstance(root).WithId(kRecruitRequestsRoot);
  context.BindInstance(fullscreen).WithId(kRecruitRequestsRoot);
  Veil(root);
  Node& sheet = Plate(root, "Sheet", theme::kPanelShape, Stretch({48, 24, 48, 24})).GetNode();

  Node& top = sheet.AddChild("Top", TopBand(kTopHeight));
  Text& title = Label(top, "Title", "", theme::kTitle, Stretch({24, 0, 100, 0}), TextAlign::Left);
  context.BindInstance(title).WithId(kRecruitRequestsTitle);
  auto& close = IconButton(top, "Close", icons::kClose, MiddleRight({theme::kSpace, 0}, kKnobSize));
  context.BindInstance(close).As<IBaseButton>().WithId(kRecruitRequestsClose);

  Node& content = sheet.AddChild("Content", Stretch({24, kTopHeight, 24, 16}));
  Text& desc = Label(content, "Desc", "", theme::kBody, TopBand(kDescHeight), TextAlign::Left);
  context.BindInstance(desc).WithId(kRecruitRequestsDesc);
  Node& area = content.AddChild("Area", Stretch({0, kDescHeight + 8, 0, 0}));
  Text& empty = Label(area, "Empty", "", {theme::kBody.text, theme::kMist}, Stretch());
  context.BindInstance(empty).WithId(kRecruitRequestsEmpty);
  const auto list = zedivi::lists::AssembleList<RecruitRequestsList, RecruitRequestsListManager>(
      area, "List", Stretch(), {.pitch = static_cast<int>(kRowHeight), .views = 8}, BuildRecruitRequestRow);
  context.BindInstance(list.models);
  context.BindInstance(list.views).As<IRecruitRequestRows>();

  auto binding = animbind::AddAnimator<animbind::ClubsRecruitRequestController>(root);
  context.BindInstance(*binding.receiver);
  context.BindInstance(*binding.events);
  root.SetActive(false);

  context.BindInstance(AddNotice(root, "CLUB_RECRUIT_REQUEST_FAIL_TITLE", "")).WithId(kRecruitFailedPopup);
  InstallRecruitRequestsCanvas(context);
}

}  // namespace

void BuildRecruitRequestsCanvas(ScreenHost& host) {
  const LazyPanel panel = host.AddLazyPanel({.name = "CanvasClubsRecruitRequests"}, BuildCanvas);
  host.Root().Context().Bind<RecruitRequestsCanvas>(panel);
}

void BuildRecruitButton(Node& parent, const Placement& placement) {
  auto& button =
      TextButton(parent, "RecuitClubButton", Localize("CLUB_RECRUIT_USER_POPUP_TITLE"), ButtonLook::Primary, placement);
  AddLeadingIcon(button, icons::kMail);
  Container& context = parent.Context();
  context.BindInstance(button).As<IBaseButton>().WithId(kRecruitButton);
  context.BindInstance(button.GetNode()).WithId(kRecruitButton);
  BadgeScript& badge = BuildBadge(button.GetNode());
  context.BindInstance(badge.GetNode()).WithId(kRecruitButtonNotification);
  context.BindInstance(*badge.label).WithId(kRecruitButtonNotification);
  button.GetNode().SetActive(false);
}

void BuildRecruitTabBadge(Node& tab) {
  BadgeScript& badge = BuildBadge(tab);
  Container& context = tab.Context();
  context.BindInstance(badge.GetNode()).WithId(kSearchTabRecruitNotification);
  context.BindInstance(*badge.label).WithId(kSearchTabRecruitNotification);
}

}  // namespace zedivi::clubs
