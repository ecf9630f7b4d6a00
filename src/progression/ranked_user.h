#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zedivi::inline engine {
class Json;
}

namespace zedivi::progression {

/// One line of a league's or an event's ranking.
struct RankedUser {
  /// Which ranking the line comes from; each has its own keys.
  enum class TypeInfos { EVENT_USER = 0, EVENT_RESULT_USER = 1, LEAGUE_USER = 2 };
  using Comparison = int (*)(const RankedUser&, const RankedUser&);

  static constexpr int RANK_DEFAULT = -1;
  static int SortRankedFunction(const RankedUser& a, const RankedUser& b) { return a.CompareTo(b); }

  explicit RankedUser(TypeInfos info) : TypeRankedUser(info) {}
  RankedUser(TypeInfos info, std::string uid) : TypeRankedUser(info), UId(std::move(uid)) {}
  /// Throws `JsonError` when the element is no object, or one of its numbers is none.
  RankedUser(TypeInfos info, const Json& rankedUser);

  int64_t PlayCount() const { return int64_t{Wins} + Loses; }
  /// In whole percent.
  int WinRatio() const;
  void SetRank(int newRank) { Rank = newRank; }
  /// Negative when this user comes first.
  int CompareTo(const RankedUser& other) const;
  std::string ToString() const;
  bool operator==(const RankedUser&) const = default;

  TypeInfos TypeRankedUser;
  std::string UId;
  int Score = 0;
  int Rank = 0;
  int Wins = 0;
  int Loses = 0;
  int BestWinStreak = 0;
  int Reward = 0;
  int Position = 0;
  int LeagueId = 0;
};

void SortRankedUsers(std::vector<RankedUser>& users, RankedUser::Comparison compare = RankedUser::SortRankedFunction);

}  // namespace zedivi::progression
