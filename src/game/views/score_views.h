#pragma once

#include <array>

// What the game's controller and handlers ask of the score's views, the stakes and the player's chips.

namespace zedivi::game {

/// Team 0, then team 1.
using TeamScores = std::array<int, 2>;

/// The teams' totals, the rounds' list and the jackpot.
struct IScorePanel {
  virtual ~IScorePanel() = default;

  /// Holds the messages until it has come in.
  virtual void Show() = 0;
  virtual void Hide() const = 0;
  virtual void Clean() = 0;
  virtual void SetMax(int max) = 0;
  virtual void AddRoundScore(const TeamScores& score) = 0;
  virtual void SetCurrentPlayerTeam(int teamId) = 0;
  virtual void ShowJackpot(bool visible) const = 0;
  virtual void SetJackpot(int value) = 0;
  /// Counts up to the amount.
  virtual void InterpoJackpotTo(int amount) = 0;
};

/// Flies the players' stakes to the jackpot.
struct IBetsToJackpot {
  virtual ~IBetsToJackpot() = default;

  virtual void RunTask() = 0;
  /// Stops a flight, and puts the stakes back by their players.
  virtual void Reset() = 0;
};

/// The player's chips, which slide in at a game's end to take the winnings.
struct ITopMenu {
  virtual ~ITopMenu() = default;

  virtual void SetChipsAmount(int amount) = 0;
  virtual int GetChipsAmount() const = 0;
  virtual void AnimateAddChips(int value) = 0;
  /// The chips won fly from the result to the player's.
  virtual void PlayChipsFlight() = 0;
  virtual void Show() = 0;
  virtual void Hide() const = 0;
};

}  // namespace zedivi::game
