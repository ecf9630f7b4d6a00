/*
 * Builds the screen of room pages, with the dots and arrows beneath them and a strip of mode tabs.
 * BuildRooms makes the root node and its screen script at once and leaves the rest to a builder
 * that the host runs later on the same node. The scroll reports its index to the dots, the canvas
 * and the pages, while the dots and arrows drive the scroll. A fixed set of page views is reused:
 * the recycler moves a view between the ends, and the list is told to give it another room.
 */
#include "animbind/room_page_fade_controller.h"
#include "animbind/rooms_mode_menu_controller.h"
#include "animbind/sub_top_arrow_movement.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/di/container.h"
#include "foundation/localization/localize.h"
#include "lobby/rooms/canvas_rooms.h"
#include "lobby/start/lobby_logic_script.h"
#include "ui/icons.h"
#include "ui/kit.h"

namespace zedivi::lobby {
namespace {

using namespace ui;
using namespace animbind;
using lists::ElasticScrollScript;

// The step from one page to the next, gap included. The scroll, the list and the recycler's ends
// all use it, and pages would miss their resting places if one of them differed.
constexpr float kPageDistance = kRoomPageSize.x + theme::kSpaceLarge;
/// Enough to fill the widest screen, with one more beyond each edge.
constexpr int kPageViews = 9;
/// sub_top_arrow_movement.toml moves the mark by this width.
constexpr Vec2 kTabSize{250, theme::kTouchTarget};

Button& BuildTab(Node& strip, std::string name, std::string_view key) {
  Node& node = strip.AddChild(std::move(name), Centered(kTabSize));
  node.Add<HitArea>();
  Label(node, "Label", Localize(key), {{.font = Font::Black, .size = 22, .minSize = theme::kMinTextSize}, theme::kMist},
        Stretch({12, 0, 12, 0}));
  return node.Add<Button>();
}

Node& BuildModeMenu(Node& root, CanvasRoomsScript& canvas) {
  Node& strip =
      Plate(root, "Variants", {theme::kPanelRadius, theme::kNight, theme::kFaintEdge}, Centered({0, 228}, kTabSize))
          .GetNode();
  strip.Add<RowLayout>();
  strip.Add<SizeToContent>(ContentFit::Width);
  // Inset by 5 on each side of a 250-wide tab, the mark is 240 wide. Moved one tab at a time, its
  // left edge lies at 5, 255 and 505.
  Node& mark =
      Decoration(strip, "Mark", {theme::kRowRadius, theme::kGoldFill}, MiddleLeft({5, 0}, kTabSize - Vec2{10, 10}))
          .GetNode();
  // Keeps the mark out of the row, where it would take a tab's place and the layout would work
  // against its animation.
  mark.Add<LayoutElement>().SetIgnored(true);
  canvas.modeZediviButton = BuildTab(strip, "ZediviTab", "GAME_MODE_ZEDIVI_TITLE");
  canvas.modeCoincheButton = BuildTab(strip, "CoincheTab", "GAME_MODE_COINCHE_TITLE");
  canvas.modeAllTrumpNoTrumpDeclarationsButton = BuildTab(strip, "AllTrumpTab", "GAME_MODE_ALL_TRUMP_TITLE");
  canvas.modeAllTrumpNoTrumpDeclarationsButton->GetNode().SetActive(false);

  auto [receiver, events] = AddAnimator<RoomsModeMenuController>(strip);
  canvas.ModeMenuAnimator = receiver;
  const auto arrow = AddAnimator<SubTopArrowMovement>(mark).receiver;
  // Wires one tab position to three events: its mode entered first, or entered from either of the
  // other two. Each moves the mark, but only a change of mode also hides the pages. The handlers
  // hold arrow and position by value because they run after this function has returned.
  const auto marks = [&](int position, Event<>& first, Event<>& fromOne, Event<>& fromOther) {
    for (Event<>* entered : {&first, &fromOne, &fromOther}) {
      entered->Connect(canvas, [arrow, position] { arrow->MenuPositionSet(position); });
    }
    for (Event<>* changed : {&fromOne, &fromOther}) {
      changed->Connect(canvas, [&canvas] {
        for (const auto& page : canvas.RoomPagesAnimators) page->VisibleSetFalse();
      });
    }
  };
  // The positions follow the order in which the tabs were built: 0 for Zedivi, 1 for Coinche, 2
  // for All Trump. Reordering the tabs means renumbering these calls.
  marks(0, events->OnBaseLayerZediviModeFirstEnter, events->OnBaseLayerCoincheModeToZediviModeEnter,
        events->OnBaseLayerAllTrumpNoTrumpDeclarationsToZediviModeEnter);
  marks(1, events->OnBaseLayerCoincheModeFirstEnter, events->OnBaseLayerZediviModeToCoincheModeEnter,
        events->OnBaseLayerAllTrumpNoTrumpDeclarationsToCoincheModeEnter);
  marks(2, events->OnBaseLayerAllTrumpNoTrumpDeclarationsModeFirstEnter,
        events->OnBaseLayerZediviModeToAllTrumpNoTrumpDeclarationsModeEnter,
        events->OnBaseLayerCoincheModeToAllTrumpNoTrumpDeclarationsModeEnter);
  events->OnBaseLayerIdleEnter.Connect(canvas, &CanvasRoomsScript::ResetRooms);
  return strip;
}

/// The arrows flank the dots, below the rooms, so that they cover none of those that show beside the middle one. Drawn
/// smaller than a knob, they take a press like one.
void BuildArrows(Node& dots, ElasticScrollScript& scroll) {
  constexpr Vec2 kArrowSize{56, 56};
  // Each arrow is anchored to one edge of the dots and pivots on the side that faces them, so the
  // gap stays the same however wide the dots grow.
  auto& previous = IconButton(dots, "PreviousRoom", icons::kPrevious,
                              At({0, 0.5f}, {-theme::kSpaceSmall, 0}, kArrowSize, {1, 0.5f}));
  auto& next =
      IconButton(dots, "NextRoom", icons::kNext, At({1, 0.5f}, {theme::kSpaceSmall, 0}, kArrowSize, {0, 0.5f}));
  previous.Clicked().Connect(scroll, &ElasticScrollScript::GoToPrevious);
  next.Clicked().Connect(scroll, &ElasticScrollScript::GoToNext);
  scroll.BtnPrevious = previous.GetNode();
  scroll.BtnNext = next.GetNode();
}

void BuildCarousel(Node& panel, CanvasRoomsScript& canvas) {
  Node& viewport = panel.AddChild("Viewport", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -14}, {0, kRoomPageSize.y}});
  viewport.Add<HitArea>();
  auto& scroll = viewport.Add<ElasticScrollScript>();
  scroll.content = viewport.AddChild("Pages", LeftBand(kPageDistance));
  scroll.DistanceBetweenObject = kPageDistance;
  scroll.canvasScaler = &TheScreen();

