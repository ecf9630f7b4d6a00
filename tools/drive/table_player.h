#pragma once

#include <string>
#include <vector>

#include "player/player.h"

namespace zedivi::drive {

/// Plays at the table by taps, choosing at random among what the screen offers.
class TablePlayer {
 public:
  explicit TablePlayer(Player& player) : player_(player) {}

  /// Starts the game if it has not started, and plays until its result shows.
  void PlayGame();
  /// Takes every turn that comes until the condition holds. It gives up when the table stops asking.
  void PlayUntil(const std::string& what, const Function<bool()>& condition);
  /// Waits for a turn to take, or for the condition, and takes that turn. Gives the path of what it tapped, or an
  /// empty path when the condition holds or the table stopped asking.
  std::string TakeTurn(const std::string& what, const Function<bool()>& condition);

  /// The buttons of the bidding panel that can be tapped now.
  static std::vector<Ref<Node>> Answers();
  /// The cards of the hand that are edged as playable.
  static std::vector<Ref<Node>> PlayableCards();

 private:
  std::string Choose(const std::vector<Ref<Node>>& choices);

  Player& player_;
};

}  // namespace zedivi::drive
