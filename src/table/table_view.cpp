/*
 * Builds the table's scene: repositories and background first, then cards, seats, scores, popups
 * and the top menu, with handles to them gathered in TableViews and shared objects bound in the
 * container. The order matters because later parts are wired to earlier ones: the trick's slots to
 * the cards, the score panel to the bets, the pool to the contract panels. BuildDeclarations works
 * on the finished views and leaves part of its building to LateDeclarationsScript.
 */
#include "table/table_view.h"

#include "animbind/background_coat_of_arm_controller.h"
#include "animbind/score_panel_controller.h"
#include "engine/canvas/screen.h"
#include "foundation/components/safe_zone.h"
#include "progression/grand_slam_repositories.h"
#include "progression/leagues/league_repo.h"
#include "table/bidding/contract_history.h"
#include "table/bidding/contract_panels.h"
#include "table/cards/card_machines.h"
#include "table/cards/card_pool.h"
#include "table/cards/deck.h"
#include "table/cards/trick.h"
#include "table/clubs/table_coat_of_arms.h"
#include "table/declarations/declaration_bubbles.h"
#include "table/declarations/offer_panel.h"
#include "table/declarations/settlement_popup.h"
#include "table/menu_buttons.h"
#include "table/popups/chips_flight.h"
#include "table/popups/game_over_popup.h"
#include "table/popups/round_popup.h"
#include "table/popups/start_popup.h"
#include "table/resync_panel.h"
#include "table/score/last_trick.h"
#include "table/score/score_panel.h"
#include "table/score/top_menu.h"
#include "table/seats/player_panel.h"
#include "table/view_support.h"
#include "ui/picture_names.h"
#include "ui/screen_host.h"

