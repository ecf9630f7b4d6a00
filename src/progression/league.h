#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/geometry.h"
#include "engine/io/json.h"
#include "foundation/result/result.h"
#include "progression/progression_records.h"
#include "users/player_profile.h"

namespace zedivi::progression {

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
