#pragma once

#include <array>
#include <string>

#include "game/providers.h"

// What the game's controller and handlers ask of the table's popups and of its menu's buttons.

namespace zedivi::game {

/// Before the first deal: the room, its stake, and the wait for the other players or the button that starts.
struct IStartPopup {
  virtual ~IStartPopup() = default;

  /// In its waiting state.
  virtual void ShowPopup() = 0;
  virtual void Activate() = 0;
  virtual void Deactivate() = 0;
  /// One number a second, then the wait ends.
  virtual void StartCountdown(int seconds) = 0;
  virtual void Hide() const = 0;
};

/// How a round ended for the player's team.
struct IRoundPopup {
  virtual ~IRoundPopup() = default;

  /// `score` is that of the team which won the round.
  virtual void ShowRoundOver(bool inTakingTeam, bool won, bool capot, const std::string& teammate, int score) = 0;
  virtual void ShowRoundOverWithDeclarations(bool inTakingTeam, bool won, bool capot, const std::string& teammate,
                                             int score, int declarationPoints, int roundPoints) = 0;
  virtual void Hide() const = 0;
};

/// Victory or defeat, the scores, the chips and the four players.
struct IGameOverPopup {
  /// Flags. A game's end shows `Score` first, then maybe `Chips` and `Waiting`.
  enum EndType { Score = 1, Chips = 2, Waiting = 4, GrandSlam = 8, FreeRoom = 16 };

  struct Outcome {
    bool won = false;
    int type = Score;
    int ourScore = 0;
    int theirScore = 0;
    int chips = 0;
    /// The buy-in, which a lost paid game has cost.
    int stake = 0;
    /// Seconds until it leaves for the lobby; -1 to stay.
    int waitTime = -1;
    int variantId = 0;
    /// The seats of the player's team, then of the other.
    std::array<int, kSeatCount> contestantIds{};
    int eventScore = 0;
    int eventScoreBonusPercent = 0;
  };

  virtual ~IGameOverPopup() = default;

  virtual void ShowGameOver(const Outcome& outcome) = 0;
};

/// The table's menu buttons.
struct IMenuButtons {
  virtual ~IMenuButtons() = default;

  virtual void HomeSetTrue() const = 0;
};

}  // namespace zedivi::game
