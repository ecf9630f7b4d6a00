/*
 * Closes a game through an exchange between the script and an animator graph. Messages store the
 * result here and set the graph's parameters; the graph steps through its states, and entering one
 * calls back to show a popup, move the top menu or credit the chips. The result must come before
 * the statistics, because the sorting into teams relies on won_. Messages are held from the
 * statistics until the waiting step.
 */
#include "game/end_game_sm_script.h"

#include "animbind/end_game_sm_controller.h"
#include "engine/core/log.h"
#include "engine/di/container.h"
#include "game/views/popup_views.h"
#include "game/views/score_views.h"
#include "net/dispatcher_scripts.h"

namespace zedivi::game {
namespace {

using Popup = IGameOverPopup;

constexpr int kTeamSize = 2;
constexpr Seconds kChipsFlightTime{0.5};

/// Each step of the graph lasts one second at speed 1.
float SpeedFor(Seconds time) { return time > 0s ? static_cast<float>(1s / time) : 999; }

const char* OutcomeOf(bool win) { return win ? "wins" : "loses"; }

}  // namespace

// The graph takes speeds, not durations: 2.5 seconds become 0.4, and 15 become about 0.067. A time
// of zero or less becomes 999, so that step passes almost at once.
void EndGameSMScript::SetSpeedParameters() const {
  SetWaitSpeedWonScore.Invoke(SpeedFor(wonScoreTime));
  SetWaitSpeedWonChips.Invoke(SpeedFor(wonChipsTime));
  SetWaitWonShowTopMenu.Invoke(SpeedFor(wonChipsShowTopMenuTime));
  SetWaitWonSendChips.Invoke(SpeedFor(wonChipsSendChipsToMenuTime));
  SetWaitWonHideTopMenu.Invoke(SpeedFor(wonChipsHideTopMenuTime));
  SetWaitSpeedWonWaiting.Invoke(SpeedFor(wonWaitingTime));
  SetWaitSpeedLostScore.Invoke(SpeedFor(lostScoreTime));
  SetWaitSpeedLostWaiting.Invoke(SpeedFor(lostWaitingTime));
}

// Switching the node off and on restarts the graph, and the speeds are then sent again. The stored
// result and scores stay until later messages replace them.
void EndGameSMScript::Reset() {
  GetNode().SetActive(false);
  GetNode().SetActive(true);
  SetSpeedParameters();
}

void EndGameSMScript::OnGameOverMessage(const protocol::GameOverNotification& message) {
  won_ = message.Success;
  // Won and WithChips go out before GameOver, so the graph already has both values when it is told
  // that the game ended.
  Won.Invoke(won_);
  menuTop_->SetChipsAmount(menuTop_->GetChipsAmount() - inGameRoomConfig_->BuyIn);
  WithChips.Invoke(jackpot_ >= 1 && !inGameRoomConfig_->IsGrandSlam);
  GameOver.Invoke();
}

void EndGameSMScript::OnEndGameStatsMessage(const protocol::EndGameStatsNotification& message) {
  eventScore_ = message.EventScore;
  eventScoreBonusPercent_ = message.EventScoreBonusPercent;
  endStats_ = {};
  // Slots 0 and 1 take the player's side, 2 and 3 the other, sorted by outcome and not by TeamId.
  // If the player won, the first loser lands at 1 * 2 + 0 = 2 and the second at 3. A third entry
  // for one side is dropped, and an unfilled slot keeps its defaults.
  std::array<int, 2> placed{};
  const auto place = [&](UserEndStats stats) {
    const int side = stats.Win == won_ ? 0 : 1;
    if (placed[side] < kTeamSize) endStats_[side * kTeamSize + placed[side]++] = std::move(stats);
  };
  // Users are placed before computer players, so in a mixed team the user gets the first slot.
  for (const auto& user : message.UserEndGameItems) {
    LogDebug("Player {} (team {}) {} with score {} earning {} chips", user.PlayerIndex, user.TeamId,
             OutcomeOf(user.Win), user.Score, user.ChipsEarned);
    if (user.PlayerIndex == seatId_) chipsEarned_ = user.ChipsEarned;
    place({user.PlayerIndex, user.TeamId, user.Win, user.Score, user.ChipsEarned, user.UserId});
  }
  for (const auto& npc : message.NpcEndGameItems) {
    LogDebug("NPC {} (team {}) {} with score {}", npc.PlayerIndex, npc.TeamId, OutcomeOf(npc.Win), npc.Score);
    place({npc.PlayerIndex, npc.TeamId, npc.Win, npc.Score, -1, npc.AvatarUrl});
  }
  GameStats.Invoke();
  showingStats_.Take(*messenger);
}

void EndGameSMScript::ShowGameOverScore() const { ShowScreen(Popup::Score); }

void EndGameSMScript::ShowGameOverChips() const { ShowScreen(Popup::Chips); }

void EndGameSMScript::ShowGameOverWait() {
  // Comes before the online check, so the messages are released even when no waiting screen is
  // shown.
  showingStats_.Release();
  // A win without a jackpot shows the time of a loss. The popup gets whole seconds, so a fraction
  // is cut off.
  const Seconds wait = won_ && jackpot_ > 0 ? wonWaitingTime : lostWaitingTime;
  if (isOnline_) ShowScreen(Popup::Waiting, static_cast<int>(wait.count()));
}

// The type is one screen joined with flags by bitwise or, so a grand slam in a free room carries
// both. Each side's score comes from its first slot, 0 or 2. Without a wait, waitSeconds stays -1.
void EndGameSMScript::ShowScreen(int type, int waitSeconds) const {
  const auto& room = *inGameRoomConfig_;
  Popup::Outcome outcome{
      .won = won_,
      .type = type | (room.IsGrandSlam ? Popup::GrandSlam : 0) | (room.BuyIn < 1 ? Popup::FreeRoom : 0),
      .ourScore = endStats_[0].Score,
      .theirScore = endStats_[kTeamSize].Score,
      .chips = chipsEarned_,
      .stake = room.BuyIn,
      .waitTime = waitSeconds,
      .variantId = room.VariantId(),
      .eventScore = eventScore_,
      .eventScoreBonusPercent = eventScoreBonusPercent_};
  std::ranges::transform(endStats_, outcome.contestantIds.begin(), &UserEndStats::PlayerIndex);
  endPopup_->Hide();
  newEndPopup_->ShowGameOver(outcome);
}

// The jackpot is read when the half second is over, not when the flight starts.
void EndGameSMScript::OnSendChipsToMenuTop() {
  After(Routines(), kChipsFlightTime, [this] { AddChipsToBank.Invoke(jackpot_); });
  menuTop_->PlayChipsFlight();
}

void EndGameSMScript::ShowTopMenu() const { menuTop_->Show(); }

void EndGameSMScript::HideTopMenu() const { menuTop_->Hide(); }

EndGameSMScript& BuildEndGameSM(Node& parent, net::AbstractMessengerSO& messenger) {
  using Receiver = animbind::EndGameSMControllerReceiver;
  Node& node = parent.AddChild("EndGameSM");
  // The receiver carries values into the graph, and events reports the states it enters; the
  // connections below are wired in that order.
  auto [receiver, events] = animbind::AddAnimator<animbind::EndGameSMController>(node);
  auto& script = net::AddFor<EndGameSMScript>(node, messenger);
  node.Context().BindInstance(script);
  net::OnMessage<protocol::EndGameStatsNotification>(parent, messenger)
      .Connect(script, &EndGameSMScript::OnEndGameStatsMessage);

  script.GameOver.Connect(*receiver, &Receiver::GameOverMessageSet);
  script.GameStats.Connect(*receiver, &Receiver::EndStatsMessageSet);
  script.Won.Connect(*receiver, &Receiver::WonSet);
  script.WithChips.Connect(*receiver, &Receiver::WithChipsSet);
  script.SetWaitSpeedWonScore.Connect(*receiver, &Receiver::WaitSpeedWonScoreSet);
  script.SetWaitSpeedWonChips.Connect(*receiver, &Receiver::WaitSpeedWonChipsSet);
  script.SetWaitWonShowTopMenu.Connect(*receiver, &Receiver::WaitSpeedShowTopMenuSet);
  script.SetWaitWonSendChips.Connect(*receiver, &Receiver::WaitSpeedSendChipsToMenuSet);
  script.SetWaitWonHideTopMenu.Connect(*receiver, &Receiver::WaitSpeedHideTopMenuSet);
  script.SetWaitSpeedWonWaiting.Connect(*receiver, &Receiver::WaitSpeedWonWaitingSet);
  script.SetWaitSpeedLostScore.Connect(*receiver, &Receiver::WaitSpeedLostScoreSet);
  script.SetWaitSpeedLostWaiting.Connect(*receiver, &Receiver::WaitSpeedLostWaitingSet);

  events->OnBaseLayerShowWonGameOverScoreEnter.Connect(script, &EndGameSMScript::ShowGameOverScore);
  events->OnBaseLayerShowLostGameOverScoreEnter.Connect(script, &EndGameSMScript::ShowGameOverScore);
  events->OnBaseLayerShowWonGameOverChipsEnter.Connect(script, &EndGameSMScript::ShowGameOverChips);
  events->OnBaseLayerShowTopMenuEnter.Connect(script, &EndGameSMScript::ShowTopMenu);
  events->OnBaseLayerShowTopMenuLostEnter.Connect(script, &EndGameSMScript::ShowTopMenu);
  events->OnBaseLayerSendChipsToMenuEnter.Connect(script, &EndGameSMScript::OnSendChipsToMenuTop);
  events->OnBaseLayerHideTopMenuEnter.Connect(script, &EndGameSMScript::HideTopMenu);
  events->OnBaseLayerHideTopMenuLostEnter.Connect(script, &EndGameSMScript::HideTopMenu);
  // The four states share one handler, which picks the time itself from won_ and jackpot_.
  for (auto* waiting :
       {&events->OnBaseLayerShowWonWaitingEnter, &events->OnBaseLayerShowWonWaitingWithoutChipsEnter,
        &events->OnBaseLayerShowLostWaitingEnter, &events->OnBaseLayerShowLostWaitingWithoutChipsEnter}) {
    waiting->Connect(script, &EndGameSMScript::ShowGameOverWait);
  }
  events->OnBaseLayerSendReadyNotificationEnter.Connect(script, [&script] { script.Ready.Invoke(); });
  return script;
}

}  // namespace zedivi::game
