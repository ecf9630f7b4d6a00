#include "progression/league.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "web/records/loose_json.h"

namespace zedivi::progression {

using web::IntegerOf;

void League::Init(std::string_view json, users::LeagueType type) {
  LeagueType = type;
  AllParticipant.clear();
  SeasonId = DefaultSeasonId;
  groupSize_ = DefaultGroupSize;
  timeEnd_ = 0;
  TopCount = FlopCount = MissedPeriodCount = 0;
  UserRank = DefaultUserRank;
  if (json.empty()) return LogError("Error league json is empty");

  const Json answer = Json::Parse(json);
  for (const auto& [key, value] : web::MembersOf(answer)) {
    if (!ReadMember(key, value)) LogError("Error, unknown key in CanvasLeagueScript current Leagues: {0}", key);
  }
  createdAt_ = UnscaledTime().count();
}

bool League::ReadMember(std::string_view key, const Json& value) {
  const auto integer = [&]<class T>(std::string_view name, T& member) {
    if (key == name) member = static_cast<T>(IntegerOf(value));
    return key == name;
  };
  if (key == "tu") {
    TrophyUnlocked = web::BooleanOf(value);
  } else if (key == "rs") {
    timeEnd_ = UnscaledTime().count() + web::FloatOf(value);
  } else if (key == "rl") {
    InitRewards(value);
  } else if (key == "l") {
    if (!value.IsArray()) throw JsonError("Expected a list of participants");
    for (const Json& user : value.Items())
      AllParticipant.emplace_back(progression::RankedUser::TypeInfos::LEAGUE_USER, user);
  } else {
    return integer("ncb", NewChipBalance) || integer("lId", Id) || integer("urk", UserRank) ||
           integer("tc", TopCount) || integer("gs", groupSize_) || integer("fc", FlopCount) ||
           integer("pId", PreviousLeague) || integer("rcid", RewardConfigId) || integer("sid", SeasonId) ||
           integer("cId", CurrentLeague) || integer("mpc", MissedPeriodCount);
  }
  return true;
}

void League::InitRewards(const Json& list) { Rewards = web::RewardBandsOf<LeagueRewardInfo>(list); }

int League::GroupSize() const { return std::max(groupSize_, static_cast<int>(AllParticipant.size())); }

void LeagueConfig::Init(const InitLobbyLeagueConfig& parsedLeagueConfig, float timeReceiveInfo) {
  const auto& received = parsedLeagueConfig;
  SeasonId = received.sid;
  status_ = received.s;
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
  return timeLeft <= 0;
}

void LeagueConfig::UpdatePeriodTimeOutAndCurrentLeague(float newTimeOut, users::LeagueId currentLeague) {
  TimePreSeasonEnd = 0;
  TimeSeasonEnd = newTimeOut;
  status_ = users::LeagueStatus::RANKED;
  CurrentPlayerLeagueId = currentLeague;
}

LeagueHistory::LeagueHistory(const Json& entry)
    : Period(IntegerOf(entry["p"])),
      Id(static_cast<users::LeagueId>(IntegerOf(entry["lid"]))),
      Score(IntegerOf(entry["s"])),
      Rank(IntegerOf(entry[entry.Has("r") ? "r" : "urk"])),
      NameLeague(web::TextOf(entry["lk"])) {}

}  // namespace zedivi::progression
