/*
 * Builds the node tree of the leagues screen and fills its ranked rows. BuildLeaguesScreen
 * registers a lazy panel; its builder makes the header, the tabs and four hidden pages, then has
 * one function per page fill them. These functions share CanvasLeaguesScript: AddPage must have
 * stored a page's sliding node there before the page's own builder dereferences it. The lists are
 * made by one helper that takes a row builder, so a page's pinned line looks like its other lines.
 * Once built, a row gets its player through SetRankedUser and then follows that player's updates
 * through two streams.
 */
#include "progression/leagues/leagues_view.h"

#include "animbind/gift_league_content_controller.h"
#include "animbind/gift_league_controller.h"
#include "animbind/gift_league_top_zone_controller.h"
#include "animbind/league_result_main_controller.h"
#include "animbind/league_result_top_controller.h"
#include "animbind/league_season_result_controller.h"
#include "engine/canvas/layout/line_layout.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "lists/list_view.h"
#include "progression/leagues/league_repo.h"
#include "ui/animator_helpers.h"
#include "ui/icons.h"
#include "ui/screen_host.h"
#include "ui/theme.h"

namespace zedivi::progression {
namespace {

using namespace ui;

constexpr float kHeaderHeight = 96;
constexpr float kTabsHeight = 64;
constexpr float kTabWidth = 260;
/// The height of the mark under the tab shown.
constexpr float kMarkHeight = 4;
// The distance from one line of a list to the next, gap included; BuildList passes it on as the
// pitch.
constexpr float kRowHeight = 76;
// The room that a countdown takes over a list: a strip of 48 and a gap of 8. The page bodies start
// at this inset, so the two have to change together.
constexpr float kInfoHeight = 56;
// The width of the league buttons at the left of the top 100; the list beside them starts after
// it.
constexpr float kLeaguesColumn = 260;
/// White, so that the row's tint is its colour.
constexpr ShapeStyle kTintedRow{theme::kRowRadius, kWhite, {}, {}, theme::kCardShadow};

// Ranks, scores and rewards go through this, so that they are written in the player's number
// format.
std::string Number(int value) { return LocalizationManager::Instance().GetNumberStringFormat(value); }

/// What every line holds, from the left: rank, avatar, name; the score on the right, before `rightSpace`.
template <class Exposer>
Exposer& BuildRowBase(Node& parent, const char* name, float rightSpace) {
  // The plate is 6 lower than the pitch, 70 of 76, which leaves the gap between two lines.
  Shape& back = Plate(parent, name, kTintedRow, TopBand(kRowHeight - 6));
  Node& row = back.GetNode();
  auto& exposer = row.Add<Exposer>();
  exposer.exposedTransform = row;
  exposer.imageBack = back;
  row.Add<HitArea>();
  exposer.buttonShowProfile = row.Add<Button>();
  // "#100" and "100,000 pts" at most: the name between them takes the longest that a name shows even on a 4:3 screen.
  exposer.textPosition = Label(row, "Rank", "", theme::kHeading, MiddleLeft({12, 0}, {70, 44}), TextAlign::Left);
  Node& portrait =
      Decoration(row, "Portrait", {kFullyRound, theme::kGoldFill}, MiddleLeft({86, 0}, {56, 56})).GetNode();
  // An inset of 2 lets the gold of the portrait show as a ring around the avatar.
  exposer.imageAvatar = BuildUserAvatar(portrait, Stretch(2));
  // The name gives way to the score: with `rightSpace` 200 the score covers 216 to 332 from the
  // right edge, and the name stops at 336. A change of the score's width or offset has to be
  // carried into the 136 here.
  exposer.textName =
      Label(row, "Name", "",
            {{.font = Font::Bold, .size = 22, .minSize = theme::kMinTextSize, .ellipsis = true}, theme::kIvory},
            Stretch({156, 0, rightSpace + 136, 0}), TextAlign::Left);
  exposer.textScore =
      Label(row, "Score", "", theme::kName, MiddleRight({rightSpace + 16, 0}, {116, 40}), TextAlign::Right);
  return exposer;
}

// Nothing stands right of the score here, so the row reserves no space.
LeaguesRankedUserItemExposer& BuildPlainRow(Node& parent) {
  return BuildRowBase<LeaguesRankedUserItemExposer>(parent, "Player", 0);
}

LeaguesRankedUserItemExposer& BuildGroupRow(Node& parent) {
  // The 200 is what the reward and the move take up: the reward starts 64 from the right and is
  // 136 wide, and the move's 36 fit in the 64 before it.
  auto& exposer = BuildRowBase<LeaguesMyGroupItemExposer>(parent, "Player", 200);
  Node& row = exposer.GetNode();
  // The reward keeps a gap from the score at its left.
  Node& reward = row.AddChild("Reward", MiddleRight({64, 0}, {136, 40}));
  exposer.gameObjectReward = reward;
  Picture(reward, "Chip", "chips/chip", MiddleLeft({0, 0}, {32, 32}));
  exposer.textReward = Label(reward, "Amount", "", {{.font = Font::Black, .size = 22}, theme::kGold},
                             Stretch({38, 0, 0, 0}), TextAlign::Left);
  // The picture is chosen for each player in SetRankedUser, from their rank in the group.
  exposer.leagueMove = Picture(row, "Move", "", MiddleRight({16, 0}, {36, 36}));
  return exposer;
}

LeaguesRankedUserItemExposer& BuildFriendRow(Node& parent) {
  // The badge reaches 268 from the right edge, 8 past the reserved 260; the score starts at 276,
  // so 8 remain between them.
  auto& exposer = BuildRowBase<LeaguesFriendsItemExposer>(parent, "Player", 260);
  Node& row = exposer.GetNode();
  exposer.leagueIcon = Picture(row, "League", "", MiddleRight({220, 0}, {48, 48}));
  exposer.leagueName = Label(row, "LeagueName", "", theme::kCaption, MiddleRight({12, 0}, {200, 36}), TextAlign::Left);
  return exposer;
}

/// More lines than the tallest page shows, two more than it can show at once.
constexpr int kListViews = 10;

/// A page's list, its lines and its pinned line made by `buildRow`.
struct PageList {
  Ref<LeaguesRankedUserListManager> manager;
  Ref<LeaguesRankedUserListItemScroll> scroll;
  // The row drawn inside the pinned entry; `pinned` is the entry that holds it.
  Ref<LeaguesRankedUserItemExposer> pinnedRow;
  Ref<LeaguesRankedUserPermanentExposer> pinned;
};

// `buildRow` serves twice, for the list's own lines and for the pinned one, so it must build a
// complete row under whatever parent it is given.
PageList BuildList(Node& parent, LeaguesRankedUserItemExposer& (*buildRow)(Node&)) {
  const auto list = lists::AssembleList<LeaguesRankedUserListItemScroll, LeaguesRankedUserListManager>(
      parent, "List", Stretch(), {.pitch = static_cast<int>(kRowHeight), .views = kListViews}, buildRow);
  auto& pinned = lists::AddPinnedEntry<LeaguesRankedUserItemExposer, RankedUser>(list);
  auto& row = buildRow(*pinned.exposedTransform);
  row.ExposedTransform = pinned.exposedTransform;
  // The pinned line starts hidden, since no player has been set on it yet.
  pinned.exposedTransform->SetActive(false);
  return {list.models, list.views, row, pinned};
}

// A page is two nested nodes: the outer one, returned, starts switched off, and the inner one,
// given through `sub`, takes the content that slides. What hangs on the outer node, as the league
// buttons of the top 100 do, stays put when the inner one moves.
Node& AddPage(Node& content, std::string name, Ref<Node>& sub) {
  Node& screen = content.AddChild(std::move(name), Stretch());
  screen.SetActive(false);
  sub = screen.AddChild("Sliding", Stretch());
  return screen;
}

/// A line over a list: a caption and the countdown to its end.
Ref<TimerV3Script> AddCountdown(Node& page, std::string_view key) {
  Node& strip = Plate(page, "Countdown", theme::kRowShape, TopBand(kInfoHeight - 8)).GetNode();
  // The caption ends 260 from the right edge, which keeps it clear of the timer: that one takes
  // 220 after a margin of 20.
  Label(strip, "Caption", Localize(key), theme::kCaption, Stretch({20, 0, 260, 0}), TextAlign::Left);
  auto& timer = BuildTimer<TimerV3Script>(strip, "Timer", MiddleRight({20, 0}, {220, 40}), theme::kButtonText);
  // Against the strip's right edge, as its caption is against the left one.
  timer.GetNode().Get<RowLayout>()->SetStyle({.spacing = theme::kSpaceSmall, .align = {1, 0.5f}});
  return timer;
}

// The panel fills its parent, the same area as the list beside it in the tree, and starts switched
// off so that the two do not show over each other.
Node& EmptyPanel(Node& parent, std::string_view titleKey) {
  Node& panel = parent.AddChild("Empty", Stretch());
  panel.SetActive(false);
  Label(panel, "Text", Localize(titleKey), theme::kBody, TopBand(60, 16, 24));
  return panel;
}

void BuildMyGroup(Node& content, CanvasLeaguesScript& canvas) {
  // Set by AddPage; this builder cannot run before it.
  Node& page = *canvas.subScreenMyGroup;
  canvas.timerMyGroup = AddCountdown(page, "LEAGUE_INFO_END_OF_PERIOD");
  // The body starts below the countdown and holds both the rows and the empty panel, so either can
  // be switched without touching the timer.
  Node& body = page.AddChild("Body", Stretch({0, kInfoHeight, 0, 0}));
  Node& list = body.AddChild("Rows", Stretch());
  canvas.listContainerMyGroup = list;
  const PageList rows = BuildList(list, BuildGroupRow);
  canvas.listMyGroupManager = rows.manager;
  canvas.listGroupScroll = rows.scroll;
  canvas.rankedUserMyGroup = rows.pinnedRow;
  canvas.rankedExposerPermanentMyGroup = rows.pinned;
  Node& empty = EmptyPanel(body, "LEAGUE_INFO_EMPTY_MYGROUP");
  canvas.containerEmptyMyGroup = empty;
  // No league is known while building, so the badge is kept on the canvas to be given its picture
  // later.
  canvas.imageLeagueEmptyMyGroup = Picture(empty, "League", "", Centered({150, 150}));
  canvas.buttonEmptyMyGroup = TextButton(empty, "Play", Localize("LEAGUE_INFO_EMPTY_MYGROUP_BUTTON"),
                                         ButtonLook::Primary, BottomCenter({0, 8}, {300, theme::kTouchTarget}));
}

void BuildFriends(CanvasLeaguesScript& canvas) {
  Node& page = *canvas.subScreenFriends;
  canvas.timerFriends = AddCountdown(page, "LEAGUE_INFO_END_OF_SEASON");
  Node& body = page.AddChild("Body", Stretch({0, kInfoHeight, 0, 0}));
  Node& list = body.AddChild("Rows", Stretch());
  canvas.listContainerFriends = list;
  // Friends may be in different leagues, so their rows show a league where the group's rows show a
  // reward and a move.
  const PageList rows = BuildList(list, BuildFriendRow);
  canvas.listFriendsManager = rows.manager;
  canvas.listFriendsScroll = rows.scroll;
  canvas.rankedUserFriends = rows.pinnedRow;
  canvas.rankedExposerPermanentFriends = rows.pinned;
  canvas.containerEmptyFriends = EmptyPanel(body, "LEAGUE_INFO_EMPTY_FRIENDS");
}

void BuildTop100(Node& screen, CanvasLeaguesScript& canvas) {
  // Both horizontal anchors lie on the left edge, and the negative right inset gives the column
  // its width of 260.
  Node& leagues = screen.AddChild("Leagues", Region({0, 0}, {0, 1}, {0, 0, -kLeaguesColumn, 0}));
  leagues.Add<ColumnLayout>(LineStyle{.spacing = theme::kSpaceSmall, .align = {0.5f, 1}, .stretch = true});
  // The league ids start at 1, the loop at 0: i = 2 builds the button of league id 3 and stores it
  // in buttonTop100Gold. The array of canvas fields below must therefore stay in the order of the
  // ids.
  for (int i = 0; i < 6; ++i) {
    const auto id = static_cast<users::LeagueId>(i + 1);
    auto& button =
        TextButton(leagues, fmt::format("League{0}", i + 1), "", ButtonLook::Secondary, TopBand(theme::kTouchTarget));
    auto& league = button.GetNode().Add<LeagueButtonScript>();
    league.leagueId = id;
    league.button = button.button;
    league.face = button;
    league.text = button.label;
    league.leagueImage = Picture(button.GetNode(), "Badge", "", MiddleLeft({8, 0}, {48, 48}));
    // Moves the label right of the badge, which ends at 56, in place of the label's own placement.
    button.label->GetNode().SetPlacement(Stretch({64, 0, 8, 0}));
    // The frame reaches 3 beyond the button on each side, so that it surrounds the face rather
    // than covers its edge.
    league.selectedImage =
        Decoration(button.GetNode(), "Selected",
                   {theme::kButtonRadius, theme::kGold.WithAlpha(0.2f), theme::kSelectedEdge}, Stretch(-3))
            .GetNode();
    *std::array{&canvas.buttonTop100Bronze,   &canvas.buttonTop100Silver,  &canvas.buttonTop100Gold,
                &canvas.buttonTop100Platinum, &canvas.buttonTop100Diamond, &canvas.buttonTop100Elite}[i] = league;
  }
  Node& sliding = *canvas.subScreenTop100;
  // AddPage stretched the sliding node over the whole page; this narrows it to the room right of
  // the league buttons.
  sliding.SetPlacement(Stretch({kLeaguesColumn + theme::kSpace, 0, 0, 0}));
  Node& list = sliding.AddChild("Rows", Stretch());
  canvas.listContainerTop100 = list;
  const PageList rows = BuildList(list, BuildPlainRow);
  canvas.listTop100Manager = rows.manager;
  canvas.listTop100Scroll = rows.scroll;
  canvas.rankedUserTop100 = rows.pinnedRow;
  canvas.rankedExposerPermanentTop100 = rows.pinned;
  canvas.containerEmptyTop100 = EmptyPanel(sliding, "LEAGUE_INFO_EMPTY_TOP100");
}

/// A figure of the period: its caption over its value, on the `index`th of `count` tiles side by side.
Ref<Text> AddFigure(Node& parent, std::string name, std::string_view key, int index, int count) {
  // The tiles share the width equally: index 1 of 4 spans 0.25 to 0.5. The division has to be done
  // in floating point, or each index below `count` would give 0.
  const float left = static_cast<float>(index) / count, right = static_cast<float>(index + 1) / count;
  // Anchored at half height and reaching 72 up and down, a tile is 144 high whatever the page's
  // height. The inset of 8 on both sides makes 16 between neighbours.
  Node& tile =
      Plate(parent, std::move(name), theme::kRowShape, Region({left, 0.5f}, {right, 0.5f}, {8, -72, 8, -72})).GetNode();
  Label(tile, "Caption", Localize(key), theme::kCaption, TopBand(36, 16, 12));
  return Label(tile, "Value", "", theme::kScore, Stretch({12, 60, 12, 20}));
}

/// One side of the period's move: a caption, the league's badge and its name.
void AddLeagueSide(Node& parent, std::string name, std::string_view key, float left, Ref<Image>& badge,
                   Ref<Text>& text) {
  // A side takes two fifths of the width. With `left` at 0 and 0.6 the middle fifth stays free for
  // the arrow.
  Node& side = parent.AddChild(std::move(name), Region({left, 0}, {left + 0.4f, 1}));
  Label(side, "Caption", Localize(key), theme::kCaption, TopBand(36, 16, 0));
  badge = Picture(side, "League", "", Centered({150, 150}));
  text = Label(side, "Name", "", theme::kName, BottomBand(44, 16, 0));
}

/// The ranked result's three sheets, the player's figures, the group and the period's move, under their tabs, which
/// the sheets' graph follows; gives the graph of the tabs' bar.
Ref<animbind::LeagueResultTopControllerReceiver> BuildResultSheets(Node& ranked, CanvasLeaguesScript& canvas) {
  Node& bar = ranked.AddChild("ResultTop", TopBand(kTabsHeight));
  auto& tabs = BuildTabs(
      bar, "Tabs",
      {Localize("LEAGUE_RESULT_TAB_STATS"), Localize("LEAGUE_RESULT_TAB_GROUP"), Localize("LEAGUE_RESULT_TAB_GENERAL")},
      Centered({840, kTabsHeight}));
  Node& sheets = ranked.AddChild("Sheets", Stretch({0, kTabsHeight + 8, 0, 0}));
  // The three pages lie side by side, each as wide as the mask, at 0 to 1, 1 to 2 and 2 to 3. The
  // mask cuts off the two beside the one in view.
  sheets.Add<RectMask>();
  Node& pages = sheets.AddChild("Pages", Stretch());
  Node& stats = pages.AddChild("Stats", Region({0, 0}, {1, 1}));
  canvas.textResultRank = AddFigure(stats, "Rank", "LEAGUE_RESULT_STAT_RANK", 0, 4);
  canvas.textResultScore = AddFigure(stats, "Score", "LEAGUE_RESULT_STAT_SCORE", 1, 4);
  canvas.textResultWins = AddFigure(stats, "Wins", "LEAGUE_RESULT_STAT_WINS", 2, 4);
  canvas.textResultLosses = AddFigure(stats, "Losses", "LEAGUE_RESULT_STAT_LOSSES", 3, 4);
  // The rows sit one node below the page, so the list has a container of its own inside what the
  // graph moves.
  Node& rows = pages.AddChild("Group", Region({1, 0}, {2, 1})).AddChild("Rows", Stretch());
  const PageList group = BuildList(rows, BuildGroupRow);
  canvas.listResultManager = group.manager;
  canvas.listResultScroll = group.scroll;
  canvas.rankedUserResult = group.pinnedRow;
  canvas.rankedPermanentExposerResult = group.pinned;
  Node& general = pages.AddChild("General", Region({2, 0}, {3, 1}));
  AddLeagueSide(general, "From", "LEAGUE_RESULT_GENERAL_FROM", 0, canvas.imageResultFrom, canvas.textResultFrom);
  Label(general, "Arrow", icons::kForward, theme::kIcon, Centered({64, 64}));
  AddLeagueSide(general, "To", "LEAGUE_RESULT_GENERAL_TO", 0.6f, canvas.imageResultTo, canvas.textResultTo);

  const auto main = animbind::AddAnimator<animbind::LeagueResultMainController>(sheets);
  // From the tabs to the graph: a chosen tab sets the matching trigger. The indices follow the
  // order of the captions given to BuildTabs, so a reordered tab needs its branch moved too.
  tabs.onSelected.Connect(tabs, [receiver = main.receiver](int index) {
    if (index == 0) receiver->StatsSet();
    if (index == 1) receiver->GroupSet();
    if (index == 2) receiver->GeneralSet();
  });
  const Ref<ui::TabsScript> marker = tabs;
  // From the graph to the tabs: entering a sheet's state selects its tab, so the bar also follows
  // when the sheet changes without a press on it.
  main.events->OnBaseLayerStatsResultEnter.Connect(tabs, [marker] { marker->Select(0); });
  main.events->OnBaseLayerGroupResultEnter.Connect(tabs, [marker] { marker->Select(1); });
  main.events->OnBaseLayerGeneralResultEnter.Connect(tabs, [marker] { marker->Select(2); });
  // The bar has a graph of its own, handed back so that BuildResult can fade the tabs along with
  // the season's slide.
  return animbind::AddAnimator<animbind::LeagueResultTopController>(bar).receiver;
}

// `repo` is needed for the strip of the season's periods; the other parts of the page are built
// from the canvas alone.
void BuildResult(CanvasLeaguesScript& canvas, const LeagueRepoScript& repo) {
  Node& sliding = *canvas.subScreenResult;
  // The result, and beside it, out of sight until the graph slides to it, the season's periods.
  sliding.Add<RectMask>();
  Node& page = sliding.AddChild("Pages", Stretch());
  Node& history = page.AddChild("History", Region({1, 0}, {2, 1}));
  Node& head = Plate(page, "Outcome", theme::kRowShape, TopBand(100)).GetNode();
  canvas.imageLeagueResult = Picture(head, "League", "", MiddleLeft({12, 0}, {84, 84}));
  canvas.textSubTitleResult = Label(head, "Title", "", {{.font = Font::Black, .size = 24, .minSize = 18}, theme::kGold},
                                    TopBand(40, 10, 16), TextAlign::Left);
  canvas.textSubTitleResult->GetNode().SetPlacement(Stretch({108, 8, 16, 52}));
  canvas.textSubDescResult =
      Label(head, "Description", "", theme::kCaption, Stretch({108, 48, 16, 8}), TextAlign::Left);
  auto& toHistory = TextButton(head, "SeasonHistory", Localize("LEAGUE_RESULT_HISTORY"), ButtonLook::Secondary,
                               MiddleRight({16, 0}, {260, theme::kTouchTarget}));
  // Starts switched off; LeagueSeasonHistoryScript gets hold of it below as its historyButton.
  toHistory.GetNode().SetActive(false);
  // The texts keep clear of the button.
  canvas.textSubTitleResult->GetNode().SetPlacement(Stretch({108, 8, 292, 52}));
  // The 292 is the button's width of 260, its margin of 16 and another 16 between it and the
  // texts.
  canvas.textSubDescResult->GetNode().SetPlacement(Stretch({108, 48, 292, 8}));
  Node& body = page.AddChild("Body", Stretch({0, 108, 0, 0}));
  Node& ranked = body.AddChild("Ranked", Stretch());
  // This container takes in the tabs and the three sheets, not just the rows, so switching it
  // hides the whole ranked result.
  canvas.listContainerResult = ranked;
  const auto pageTop = BuildResultSheets(ranked, canvas);
  // Covers the same area as the ranked result and stands in for it; it starts switched off.
  Node& empty = body.AddChild("Empty", Stretch());
  empty.SetActive(false);
  canvas.containerEmptyResult = empty;
  canvas.imageLeagueEmptyResult = Picture(empty, "League", "", TopCenter({0, 16}, {150, 150}));
  // Left blank here, unlike the other empty panels, which get a fixed text from EmptyPanel.
  canvas.textEmptyResult = Label(empty, "Text", "", theme::kBody, BottomBand(80, 16, 24));

  Node& top = Plate(history, "Header", theme::kRowShape, TopBand(100)).GetNode();
  Label(top, "Title", Localize("LEAGUE_RESULT_HISTORY"),
        {{.font = Font::Black, .size = 24, .minSize = 18}, theme::kGold}, Stretch({24, 8, 292, 8}), TextAlign::Left);
  auto& toResult = TextButton(top, "Result", Localize("LEAGUE_RESULT_BACK"), ButtonLook::Secondary,
                              MiddleRight({16, 0}, {260, theme::kTouchTarget}));
  // The period's outcome comes in as a gift, its badge bouncing, and leaves with the screen; its two buttons, to the
  // season and back, press as the gift's zones.
  canvas.outcome = animbind::AddAnimator<animbind::GiftLeagueController>(head).receiver;
  AnimateButton(*toHistory.button,
                *animbind::AddAnimator<animbind::GiftLeagueTopZoneController>(toHistory.GetNode()).receiver->animator);
  AnimateButton(*toResult.button,
                *animbind::AddAnimator<animbind::GiftLeagueContentController>(toResult.GetNode()).receiver->animator);
  auto& season = sliding.Add<LeagueSeasonHistoryScript>();
  // The strip starts at 112, below the header of 100 with a gap of 12.
  season.strip = BuildLeagueHistoryStrip(history, repo, TopBand(170, 112));
  season.historyButton = toHistory;
  season.resultButton = toResult;
  // The graph sits on the masked node, above the pages, because its slide concerns both the result
  // and the history beside it.
  const auto seasonGraph = animbind::AddAnimator<animbind::LeagueSeasonResultController>(sliding);
  season.receiver = seasonGraph.receiver;
  canvas.seasonHistory = season;
  // The sheets' tabs fade as the season's periods slide in, and come back with the result.
  seasonGraph.events->OnBaseLayerResultToHistoryEnter.Connect(*pageTop, [top = pageTop] { top->HideSetTrue(); });
  // Undoes the hiding set by the connection above; without this pair the tabs would stay faded
  // after the way back.
  seasonGraph.events->OnBaseLayerHistoryToResultEnter.Connect(*pageTop, [top = pageTop] { top->HideSetFalse(); });
}

}  // namespace

// Subscribes once for the row's life. The filters read CurrentUser when an update arrives, not
// when they are made, so a row that is given another player follows that one without a new
// subscription.
void LeaguesRankedUserItemExposer::MyInitialize() {
  buttonShowProfile->onClick.Connect(*this, [this] {
    // A row that has no player yet ignores the press.
    if (CurrentUser) wantToShowPlayerProfileSetter_->Show(CurrentUser->UId);
  });
  singleUserUpdatedStream_
      ->Filter([this](const users::UserInformationPtr& user) {
        // The stream also carries other players' updates. A null record, or a row without a
        // player, is dropped here before the uid is compared.
        return CurrentUser && user && user->UId == CurrentUser->UId;
      })
      .Subscribe(Disposable, [this](const users::UserInformationPtr& user) { UpdateInformation(user); });
  avatarSpriteUpdatedStream_
      ->Filter([this](const users::AvatarSpriteInfoPtr& info) {
        return CurrentUser && info && info->Uid == CurrentUser->UId;
      })
      .Subscribe(Disposable, [this](const users::AvatarSpriteInfoPtr& info) { UpdateAvatar(info); });
}

void LeaguesRankedUserItemExposer::OnDestroyed() {
  // Cleared before the base class tears down: an update that still arrives then matches no player
  // and leaves the row alone.
  CurrentUser.reset();
  UserInformation = nullptr;
  ComponentDisposable::OnDestroyed();
}

void LeaguesRankedUserItemExposer::SetRankedUser(const RankedUser& user) {
  // Has to come first, since the stream filters and the profile button go by this value.
  CurrentUser = user;
  // The player's own row is told by the uid kept in the persistent data, and differs by the tint
  // of its plate.
  const bool own = user.UId == config->GetString(PersistentData::UidKey);
  imageBack->SetColor(own ? ColorCurrentUser : ColorNormal);
  // Shows what the services have at this moment; later changes come in through the streams set up
  // in MyInitialize.
  UpdateInformation(usersInformationService_->GetUserInformation(user.UId));
  UpdateAvatar(usersAvatarService_->GetUserAvatarInfo(user.UId));
  textPosition->SetText("#" + Number(user.Rank));
  textScore->SetText(Localize("LEAGUE_INFO_GENERAL_SCORE_VALUE", {{"%SCORE%", Number(user.Score)}}));
}

void LeaguesRankedUserItemExposer::UpdateInformation(const users::UserInformationPtr& info) {
  // Stored even when null, while the text is written only from a record.
  UserInformation = info;
  if (info) textName->SetText(info->Name);
}

void LeaguesRankedUserItemExposer::UpdateAvatar(const users::AvatarSpriteInfoPtr& info) {
  if (info) imageAvatar->SetAvatarInfo(*info);
}

void LeaguesFriendsItemExposer::SetRankedUser(const RankedUser& user) {
  // The base fills the common part and sets CurrentUser; the league then comes from the friend's
  // own entry.
  LeaguesRankedUserItemExposer::SetRankedUser(user);
  leagueIcon->SetSprite(leagueRepoScript_->GetLeagueSprite(user.LeagueId));
  leagueName->SetText(leagueRepoScript_->GetFullLeagueName(user.LeagueId));
}

// Ranks count from 1. In a group of 10 with TopCount 3 and FlopCount 2, ranks 1 to 3 go up, 9 and
// 10 go down (above 10 - 2 = 8), and 4 to 8 stay. A count below 1 means that nobody moves that
// way. The top is tested first, so where the two zones overlap in a small group, going up wins.
LeaguesMyGroupItemExposer::Move LeaguesMyGroupItemExposer::MoveOf(const League& league, int rank) {
  if (league.TopCount >= 1 && rank <= league.TopCount) return Move::Up;
  if (league.FlopCount >= 1 && rank > league.GroupSize() - league.FlopCount) return Move::Down;
  return Move::Stay;
}

void LeaguesMyGroupItemExposer::SetRankedUser(const RankedUser& user) {
  LeaguesRankedUserItemExposer::SetRankedUser(user);
  // A reward below 1 hides chip and amount together, and the text is then left unwritten.
  gameObjectReward->SetActive(user.Reward >= 1);
  if (user.Reward >= 1) textReward->SetText("+" + Number(user.Reward));
  // The move depends on the size and counts of the league, so CurrentLeague must be set before the
  // player; without it the row shows no move.
  if (!CurrentLeague) return leagueMove->GetNode().SetActive(false);
  const LeagueRepoScript& repo = *leagueRepoScript_;
  switch (MoveOf(*CurrentLeague, user.Rank)) {
    case Move::Up: leagueMove->SetSprite(repo.Up()); break;
    case Move::Down: leagueMove->SetSprite(repo.Down()); break;
    case Move::Stay: leagueMove->SetSprite(repo.Stay()); break;
  }
  // Needed because an earlier call without a league may have switched the picture off.
  leagueMove->GetNode().SetActive(true);
}

// `active` decides whether the league is offered. A button that is not gets hidden, and its name
// and badge are not looked up.
void LeagueButtonScript::Init(bool active) {
  GetNode().SetActive(active);
  if (!active) return;
  text->SetText(leagueRepoScript_->GetFullLeagueName(leagueId));
  leagueImage->SetSprite(leagueRepoScript_->GetLeagueSprite(leagueId));
}

// Completes at the first press after the call, and plays the sound before the awaiting caller goes
// on.
Task<> LeagueButtonScript::OnClickAsync(CancellationToken cancellationToken) {
  co_await button->onClick.Observe().FirstAsync(cancellationToken);
  PlaySound();
}

Observable<Unit> LeagueButtonScript::OnClickAsObservable() {
  // The sound is tied to the returned stream, not to the button, so a press has to be observed
  // through it to be heard from here.
  return button->onClick.Observe().Do([this] { PlaySound(); });
}

// Not interactable means that this league is the one on show, so one flag drives the press, the
// face and the frame together.
void LeagueButtonScript::SetInteractable(bool interactable) {
  button->SetInteractable(interactable);
  // The league on show takes no press, and shows as the current one rather than as switched off.
  face->SetSelected(!interactable);
  selectedImage->SetActive(!interactable);
}

namespace {

void BuildLeaguesCanvas(FullscreenPopupScript& fullscreen) {
  Node& node = fullscreen.GetNode();
  Plate(node, "Backdrop", {.fill = theme::kFelt}, Stretch());
  auto& canvas = node.Add<CanvasLeaguesScript>();
  canvas.fullscreenPopupScript = fullscreen;

  // The top takes 96 + 64 + 8 = 168, and the content below starts at 180, which leaves 12 between
  // them.
  Node& top = node.AddChild("Top", TopBand(kHeaderHeight + kTabsHeight + 8));
  canvas.top = top;
  Node& header =
      Plate(top, "Header", {.fill = theme::kPanelFill, .shadow = theme::kPanelShadow}, TopBand(kHeaderHeight))
          .GetNode();
  canvas.imageLeagueMyGroup = Picture(header, "League", "", MiddleLeft({theme::kScreenMargin, 0}, {72, 72}));
  Node& texts = header.AddChild("Titles", Stretch({110, 6, 110, 6}));
  // The titles start fully transparent, so the empty labels are not seen before the first fade in.
  canvas.canvasGroupTitleAndSubTitle = texts.Add<CanvasGroup>(0.f);
  canvas.title = Label(texts, "Title", "", theme::kTitle, TopBand(44));
  canvas.subTitle = Label(texts, "Subtitle", "", theme::kCaption, BottomBand(36));
  canvas.buttonClose = IconButton(header, "Close", icons::kClose, MiddleRight({theme::kScreenMargin, 0}, kKnobSize));

  Node& actions = top.AddChild("Tabs", BottomBand(kTabsHeight));
  canvas.actionsContainer = actions;
  // Three tabs side by side; the one shown is gold, with the mark that glides under it.
  Node& buttons = Row(actions, "Buttons", Centered({3 * kTabWidth + 2 * theme::kSpace, kTabsHeight}), theme::kSpace);
  // Makes one tab in the row; the order of the three calls below is their order on screen.
  const auto tab = [&buttons](std::string name, std::string_view key) -> KitButton& {
    return TextButton(buttons, std::move(name), Localize(key), ButtonLook::Secondary,
                      Centered({kTabWidth, kTabsHeight - 8}));
  };
  canvas.buttonMyGroup = tab("MyGroupButton", "LEAGUE_TAB_MYGROUP");
  canvas.buttonFriends = tab("FriendsButton", "LEAGUE_TAB_FRIENDS");
  canvas.buttonTop100 = tab("Top100Button", "LEAGUE_TAB_TOP100");
  Node& mark =
      Decoration(actions, "Mark", {kFullyRound, theme::kGoldFill}, BottomCenter({0, 0}, {kTabWidth, kMarkHeight}))
          .GetNode();
  auto& marker = mark.Add<TriangleManager>();
  marker.thisTransform = mark;
  // The mark travels for as long as the theme's page turn, to keep step with pages that turn at
  // that pace.
  marker.timeTravel = theme::kPageTurn.duration;
  // The order is the contract with GetTrianglePosState: 0 my group, 1 friends, 2 top 100. Another
  // order here would put the mark under the wrong tab.
  for (const auto& button : {canvas.buttonMyGroup, canvas.buttonFriends, canvas.buttonTop100}) {
    marker.pos.emplace_back(button->GetNode());
  }
  canvas.triangleManager = marker;

  Node& content = node.AddChild("Content", Stretch({theme::kScreenMargin + 8, kHeaderHeight + kTabsHeight + 20,
                                                    theme::kScreenMargin + 8, theme::kScreenMargin}));
  canvas.content = content;
  canvas.bannerArea = node.AddChild("BannerArea", BottomBand(0));
  // These calls fill the subScreen fields that the Build functions below dereference, so they must
  // stay ahead of them.
  canvas.screenMyGroup = AddPage(content, "MyGroup", canvas.subScreenMyGroup);
  canvas.screenFriends = AddPage(content, "Friends", canvas.subScreenFriends);
  canvas.screenTop100 = AddPage(content, "Top100", canvas.subScreenTop100);
  // The results show no tabs: they rise into the tabs' room rather than leave it blank.
  Node& result = AddPage(content, "Result", canvas.subScreenResult);
  // The content starts at 180; rising by 64 + 12 = 76 puts the results at 104, which is 8 below
  // the header.
  result.SetPlacement(Stretch({0, -(kTabsHeight + 12), 0, 0}));
  canvas.screenResult = result;
  BuildMyGroup(content, canvas);
  BuildFriends(canvas);
  BuildTop100(*canvas.screenTop100, canvas);
  BuildResult(canvas, node.Context().Resolve<LeagueRepoScript>());
  // Bound last, when the canvas has its references, so that whoever resolves it does not meet a
  // half-built screen.
  node.Context().BindInstance(canvas);
}

}  // namespace

// Hands the builder over without running it, and binds the panel as LeaguesCanvas in the root
// context for others to resolve.
void BuildLeaguesScreen(ScreenHost& host) {
  host.Root().Context().Bind<LeaguesCanvas>(host.AddLazyPanel({.name = "Leagues"}, BuildLeaguesCanvas));
}

}  // namespace zedivi::progression
