/*
 * Builds the variant choice: logo, tiles, two notes, the banner's area and the competitions'
 * strip, under one root that starts inactive. A tile's click goes to GameModeScript, and the panel
 * answers that script's events rather than the tiles themselves. The animator's graph branches on
 * the connection and maintenance settings. Handlers on the panel's BecameEnabled read the settings
 * again at each showing, so the notes and the strip follow them without a rebuild.
 */
#include "ads/banner_area.h"
#include "animbind/info_panel_controller.h"
#include "engine/canvas/layout/line_layout.h"
#include "engine/canvas/screen.h"
#include "engine/di/container.h"
#include "foundation/animator/flow_behaviours.h"
#include "foundation/animator/setting_behaviours.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/streams/lobby_contracts.h"
#include "lobby/rooms/game_mode_panel.h"
#include "progression/competition_strip.h"
#include "shell/info_panels.h"
#include "shell/skin/assets_manager.h"
#include "ui/icons.h"
#include "ui/kit.h"

namespace zedivi::lobby {
namespace {

using namespace ui;

constexpr Vec2 kTileSize{338, 328};
// 328 + 24 = 352. It is both the preferred height of the tiles' strip and the divisor of the scale
// in ShrinkToFit, so a strip of full height leaves the tiles at full size.
constexpr float kTilesHeight = kTileSize.y + 24;

constexpr theme::LabelStyle kSubtitle{{.size = 20, .minSize = theme::kMinTextSize}, theme::kIvory.WithAlpha(0.8f)};

/// Draws its node smaller while it is wider than the screen that it is on, and sets its captions larger by as much,
/// so that they stay readable.
class ShrinkToFit final : public Component {
 public:
  Ref<Node> screen;
  // Filled by BuildTile. A caption added after the first update keeps its own style until the
  // scale or the least text size changes.
  std::vector<Ref<Text>> captions;

 private:
  void OnLateUpdate() override {
    Node& node = GetNode();
    // The banner's strip may take some of the tiles' height.
    const float scale = std::min(
        {1.f, (screen->Size().x - 2 * theme::kScreenMargin) / node.Size().x, node.Parent()->Size().y / kTilesHeight});
    const float least = std::max(theme::kMinTextSize, TheScreen().LeastTextSize());
    // Both are compared, since the least text size can change while the scale stays the same.
    // least_ starts at 0, so the first update with a positive least size sets the captions even at
    // scale 1.
    if (scale == node.Scale().x && least == least_) return;
    least_ = least;
    node.SetScale(scale);
    TextStyle style = kSubtitle.text;
    // The caption shrinks with the row, so the least size is divided by the scale first. In a
    // strip 264 high, with width to spare, the scale is 264 / 352 = 0.75; for a least size of 18
    // the caption is set at max(20, 18 / 0.75) = 24 and drawn at 18.
    style.size = std::max(style.size, least / scale);
    style.minSize = least / scale;
    for (const auto& caption : captions) caption->SetStyle(style);
  }

