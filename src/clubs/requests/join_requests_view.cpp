#include "clubs/requests/join_requests_view.h"

#include "animbind/clubs_join_request_controller.h"
#include "clubs/requests/join_requests.h"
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

constexpr float kRowHeight = 96;
constexpr float kTopHeight = 80;
constexpr float kDescHeight = 72;

JoinRequestExposer& BuildJoinRequestRow(Node& slot) {
  Node& row = Plate(slot, "JoinRequest", theme::kRowShape, Stretch({0, 4, 0, 4})).GetNode();
  auto& exposer = slot.Add<JoinRequestExposer>();

  Node& avatar = Decoration(row, "Avatar", {kFullyRound, theme::kGoldFill}, MiddleLeft({12, 0}, {68, 68})).GetNode();
  exposer.imageAvatar = BuildUserAvatar(avatar, Stretch(3));
  avatar.Add<HitArea>();
  avatar.Add<Button>().onClick.Connect(exposer, &JoinRequestExposer::ClickAvatarHandler);

  exposer.textName = Label(row, "Name", "", theme::kName, Stretch({96, 10, 300, kRowHeight / 2}), TextAlign::Left);
  exposer.textTimeStamp =
      Label(row, "Date", "", theme::kCaption, Stretch({96, kRowHeight / 2, 300, 12}), TextAlign::Left);

  auto& history = IconButton(row, "History", icons::kHistory, MiddleRight({12, 0}, kKnobSize));
  history.Clicked().Connect(exposer, &JoinRequestExposer::ClickOpenClubJoinHistoryHandler);
  Node& answers = Row(row, "AcceptRefuse", MiddleRight({12 + kKnobSize.x + 24, 0}, {2 * kKnobSize.x + 16, kKnobSize.y}),
                      theme::kSpace);
  exposer.buttonsAcceptRefuseContainer = answers;
  auto& refuse = IconButton(answers, "Refuse", icons::kClose, Centered(kKnobSize));
  refuse.Clicked().Connect(exposer, [&exposer] { exposer.OnAcceptRefuseClicked(false); });
  auto& accept = IconButton(answers, "Accept", icons::kCheck, Centered(kKnobSize));
  accept.Clicked().Connect(exposer, [&exposer] { exposer.OnAcceptRefuseClicked(true); });
  answers.SetActive(false);
  return exposer;
}

void BuildCanvas(FullscreenPopupScript& fullscreen) {
  Node& root = fullscreen.GetNode();
  Container& context = root.Context();
  context.BindInstance(root).WithId(kJoinRequestsRoot);
  context.BindInstance(fullscreen).WithId(kJoinRequestsRoot);
  Veil(root);
  Node& sheet = Plate(root, "Sheet", theme::kPanelShape, Stretch({48, 24, 48, 24})).GetNode();

  Node& top = sheet.AddChild("Top", TopBand(kTopHeight));
  Text& title = Label(top, "Title", "", theme::kTitle, Stretch({24, 0, 100, 0}), TextAlign::Left);
  context.BindInstance(title).WithId(kJoinRequestsTitle);
  auto& close = IconButton(top, "Close", icons::kClose, MiddleRight({theme::kSpace, 0}, kKnobSize));
  context.BindInstance(close).As<IBaseButton>().WithId(kJoinRequestsClose);

  Node& content = sheet.AddChild("Content", Stretch({24, kTopHeight, 24, 16}));
  Node& head = content.AddChild("Head", TopBand(kDescHeight));
  Text& desc = Label(head, "Desc", "", theme::kBody, Stretch({0, 0, 360, 0}), TextAlign::Left);
  context.BindInstance(desc).WithId(kJoinRequestsDesc);
  auto& buy = TextButton(head, "BuyLicence", "", ButtonLook::Primary, MiddleRight({0, 0}, {340, 64}));
  context.BindInstance(buy).As<IBaseButton>().WithId(kJoinRequestsBuyLicence);
  context.BindInstance(*buy.label).WithId(kJoinRequestsBuyLicence);

  Node& area = content.AddChild("Area", Stretch({0, kDescHeight + 8, 0, 0}));
  Text& empty = Label(area, "Empty", "", {theme::kBody.text, theme::kMist}, Stretch());
  context.BindInstance(empty).WithId(kJoinRequestsEmpty);
  const auto list = zedivi::lists::AssembleList<JoinRequestsList, JoinRequestsListManager>(
      area, "List", Stretch(), {.pitch = static_cast<int>(kRowHeight), .views = 9}, BuildJoinRequestRow);
  context.BindInstance(list.models).WithId(kJoinRequestsList);
  context.BindInstance(list.views).As<IJoinRequestRows>();

  auto binding = animbind::AddAnimator<animbind::ClubsJoinRequestController>(root);
  context.BindInstance(*binding.receiver);
  context.BindInstance(*binding.events);
  root.SetActive(false);

  context.BindInstance(AddNotice(root, "CLUB_JOIN_REQUEST_TITLE", "")).WithId(kPopupValidateJoinRequestError);
  InstallJoinRequestsCanvas(context);
}

}  // namespace

void BuildJoinRequestsCanvas(ScreenHost& host) {
  const LazyPanel panel = host.AddLazyPanel({.name = "CanvasClubsJoinRequests"}, BuildCanvas);
  host.Root().Context().Bind<JoinRequestsCanvas>(panel);
}

void BuildClubApplicationsButton(Node& parent, const Placement& placement) {
  auto& button =
      TextButton(parent, "ClubApplications", Localize("CLUB_JOIN_REQUEST_TITLE"), ButtonLook::Secondary, placement);
  Container& context = parent.Context();
  context.BindInstance(button).As<IBaseButton>().WithId(kClubApplicationsButton);
  BadgeScript& badge = BuildBadge(button.GetNode());
  context.BindInstance(badge.GetNode()).WithId(kClubApplicationsCountRoot);
  context.BindInstance(*badge.label).WithId(kClubApplicationsCount);
}

void BuildJoinRequestsTabBadge(Node& tab) {
  BadgeScript& badge = BuildBadge(tab);
  Container& context = tab.Context();
  context.BindInstance(badge.GetNode()).WithId(kJoinRequestsCountRoot);
  context.BindInstance(*badge.label).WithId(kJoinRequestsCount);
}

}  // namespace zedivi::clubs
