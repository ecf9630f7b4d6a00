/*
 * Builds the node trees of the ranking section and of its presentation panel, and hands the parts
 * that controllers use to the dependency container. `BuildTopRow` makes the rows for both the
 * scrolling list and the pinned entry. The section's parts go out through `Late` values, set once
 * its tree is complete. The presentation's parts are bound directly, so they have to be there
 * before whatever injects them is resolved.
 */
#include "clubs/top/top_view.h"

#include <memory>

#include "animbind/canvas_explain100_controller.h"
#include "animbind/club_top_animator_controller.h"
#include "clubs/top/top.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/di/container.h"
#include "engine/di/late.h"
#include "foundation/localization/localize.h"
#include "lists/list_view.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/theme.h"
#include "ui/widgets/timer.h"

namespace zedivi::clubs {
namespace {

using namespace ui;

// The list's pitch, and the measure for a row's texts. In a slot of 88 the plate, 4 in from top
// and bottom, is 80 high: the name runs from 8 to 40 and the members from 40 to 70.
constexpr float kRowHeight = 88;
constexpr float kHeadHeight = 56;

// The exposer sits on the slot, which it exposes to the list, while the button and the drawings
// sit on the plate inside it.
ClubTopExposer& BuildTopRow(Node& slot) {
  Node& row = Plate(slot, "ClubTop", theme::kRowShape, Stretch({0, 4, 0, 4})).GetNode();
  auto& exposer = slot.Add<ClubTopExposer>();
  exposer.ExposedTransform = slot;
  exposer.imageBackExposer = Decoration(row, "Mine", {theme::kRowRadius, theme::kRaisedFill, theme::kSelectedEdge});
  exposer.imageBackExposer->GetNode().SetActive(false);
  row.Add<HitArea>();
  row.Add<Button>().onClick.Connect(exposer, &ClubTopExposer::HandleClickOnClub);

  Node& rank = row.AddChild("Rank", MiddleLeft({12, 0}, {56, 56}));
  exposer.imageBackRank = Decoration(rank, "Badge", {kFullyRound, theme::kGoldFill});
  exposer.textRank = Label(rank, "Number", "", {theme::kName.text, theme::kIvory}, Stretch());
  Node& shield = Decoration(row, "CoatOfArms", {theme::kPlateRadius, theme::kPanelFill, theme::kGoldEdge},
                            MiddleLeft({80, 0}, {60, 70}))
                     .GetNode();
  exposer.imageCoatOfArm = shield.AddChild("Drawing", Stretch(4)).Add<Image>();
  // The left inset of 156 clears the shield, which ends at 80 + 60 = 140; the right inset of 420
  // clears the score, which takes 16 + 260 = 276.
  exposer.textNameClub =
      Label(row, "Name", "", theme::kName, Stretch({156, 8, 420, kRowHeight / 2 - 4}), TextAlign::Left);
  // The name is data from the answer, so markup in it is to show as plain characters, not style
  // the row.
  exposer.textNameClub->SetRich(false);
  exposer.textNbFriends =
      Label(row, "Members", "", theme::kCaption, Stretch({156, kRowHeight / 2 - 4, 420, 10}), TextAlign::Left);
  exposer.textPoints = Label(row, "Score", "", theme::kSmallName, MiddleRight({16, 0}, {260, 40}), TextAlign::Right);
  return exposer;
}

}  // namespace

void BuildClubsTopSection(Node& section) {
  Node& top = section.AddChild("Top", Stretch({theme::kScreenMargin, 0, theme::kScreenMargin, theme::kScreenMargin}));
  Container& context = top.Context();

  Node& head = top.AddChild("LeftDesc", TopBand(kHeadHeight));
  Text& period = Label(head, "Periode", "", theme::kTitle, Stretch({0, 0, 300, 0}), TextAlign::Left);
  // The clock and the time left together, against the right edge.
  Node& countdown = Row(head, "EndTimer", MiddleRight({0, 0}, {280, 44}), theme::kSpaceSmall);
  countdown.Get<RowLayout>()->SetStyle({.spacing = theme::kSpaceSmall, .align = {1, 0.5f}});
  Icon(countdown, icons::kTimer, Centered({32, 32}), theme::kGold);
  auto& timer = BuildTimer<TimerV3Script>(countdown, "Timer", Centered({0, 40}));
  // The timer is laid out with a width of 0 and takes that of its content, so the icon stays
  // beside the digits.
  timer.GetNode().Add<SizeToContent>(ContentFit::Width);

  Node& area = top.AddChild("List", Stretch({0, kHeadHeight + theme::kSpaceSmall, 0, 0}));
  // The views are made as the window needs them, and each is told to those that listen to the rows.
  auto made = std::make_shared<ClubsTopListScroll*>(nullptr);
  const auto list = lists::AssembleList<ClubsTopListScroll, ClubsTopListManager>(
      area, "Ranking", Stretch(), {.pitch = static_cast<int>(kRowHeight), .fitted = true},
      [made](Node& slot) -> ClubTopExposer& {
        // `made` holds null until `AssembleList` has returned, so no row may be made before then.
        // The indirection is needed because the views that it reports to belong to the list being
        // assembled.
        ClubTopExposer& row = BuildTopRow(slot);
        (*made)->Made(row);
        return row;
      });
  *made = &list.views;
  // Each view brings a club's coat of arms: the one below the window waits until the list scrolls.
  list.views.sightFirst = true;
  // Over the rows, in the list's window, at the end past which the player's club has gone.
  auto& pinned = lists::AddPinnedEntry<ClubTopExposer, ClubTopInfo>(list);
  // Built like the other rows, but not passed to `Made`: listeners get it on its own, under
  // `kTopPinnedRow`.
  ClubTopExposer& pinnedRow = BuildTopRow(*pinned.exposedTransform);
  pinned.exposedTransform->SetActive(false);
  auto binding = animbind::AddAnimator<animbind::ClubTopAnimatorController>(top);

  // The ranking's controllers, in the lobby's context, wait for these.
  context.Resolve<Late<Text>>(kTopPeriod).Set(period);
  context.Resolve<Late<TimerV3Script>>(kTopEndTimer).Set(timer);
  context.Resolve<Late<Node>>(kTopEndTimer).Set(countdown);
  context.Resolve<Late<ClubsTopListManager>>().Set(list.models);
  context.Resolve<Late<IClubTopRows>>(kTopRows).Set(list.views);
  context.Resolve<Late<ClubTopPermanentExposer>>(kTopPinnedRow).Set(pinned);
  context.Resolve<Late<ClubTopExposer>>(kTopPinnedRow).Set(pinnedRow);
  context.Resolve<Late<animbind::ClubTopAnimatorControllerReceiver>>().Set(*binding.receiver);
}

void BuildClubsTopPresentation(ScreenHost& host) {
  auto& fullscreen = host.AddPanel({.name = "CanvasClubsTopPresentation"});
  Node& root = fullscreen.GetNode();
  // Its controller is the lobby's, from its start.
  Container& context = host.Root().Context();
  context.BindInstance(root).WithId(kTopPresentationRoot);
  context.BindInstance(fullscreen).WithId(kTopPresentationRoot);
  Veil(root);
  Node& panel = DialogPanel(root, 640);
  Icon(panel, icons::kRanking, Centered({72, 72}), theme::kGold);
  Paragraph(panel, "Title", Localize("CLUB_TOP_PRESENTATION_TITLE"), theme::kTitle);
  Paragraph(panel, "Text", Localize("CLUB_TOP_PRESENTATION_DESC"), theme::kBody);
  Node& bottom = panel.AddChild("Bottom", Centered(kButtonSize));
  auto& close = TextButton(bottom, "Close", Localize("COMMON_OK"), ButtonLook::Primary, Stretch());
  context.BindInstance(close).As<IBaseButton>().WithId(kTopPresentationClose);

  auto binding = animbind::AddAnimator<animbind::CanvasExplain100Controller>(root);
  context.BindInstance(*binding.receiver);
  context.BindInstance(*binding.events);
  // Hidden only once all is built and bound. An animator drops triggers on an inactive node, so
  // the root has to be active before one is sent.
  root.SetActive(false);
}

}  // namespace zedivi::clubs
