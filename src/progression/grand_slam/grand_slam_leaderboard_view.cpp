/*
 * Builds the node tree of the leaderboard screen, hands its parts to the components that drive
 * them, and registers the screen with the host. AddGrandSlamLeaderboard stores a builder that runs
 * at the first opening: BuildGrandSlamLeaderboard makes the tabs, the list, the ticket offer and
 * the status popup, then `wire` receives the finished screen. Clicks and animator events are
 * connected here to the screen's methods, so control flows from node to event to
 * CanvasGrandSlamLeaderboard. The list finds its line builder and its fill function through the
 * bindings of GrandSlamLeaderboardListInstaller. Ids and node names tie the parts together and
 * have to match between the place that sets them and the place that looks them up.
 */
#include "engine/async/waits.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/di/container.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "lists/recycling_list.h"
#include "progression/grand_slam/grand_slam_leaderboard.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/screen_host.h"
#include "ui/theme.h"
#include "ui/widgets/spinner.h"
#include "users/avatars/users_avatar_service.h"
#include "users/profile_requests.h"
#include "users/users_information_service.h"

namespace zedivi::progression {
namespace {

using namespace ui;

constexpr float kHeaderHeight = 96;
constexpr float kTabsHeight = 60;
constexpr float kDescriptionHeight = 84;
// Used twice, for the plate that BuildRow makes and for the list's rowHeight; the two must stay in
// step or lines overlap or drift apart.
constexpr float kRowHeight = 72;
// Variant ids in tab order. They are not consecutive, so a tab's position can't stand for its
// variant: the third tab, index 2, is variant 6.
constexpr int kVariants[] = {1, 2, 6};

// Makes one empty line and fills in its SlamElemAsyncExposer; texts stay blank until the list's
// fill function writes them. The plate is 66 high within a line of 72, which leaves a gap of 6
// before the next one.
Node& BuildRow(Node& parent) {
  Shape& back = Plate(parent, "Player", {theme::kRowRadius, kWhite}, TopBand(kRowHeight - 6));
  Node& row = back.GetNode();
  auto& exposer = row.Add<SlamElemAsyncExposer>();
  exposer.root = row;
  exposer.imageBackground = back;
  exposer.defaultSpriteAvatar = LoadSprite("avatars/default");
  row.Add<HitArea>();
  auto& button = row.Add<BaseButtonScale>();
  button.button = row.Add<Button>();
  button.root = row;
  exposer.button = button;
  // The columns are fixed from both edges and only the name stretches. From the left: rank 12 to
  // 102, portrait 104 to 158, name from 172. From the right: reward 16 to 196, score 210 to 370,
  // and the name stops at 400. Widening one column means moving its neighbours.
  exposer.textRank = Label(row, "Rank", "", theme::kHeading, MiddleLeft({12, 0}, {90, 44}), TextAlign::Left);
  Node& portrait =
      Decoration(row, "Portrait", {kFullyRound, theme::kGoldFill}, MiddleLeft({104, 0}, {54, 54})).GetNode();
  // The inset of 2 leaves the gold disc visible as a ring: a picture of 50 inside a portrait of
  // 54.
  exposer.imageUserAvatar = BuildUserAvatar(portrait, Stretch(2));
  exposer.textUserName = Label(row, "Name", "", theme::kName, Stretch({172, 0, 400, 0}), TextAlign::Left);
  exposer.textScore = Label(row, "Score", "", theme::kName, MiddleRight({210, 0}, {160, 40}), TextAlign::Right);
  // A rank that wins nothing shows no reward, rather than a gain of "+0".
  Node& reward = row.AddChild("Reward", MiddleRight({16, 0}, {180, 40}));
  // The chip and the amount are both children of this node, so switching it off removes the two
  // together.
  exposer.rewardsContainer.emplace_back(&reward);
  Picture(reward, "Chip", "chips/chip", MiddleLeft({0, 0}, {32, 32}));
  exposer.textReward = Label(reward, "Amount", "", {{.font = Font::Black, .size = 22}, theme::kGold},
                             Stretch({38, 0, 0, 0}), TextAlign::Left);
  return row;
}

// Builds the variant tabs inside a frame whose width follows its content, and publishes their
// exposer for the tab controller. A click goes straight to the screen's SetVariant with the tab's
// variant id.
Node& BuildTabs(Node& parent, CanvasGrandSlamLeaderboard& screen) {
  Node& menu =
      Plate(parent, "TabMenu", {theme::kRowRadius, theme::kNight, theme::kFaintEdge}, Centered({660, kTabsHeight}))
          .GetNode();
  auto& exposer = menu.Add<GrandSlamLeaderboardTabMenuExposer>();
  // The frame holds the first two tabs and, while the all-trump tab shows, the room of a third: without it, the frame
  // narrows to two tabs. The rail keeps the width of three and runs on over that room.
  menu.Add<RowLayout>();
  menu.Add<SizeToContent>(ContentFit::Width);
  // The rail is 650 wide and two of its three tabs take 433.3, so with an inset at both ends kPair
  // is about 443.3. The remaining 216.7 up to 660 is the AtntSpace added below.
  constexpr float kInset = 5, kRail = 660 - 2 * kInset, kPair = kInset * 2 + kRail * 2 / 3;
  menu.AddChild("TwoTabs", Centered({kPair, kTabsHeight}));
  Node& rail = menu.AddChild("Rail", MiddleLeft({kInset, 0}, {kRail, kTabsHeight - 2 * kInset}));
  // The row layout must skip the rail: counted as a child, its 650 would be added to the frame's
  // width, which has to come from TwoTabs and AtntSpace alone.
  rail.Add<LayoutElement>().SetIgnored(true);
  // Starts under the first third of the rail, which is why the first tab's label alone is created
  // in the colour meant for gold.
  Node& selection =
      Decoration(rail, "Selection", {theme::kPlateRadius, theme::kGoldFill}, Region({0, 0}, {0.333f, 1})).GetNode();
  (void)selection;
  // The marker that the tab controller brings back to the first tab; the menu's graph moves the selection.
  Node& marker = rail.AddChild("Marker", Region({0, 0}, {0, 0}));
  exposer.triangleManager = marker.Add<TriangleManager>();
  exposer.triangleManager->thisTransform = marker;
  const char* keys[] = {"INGAME_ZEDIVI", "INGAME_COINCHE", "GRAND_SLAM_LEADERBOARD_TAB_ATNT"};
  for (int index = 0; index < 3; ++index) {
    Node& tab =
        rail.AddChild("Tab" + std::to_string(kVariants[index]), Region({index * 0.333f, 0}, {(index + 1) * 0.333f, 1}));
    tab.Add<HitArea>().minHitSize = kKnobSize;
    // A copy for each turn of the loop, captured by value, so that each tab keeps its own id after
    // the loop has ended.
    const int variant = kVariants[index];
    tab.Add<Button>().onClick.Connect(screen, [&screen, variant] { screen.SetVariant(variant); });
    Label(tab, "Label", Localize(keys[index]), {theme::kSmallName.text, index == 0 ? theme::kOnGold : theme::kMist},
          Stretch({6, 0, 6, 0}));
    // Filled in tab order, so it is indexed by position and not by variant id: variant 6 sits at
    // pos[2].
    exposer.triangleManager->pos.emplace_back(tab);
    if (variant == 6) exposer.atntButton = tab;
  }
  // An empty spacer: switched on, it brings the frame from about 443.3 back to 660. It starts off,
  // so the frame opens at the width of two tabs.
  exposer.atntFlexible = menu.AddChild("AtntSpace", Centered({660 - kPair, kTabsHeight}));
  exposer.atntFlexible->SetActive(false);
  // The Late holder is bound in the host's root context by AddGrandSlamLeaderboard, under the same
  // id. Whoever holds it there gets the exposer only from this moment, when the panel is built.
  menu.Context().Resolve<Late<GrandSlamLeaderboardTabMenuExposer>>(kGrandSlamTabMenu).Set(exposer);
  return menu;
}

// Builds the popup with the result of each variant and leaves it inactive. The sections are equal
// thirds: Zedivi takes the first, and the other two halve the rest.
GrandSlamUserStatusPopup& BuildUserStatusPopup(Node& root) {
  Node& node = root.AddChild("UserStatus", Stretch());
  Veil(node);
  Node& panel = Plate(node, "Panel", theme::kPopupShape, Centered({760, 220})).GetNode();
  auto& popup = node.Add<GrandSlamUserStatusPopup>();
  // Adds a section with the variant's name from 24 to 56 below the top and the rank from 64 down,
  // and returns the rank's text for the popup to fill.
  const auto section = [&panel](const char* name, const char* key, const Placement& placement) -> Text& {
    Node& part = panel.AddChild(name, placement);
    Label(part, "Variant", Localize(key), theme::kName, TopBand(32, 24));
    return Label(part, "Rank", "", theme::kBody, Stretch({12, 64, 12, 16}));
  };
  popup.textRankZedivi = section("Zedivi", "INGAME_ZEDIVI", Region({0, 0}, {0.333f, 1}));
  Node& right = panel.AddChild("Others", Region({0.333f, 0}, {1, 1}));
  popup.coincheSection = right.AddChild("CoincheSection", Region({0, 0}, {0.5f, 1}));
  Node& coinche = *popup.coincheSection;
  // This section is laid out by a column instead of fixed offsets, so that a change of its style's
  // right padding moves the name and the rank together.
  popup.coincheVerticalLayoutGroup = coinche.Add<ColumnLayout>(GrandSlamUserStatusPopup::CoincheStyle(0));
  Label(coinche, "Variant", Localize("INGAME_COINCHE"), theme::kName, TopBand(32))
      .GetNode()
      .Add<LayoutElement>(LayoutWish{}, LayoutWish{.preferred = 32});
  popup.textRankCoinche = Label(coinche, "Rank", "", theme::kBody, Stretch());
  // With no preferred height and a flexible share of 1, the rank takes what the name's 32 leaves
  // of the column.
  popup.textRankCoinche->GetNode().Add<LayoutElement>(LayoutWish{}, LayoutWish{.preferred = 0, .flexible = 1});
  popup.atntSection = right.AddChild("AtntSection", Region({0.5f, 0}, {1, 1}));
  Label(*popup.atntSection, "Variant", Localize("GRAND_SLAM_LEADERBOARD_TAB_ATNT"), theme::kName, TopBand(32, 24));
  popup.textRankAtnt = Label(*popup.atntSection, "Rank", "", theme::kBody, Stretch({12, 64, 12, 16}));
  popup.normalRightPadding = 0;
  popup.wideRightPadding = 0;
  const auto animator = animbind::AddAnimator<animbind::GrandSlamLeaderboardUserStatusPopupController>(node);
  popup.animatorReceiver = animator.receiver;
  // Closing takes two steps: RequestExitResultPopup only lowers the animator's Visible flag, and
  // the node is switched off here once the transition has ended. Switching it off at the click
  // would cut the animation short.
  animator.events->OnBaseLayerHiddenTransitionExit.Connect(popup, [&popup] { popup.GetNode().SetActive(false); });
  CloseButton(panel).Clicked().Connect(popup, [&popup] { popup.RequestExitResultPopup(); });
  node.SetActive(false);
  return popup;
}

}  // namespace

// Binds what the list needs to make and fill its lines: BuildRow creates them and the factory's
// function fills them.
void GrandSlamLeaderboardListInstaller::InstallBindings(Container& context) {
  using Factory = grand_slam::UpdateItemViewFromItemModelAsyncFuncFactory;
  context.Bind<Factory>();
  lists::BindRows<GrandSlamListItemAsync>(
      context,
      [&context](int index, Ref<SlamElemAsyncExposer> row, RewardedSlot slot, bool sticky, CancellationToken token) {
        // The factory is resolved at each fill, not while binding. The lambda holds the context by
        // reference, so the context must outlive the list that uses it.
        return context.Resolve<Factory>().Create()(index, std::move(row), std::move(slot), sticky, std::move(token));
      },
      BuildRow);
}

namespace {

// Assembles the screen in the panel's own node and context and returns it for wiring. The screen
// component is added first because the tabs and the events below connect to it.
CanvasGrandSlamLeaderboard& BuildGrandSlamLeaderboard(FullscreenPopupScript& fullscreen) {
  Node& node = fullscreen.GetNode();
  Container& context = node.Context();
  auto& screen = node.Add<CanvasGrandSlamLeaderboard>();
  Plate(node, "Backdrop", {.fill = theme::kFelt}, Stretch());

  // The band is 172 high: the heading fills 0 to 96 and the tabs 104 to 164. The board below
  // starts at 184, so a change of either height constant moves both.
  Node& top = Plate(node, "Top", {.fill = theme::kPanelFill, .shadow = theme::kPanelShadow},
                    TopBand(kHeaderHeight + kTabsHeight + 16))
                  .GetNode();
  // The title over the time left, centred together in the header: alone once the results replace the time.
  Node& heading = top.AddChild("Heading", TopBand(kHeaderHeight, 0, 120));
  heading.Add<ColumnLayout>(LineStyle{.spacing = theme::kSpaceTiny, .stretch = true});
  screen.textTitle = Label(heading, "Title", "", theme::kTitle, Centered({0, 44}));
  // The label and the time side by side, centred together.
  Node& timer = Row(heading, "Ends", Centered({0, 34}), theme::kSpaceSnug);
  screen.timerContainer = timer;
  // Placed with a width of 0, the label and the time each need SizeToContent to take the width of
  // their text; the row can then centre them side by side.
  Label(timer, "Label", Localize("GAME_MODE_GRAND_SLAM_END_IN"), theme::kCaption, Centered({0, 34}))
      .GetNode()
      .Add<SizeToContent>(ContentFit::Width);
  screen.timerEnd = BuildTimer<TimerScript>(timer, "Timer", Centered({0, 34}));
  screen.timerEnd->GetNode().Add<SizeToContent>(ContentFit::Width);
  screen.quitButton = IconButton(top, "Close", icons::kClose,
                                 TopRight({theme::kScreenMargin, (kHeaderHeight - kKnobSize.y) / 2}, kKnobSize));
  screen.infoButton = IconButton(top, "Info", icons::kInfo,
                                 TopLeft({theme::kScreenMargin, (kHeaderHeight - kKnobSize.y) / 2}, kKnobSize));
  BuildTabs(top.AddChild("Tabs", BottomBand(kTabsHeight, 8)), screen);

  Node& board = node.AddChild("Board", Stretch({theme::kScreenMargin + 8, kHeaderHeight + kTabsHeight + 28,
                                                theme::kScreenMargin + 8, theme::kScreenMargin}));
  Node& header = Plate(board, "Description", theme::kRowShape, TopBand(kDescriptionHeight - 8)).GetNode();
  auto& description = header.Add<GrandSlamLeaderboardDescription>();
  description.imageBaground = *header.Get<Shape>();
  description.imageVariant = Picture(header, "Variant", "", MiddleLeft({12, 0}, {64, 64}));
  description.textVariant = Label(header, "Name", "", theme::kName, Stretch({92, 8, 16, 40}), TextAlign::Left);
  description.textTop = Label(header, "Top", "", theme::kCaption, Stretch({92, 40, 16, 8}), TextAlign::Left);
  screen.description = description;

  Node& body = board.AddChild("Body", Stretch({0, kDescriptionHeight, 0, 0}));
  Node& rows = body.AddChild("Rows", Stretch());
  auto& list = lists::AddListWindow(rows, "List", Stretch()).Add<GrandSlamListItemAsync>();
  list.rowHeight = kRowHeight;
  // The screen's injected list asks for this id, so the binding and the field must use the same
  // constant.
  context.BindInstance(list).WithId(kGrandSlamItemList);

  // The ticket offer stands as a lobby tile: the variant's art above, the price below, on one raised card.
  constexpr Vec2 kOfferSize{420, 320};
  constexpr float kOfferBand = 104;
  Node& offer = body.AddChild("NotParticipate", Centered(kOfferSize));
  auto& notParticipate = offer.Add<GrandSlamLeaderboardNotParticipate>();
  Node& card = Decoration(offer, "Card", {theme::kPopupRadius, theme::kNight, {}, {}, theme::kTileShadow}).GetNode();
  constexpr float r = theme::kPopupRadius;
  // Despite the names, imageBackLeft is the upper part of the card, 216 high, and imageBackRight
  // the band of 104 below it. Each rounds only its outer corners, so together they look like one
  // card.
  notParticipate.imageBackLeft =
      Decoration(card, "Left", {{r, r, 0, 0}, {kWhite, Color::Hex(0xA8A8A8)}}, Stretch({0, 0, 0, kOfferBand}));
  notParticipate.imageBackRight = Decoration(card, "Right", {{0, 0, r, r}, kWhite}, BottomBand(kOfferBand));
  // A transparent fill with only a border, so the gold edge runs around both halves without
  // covering them.
  Decoration(card, "Edge", {theme::kPopupRadius, Color{0, 0, 0, 0}, {2, theme::kGold.WithAlpha(0.8f)}});
  notParticipate.imageVariante = Picture(card, "Variant", "", TopCenter({0, 18}, {180, 180}));
  auto& play = TextButton(card, "Play", "", ButtonLook::Primary, BottomCenter({0, (kOfferBand - 64) / 2}, {320, 64}));
  // The button's own label doubles as the price text, so writing the price changes what the button
  // says.
  notParticipate.textPriceParticipate = play.label;
  screen.playButton = play;
  offer.SetActive(false);
  screen.notParticipate = notParticipate;

  auto& spinner = BuildSpinner(board, "Spinner");
  screen.showSpinner.Connect(spinner, &SpinnerScript::ShowSpinner);
  screen.userStatusPopup = BuildUserStatusPopup(node);

  const auto animator = animbind::AddAnimator<animbind::GrandSlamLeaderboardMainController>(node);
  screen.animatorReceiver = animator.receiver;
  // The list draws only once its area is hidden; the end of the closing closes the screen.
  animator.events->OnBaseLayerLeaderboardHiddenEnter.Connect(screen, [&screen] { screen.SetLeaderboardHidden(true); });
  animator.events->OnBaseLayerHiddenTransitionExit.Connect(screen,
                                                           &CanvasGrandSlamLeaderboard::ExitLeaderboardComplete);
  // Looked up by path, so it relies on the child names "Tabs", given above, and "TabMenu", given
  // in BuildTabs. BuildTabs has to run first, since the result is dereferenced at once.
  screen.animatorMenuZediviCoinche =
      animbind::AddAnimator<animbind::GrandSlamLeaderboardMenuZediviCoinche>(*top.Find("Tabs/TabMenu")).receiver;
  screen.timerEnd->TimerOverEvent().Connect(screen, &CanvasGrandSlamLeaderboard::TimerGrandSlamOver);
  // A close coming from the popup frame becomes a quit request to the screen;
  // ExitLeaderboardComplete follows from the animator's event above.
  fullscreen.onCloseFullscreenPopup.Connect(screen, &CanvasGrandSlamLeaderboard::RequestQuitLeaderboard);
  context.BindInstance(screen);
  return screen;
}

}  // namespace

// Nothing of the screen is built here. `wire` is moved into the builder because it is called long
// after this function has returned.
GrandSlamLeaderboardPanel AddGrandSlamLeaderboard(ScreenHost& host, Function<void(CanvasGrandSlamLeaderboard&)> wire) {
  const LazyPanel panel = host.AddLazyPanel(
      {.name = "GrandSlamLeaderboard"},
      [wire = std::move(wire)](FullscreenPopupScript& fullscreen) { wire(BuildGrandSlamLeaderboard(fullscreen)); });
  host.Root().Context().Bind<GrandSlamLeaderboardPanel>(panel);
  // The tab menu, for the lobby's tab controller, which hears the grand slam from the lobby's start.
  host.Root().Context().Bind<Late<GrandSlamLeaderboardTabMenuExposer>>().WithId(kGrandSlamTabMenu);
  return {panel};
}

}  // namespace zedivi::progression
