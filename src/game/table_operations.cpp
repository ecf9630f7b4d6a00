// The half of the table's controller that drives the views.

#include "engine/async/waits.h"
#include "foundation/sound/sound_manager_script.h"
#include "game/end_game_sm_script.h"
#include "game/game_logic_script.h"
#include "game/views/bidding_views.h"
#include "game/views/card_views.h"
#include "game/views/popup_views.h"
#include "game/views/score_views.h"
#include "game/views/seat_views.h"

namespace zedivi::game {
namespace {

constexpr Seconds kTrickShownTime{1};
/// A turn that passes this late has run out.
constexpr float kTimerSpent = 0.95f;

// A canvas that is not there counts as closed.
bool IsOpen(const Ref<Node>& canvas) { return canvas && canvas->IsActiveSelf(); }

}  // namespace

void GameLogicScript::AddOrUpdatePlayerPanel(int playerId, const std::string& uid, const std::string& npcId,
                                             const std::string& name) {
  auto* panel = PanelOf(playerId);
  if (!panel) return;
  // During a game the seat stays its player's, whom a computer only stands in for.
  if (gameStarted_ && uid.empty() != npcId.empty()) {
    // Exactly one of the ids is given here, so an empty uid means that a computer takes over. Both
    // branches return before the setters below, so the panel keeps the name and user id of the
    // player who left.
    const bool leaving = uid.empty();
    if (panel->PlayerDisconnected() == leaving) return;
    panel->SetPlayerDisconnected(leaving);
    return leaving ? panel->ReplacePlayerByNPC() : panel->ReplaceNpcByPlayer();
  }

  panel->SetName(name);
  panel->SetSeatId(playerId);
  panel->SetUserId(uid);
  panel->SetNpcId(npcId);
  // Reads the panel's user id, so it must follow SetUserId.
  if (!gameStarted_) CheckShowBet(*panel);
  panel->Show();
  panel->SetTrump(playerId == TrumpPlayerId ? TrumpColor : 0);
  if (roomConfigScript_->HiddenFaces) panel->SetMasked(!gameStarted_);
}

void GameLogicScript::CheckShowBet(IPlayerPanel& panel) const {
  const auto& room = *roomConfigScript_;
  // A stake shows only for a human in a room with a buy-in, and not while faces are hidden. With a
  // buy-in of 500 and hidden faces, a player's panel gets -1 before the start and 500 after it.
  const bool shown = !(room.HiddenFaces && !gameStarted_) && !panel.UserId().empty() && room.BuyIn != 0;
  panel.SetBet(shown, shown ? room.BuyIn : -1);
}

void GameLogicScript::CheckAllShowBet() const {
  for (const auto& panel : PlayerPanelList) CheckShowBet(*panel);
}

void GameLogicScript::ShowAllOtherPanelIfHiddeFaces(int indexToNotShow) {
  if (gameStarted_ || !roomConfigScript_->HiddenFaces) return;
  // When the seat has no panel this is null, which matches nothing below, so all the panels are
  // masked.
  const auto* own = PanelOf(indexToNotShow);
  for (const auto& panel : PlayerPanelList) {
    if (panel.Get() == own) continue;
    panel->SetMasked(true);
    panel->Show();
  }
}

void GameLogicScript::UpdateMaskedPlayers() const {
  if (!roomConfigScript_->HiddenFaces) return;
  for (const auto& panel : PlayerPanelList) panel->SetMasked(!gameStarted_);
}

void GameLogicScript::CleanNPCs() const {
  for (const auto& panel : PlayerPanelList) {
    // A seat counts as a computer's when it has only an NPC id. A seat whose player is replaced
    // still has its user id, hence the second test.
    const bool isComputer = panel->UserId().empty() && !panel->NpcId().empty();
    if (!isComputer && !panel->PlayerDisconnected()) continue;
    roomConfigScript_->HiddenFaces ? panel->SetMasked(!gameStarted_) : panel->Hide();
  }
}

void GameLogicScript::UpdatePlayingUser(int seatId, bool inContractPhase) {
  // The previous seat's timer has to be read before the loop below restarts or stops it. If
  // another player's 20-second turn passes at 19.5 seconds, completion is 0.975 and the sound
  // plays; a stopped timer gives -1 and stays silent.
  const int previous = std::exchange(activeSeat_, seatId);
  if (previous != kNoSeat && previous != CurrentPlayerId) {
    const auto* panel = PanelOf(previous);
    if (panel && panel->GetTimerCompletion() >= kTimerSpent) soundManager_->PlaySound(ESounds::FX_TIMER_END);
  }
  const auto& room = *roomConfigScript_;
  const int seconds = inContractPhase ? room.PlayerTimeoutAskForContract : room.PlayerTimeout;
  for (const auto& panel : PlayerPanelList) {
    // With kNoSeat no panel is playing, even one whose own seat number is -1, so every halo and
    // timer goes off.
    const bool playing = seatId != kNoSeat && panel->SeatId() == seatId;
    panel->SetHalo(playing);
    panel->SetTimer(playing ? seconds : -1);
  }
}

void GameLogicScript::StartCoincheContractTurn(int playerId, bool showContract, bool showCoinche, bool showSurcoinche) {
  UpdatePlayingUser(playerId, true);
  // Comes before the seat test, so that the player's panel also closes when the turn goes to
  // someone else.
  contract_->HideCurrentPopup();
  if (playerId != CurrentPlayerId) return;
  showContract ? contract_->ShowCoinche(showCoinche) : contract_->ShowCoincheSurcoinche(showSurcoinche);
}

// TrumpColor is read here and not set, so the caller must have set it first.
void GameLogicScript::RefreshTrump(int playerId) {
  TrumpPlayerId = playerId;
  if (auto* panel = PanelOf(playerId)) panel->SetTrump(TrumpColor);
  PlayerCardPanel->TrumpColor = cardStack_->TrumpColor = protocol::CardColor::GetColorByColorValue(TrumpColor);
  PlayerCardPanel->UpdateSortCards();
}

void GameLogicScript::CleanTrump() {
  for (const auto& panel : PlayerPanelList) {
    panel->SetTrump(0);
    panel->ResetScore();
  }
  PlayerCardPanel->TrumpColor = cardStack_->TrumpColor = nullptr;
  // With no taker, AddOrUpdatePlayerPanel gives a seat numbered 0 or more no trump, whatever
  // TrumpColor still holds.
  TrumpCardId = TrumpPlayerId = -1;
}

void GameLogicScript::ShowPlayerNotif(int seatId, const std::string& txt, int cardColorValue, Seconds timeOut) {
  if (const auto* panel = PanelOf(seatId)) panel->ShowBubble(txt, cardColorValue, timeOut);
}

void GameLogicScript::CleanAllNotifs() const {
  for (const auto& panel : PlayerPanelList) panel->HideBubble();
}

// Bubbles shown during the two frames of waiting are hidden too.
Task<> GameLogicScript::DelayedCleanAllNotifs() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  CleanAllNotifs();
}

