/*
 * Builds the achievements popup as a tree of canvas nodes and binds the parts that its streams and
 * controllers inject, under the ids they ask for. The scene holds only a lazy panel at first. When
 * the panel is built, the build function lays out the top bar with its tabs, then the strip of
 * cards, then the animator, and installs the controllers last, because they look up what was bound
 * before them. Nothing here loads an achievement: the cards start hidden, and the controllers fill
 * them from the answers.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/layout/layout.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/canvas/scroll/scroll_view.h"
#include "engine/canvas/shape.h"
#include "engine/di/container.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"
#include "progression/achievements/achievements.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/screen_host.h"
#include "ui/theme.h"

namespace zedivi::progression {
namespace {

using namespace ui;

// The heights stack from the top: the top plate takes 96 + 64 + 16 = 176, and the rows begin at 96
// + 64 + 32 = 192, which leaves a gap of 16 below the plate.
constexpr float kHeaderHeight = 96;
constexpr float kTabsHeight = 64;
constexpr Vec2 kCardSize{232, 340};
constexpr float kCardSpacing = 16;
constexpr theme::LabelStyle kGoal{{.size = 18, .wrap = true, .minSize = theme::kMinTextSize}, theme::kMist};

struct Tab {
  const char* id;
  const char* glyph;
  const char* text;
};
// The order is the tabs' order from the left and agrees with the Tab...Position constants (0, 1,
// 2). The triangle's positions are filled in this order too, so moving an entry means changing
// those constants with it.
constexpr Tab kTabs[] = {{kClassicTabId, icons::kStar, "ACHIEVEMENTS_TAB_CLASSIC"},
                         {kZediviTourTabId, icons::kTrophy, "MENU_TOP_ZEDIVI_TOUR"},
                         {kLeagueTabId, icons::kTrophy, "ACHIEVEMENTS_TAB_LEAGUE"}};

void BuildTabs(Node& parent, Container& context) {
  Node& tabs =
      Plate(parent, "Tabs", {theme::kRowRadius, theme::kNight, theme::kFaintEdge}, Centered({720, kTabsHeight}))
          .GetNode();
  Node& rail = tabs.AddChild("Rail", Stretch(5));
  // Each tab takes an equal part of the rail, here a third: tab 1 spans 1/3 to 2/3. The marker is
  // built over the first tab with the same share, so another entry in the table resizes both.
  const float share = 1.f / std::size(kTabs);
  Node& marker =
      Decoration(rail, "Marker", {theme::kPlateRadius, theme::kRaised}, Region({0, 0}, {share, 1})).GetNode();
  auto& triangle = marker.Add<TriangleManager>();
  triangle.thisTransform = marker;
  triangle.timeTravel = theme::kPageTurn.duration;
  context.BindInstance(triangle).WithId(kAchievementsTriangleId);
  for (int index = 0; index < std::ssize(kTabs); ++index) {
    const Tab& tab = kTabs[index];
    Node& node =
        rail.AddChild(std::string("Tab") + std::to_string(index), Region({index * share, 0}, {(index + 1) * share, 1}));
    node.Add<HitArea>().minHitSize = kKnobSize;
    auto& button = node.Add<BaseButtonScale>();
    button.button = node.Add<Button>();
    button.root = node;
    triangle.pos.emplace_back(node);
    Node& row = Row(node, "Header", Stretch({8, 0, 8, 0}), theme::kSpaceSmall);
    auto& header = node.Add<AchievementTabExposer>();
    header.iconImage = Icon(row, tab.glyph, Centered({30, 30}), AchievementRepositoryScript::GetTabColor(false));
    header.tabText = Label(row, "Label", Localize(tab.text), theme::kSmallName, Centered({170, 40}));
    header.tabText->GetNode().Add<SizeToContent>(ContentFit::Width);
    // The button and the header share one id. They stay apart because each is injected by its type
    // as well: the click streams ask for the button, the header streams for the exposer.
    context.BindInstance(button).WithId(tab.id);
    context.BindInstance(header).WithId(tab.id);
  }
}

/// As many rows as any tab can hold: every achievement of the game.
constexpr int kRows = 16;

/// One row: its card, upright in the middle of the rows' height, hidden until it shows an achievement.
GetUserAchievementsItemExposer& BuildCard(Node& panel, int index) {
  // Rows are sorted by their horizontal place, so each cell gets a distinct one from the start:
  // index 2 begins at 2 * (232 + 16) = 496.
  Node& cell = panel.AddChild("Achievement", LeftBand(kCardSize.x, index * (kCardSize.x + kCardSpacing)));
  Node& card = cell.AddChild("Card", Centered(kCardSize));
  auto& row = cell.Add<GetUserAchievementsItemExposer>();
  row.rectTransform = cell;
  auto& back = Decoration(card, "Background", {theme::kRowRadius, kWhite, {}, {}, theme::kCardShadow}, Stretch());
  row.backgroundImage = back;
  row.iconImage = Picture(card, "Picture", "", TopCenter({0, 20}, {140, 140}));
  row.masterText = Label(card, "Masters", Localize("ACHIEVEMENTS_MASTERS"),
                         {{.font = Font::Black, .size = 18}, theme::kGold}, TopRight({10, 8}, {110, 26}));
  row.nameText = Label(card, "Name", "", theme::kSmallName, TopBand(32, 168, 10));
  // The goal text gets the height that the other parts leave: 340 - 204 - 52 = 84, between the
  // name above and the progress below. It wraps and may shrink, so a long goal has to fit there.
  row.goalText = Label(card, "Goal", "", kGoal, Stretch({12, 204, 12, 52}));
  row.progressionText =
      Label(card, "Progress", "", {{.font = Font::Black, .size = 24}, theme::kGold}, BottomBand(36, 12, 10));
  cell.SetActive(false);
  return row;
}

/// The rows side by side, in a strip that scrolls across and is as wide as the rows shown.
void BuildRows(Node& parent, Container& context) {
  Node& area = parent.AddChild("Rows", Stretch({theme::kScreenMargin, kHeaderHeight + kTabsHeight + 32,
                                                theme::kScreenMargin, theme::kScreenMargin}));
  Node& window = area.AddChild("ScrollRect", Stretch());
  window.Add<HitArea>();
  window.Add<RectMask>();
  // The panel starts with no width and takes that of its active cells: three cards give 3 * 232 +
  // 2 * 16 = 728. Hidden cards therefore leave no empty stretch to scroll through.
  Node& panel = window.AddChild("Panel", LeftBand(0));
  panel.Add<RowLayout>(LineStyle{.spacing = kCardSpacing, .align = {0, 0.5f}, .stretch = true});
  panel.Add<SizeToContent>(ContentFit::Width);
  auto& scroll = window.Add<ScrollView>();
  scroll.content = panel;
  scroll.horizontal = true;
  scroll.vertical = false;
  // All the cards are bound under one type without an id, since the controllers take them together
  // through InjectAll.
  for (int index = 0; index < kRows; ++index) context.BindInstance(BuildCard(panel, index));
  // What scrolls: each tab brings it back to its first row.
  context.BindInstance(panel).WithId(kAchievementsPanelId);
}

void BuildAchievementsPopup(FullscreenPopupScript& fullscreen) {
  Node& node = fullscreen.GetNode();
  Container& context = node.Context();
  context.BindInstance(fullscreen).WithId(kAchievementsRootId);
  Plate(node, "Backdrop", {.fill = theme::kFelt}, Stretch());

  Node& top = Plate(node, "Top", {.fill = theme::kPanelFill, .shadow = theme::kPanelShadow},
                    TopBand(kHeaderHeight + kTabsHeight + 16))
                  .GetNode();
  Label(top, "Title", Localize("ACHIEVEMENTS_TITLE"), theme::kTitle, TopBand(kHeaderHeight, 0, 110));
  auto& close = IconButton(top, "Close", icons::kClose,
                           TopRight({theme::kScreenMargin, (kHeaderHeight - kKnobSize.y) / 2}, kKnobSize));
  // Bound as the base type, because the close stream injects a BaseButtonScale under this id.
  context.BindInstance(close).As<BaseButtonScale>().WithId(kAchievementsCloseId);
  BuildTabs(top.AddChild("TabBar", BottomBand(kTabsHeight, 8)), context);

  BuildRows(node, context);

  // The receiver is what the show and hide controllers drive; the events object is where the close
  // sequence hears that the hide animation has ended. Both must be bound before the installer
  // runs.
  const auto animator = animbind::AddAnimator<animbind::AchievementPopupController>(node);
  context.BindInstance(*animator.receiver);
  context.BindInstance(*animator.events);
  AchievementsInstaller::InstallBindings(context);
  // The wish that built it opens it.
  ReadLatest<IWantToGoToAchievementsStream>(context);
}

}  // namespace

void InstallAchievementsPopup(ScreenHost& host) {
  Container& scene = host.Root().Context();
  // The wish that triggers the build comes before the popup's own controllers exist, so the scene
  // has to keep it for them. The builder injects both this keeper and the popup bound next.
  KeepLatest<IWantToGoToAchievementsStream>(scene);
  scene.Bind<AchievementsPopup>(host.AddLazyPanel({.name = "Achievements"}, BuildAchievementsPopup));
  BindController<AchievementsPopupBuilder>(scene);
}

}  // namespace zedivi::progression
