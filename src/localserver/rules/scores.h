#pragma once

#include <array>

namespace zedivi::localserver {

class ABaseModel;
class ACoincheModel;
class AZediviModel;
class ICommonZediviPlayer;
class IPlayer;

struct TrickScore {
  ICommonZediviPlayer* Winner = nullptr;
  int Score = 0;
};

/// The result of one round, before it is rounded into the game scores.
struct GameScore {
  int ScoreTeam1() const { return Scores[0]; }
  int ScoreTeam2() const { return Scores[1]; }

  /// The contract was made.
  bool Success = false;
  /// By team id.
  std::array<int, 2> Scores{};
  /// One team won every trick.
  bool Capot = false;
  /// The points that the takers had to reach. The king and queen of trumps never count towards them.
  int Contract = 0;
};

namespace TrickScoreHelper {

inline constexpr int lastTrickBonus = 10;
inline constexpr int zediviAndRezediviBonus = 20;
inline constexpr int capotScore = 252;
inline constexpr int totalScore = 162;
inline constexpr int minWinnerScore = 82;

/// For the four cards on the table, while the current player is still the one who led.
TrickScore ComputeTrickScore(const ABaseModel& model, bool lastTrick);

}  // namespace TrickScoreHelper

struct ZediviScoreController {
  using Model = AZediviModel;

  static TrickScore ComputeTrickScore(const AZediviModel& model, bool lastTrick);
  static GameScore ComputeGameScore(const AZediviModel& model);
};

struct CoincheScoreController {
  using Model = ACoincheModel;

  static constexpr int normalMultiplier = 1;
  static constexpr int coincheMultiplier = 2;
  static constexpr int surcoincheMultiplier = 3;

  static TrickScore ComputeTrickScore(const ACoincheModel& model, bool lastTrick);
  static GameScore ComputeGameScore(const ACoincheModel& model);
};

namespace WinnerHelper {

/// The seat's team has the higher game score. A game never ends on a tie.
bool IsWinner(const ABaseModel& model, const IPlayer& player);

}  // namespace WinnerHelper

}  // namespace zedivi::localserver