void GameLogicScript::ResetCards() const {
  cardStack_->Clear();
  PlayerCardPanel->ResetCards();
  for (const auto& hand : OthersCardPanel) hand->ResetCards();
}

Task<> GameLogicScript::TrickOver(int score, int playerId) {
  // Lives as long as the coroutine, so the messages stay held through the wait and until the trick
  // is counted.
  const auto hold = net::HoldMessages(*messenger);
  if (TrickCount == 0) contractHistory_->HasLastTrick(true);
  co_await Delay(kTrickShownTime);

  const int winner = GetLocalSeatId(playerId);
  // Keeps the cards that lie on the table, so it must run before ReturnCardsToScoreIcon takes them
  // away.
  lastTrick_->SetLastTrick(winner);
  for (const auto& panel : PlayerPanelList) {
    // Partners have seat numbers of the same parity. If seat 3 wins 20 points, seats 1 and 3 both
    // add 20, but only seat 3 is marked as the winner. These are the server's seats, unlike the
    // local one given to the views.
    if (panel->SeatId() % 2 == playerId % 2) panel->AddScore(score, panel->SeatId() == playerId);
  }
  trickReturn_->TrickWinningPlayer = winner;
  trickReturn_->ReturnCardsToScoreIcon();
  soundManager_->PlaySound(playerId == CurrentPlayerId ? ESounds::FX_EMPOCHE_WIN : ESounds::FX_EMPOCHE);
  ++TrickCount;
}

void GameLogicScript::ShowDealerToken(bool visible, int localSeatId) const {
  visible ? dealerToken_->Show() : dealerToken_->Hide();
  // kNoSeat leaves the token at its last place, so it can be hidden or shown again without moving
  // it.
  if (localSeatId != kNoSeat) dealerToken_->SetLocalSeatId(localSeatId);
}

void GameLogicScript::OnShowStartGame(bool withDelay, int startDelay) const {
  // Opens the popup in its waiting state, so it must come before the calls that change that state.
  // Then (false, 5) activates it at once, (true, 0) deactivates it and (true, 5) counts down from
  // 5.
  startGamePopup_->ShowPopup();
  if (!withDelay) return startGamePopup_->Activate();
  startDelay < 1 ? startGamePopup_->Deactivate() : startGamePopup_->StartCountdown(startDelay);
}

void GameLogicScript::UIStartButtonClicked() {
  // Once the player has left, the server takes no start.
  if (leaving_ || IsOpen(NoFriendCanvas) || IsOpen(PlayWithFriendCanvas)) return;
  // Locked before the event is raised, so from here on SwitchCanvas does nothing and no canvas can
  // open over the start.
  CanChangeCanvas = false;
  startGameEvent.Invoke();
}

void GameLogicScript::SwitchCanvas(bool noFriend, bool playWithFriend) {
  if (!CanChangeCanvas) return;
  if (NoFriendCanvas) NoFriendCanvas->SetActive(noFriend);
  if (PlayWithFriendCanvas) PlayWithFriendCanvas->SetActive(playWithFriend);
}

void GameLogicScript::OnScorePanelShown() { betsToJackpot_->RunTask(); }

void GameLogicScript::OnBetsToJackpotOver() {
  // Read once, so that the end of the game and the score panel show the same amount.
  const int jackpot = GetJackpotValue();
  endGameSM_->SetJackpot(jackpot);
  scorePanel_->InterpoJackpotTo(jackpot);
  // Raised here and lowered again by the ready notification.
  if (messenger) roundOverHold_.Take(*messenger);
  SendReadyNotificationWithParam(true);
}

}  // namespace zedivi::game