  auto& dots = lists::BuildPageDots(panel, Centered({0, -240}, kKnobSize));
  BuildArrows(dots.GetNode(), scroll);
  scroll.PosIndexScroll.Connect(dots, &lists::PointScrollBarScript::SetSelected);
  scroll.PosIndexScroll.Connect(canvas, &CanvasRoomsScript::ReceiveRoomIndexSelected);
  scroll.StartScroll.Connect(canvas, &CanvasRoomsScript::OnStartRoomsScroll);
  scroll.EndScroll.Connect(canvas, &CanvasRoomsScript::OnEndRoomsScroll);
  dots.GoToIndexEvent.Connect(scroll, &ElasticScrollScript::GoToIndex);
  for (int i = 0; i < kPageViews; ++i) {
    auto& page = BuildRoomPage(scroll.content->AddChild("Room", At({0, 0.5f}, {}, kRoomPageSize)));
    scroll.PosIndexScroll.Connect(page, &HorizontalRoomExposerScript::ReceiveCurrentlSelected);
    // Filled in step with RoomPagesAnimators, so that one index gives both a page and its
    // animator.
    canvas.RoomPages.emplace_back(page);
    canvas.RoomPagesAnimators.push_back(AddAnimator<RoomPageFadeController>(page.GetNode()).receiver);
  }

  auto& list = viewport.Add<HorizontalRoomListManagerScript>();
  list.Rooms = canvas.RoomPages;
  list.DistanceBetweenObject = kPageDistance;
  // Room k rests in the middle of a canvas of the reference's width at Zero + (k + 1) distances.
  list.Zero = TheScreen().ReferenceResolution().x / 2 - kPageDistance;
  list.Scroll = scroll;
  list.PointScrollbar = dots;

