#pragma once

#include <array>

#include "game/providers.h"
#include "game/room_config.h"
#include "net/handler_scripts.h"
#include "net/message_hold.h"
#include "protocol/messages/game.h"
#include "protocol/messages/zedivi.h"

namespace zedivi::game {

struct IGameOverPopup;
struct IRoundPopup;
struct ITopMenu;

/// Drives the graph that closes a game: the score, the chips won, then the wait for the next game. It holds the
/// messages from the statistics until that wait.
class EndGameSMScript final : public Component {
 public:
  using BoolEvent = Event<bool>;
  using FloatEvent = Event<float>;
  using IntEvent = Event<int>;

  struct UserEndStats {
    int PlayerIndex = kNoSeat;
    int TeamId = 0;
    bool Win = false;
    int Score = 0;
    /// -1 for a computer player, whose `Id` is its picture's address.
    int ChipsEarned = 0;
    std::string Id;
  };

  void SetSeatId(int seatId) { seatId_ = seatId; }
  void SetIsOnline(bool online) { isOnline_ = online; }
  void SetJackpot(int value) { jackpot_ = value; }

  void OnGameOverMessage(const protocol::GameOverNotification& message);
  void OnEndGameStatsMessage(const protocol::EndGameStatsNotification& message);
  /// Starts the graph again, for another game.
  void Reset();

  // The graph's steps.
  void ShowGameOverScore() const;
  void ShowGameOverChips() const;
  void ShowGameOverWait();
  void OnSendChipsToMenuTop();
  void ShowTopMenu() const;
  void HideTopMenu() const;

  Ref<net::AbstractMessengerSO> messenger;
  Seconds wonScoreTime{2.5}, wonChipsTime{0.5}, wonWaitingTime{15};
  Seconds wonChipsShowTopMenuTime{0.5}, wonChipsSendChipsToMenuTime{2.5}, wonChipsHideTopMenuTime{0.4};
  Seconds lostScoreTime{2.5}, lostWaitingTime{15};

  Event<> GameOver, GameStats;
  BoolEvent Won, WithChips;
  FloatEvent SetWaitSpeedWonScore, SetWaitSpeedWonChips, SetWaitWonShowTopMenu, SetWaitWonSendChips,
      SetWaitWonHideTopMenu, SetWaitSpeedWonWaiting, SetWaitSpeedLostScore, SetWaitSpeedLostWaiting;
  IntEvent AddChipsToBank;
  /// The wait is over.
  Event<> Ready;

 private:
  void OnCreated() override { SetSpeedParameters(); }
  void SetSpeedParameters() const;
  void ShowScreen(int type, int waitSeconds = -1) const;

  Inject<InGameRoomConfigScript> inGameRoomConfig_;
  Inject<IRoundPopup> endPopup_;
  Inject<IGameOverPopup> newEndPopup_;
  Inject<ITopMenu> menuTop_;

  bool won_ = false;
  bool isOnline_ = false;
  int seatId_ = kNoSeat;
  int jackpot_ = 0;
  int chipsEarned_ = 0;
  int eventScore_ = 0;
  int eventScoreBonusPercent_ = 0;
  /// The player's team, then the other.
  std::array<UserEndStats, kSeatCount> endStats_;
  /// From the game's statistics until the wait for the next game.
  net::MessageHold showingStats_;
};

/// With its graph, and bound in the context. The scene gives `AddChipsToBank` to the player's chips.
EndGameSMScript& BuildEndGameSM(Node& parent, net::AbstractMessengerSO& messenger);

}  // namespace zedivi::game
