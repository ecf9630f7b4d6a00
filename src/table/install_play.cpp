/*
 * Connects what the player and the game logic do at the table to the requests that go to the
 * server. Each sender is added to the scene's logic node with the table's messenger, and a button
 * or a game event then triggers it. The start and end sequences run the other way: their events
 * call back into the game and the views.
 */
#include "game/end_game_sm_script.h"
#include "game/request_senders.h"
#include "game/start_game_sm_script.h"
#include "net/dispatcher_scripts.h"
#include "table/bidding/contract_panels.h"
#include "table/cards/card_pool.h"
#include "table/popups/start_popup.h"
#include "table/score/score_panel.h"
#include "table/score/top_menu.h"
#include "table/table_scene.h"

namespace zedivi::table {
namespace {

using namespace game;

// Serves the senders whose request takes no argument; the others are connected to a method of
// their own that takes the choice.
constexpr auto kSend = &net::AbstractRequestSenderScript::SendRequest;

template <class Sender>
Sender& Add(const GameScene& scene) {
  return net::AddFor<Sender>(scene.logic, scene.messenger);
}

void WireZediviPanels(const GameScene& scene) {
  auto& takeLet = *scene.view.contract->contractZediviTakeLet;
  auto& accept = Add<AcceptTrumpRequestActionScript>(scene);
  takeLet.TakeClicked.Connect(accept, [&accept] { accept.SendAcceptTrumpRequest(true); });
  takeLet.LetClicked.Connect(accept, [&accept] { accept.SendAcceptTrumpRequest(false); });

  auto& trump = *scene.view.contract->contractZediviTrump;
  auto& select = Add<SelectTrumpRequestActionScript>(scene);
  trump.ColorClicked.Connect(select, &SelectTrumpRequestActionScript::SendSelectTrumpRequest);
  // Passing has no request of its own in this panel: it goes as a trump selection of 0 in place of
  // the clicked colour.
  trump.LetClicked.Connect(select, [&select] { select.SendSelectTrumpRequest(0); });
}

void WireCoinchePanels(const GameScene& scene) {
  using Bid = SelectContractRequestActionScript;
  using AllTrumpBid = SelectContractAllTrumpNoTrumpRequestActionScript;
  // These two are named because both panels below use them; one sender of each serves both.
  auto& pass = Add<PassRequestActionScript>(scene);
  auto& coinche = Add<CoincheRequestActionScript>(scene);

  auto& bids = *scene.view.contract->contractCoinche;
  bids.ContractSelected.Connect(Add<Bid>(scene), &Bid::SendSelectContractRequest);
  bids.ContractAllTrumpNoTrumpSelected.Connect(Add<AllTrumpBid>(scene), &AllTrumpBid::SendSelectContractRequest);
  bids.LetClicked.Connect(pass, kSend);
  bids.CoincheClicked.Connect(coinche, kSend);

  auto& doubles = *scene.view.contract->contractCoincheSurcoinche;
  doubles.PassEvent.Connect(pass, kSend);
  doubles.CoincheEvent.Connect(coinche, kSend);
  doubles.SurcoincheEvent.Connect(Add<SurcoincheRequestActionScript>(scene), kSend);
}

}  // namespace

void InstallRequests(const GameScene& scene) {
  GameLogicScript& game = scene.game;
  auto& ready = Add<ReadyRequestActionScript>(scene);
  game.readyEvent.Connect(ready, kSend);
  game.playCardEvent.Connect(Add<PlayCardRequestActionScript>(scene), &PlayCardRequestActionScript::PlayCardRequest);
  game.startGameEvent.Connect(Add<StartGameRequestActionScript>(scene), kSend);
  game.exitRequestEvent.Connect(Add<ExitRequestActionScript>(scene), kSend);
  game.EFocus.Connect(Add<InGameActiveRequestActionScript>(scene), kSend);
  game.EUnfocus.Connect(Add<InGameInactiveRequestActionScript>(scene), kSend);

  // The pool must hold its cards by now, since only those present get the reference to the game
  // logic.
  for (const auto& card : scene.view.pool->CardObjectList) card->GameLogic = game;
  // Two events share this sender: the game's own readyEvent and the landing of a trick, which
  // reports ready without passing through the game logic.
  scene.view.trickLanded.Connect(ready, kSend);

  Add<DeclareRequestActionScript>(scene);
  Add<SkipDeclareRequestActionScript>(scene);
  // An offer to declare gives the turn as a plain request for a card does.
  net::OnMessage<protocol::AskForPlayCardOrDeclareRequest>(scene.logic, scene.messenger)
      .Connect(game, [&game](const auto& request) { game.UpdatePlayingUser(request.PlayerId); });
  WireZediviPanels(scene);
  WireCoinchePanels(scene);
}

void InstallStartAndEnd(const GameScene& scene) {
  GameLogicScript& game = scene.game;
  TableViews& view = scene.view;
  BuildStartGameSM(scene.logic, scene.messenger).ShowStart.Connect(game, &GameLogicScript::OnShowStartGame);
  view.startPopup->Play.Connect(game, &GameLogicScript::UIStartButtonClicked);
  view.scoreShown.Connect(game, &GameLogicScript::OnScorePanelShown);
  view.bets->EComplete.Connect(game, &GameLogicScript::OnBetsToJackpotOver);

  auto& end = BuildEndGameSM(scene.logic, scene.messenger);
  end.AddChipsToBank.Connect(*view.topMenu, &MenuTopInGameScript::AnimateAddChips);
  // This ready goes through the game's own method, with false, and not straight to the sender as
  // trickLanded does.
  end.Ready.Connect(game, [&game] { game.SendReadyNotificationWithParam(false); });
}

}  // namespace zedivi::table
