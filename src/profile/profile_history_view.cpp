/*
 * Builds the nodes of the history panel and hands them to the components that fill them.
 * `AddProfileHistory` only registers `BuildProfileHistory` with the host, which runs it at the
 * panel's first opening. That function lays out the header, the description and two lists, one of
 * season rows and one of league rows. The row builders go to `AssembleList`, and the parts it
 * returns are stored in `CanvasProfileHistory` beside the texts, pictures and buttons.
 */
#include "lists/list_view.h"
#include "profile/profile_history.h"
#include "signin/account/support.h"
#include "ui/icons.h"
#include "ui/screen_host.h"
#include "ui/theme.h"

namespace zedivi::profile {
namespace {

using namespace ui;

constexpr float kHeaderHeight = 96;
// A slot as tall as this pitch holds a plate 80 high, since `RowPlate` takes 4 off at the top and
// 4 at the bottom, which leaves 8 between two plates.
constexpr float kRowPitch = 88;
/// Two more than the tallest list shows.
constexpr int kRowViews = 9;

Image& LeaguePicture(Node& parent, const Placement& placement) {
  Image& image = Picture(parent, "LeagueIcon", "", placement);
  image.SetFit(ImageFit::Contain);
  return image;
}

Node& RowPlate(Node& slot) { return Plate(slot, "Row", theme::kRowShape, Stretch({0, 4, 0, 4})).GetNode(); }

ProfileSeasonHistoryExposer& BuildSeasonRow(Node& slot) {
  Node& row = RowPlate(slot);
  // The exposer goes on the slot, not on the plate: `ApplyConversion` switches off the exposer's
  // own node for a place with no entry, and the plate has to vanish with it.
  auto& exposer = slot.Add<ProfileSeasonHistoryExposer>();
  exposer.leagueImage = LeaguePicture(row, MiddleLeft({12, 0}, {56, 56}));
  // The score keeps to its figures, so that the week's name has room beside the description on a 4:3 screen.
  exposer.title = Label(row, "Week", "", theme::kName, Stretch({80, 0, 222, 0}), TextAlign::Left);
  // Counted from the right edge, the marker takes 20 to 68 and the score 84 to 214, which is why
  // the name stops at 222.
  exposer.score = Label(row, "Score", "", theme::kName, MiddleRight({84, 0}, {130, 36}), TextAlign::Right);
  // The four markers lie on the same spot and are told apart by index, so they must be added in
  // the order of `LeagueProgression`. The first is a bare node that keeps the indexes aligned, and
  // `names` below follows the same order.
  exposer.progression.emplace_back(row.AddChild("None", MiddleRight({20, 0}, {48, 48})));
  exposer.progression.emplace_back(Icon(row, icons::kUp, MiddleRight({20, 0}, {48, 48}), theme::kMint).GetNode());
  exposer.progression.emplace_back(Icon(row, icons::kRemove, MiddleRight({20, 0}, {48, 48}), theme::kMist).GetNode());
  exposer.progression.emplace_back(Icon(row, icons::kDown, MiddleRight({20, 0}, {48, 48}), theme::kRuby).GetNode());
  const char* names[] = {"None", "Up", "Stay", "Down"};
  for (size_t index = 0; index < exposer.progression.size(); ++index) exposer.progression[index]->SetName(names[index]);
  return exposer;
}

ProfileLeaguesHistoryExposer& BuildLeaguesRow(Node& slot) {
  Node& row = RowPlate(slot);
  auto& exposer = slot.Add<ProfileLeaguesHistoryExposer>();
  exposer.leagueImage = LeaguePicture(row, MiddleLeft({12, 0}, {56, 56}));
  exposer.title = Label(row, "Season", "", theme::kName, TopBand(30, 10, 80), TextAlign::Left);
  exposer.leagueName = Label(row, "League", "", theme::kCaption, BottomBand(26, 12, 80), TextAlign::Left);
  exposer.rank = Label(row, "Rank", "", theme::kName, MiddleRight({20, 0}, {200, 36}), TextAlign::Right);
  return exposer;
}

ProfileHistoryDesc& BuildDescription(Node& parent, const Placement& placement) {
  auto& back = Plate(parent, "Description", theme::kPanelShape, placement);
  auto& desc = back.GetNode().Add<ProfileHistoryDesc>();
  desc.infoBack = back;
  desc.colorSeason = theme::kPanelFill;
  desc.colorLeague = theme::kRaisedFill;
  Node& node = back.GetNode();
  desc.infoTitle = Label(node, "Title", "", theme::kTitle.Sized(24), TopBand(64, 20, 16));
  desc.infoIconLeague = LeaguePicture(node, TopCenter({0, 92}, {128, 128}));
  desc.infoLeague = Label(node, "League", "", theme::kHeading, TopBand(44, 224, 16));
  // The icon and the date share this node, so that switching it off hides both.
  Node& timer = node.AddChild("Timer", BottomBand(40, 24, 16));
  desc.timerContainer = timer;
  Icon(timer, icons::kTimer, MiddleLeft({0, 0}, {36, 36}), theme::kMist);
  desc.dateEndSeason = Label(timer, "End", "", theme::kCaption, Stretch({44, 0, 0, 0}), TextAlign::Left);
  return desc;
}

void BuildProfileHistory(FullscreenPopupScript& fullscreen) {
  Node& node = fullscreen.GetNode();
  Plate(node, "Backdrop", {.fill = theme::kFelt}, Stretch());
  // `ProfileHistoryPanel::History` looks for this component on the panel's own node, so it must
  // not move to a child.
  auto& history = node.Add<CanvasProfileHistory>();
  fullscreen.onCloseFullscreenPopup.Connect(history, &CanvasProfileHistory::RequestQuit);
  history.onHelp.Connect(history, [&history](const std::string& entry) {
    // The service is resolved at each request for help, not while the panel is built.
    history.GetNode().Context().Resolve<signin::SupportService>().ShowFAQSection(entry);
  });

  Node& top = node.AddChild("Top", TopBand(kHeaderHeight));
  history.top = top;
  Plate(top, "Background", {.fill = theme::kPanelFill, .shadow = theme::kPanelShadow}, Stretch());
  history.headerImage = Picture(top, "Header", "", MiddleLeft({16, 0}, {240, 64}));
  history.headerSpriteEnglish = LoadSprite("profile/history_header_en");
  history.headerSpriteFrench = LoadSprite("profile/history_header_fr");
  history.titleHistory = Label(top, "Title", "", theme::kTitle, Stretch({272, 0, 200, 0}), TextAlign::Left);
  IconButton(top, "Info", icons::kInfo, MiddleRight({104, 0}, kKnobSize))
      .Clicked()
      .Connect(history, &CanvasProfileHistory::InfoClickedHandler);
  history.quitButton = IconButton(top, "Quit", icons::kClose, MiddleRight({24, 0}, kKnobSize));

  constexpr float margin = theme::kScreenMargin + 8;
  Node& main = node.AddChild("Main", Stretch({margin, kHeaderHeight + 16, margin, theme::kScreenMargin}));
  history.main = main;
  history.descHistory = BuildDescription(main, LeftBand(380));
  // The lists start at 400: the description's width of 380 and a gap of 20.
  Node& lists = main.AddChild("Lists", Stretch({400, 0, 0, 0}));
  history.emptyHistory = Label(lists, "Empty", "", theme::kBody, Stretch());

  // A few rows, enough for the tallest window, moved from one end to the other as the list scrolls.
  const lists::ListShape shape{.vertical = true, .pitch = static_cast<int>(kRowPitch), .views = kRowViews};
  // Both lists fill the same area, as does the empty text. Their windows are handed over as
  // containers so that one list can be shown without the other.
  const auto season = lists::AssembleList<ProfileSeasonHistoryInfinitList, ProfileSeasonHistoryListManager>(
      lists, "Season", Stretch(), shape, BuildSeasonRow);
  const auto leagues = lists::AssembleList<ProfileLeaguesHistoryInifinitList, ProfileLeaguesHistoryListManager>(
      lists, "Leagues", Stretch(), shape, BuildLeaguesRow);
  // The managers size the content by their rows, which the scroll view's ends then hold.
  for (ScrollView* scroll : {&season.frame.scroll, &leagues.frame.scroll}) scroll->movement = ScrollMovement::Elastic;
  history.seasonListContainer = season.frame.window;
  history.seasonInifinitList = season.views;
  history.seasonManagerList = season.models;
  history.leaguesListContainer = leagues.frame.window;
  history.leaguesInfinitList = leagues.views;
  history.leaguesManagerList = leagues.models;
}

}  // namespace

ProfileHistoryPanel AddProfileHistory(ScreenHost& host) {
  return {host.AddLazyPanel({.name = "ProfileHistory"}, BuildProfileHistory)};
}

}  // namespace zedivi::profile
