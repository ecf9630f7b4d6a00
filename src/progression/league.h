#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/geometry.h"
#include "foundation/result/result.h"
#include "progression/progression_records.h"
#include "progression/ranked_user.h"
#include "users/player_profile.h"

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
  float CreatedAt() const { return createdAt_; }
  float TimeEnd() const { return timeEnd_; }
  bool IsCurrentGroup() const { return LeagueType == users::LeagueType::CURRENT_GROUP; }

  users::LeagueId Id = users::LeagueId::None;
  users::LeagueId PreviousLeague = users::LeagueId::None;
  users::LeagueId CurrentLeague = users::LeagueId::None;
  int SeasonId = DefaultSeasonId;
  std::vector<progression::RankedUser> AllParticipant;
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

  float createdAt_ = 0;
  int groupSize_ = DefaultGroupSize;
  float timeEnd_ = 0;
};

/// The season's settings.
class LeagueConfig {
 public:
  static constexpr Color LeagueColorBronze = Color::Hex(0xB83C16);
  static constexpr Color LeagueColorSilver = Color::Hex(0x7B7B7B);
  static constexpr Color LeagueColorGold = Color::Hex(0xD48D00);
  static constexpr Color LeagueColorPlatinum = Color::Hex(0x172443);
  static constexpr Color LeagueColorDiamond = Color::Hex(0x2C51B2);
  static constexpr Color LeagueColorElite = Color::Hex(0x417505);
  /// By league id.
  static constexpr std::array<Color, 7> LeaguesColors = {kBlack,          LeagueColorBronze,   LeagueColorSilver,
                                                         LeagueColorGold, LeagueColorPlatinum, LeagueColorDiamond,
                                                         LeagueColorElite};

  LeagueConfig() = default;
  LeagueConfig(const InitLobbyLeagueConfig& parsedLeagueConfig, float timeReceiveInfo) {
    Init(parsedLeagueConfig, timeReceiveInfo);
  }

  void Init(const InitLobbyLeagueConfig& parsedLeagueConfig, float timeReceiveInfo);
  /// As received, except that a pre-season that has run out reads as ranked.
  users::LeagueStatus Status() const;
  /// Whether the ranked period has ended, so that its result is to be fetched.
  bool NeedRequestResult() const;
  void UpdatePeriodTimeOutAndCurrentLeague(float newTimeOut, users::LeagueId currentLeague);

  int SeasonId = 0;
  /// A period's result is waiting.
  bool Result = false;
  std::string SeasonNameKey;
  bool GlobalView = false;
  /// The leagues whose top can be shown.
  std::vector<int> Available;
  float TimePreSeasonEnd = 0;
  float TimeSeasonEnd = 0;
  int PreseasonCount = 0;
  int HighestLeagueSize = 0;
  users::LeagueId CurrentPlayerLeagueId = users::LeagueId::None;

 private:
  users::LeagueStatus status_ = users::LeagueStatus::UNKNOWN;
};

/// A player's current season, with its periods so far.
struct ILeagueSeasonStatsService {
  virtual ~ILeagueSeasonStatsService() = default;
  virtual Task<Result<LeagueSeasonJson>> GetCurrentSeasonStats(std::string userId,
                                                               CancellationToken cancellationToken) = 0;
};

/// The leagues that players are in now.
struct IUsersLeagueService {
  virtual ~IUsersLeagueService() = default;
  virtual Task<Result<UsersLeagueJson>> GetUsersLeagueId(std::vector<int> uids,
                                                         CancellationToken cancellationToken) = 0;
};

/// One past period or season of a player.
struct LeagueHistory {
  explicit LeagueHistory(const LeagueHistoryJson& period)
      : Period(period.Period), Id(period.LeagueId), Score(period.Score), Rank(period.Rank) {}
  explicit LeagueHistory(const users::HistoricalStatsJson::SeasonHistory& season)
      : Id(season.LeagueId), Rank(season.UserRank), NameLeague(season.LocalizationKey) {}
  explicit LeagueHistory(const Json& entry);

  int Period = 0;
  users::LeagueId Id = users::LeagueId::None;
  int Score = 0;
  int Rank = 0;
  /// The key of the season's name.
  std::string NameLeague;
  users::LeagueProgression Progression = users::LeagueProgression::None;
};

}  // namespace zedivi::progression
