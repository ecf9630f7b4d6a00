/*
 * Reads a leaderboard's JSON answer, an object with short keys, into a `League`. `Init` clears the
 * old board and hands each member to `ReadMember`, which stores it or reports the key as unknown;
 * an unknown key is logged and the reading goes on.
 */
#include "progression/leagues/league_records.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "web/records/loose_json.h"

namespace zedivi::progression {

using web::IntegerOf;

// Fields that are not reset here, such as `Id` and `Rewards`, keep their former value when the
// answer has no key for them.
void League::Init(std::string_view json, users::LeagueType type) {
  LeagueType = type;
  allParticipants_.clear();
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
    // The answer gives seconds left, stored as a moment on the unscaled clock: 3600 received at
    // 100 gives 3700.
    timeEnd_ = UnscaledTime().count() + web::FloatOf(value);
  } else if (key == "rl") {
    InitRewards(value);
  } else if (key == "l") {
    if (!value.IsArray()) throw JsonError("Expected a list of participants");
    for (const Json& user : value.Items())
      allParticipants_.emplace_back(progression::RankedUser::TypeInfos::LEAGUE_USER, user);
  } else {
    // The chain stops at the first name that matches, and is false only when none does.
    return integer("ncb", NewChipBalance) || integer("lId", Id) || integer("urk", UserRank) ||
           integer("tc", TopCount) || integer("gs", groupSize_) || integer("fc", FlopCount) ||
           integer("pId", PreviousLeague) || integer("rcid", RewardConfigId) || integer("sid", SeasonId) ||
           integer("cId", CurrentLeague) || integer("mpc", MissedPeriodCount);
  }
  return true;
}

void League::InitRewards(const Json& list) { Rewards = web::RewardBandsOf<LeagueRewardInfo>(list); }

// Without a "gs" key the size is -1, so 30 listed participants give 30; a stated 50 stays 50.
int League::GroupSize() const { return std::max(groupSize_, static_cast<int>(allParticipants_.size())); }

}  // namespace zedivi::progression