  auto& recycler = viewport.Add<HorizontalRoomInfiniteScrollScript>();
  // The ends stand 4.5 distances either side of the middle, nine in all, one for each view: pages
  // at -4 to 4 distances lie between them, and one at 5 lies past the end. The product is taken
  // first, in floating point; kPageViews / 2 alone would give 4.
  constexpr float kReach = kPageDistance * kPageViews / 2;
  recycler.items = canvas.RoomPages;
  recycler.teleportFirst = viewport.AddChild("FirstEnd", Centered({-kReach, 0}, {}));
  recycler.teleportLast = viewport.AddChild("LastEnd", Centered({kReach, 0}, {}));
  recycler.OnRepositionedLast.Connect(list, &HorizontalRoomListManagerScript::SetNextItem);
  recycler.OnRepositionedFirst.Connect(list, &HorizontalRoomListManagerScript::SetPrevItem);
  // Connected ahead of the check below, so that the items are in order before it looks at the
  // ends.
  list.OnInit.Connect(recycler, &HorizontalRoomInfiniteScrollScript::ReorderItems);
  // The pages placed past either end go to the other at once.
  list.OnInit.Connect(recycler, &HorizontalRoomInfiniteScrollScript::CheckForRepositionning);
  scroll.onValueChanged.Connect(recycler, &HorizontalRoomInfiniteScrollScript::CheckForRepositionning);

  canvas.RoomList = list;
  canvas.elasticScrollScript = scroll;
}

}  // namespace

void BuildRoomsCanvas(Node& root, RoomsScreenScript& screen, GameModeScript& gameMode, LobbyLogicScript& logic) {
  // This and the canvas are bound before the children are added, so that what is built beneath can
  // resolve them.
  auto& colors = root.Add<FreeRoomConfigRepo>();
  colors.zediviBannerBackgroundColor = theme::kZediviColor;
  colors.coincheBannerBackgroundColor = theme::kCoincheColor;
  colors.atntBannerBackgroundColor = theme::kAllTrumpColor;
  root.Context().BindInstance(colors);

  auto& canvas = root.Add<CanvasRoomsScript>();
  root.Context().BindInstance(canvas);
  canvas.GameMode = gameMode;
  canvas.gameModeScript = gameMode;
  canvas.lobbyScripts = logic;

  Node& panel = root.AddChild("Carousel");
  BuildCarousel(panel, canvas);
  canvas.Content = {panel, BuildModeMenu(root, canvas)};

  auto [receiver, events] = AddAnimator<RoomsScrollPanelAnimator>(panel);
  canvas.RoomScrollPanelReceiver = receiver;
  canvas.RoomScrollPanelAnimator = receiver->animator;
  // The move to a given room waits until the panel has finished showing. BuildCarousel must have
  // run by now, as it sets RoomList.
  events->OnBaseLayerShowRoomsScrollPanelDoneEnter.Connect(*canvas.RoomList,
                                                           &HorizontalRoomListManagerScript::GoToSpecificRoomIfNeeded);
  events->OnBaseLayerLoadInGameEnter.Connect(canvas, &CanvasRoomsScript::LoadInGameScene);
  events->OnBaseLayerCloseRoomMenuExit.Connect(canvas, &CanvasRoomsScript::HiddenAnimationOver);

  screen.canvas = canvas;
  screen.events = events;
  // Information that reached the screen before its canvas existed is passed on now. Built comes
  // last, so that its listeners find the canvas and its events in place.
  if (screen.grandSlam_) canvas.ReceiveGrandSlamInfo(*screen.grandSlam_);
  screen.Built.Invoke();
}

RoomsScreenScript& BuildRooms(Node& parent, ScreenHost& host, GameModeScript& gameMode, LobbyLogicScript& logic) {
  Node& root = parent.AddChild("Rooms", Stretch({.top = theme::kTopBarHeight}));
  auto& screen = root.Add<RoomsScreenScript>();
  root.Context().BindInstance(screen);
  // Heard before the chooser, which opens the rooms: opened first, they would lay the variant out twice.
  gameMode.OnModeShowSet.Connect(screen, &RoomsScreenScript::HandleOnModeShowSet);
  // The builder runs after this function has returned, so it keeps its own Refs. Until then the
  // screen script can be resolved but has no canvas.
  screen.screen = host.AddLazyScreen(
      root,
      [screen = Ref<RoomsScreenScript>(screen), gameMode = Ref<GameModeScript>(gameMode),
       logic = Ref<LobbyLogicScript>(logic)](Node& canvas) { BuildRoomsCanvas(canvas, *screen, *gameMode, *logic); });
  return screen;
}

}  // namespace zedivi::lobby