namespace zedivi::table {
namespace {

/// The print on the cloth, or the best club of the table's players, with its reward.
void BuildPrint(Node& parent) {
  Container& context = parent.Context();
  Image& print = ui::Picture(parent, "Print", fmt::format("table/print_{}", ui::LanguageSuffix()),
                             Centered(kTableCentre, {536, 244}));
  // The animator's receiver at the end is bound under the same id; the two are told apart by their
  // type.
  context.BindInstance(print).WithId(kBackgroundMain);
  Node& club = print.GetNode().AddChild("Club");
  // The club starts both transparent and inactive, so the table first shows the plain print.
  club.Add<CanvasGroup>(0.f).takesPointer = false;
  club.SetActive(false);
  Image& coatOfArm = club.AddChild("CoatOfArm", Centered({0, 26}, {150, 150})).Add<Image>(Sprite(), ImageFit::Contain);
  coatOfArm.takesPointer = false;
  // Its material is made from the scene's coat-of-arms shader when the clubs' service is installed.
  coatOfArm.GetNode().Add<clubs::CoatOfArmImageMaterial>();
  context.BindInstance(coatOfArm).WithId(kBackgroundCoatOfArm);
  Text& name = ui::Label(club, "ClubName", "", theme::kName.In(theme::kGold), Centered({0, -66}, {420, 32}));
  context.BindInstance(name).WithId(kBackgroundClubName);

  // The medal, and the month that won it, under the name.
  Node& reward = club.AddChild("Reward", Centered({0, -100}, {420, 34}));
  reward.SetActive(false);
  struct Medal {
    const char* rank;
    const char* sprite;
    const char* id;
  };
  // The three medals lie in the same place and are bound under their own ids, so that each can be
  // switched separately.
  for (const auto& [rank, sprite, id] :
       {Medal{"Gold", "rewards/medal_gold", kRewardGold}, Medal{"Silver", "rewards/medal_silver", kRewardSilver},
        Medal{"Bronze", "rewards/medal_bronze", kRewardBronze}}) {
    context.BindInstance(ui::Picture(reward, rank, sprite, Centered({-150, 0}, {34, 34}))).WithId(id);
  }
  Text& text = ui::Label(reward, "Text", "", theme::kCaption, Centered({20, 0}, {300, 30}));
  context.BindInstance(text).WithId(kRewardText);

  auto [receiver, events] = animbind::AddAnimator<animbind::BackgroundCoatOfArmController>(print.GetNode());
  context.BindInstance(*receiver).WithId(kBackgroundMain);
}

void BuildBackground(Node& parent) {
  Node& node = parent.AddChild("Background");
  ui::Felt(node);
  BuildPrint(node);
  // Sliced drawing stretches what lies between the borders, so the rim's upper corners of 220 keep
  // their shape as the screen grows. The bottom has no border.
  const Sprite rim = LoadSprite("table/rim").WithBorder({.left = 220, .top = 220, .right = 220});
  node.AddChild("Rim").Add<Image>(rim).SetType(ImageType::Sliced);
}

// The seat panels get their seat colours, suit pictures and computer players' avatars from here by
// injection.
void BuildRepositories(Node& parent) {
  Node& node = parent.AddChild("Repositories");
  BuildCardColorRepo(node);
  auto& backs = AddBound<CardBackRepoScript>(node);
  backs.normalColor = kSmallCardPaper;
  backs.trumpColor = kSmallCardTrumpPaper;
  // The seats 0 and 2 play against the seats 1 and 3.
  auto& players = AddBound<PlayerColorRepoScript>(node);
  constexpr Color kTeam1Text = Color::Hex(0x145C9E), kTeam2Text = Color::Hex(0xA8401C);
  players.bubbleArrowColors.fill(theme::kIvory);
  players.barColors = kSeatColors;
  players.contractColors = {kTeam1Text, kTeam2Text, kTeam1Text, kTeam2Text};
  AddBound<users::NPCRepoScript>(node);
  // The leagues' and the Grand Slam's pictures, for the start and the result of a game.
  AddBound<progression::LeagueRepoScript>(node).LoadArt();
  progression::AddGrandSlamRepositories(node);
}

void BuildCards(Node& parent, TableViews& views) {
  views.pool = BuildCardPool(parent);
  views.deck = BuildDeck(parent);
  for (int seat = 0; seat < game::kSeatCount; ++seat) views.hands.push_back(BuildHand(parent, seat));
  std::vector<Ref<Node>> seatSlots;
  // Fills seatSlots, which the loop over the cards hands out, so it must run before that loop.
  views.trick = BuildTrick(parent, seatSlots);

  AllCardSpriteScript& pool = *views.pool;
  for (const auto& hand : views.hands) {
    hand->messenger = net::GameMessenger();
    hand->cardDeckTransform = views.deck->GetNode();
  }
  views.trick->cardDeckTransform = views.deck->GetNode();
  views.trick->GeneratedCards = pool.GeneratedCards;
  for (const auto& card : pool.CardObjectList) {
    CardAnimationScript& move = *card->CardAnimation;
    move.messenger = net::GameMessenger();
    move.GeneratedCards = pool.GeneratedCards;
    move.CardDeckTransform = views.deck->GetNode();
    move.CardTransform = card->GetNode();
    move.deckScript = views.deck;
    move.CardStack = views.trick;
    move.ScoreCardSlots = seatSlots;
    // Leaves out the first slot, the local player's. With seatSlots empty this range would be
    // invalid, so BuildTrick must have filled it.
    move.OpponentHandSlots.assign(seatSlots.begin() + 1, seatSlots.end());
    move.readyEvent.Connect(views, [&views] { views.trickLanded.Invoke(); });
  }
  for (const auto& card : pool.HiddenCardObjectList) {
    auto& move = *card->Get<HiddenCardAnimationScript>();
    move.messenger = net::GameMessenger();
    move.HiddenCards = pool.HiddenCardsPanel;
    move.CardDeckTransform = views.deck->GetNode();
    move.CardTransform = card;
    move.deckScript = views.deck;
  }

  Node& machines = parent.AddChild("CardMachines");
  views.dealing = AddBound<DealingMachine>(machines);
  views.dealing->CardsToDeal = machines.Add<CardToDistributeScript>();
  views.trickReturn = AddBound<TrickReturnMachine>(machines);
  views.returnToDeck = AddBound<ReturnToDeckMachine>(machines);
  // Assigned from the right, so both machines get the same list; the hands must therefore all be
  // built by now.
  views.dealing->hands = views.returnToDeck->hands = views.hands;
  views.deck->distributionFSM = views.dealing;
}

void BuildSeatsAndScores(Node& parent, TableViews& views) {
  views.dealer = BuildDealerToken(parent);
  views.score = BuildScorePanel(parent);
  // Raised as the showing state is left, so scoreShown means that the score's entrance is over.
  views.score->GetNode().Get<animbind::ScorePanelControllerDispatcher>()->OnBaseLayerShowingExit.Connect(
      views, [&views] { views.scoreShown.Invoke(); });
  views.lastTrick = BuildLastTrick(parent);
  views.contractHistory = BuildContractHistory(parent);

  views.bets = AddBound<SendBetsToJackpotScript>(parent.AddChild("Bets"));
  // The stakes' target is part of the score panel, which is why that panel is built before them.
  views.bets->target = views.score->jackPotContainer;
  parent.Add<PlayersLayoutScript>();
  // Panels are stored in seat order, so views.panels[0] is the local player's, which the
  // narrow-table handler in BuildTable relies on.
  for (int seat = 0; seat < game::kSeatCount; ++seat) {
    PlayerPanelScript& panel = BuildPlayerPanel(parent, seat);
    panel.OnPlayerReplaced.Connect(*views.contractHistory, &ContractHistoryScript::PlayerReplacedHandler);
    auto& bet = panel.betGO->Add<BetScript>();
    // Reaches the chip's picture from the text: up to their common parent, then down to its first
    // child. It depends on the order in which ChipsAmount adds them.
    bet.Image = panel.betTxtBack->GetNode().Parent()->Child(0).Get<Image>();
    bet.Text = panel.betTxt;
    // TextBack is given the plate under the stake here, not the shadow text.
    bet.TextBack = panel.betGO->Get<Shape>();
    views.bets->AddBet(bet);
    views.panels.push_back(panel);
  }
}

/// Builds what only the games of the variant with declarations show as the table first joins a room of that variant:
/// no other game ever declares, and what it builds then hears the room's players and deals from the first.
class LateDeclarationsScript final : public Component {
 public:
  /// Run once, then dropped.
  Action build;

