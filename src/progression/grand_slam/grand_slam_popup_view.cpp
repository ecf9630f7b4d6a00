/*
 * Builds the Grand Slam popup as a tree of nodes in code and hands its scripts the references to
 * the parts. The participation and summary views stretch over the same content area, each filled
 * by its own builder, while the header, banner and footer belong to the popup itself. The nodes
 * come first; only then is the popup's script added, pointed at them and connected to the
 * animator's events. The host keeps all this as a lazy panel, and the caller's wire function
 * receives the popup once it is assembled.
 */
#include "animbind/grand_slam_button_controller.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/di/container.h"
#include "progression/grand_slam/grand_slam_popup.h"
#include "ui/kit.h"
#include "ui/screen_host.h"
#include "ui/theme.h"

namespace zedivi::progression {
namespace {

using namespace ui;

constexpr Vec2 kPanelSize{760, 486};
/// Tall enough to hold the close knob within the panel, above the banner.
constexpr float kHeaderHeight = 72;
constexpr float kBannerHeight = 64;
constexpr Vec2 kProLeagueSize{128, 66};
// Seven tiles, the longest ticket, fit beside the variant's picture.
constexpr Vec2 kTileSize{84, 104};
constexpr float kTileSpacing = 6;
constexpr float kTileLabelHeight = 24;
constexpr float kTileScoreHeight = 22;
// Also the side of the total's square picture, and a term in the sum that places the progress row
// below it.
constexpr float kTotalHeight = 56;
// 736, which leaves 12 on either side of the panel, the same margin as the banner's.
constexpr float kContentWidth = kPanelSize.x - 24;
constexpr int kTiles = 7;
constexpr theme::LabelStyle kSmall{{.size = 18, .wrap = true, .minSize = theme::kMinTextSize}, theme::kIvory};

/// A button of the Grand Slam, which bounces at each click.
void Bounce(KitButton& button) {
  // The handler keeps a copy of the receiver pointer, so the animator, added to the button's own
  // node, has to stay for as long as the button can be clicked.
  const auto bounce = animbind::AddAnimator<animbind::GrandSlamButtonController>(button.GetNode()).receiver;
  button.Clicked().Connect(button, [bounce] { bounce->ClickedSet(); });
}

/// A game's tile: its name above its picture, its score below. The total has no name, and its score stands beside
/// its picture.
GrandSlamSummaryItemScript& BuildTile(Node& parent, std::string name, const Placement& placement, bool withLabel) {
  Node& node = parent.AddChild(std::move(name), placement);
  auto& tile = node.Add<GrandSlamSummaryItemScript>();
  // Only a named tile gets a gameLabel; for the total that reference stays unset.
  if (withLabel) {
    tile.gameLabel = Label(node, "Game", "", theme::kCaption, TopBand(kTileLabelHeight));
    // 104 - 24 - 22 - 4 gives a square of 54. It spans 26 to 80 from the tile's top, which leaves
    // 2 free below the name and 2 above the score.
    constexpr float side = kTileSize.y - kTileLabelHeight - kTileScoreHeight - 4;
    tile.background = Picture(node, "Background", "", TopCenter({0, kTileLabelHeight + 2}, {side, side}));
    tile.score =
        Label(node, "Score", "", {{.font = Font::Bold, .size = 20, .minSize = theme::kMinTextSize}, theme::kIvory},
              BottomBand(kTileScoreHeight));
  } else {
    // The picture and the score centred together, whatever the score's length.
    node.Add<RowLayout>(LineStyle{.spacing = theme::kSpaceSnug});
    tile.background = Picture(node, "Background", "", Centered({kTotalHeight, kTotalHeight}));
    // The width of 0 is a placeholder: SizeToContent takes it from the text, so the row centres
    // the picture together with the score's real width.
    tile.score = Label(node, "Score", "", theme::kHeading, Centered({0, kTotalHeight}), TextAlign::Left);
    tile.score->GetNode().Add<SizeToContent>(ContentFit::Width);
  }
  return tile;
}

GrandSlamParticipationScript& BuildParticipation(Node& parent) {
  Node& node = parent.AddChild("Participation", Stretch());
  auto& panel = node.Add<GrandSlamParticipationScript>();
  // The icon is 160 wide and starts 10 further in than this background of 180, so it sits centred
  // on it. The background ends at 188, clear of the rules, which start at 204.
  panel.variantBackground = Picture(node, "VariantBackground", "", MiddleLeft({8, 0}, {180, 180}));
  panel.variantBackground->SetSprite({});
  panel.variantIcon = Picture(node, "VariantIcon", "", MiddleLeft({18, 0}, {160, 160}));
  for (int i = 0; i < 4; ++i) {
    // Rows start at 8, 52, 96 and 140, each 42 high with 2 between them. The last ends at 182,
    // above the subscribe button, whose top is at 278 - 8 - 60 = 210 in the content area.
    panel.contentTexts.emplace_back(&Label(node, "Rule" + std::to_string(i + 1), "", kSmall,
                                           TopLeft({204, 8 + 44.f * i}, {520, 42}), TextAlign::Left));
  }
  auto& subscribe = TextButton(node, "Subscribe", "", ButtonLook::Primary, BottomCenter({100, 8}, {320, 60}));
  Bounce(subscribe);
  panel.playButtonBackground = subscribe.GetNode().Add<Image>();
  // The button is built without a text of its own; its label is handed over as the buy-in.
  panel.buyIn = subscribe.label;
  panel.proLeagueIcon = Picture(node, "ProLeague", "", BottomLeft({8, 8}, kProLeagueSize));
  // Both languages are loaded and none is chosen here; the popup's header takes copies of the same
  // two sprites.
  panel.proLeagueEn = LoadSprite("leagues/pro_league_en");
  panel.proLeagueFr = LoadSprite("leagues/pro_league_fr");
  return panel;
}

GrandSlamSummaryScript& BuildSummary(Node& parent) {
  Node& node = parent.AddChild("Summary", Stretch());
  auto& summary = node.Add<GrandSlamSummaryScript>();
  summary.variantBackground = Picture(node, "VariantBackground", "", TopLeft({8, 4}, {72, 72}));
  summary.variantIcon = Picture(node, "VariantIcon", "", TopLeft({12, 8}, {64, 64}));
  // Beside the variant's picture, to the panel's edge: the tiles centre themselves there.
  constexpr float kGamesLeft = 92, kGamesRight = 8;
  // Stretched along the top of the content: the width is 736 - 100 = 636, and moving the centre
  // right by (92 - 8) / 2 = 42 puts the edges at 92 and 728.
  const Placement gamesBand{
      {0, 1}, {1, 1}, {0.5f, 1}, {(kGamesLeft - kGamesRight) / 2, 0}, {-(kGamesLeft + kGamesRight), kTileSize.y}};
  // Seven tiles and six gaps take 588 + 36 = 624 of the 636 available. Tiles of 86 would need 638
  // and stop the build here instead of overflowing the band.
  static_assert(kTiles * kTileSize.x + (kTiles - 1) * kTileSpacing <= kContentWidth - kGamesLeft - kGamesRight);
  Node& games = Row(node, "Games", gamesBand, kTileSpacing);
  // All seven tiles are built whatever the ticket's length, and history keeps their order in the
  // row: history[0] is the node Game1.
  for (int i = 0; i < kTiles; ++i) {
    summary.history.emplace_back(&BuildTile(games, "Game" + std::to_string(i + 1), Centered(kTileSize), true));
  }
  // From 110 to 166 below the content's top. The progress row follows from 170 to 196, and the
  // play button starts at 278 - 8 - 56 = 214.
  Node& total = node.AddChild("Total", TopCenter({0, kTileSize.y + 6}, {220, kTotalHeight}));
  // The negative inset puts each star outside the total's 220: 48 of picture and 8 of gap make 56.
  summary.wingLeft = Icon(total, icons::kStar, MiddleLeft({-56, 0}, {48, 48}), theme::kGold).GetNode();
  summary.wingRight = Icon(total, icons::kStar, MiddleRight({-56, 0}, {48, 48}), theme::kGold).GetNode();
  summary.totalScore = BuildTile(total, "Tile", Stretch(), false);
  // The chip shows beside a price only; the text stays centred without it.
  Node& progression =
      Row(node, "Progression", TopCenter({0, kTileSize.y + kTotalHeight + 10}, {300, 26}), theme::kSpaceSmall);
  summary.chipsProgression = Picture(progression, "Chip", "chips/chip", Centered({28, 28}));
  summary.progressionText = Label(progression, "Text", "", theme::kName, Centered({0, 26}));
  summary.progressionText->GetNode().Add<SizeToContent>(ContentFit::Width);
  auto& play = TextButton(node, "Play", "", ButtonLook::Primary, BottomCenter({0, 8}, {320, 56}));
  Bounce(play);
  // The popup reads this reference back for its own playButton, so it must be set before the
  // summary is returned.
  summary.playButton = play;
  summary.playButtonText = play.label;
  summary.playButtonBackground = play.GetNode().Add<Image>();
  summary.newHighscorePopup = AddNotice(node, "POPUP_GRAND_SLAM_NEW_HIGHSCORE_TITLE", "");
  summary.renewTicketPopup = AddNotice(node, "POPUP_GRAND_SLAM_RENEW_TICKET_TITLE", "");
  return summary;
}

}  // namespace

namespace {

CanvasGrandSlamScript& BuildGrandSlamPopup(FullscreenPopupScript& fullscreen) {
  Node& root = fullscreen.GetNode();
  Veil(root);
  Node& panel =
      Plate(root, "Panel", {theme::kRowRadius, theme::kPanelFill, {}, {}, theme::kPanelShadow}, Centered(kPanelSize))
          .GetNode();
  Node& header = panel.AddChild("Header", TopBand(kHeaderHeight));
  Node& title = header.AddChild("Titles", Stretch({24, 0, 88 + kProLeagueSize.x, 0}));
  Text& titleText = Label(title, "Title", "", theme::kTitle, TopBand(32, 14), TextAlign::Left);
  Node& subtitle = title.AddChild("Subtitle", BottomBand(18, 6));
  Text& subtitleText = Label(subtitle, "Text", "", theme::kCaption, Stretch(), TextAlign::Left);
  auto& close = IconButton(header, "Close", icons::kClose, MiddleRight({8, 0}, kKnobSize));
  auto& proLeague = Picture(header, "ProLeague", "", MiddleRight({16 + kKnobSize.x, 0}, kProLeagueSize));

  Shape& bannerBackground = Decoration(panel, "Banner", {.radius = 12}, TopBand(kBannerHeight, kHeaderHeight, 12));
  Node& banner = bannerBackground.GetNode();
  Icon(banner, icons::kTrophy, MiddleLeft({16, 0}, {48, 48}), theme::kGold);
  // The time just after its label.
  Node& ends = Row(banner, "Ends", MiddleLeft({72, 0}, {260, 40}), theme::kSpaceSnug);
  // Replaces the row's whole style to align it left, which is why the spacing is given a second
  // time.
  ends.Get<RowLayout>()->SetStyle({.spacing = theme::kSpaceSnug, .align = {0, 0.5f}});
  Label(ends, "Label", Localize("GAME_MODE_GRAND_SLAM_END_IN"), theme::kCaption, Centered({0, 40}), TextAlign::Left)
      .GetNode()
      .Add<SizeToContent>(ContentFit::Width);
  auto& timer = BuildTimer<TimerScript>(ends, "Timer", Centered({0, 40}));
  timer.GetNode().Add<SizeToContent>(ContentFit::Width);
  // The two lines are centred 12 to either side of the banner's middle. Their half heights, 11 and
  // 13, add up to those 24, so they touch without overlapping.
  Text& infoLabel = Label(banner, "InfoLabel", "", theme::kCaption, MiddleRight({16, 12}, {260, 22}), TextAlign::Right);
  Text& infoValue = Label(banner, "InfoValue", "", theme::kName, MiddleRight({16, -12}, {260, 26}), TextAlign::Right);

  // The top inset is 72 + 64 + 8 = 144 and the bottom one 64, which leaves 278 of the panel's 486.
  // Both views count on that height, so a change to the header or banner has to be checked against
  // their lowest parts.
  Node& content =
      panel.AddChild("Content", Stretch({(kPanelSize.x - kContentWidth) / 2, kHeaderHeight + kBannerHeight + 8,
                                         (kPanelSize.x - kContentWidth) / 2, 64}));
  auto& participation = BuildParticipation(content);
  auto& summary = BuildSummary(content);
  // Its top is 56 + 6 = 62 above the panel's edge, just under the 64 that the content leaves free.
  Node& footer = panel.AddChild("Footer", BottomBand(56, 6, 16));
  auto& leaderboard = TextButton(footer, "Leaderboard", Localize("GRAND_SLAM_LEADERBOARD"), ButtonLook::Secondary,
                                 MiddleLeft({0, 0}, {260, 48}));
  auto& info = IconButton(footer, "Info", icons::kInfo, MiddleRight({0, 0}, kKnobSize));

  auto& popup = root.Add<CanvasGrandSlamScript>();
  popup.participatePanel = participation;
  popup.summaryPanel = summary;
  popup.quitButton = close;
  popup.leaderboardButton = leaderboard;
  popup.infoButton = info;
  popup.playButton = *summary.playButton;
  // Found by the node name that BuildParticipation gives it and dereferenced at once, so the two
  // names must change together.
  popup.subscribeButton = participation.GetNode().Find("Subscribe")->Get<KitButton>();
  popup.bannerBackground = bannerBackground;
  popup.bannerRightInfoLabel = infoLabel;
  popup.bannerRightInfoValue = infoValue;
  popup.popupTitle = titleText;
  popup.popupSubtitle = subtitleText;
  popup.popupSubtitleTransform = subtitle;
  popup.timer = timer;
  popup.headerProLeagueIcon = proLeague;
  popup.proLeagueEn = participation.proLeagueEn;
  popup.proLeagueFr = participation.proLeagueFr;
  // The summary has no way to the popup manager of its own; its notices go out through the popup's
  // ShowPopup.
  summary.showPopup.Connect(popup, [&popup](PopupConfig& notice) { popup.ShowPopup(notice); });
  fullscreen.onCloseFullscreenPopup.Connect(popup, &CanvasGrandSlamScript::Hide);
  const auto animator = animbind::AddAnimator<animbind::GrandSlamController>(root);
  popup.animatorReceiver = animator.receiver;
  // The animator's states drive these two steps: the view changes to the summary on entering the
  // end of the screen switch, and the root is deactivated on entering the hidden state.
  animator.events->OnBaseLayerBeginSwitchScreenDoneEnter.Connect(popup, &CanvasGrandSlamScript::SwitchToSummary);
  animator.events->OnBaseLayerHiddenEnter.Connect(popup, [&popup] { popup.GetNode().SetActive(false); });
  return popup;
}

}  // namespace

GrandSlamPopupPanel AddGrandSlamPopup(ScreenHost& host, Function<void(CanvasGrandSlamScript&)> wire) {
  // The panel may be built long after this call returns, so the factory owns wire by move. It runs
  // on a popup whose references are all set.
  const LazyPanel panel = host.AddLazyPanel(
      {.name = "GrandSlam"},
      [wire = std::move(wire)](FullscreenPopupScript& fullscreen) { wire(BuildGrandSlamPopup(fullscreen)); });
  // Bound at once, before the popup exists, so others can resolve the panel without building it.
  host.Root().Context().Bind<GrandSlamPopupPanel>(panel);
  return {panel};
}

}  // namespace zedivi::progression