  float least_ = 0;
};

Button& BuildTile(ShrinkToFit& row, std::string name, std::string_view picture, std::string_view key) {
  Node& node = row.GetNode().AddChild(std::move(name), Centered(kTileSize));
  node.Add<HitArea>();
  Node& card = node.AddChild("Card");
  Node& face = Decoration(card, "Face", {theme::kPopupRadius, theme::kNight, {}, {}, theme::kTileShadow}).GetNode();
  // Any language but English gets the French picture, "tiles/coinche_fr" for example. The choice
  // is made once, as the tile is built.
  const char* language = LocalizationManager::Instance().LanguageIsEnglish() ? "en" : "fr";
  auto& art = Picture(face, "Picture", fmt::format("tiles/{}_{}", picture, language), Stretch(-2));
  Label(face, "Title", Localize(fmt::format("GAME_MODE_{}_TITLE", key)), theme::kScore, BottomBand(48, 42, 22));
  // The row receives the subtitle alone; the title simply shrinks with its tile.
  row.captions.emplace_back(
      Label(face, "Subtitle", Localize(fmt::format("GAME_MODE_{}_SUBTITLE", key)), kSubtitle, BottomBand(28, 16, 4)));
  auto& button = node.Add<Button>();
  button.target = art;
  button.face = face;
  return button;
}

constexpr Vec2 kNoteSize{760, 56};

/// A note over the tiles, which its button folds away through the note's graph.
template <class Panel>
Panel& BuildInfoNote(Node& column, std::string name, const char* glyph, std::string_view key,
                     Ref<Animator> Panel::* animator) {
  Node& note = Decoration(column, std::move(name), theme::kRowShape, Centered(kNoteSize)).GetNode();
  Node& row = Row(note, "Row", Stretch({.left = 16, .right = 4}));
  Icon(row, glyph, Centered({36, 36}), theme::kGold);
  Label(row, "Text", Localize(key), theme::kSmallName, Centered({100, 36}))
      .GetNode()
      .Add<SizeToContent>(ContentFit::Width);
  auto& close = IconButton(row, "Close", icons::kClose, Centered({kNoteSize.y, kNoteSize.y}));
  auto& panel = note.Add<Panel>();
  // The pointer to member says which field of Panel takes the animator, as the two kinds of note
  // name theirs differently.
  panel.*animator = animbind::AddAnimator<animbind::InfoPanelController>(note).receiver->animator;
  close.Clicked().Connect(panel, &Panel::SetButtonClicked);
  return panel;
}

// On entering the state, the setting's value decides between the triggers "True" and "False", so
// the graph must have both for that state.
void AnswerFromSetting(Animator& animator, std::string_view state, std::string key) {
  auto& check = AddOnEnter<CheckConditionInConfigBehaviour>(animator, state);
  check.configKey = std::move(key);
  WireToTrigger(check.configTrue, animator, state, "True");
  WireToTrigger(check.configFalse, animator, state, "False");
}

}  // namespace

GameModeView BuildGameModePanel(Node& parent, GameModeScript& gameMode) {
  Node& root = parent.AddChild("GameMode", Stretch({.top = theme::kTopBarHeight}));
  // Made inactive before its components are added: the panel's OnEnabled uses animatorReceiver and
  // GameModeAnimator, which are set only near the end of this function.
  root.SetActive(false);
  root.Add<ColumnLayout>(LineStyle{.spacing = 8, .padding = {.bottom = 8}});

  Node& logo = root.AddChild("Logo", Centered({680, 112}));
  auto& glow = Picture(logo, "Glow", "effects/glow", Centered({560, 140}));
  glow.SetFit(ImageFit::Stretch);
  glow.SetAlpha(0.15f);
  Picture(logo, "Title", "logo/title");

  Node& tiles = root.AddChild("Tiles", Centered({100, kTilesHeight}));
  // The strip may give up height to its neighbours, down to 352 * 0.6 = 211.2. Within that limit
  // the height alone never takes the tiles' scale below 0.6.
  tiles.Add<LayoutElement>(LayoutWish{}, LayoutWish{.preferred = kTilesHeight, .min = kTilesHeight * 0.6f});
  Node& row = Row(tiles, "Row", Centered({0, 8}, kTileSize), theme::kSpaceLarge);
  // ShrinkToFit divides by this width, so it has to follow the tiles: three of them take 3 * 338 =
  // 1014 before any spacing.
  row.Add<SizeToContent>(ContentFit::Width);
  auto& shrink = row.Add<ShrinkToFit>();
  shrink.screen = root;
  BuildTile(shrink, "ZediviTile", "zedivi", "ZEDIVI")
      .onClick.Connect(gameMode, &GameModeScript::SetZediviToShowFromMode);
  BuildTile(shrink, "CoincheTile", "coinche", "COINCHE")
      .onClick.Connect(gameMode, &GameModeScript::SetCoincheToShowFromMode);
  auto& allTrump = BuildTile(shrink, "AllTrumpTile", "alltrump", "ALL_TRUMP");
  allTrump.onClick.Connect(gameMode, &GameModeScript::SetAllTrumpNoTrumpDeclarationToShowFromMode);
  // Hidden here, and bound under kAllTrumpObjects so that the code which resolves that id can show
  // it.
  allTrump.GetNode().SetActive(false);
  root.Context().BindInstance(allTrump.GetNode()).WithId(kAllTrumpObjects);
  // The maintenance's note hides itself in any frame without maintenance, and already as the screen shows.
  auto& maintenanceNote = BuildInfoNote(root, "MaintenanceNote", icons::kMaintenance, "GAME_MODE_MAINTENANCE_NOTE",
                                        &shell::MaintenanceInfoPanelScript::MaintenancePanelAnimator);
  Node& offlineNote = BuildInfoNote(root, "OfflineNote", icons::kRobot, "GAME_MODE_OFFLINE_NOTE",
                                    &shell::OfflineInfoPanelScript::OfflinePanelAnimator)
                          .GetNode();
  // The banner shows on this screen only; its strip keeps the tiles above it.
  ads::BuildBannerArea(root);

  auto [receiver, events] = animbind::AddAnimator<animbind::GameModePanelController>(root);
  AnswerFromSetting(*receiver->animator, "CheckConnectionAvailable", kConnectionAvailableKey);
  AnswerFromSetting(*receiver->animator, "CheckMaintenance", kMaintenanceKey);

  auto& panel = root.Add<CanvasGameModelPanelScript>();
  panel.GameModeAnimator = receiver->animator;
  panel.animatorReceiver = receiver;
  panel.GameMode = gameMode;
  // The captured names are references to the notes themselves, not to locals, so the handler
  // remains valid after this function returns, for as long as the notes exist.
  panel.BecameEnabled().Subscribe(panel, [&] {
    maintenanceNote.HideUnlessMaintenance();
    offlineNote.SetActive(!MainConfig().GetBoolean(kOnlineModeKey));
  });
  gameMode.OnModeShowSet.Connect(panel, &CanvasGameModelPanelScript::OnGameModeShowSet);
  // The offline choices go straight to the animator: unlike OnGameModeShowSet, these handlers do
  // not raise ToGameRoomEvent.
  gameMode.OfflineZediviClicked.Connect(panel, &CanvasGameModelPanelScript::OnOfflineZediviClicked);
  gameMode.OfflineCoincheClicked.Connect(panel, &CanvasGameModelPanelScript::OnOfflineCoincheClicked);

  // The competitions' strip under the variants, online only.
  auto& strip = progression::BuildCompetitionStrip(root);
  panel.infoAndLeague = strip;
  strip.isSkinPrimeTime = [](int skinId) { return shell::IAssetsManager::IsSkinPrimeTime(skinId); };
  // The reverse of the offline note: with kOnlineModeKey true the strip shows and the note hides.
  // Both are set again whenever the panel is enabled.
  panel.BecameEnabled().Subscribe(strip,
                                  [&strip] { strip.GetNode().SetActive(MainConfig().GetBoolean(kOnlineModeKey)); });
  strip.onLeagueConfigAfterEnabled.Connect(*receiver, &animbind::GameModePanelControllerReceiver::LeagueInfoSet);
  strip.onEventConfigAfterEnabled.Connect(*receiver, &animbind::GameModePanelControllerReceiver::EventInfoSet);
  // The strip and the animator depend on each other both ways: the strip's two events above set
  // values in the graph, and the graph's entry into this state calls the strip back.
  events->OnBaseLayerCenteredGameModeDoneEnter.Connect(
      strip, &progression::InfoEventAndLeagueScript::CenteredGameModeDoneHandler);
  // ILobbyStart is resolved when the restart is asked for, not while building, so it may be bound
  // after this screen is made.
  strip.onToRestart.Connect(strip, [&context = root.Context()] { context.Resolve<ILobbyStart>().Restart(); });
  return {panel, events};
}

}  // namespace zedivi::lobby