 private:
  void MyInitialize() override {
    // Two ways lead to Build: joining a room of the declaration variant, or the host's late build
    // when there is a host. Whichever comes first does the work.
    for (auto* rooms : rooms_.Get()) {
      rooms->Subscribe(*this, [this](const game::InGameRoomConfigScript* room) {
        if (room->VariantId() == protocol::GameType::VariantIdZediviAllTrumpNoTrumpDeclaration) Build();
      });
    }
    if (host_.Get()) {
      host_->AddLateBuild([late = Ref<LateDeclarationsScript>(this)] {
        // The reference is checked because the host may still hold this callback when the
        // component is gone.
        if (late) late->Build();
      });
    }
  }

  void Build() {
    // The action is emptied before it runs, so a second call, even one made during the first,
    // finds nothing to build.
    if (build) Instantiate(std::exchange(build, {}));
  }

  InjectAll<game::IInGameRoomConfigStream> rooms_;
  InjectOptional<ui::ScreenHost> host_;
};

}  // namespace

PlayerPanelScript* TableViews::PanelOfUser(const std::string& uid) const {
  const auto found = std::ranges::find(panels, uid, [](const auto& panel) { return panel->UserId(); });
  // A panel without a user has an empty id, so a search for an empty uid would find the first such
  // seat; the test answers null instead.
  return uid.empty() || found == panels.end() ? nullptr : found->Get();
}

TableViews& BuildTable(Node& root) {
  Node& node = root.AddChild("Table");
  auto& views = AddBound<TableViews>(node);
  BuildRepositories(node);
  BuildBackground(node);

  Node& safe = node.AddChild("SafeArea");
  auto& zone = node.Add<SafeZoneScript>();
  zone.rectTransform = safe;
  zone.canvasScaler = &TheScreen();
  // The table's background spans the whole screen already, so the unsafe bands show it.
  auto& margins = node.Add<SafeZoneMarginsScript>();
  margins.topRectTransform = node.AddChild("TopMargin");
  margins.bottomRectTransform = node.AddChild("BottomMargin");
  margins.leftRectTransform = node.AddChild("LeftMargin");
  margins.rightRectTransform = node.AddChild("RightMargin");

  BuildCards(safe, views);
  BuildSeatsAndScores(safe, views);
  views.contract = BuildContractPanels(safe);
  views.contract->allCard = views.pool;
  // On a narrow table the local player's last answer lies where the panel that asks for the next one opens.
  views.contract->ContractHidden.Connect(views, [&views](bool hidden) {
    if (!hidden && NarrowTable()) views.panels[0]->HideBubble();
  });
  views.buttons = BuildMenuButtons(safe);
  views.panelLayer = safe.AddChild("Panels");
  views.startPopup = BuildStartPopup(safe);
  views.roundPopup = BuildRoundPopup(safe);
  // Hangs from the table's node and not from the safe area, so the safe margins do not confine it.
  views.gameOverPopup = BuildGameOverPopup(node);
  views.topMenu = BuildTopMenu(safe);
  views.topMenu->GetNode().Add<Canvas>(ui::kPanelOrder);
  AddScoreFront(*views.score, safe);
  // The chips fly from the game-over popup's reward icon to the top menu's chip icon, so both must
  // be built first.
  auto& flight = BuildChipsFlight(views.topMenu->GetNode(), node);
  views.topMenu->chipsFlight = flight;
  flight.startAnimationTargetRectTransform = views.gameOverPopup->classicRewardChipsIconObject;
  flight.endAnimationTargetRectTransform = views.topMenu->chipIcon;
  BuildResyncPanel(node);
  return views;
}

void BuildDeclarations(TableViews& views) {
  Node& layer = *views.panelLayer;
  // Taken before the offer is added, this is the place kept for the late bubbles. With 2 children
  // here the offer starts at index 2; later the history moves to 2 and the recap to 3, and the
  // offer is pushed up to 4.
  const int bubbles = layer.ChildCount();
  // The offer's buttons are the scene's from its start.
  BuildDeclarationOffer(layer);
  // Added at once, so the settlement has its place among the table's children though its popup is
  // built later.
  Node& settlement = views.GetNode().AddChild("Settlement");
  settlement.Add<LateDeclarationsScript>().build = [&layer, &settlement, bubbles] {
    auto& history = BuildDeclarationHistory(layer);
    Node& recap = BuildDeclarationRecap(layer).GetNode();
    // Drawn under the offer and the later panels, as if built before them.
    history.GetNode().SetSiblingIndex(bubbles);
    recap.SetSiblingIndex(bubbles + 1);
    BuildSettlementPopup(settlement);
  };
}

}  // namespace zedivi::table
