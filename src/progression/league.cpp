/*
 * Holds the season's settings with their end times as points on the game's clock, and judges from
 * them which status applies and whether a period's result is due. It also reads entries of a
 * player's league history from loose JSON.
 */
#include "progression/league.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "web/records/loose_json.h"

namespace zedivi::progression {

using web::IntegerOf;

void LeagueConfig::Init(const InitLobbyLeagueConfig& parsedLeagueConfig, float timeReceiveInfo) {
  const auto& received = parsedLeagueConfig;
  SeasonId = received.sid;
  status_ = received.s;
  // The answer gives seconds remaining, so the time of receipt is added: 120 received at 30 ends
  // at 150.
  TimePreSeasonEnd = received.psrs + timeReceiveInfo;
  TimeSeasonEnd = received.prs + timeReceiveInfo;
  Available = received.ids;
  Result = received.r;
  GlobalView = received.lle;
  SeasonNameKey = received.slk;
  PreseasonCount = received.pspc;
  HighestLeagueSize = received.hls;
  CurrentPlayerLeagueId = received.lid;
}

users::LeagueStatus LeagueConfig::Status() const {
  const bool preSeasonOver = status_ == users::LeagueStatus::PRE_SEASON && TimePreSeasonEnd <= RealTime().count();
  return preSeasonOver ? users::LeagueStatus::RANKED : status_;
}

bool LeagueConfig::NeedRequestResult() const {
  if (status_ != users::LeagueStatus::NO_MATCH_PLAYED && status_ != users::LeagueStatus::RANKED) return false;
  const double timeLeft = TimeSeasonEnd - RealTime().count();
  LogDebug("Need result {0}, timeleft is {1}", timeLeft <= 0, timeLeft);
  // Zero seconds left already counts as ended.
  return timeLeft <= 0;
}

// `newTimeOut` is a point in time, not a duration.
void LeagueConfig::UpdatePeriodTimeOutAndCurrentLeague(float newTimeOut, users::LeagueId currentLeague) {
  TimePreSeasonEnd = 0;
  TimeSeasonEnd = newTimeOut;
  status_ = users::LeagueStatus::RANKED;
  CurrentPlayerLeagueId = currentLeague;
}

// The rank is read from `r` when the entry has it, otherwise from `urk`.
LeagueHistory::LeagueHistory(const Json& entry)
    : Period(IntegerOf(entry["p"])),
      Id(static_cast<users::LeagueId>(IntegerOf(entry["lid"]))),
      Score(IntegerOf(entry["s"])),
      Rank(IntegerOf(entry[entry.Has("r") ? "r" : "urk"])),
      NameLeague(web::TextOf(entry["lk"])) {}

}  // namespace zedivi::progression
