#pragma once

#include <string_view>
#include <vector>

#include "engine/io/json.h"
#include "progression/ranked_user.h"
#include "users/league_id.h"

// What the leagues' calls answer.

namespace zedivi::progression {

/// The chips for each position from `StartRank` to `EndRank`, both included.
struct LeagueRewardInfo {
  int StartRank = 0;
  int EndRank = 0;
  int RewardAmount = 0;
};

/// The board that a league's calls answer: the player's own group for `LeagueId::None`, else that league's top.
inline users::LeagueType LeagueTypeOf(users::LeagueId id) {
  return id == users::LeagueId::None ? users::LeagueType::CURRENT_GROUP : users::LeagueType::TOP_100;
}

/// One leaderboard: the player's group, a league's top, the friends, or a finished period. Times are unscaled seconds.
class League {
 public:
  static constexpr int DefaultGroupSize = -1;
  static constexpr int DefaultSeasonId = -1;
  static constexpr int DefaultUserRank = -1;

  League(users::LeagueId lId, users::LeagueType type) : Id(lId), LeagueType(type) {}
  League(std::string_view json, users::LeagueType type) { Init(json, type); }

  /// Reads an answer over this leaderboard. Throws `JsonError` on a malformed one, keeping what was read so far.
  void Init(std::string_view json, users::LeagueType type);
  void InitRewards(const Json& list);
  void UpdatePeriodTimeOut(float newTimeEnd) { timeEnd_ = newTimeEnd; }

  int GroupSize() const;
  /// The participants, in the answer's order.
  std::vector<progression::RankedUser>& AllParticipant() { return allParticipants_; }
  const std::vector<progression::RankedUser>& AllParticipant() const { return allParticipants_; }
  float CreatedAt() const { return createdAt_; }
  float TimeEnd() const { return timeEnd_; }
  bool IsCurrentGroup() const { return LeagueType == users::LeagueType::CURRENT_GROUP; }
  bool IsTop100() const { return LeagueType == users::LeagueType::TOP_100; }
  bool IsFriendGroup() const { return LeagueType == users::LeagueType::FRIENDS; }

  users::LeagueId Id = users::LeagueId::None;
  users::LeagueId PreviousLeague = users::LeagueId::None;
  users::LeagueId CurrentLeague = users::LeagueId::None;
  int SeasonId = DefaultSeasonId;
  users::LeagueType LeagueType{};
  /// How many places are promoted, and how many relegated.
  int TopCount = 0;
  int FlopCount = 0;
  int UserRank = DefaultUserRank;
  int MissedPeriodCount = 0;
  int RewardConfigId = 0;
  std::vector<LeagueRewardInfo> Rewards;
  bool TrophyUnlocked = false;
  int NewChipBalance = 0;

 private:
  /// False for a key that a leaderboard does not have.
  bool ReadMember(std::string_view key, const Json& value);

  std::vector<progression::RankedUser> allParticipants_;
  float createdAt_ = 0;
  int groupSize_ = DefaultGroupSize;
  float timeEnd_ = 0;
};

}  // namespace zedivi::progression
