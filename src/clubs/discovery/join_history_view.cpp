/*
 * Registers the panel of a player's club history and builds its canvas when the lazy panel is
 * first needed. The build runs in the panel's own context: it fills the Late slots with the root,
 * avatar, title, list, close button and notice, then binds the list's models and views and hooks
 * up the animator. The list controller is bound last, when what the build supplies is in place.
 */
#include "clubs/discovery/join_history_view.h"

#include "animbind/user_club_join_history_controller.h"
#include "clubs/discovery/join_history.h"
#include "engine/di/container.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "lists/list_view.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/screen_host.h"
#include "ui/theme.h"

namespace zedivi::clubs::discovery {
namespace {

using namespace ui;

/// Within the screen's sides, so that a 4:3 screen keeps the whole panel.
constexpr Insets kPanelInsets{24, 30, 24, 30};
// Used twice, as the height of the top band and as the top inset of the content, so the list
// begins where the band ends.
constexpr float kTopHeight = 112;
// The list's pitch from row to row. The plate leaves 8 of it free at the bottom, so a row draws 88
// high with a gap of 8.
constexpr int kRowHeight = 96;
/// More than the tallest window shows, moved from one end to the other as the list scrolls.
constexpr int kRowViews = 9;

// Builds one reusable row, and the list calls it for each of its views. The texts start empty, and
// only the references kept in the exposer let them be filled later. The left labels stop 420 from
// the right edge, because the captions there reach 280 + 120 = 400.
UserClubJoinHistoryItemExposer& BuildRow(Node& slot) {
  Node& row = Plate(slot, "Membership", theme::kRowShape, Stretch({0, 0, 0, 8})).GetNode();
  auto& exposer = slot.Add<UserClubJoinHistoryItemExposer>();
  exposer.clubNameText = Label(row, "Club", "", theme::kName, Stretch({20, 8, 420, 44}), TextAlign::Left);
  // A club's name is shown as typed, with no markup read from it.
  exposer.clubNameText->SetRich(false);
  exposer.userRoleText = Label(row, "Role", "", theme::kCaption, Stretch({20, 48, 420, 8}), TextAlign::Left);
  Label(row, "Joined", Localize("CLUB_USER_CLUB_HISTORY_JOINED"), theme::kCaption, TopRight({280, 10}, {120, 32}),
        TextAlign::Right);
  exposer.joinDateText = Label(row, "JoinDate", "", theme::kSmallName, TopRight({16, 10}, {256, 32}), TextAlign::Right);
  Label(row, "Left", Localize("CLUB_USER_CLUB_HISTORY_LEFT"), theme::kCaption, TopRight({280, 48}, {120, 32}),
        TextAlign::Right);
  exposer.leaveDateText =
      Label(row, "LeaveDate", "", theme::kSmallName, TopRight({16, 48}, {256, 32}), TextAlign::Right);
  return exposer;
}

/// The canvas and its list's controller, in the panel's own context; the lobby's controller is given its views.
void BuildCanvas(FullscreenPopupScript& fullscreen) {
  Node& root = fullscreen.GetNode();
  Container& context = root.Context();
  context.Resolve<Late<Node>>(kHistoryRoot).Set(root);
  context.Resolve<Late<FullscreenPopupScript>>(kHistoryRoot).Set(fullscreen);
  Veil(root);
  Node& panel = Plate(root, "Panel", theme::kPopupShape, Stretch(kPanelInsets)).GetNode();

  Node& top = panel.AddChild("Top", TopBand(kTopHeight));
  Node& avatar = Decoration(top, "Avatar", {kFullyRound, theme::kGoldFill}, MiddleLeft({24, 0}, {76, 76})).GetNode();
  context.Resolve<Late<UserAvatarExposer>>(kHistoryAvatar).Set(BuildUserAvatar(avatar, Stretch(3)));
  Text& title = Label(top, "Title", "", theme::kTitle, Stretch({116, 0, 96, 0}), TextAlign::Left);
  title.SetRich(false);
  context.Resolve<Late<Text>>(kHistoryTitle).Set(title);
  auto& close = IconButton(top, "Close", icons::kClose, MiddleRight({16, 0}, kKnobSize));
  context.Resolve<Late<IBaseButton>>(kHistoryClose).Set(close);

  Node& content = panel.AddChild("Content", Stretch({24, kTopHeight, 24, 24}));
  Node& listRoot = content.AddChild("TopList", Stretch());
  context.Resolve<Late<Node>>(kHistoryList).Set(listRoot);
  const auto list = lists::AssembleList<UserClubJoinHistoryList, UserClubJoinHistoryListManager>(
      listRoot, "Root", Stretch(), {.pitch = kRowHeight, .views = kRowViews}, BuildRow);
  context.BindInstance(list.models);
  context.BindInstance(list.views);
  Text& empty = Label(content, "Empty", Localize("CLUB_USER_CLUB_HISTORY_EMPTY"), theme::kBody);
  // Hidden from the start, so that the notice does not flash before a history is known.
  empty.GetNode().SetActive(false);
  context.Resolve<Late<Text>>(kHistoryEmpty).Set(empty);

  auto binding = animbind::AddAnimator<animbind::UserClubJoinHistoryController>(root);
  context.Resolve<Late<animbind::UserClubJoinHistoryControllerReceiver>>().Set(*binding.receiver);
  context.Resolve<Late<animbind::UserClubJoinHistoryControllerDispatcher>>().Set(*binding.events);
  BindController<UserClubJoinHistoryListController>(context);
}

}  // namespace

// Builds no canvas yet: the scene gets only the handle of the lazy panel, through which the canvas
// can be asked for later.
void BuildUserClubJoinHistory(ScreenHost& host) {
  Container& scene = host.Root().Context();
  const LazyPanel panel = host.AddLazyPanel({.name = "CanvasUserClubJoinHistory"}, BuildCanvas);
  scene.Bind<UserClubJoinHistoryCanvas>(panel);
}

}  // namespace zedivi::clubs::discovery
