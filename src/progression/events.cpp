/*
 * Turns the web service's JSON about timed events into the records that the screens read. A
 * leaderboard keeps its own copy of the running event, takes its name and end time from there, and
 * fills in the rest from each answer's short keys. Keys that are not listed are skipped, and a
 * missing one leaves its field alone. End times are on the unscaled clock.
 */
#include "progression/events.h"

#include <algorithm>

#include "engine/core/time.h"
#include "web/records/loose_json.h"

namespace zedivi::progression {

void GameEventInformation::Init(float timeReceiveInfo) {
  timeReceive = timeReceiveInfo;
  // `timeReceive` is kept even for "no event". With 90 seconds left, received at 10, `EndDate()`
  // gives 100.
  if (!Exist()) SetDefault();
}

void GameEventInformation::SetDefault() {
  Id = UNKNOWN_EVENT_ID;
  eg = {};
  rs = 0;
}

LeaderboardEventInformation::LeaderboardEventInformation(const Json& parsedInfos, GameEventInformation currentEvent)
    : eventInfo_(std::move(currentEvent)) {
  Init(parsedInfos);
}

void LeaderboardEventInformation::Init(const Json& parsedInfos) {
  Name = eventInfo_.Name;
  EndTimer = eventInfo_.EndDate();
  UserRank = -1;
  // Reading appends users, so without this a second answer would list everyone twice.
  AllUsersEvent.clear();
  InitTopLeaderboard(parsedInfos);
  isInit_ = true;
}

void LeaderboardEventInformation::InitTopLeaderboard(const Json& topLeaderboard) {
  for (const auto& [key, value] : web::MembersOf(topLeaderboard)) {
    if (key == "urk") UserRank = web::IntegerOf(value);
    if (key == "aid") AchievementId = web::IntegerOf(value);
    if (key == "tp") TotalPlayers = web::IntegerOf(value);
    if (key == "acid") AchievementCategoryId = web::IntegerOf(value);
    if (key == "rl") InitRewards(value);
    if (key == "eId") EventId = web::IntegerOf(value);
    if (key == "l") {
      for (const Json& user : value.Items()) AllUsersEvent.emplace_back(RankedUser::TypeInfos::EVENT_USER, user);
    }
  }
  // Waits for the end of the loop because "l" may come before "rl", and the users' rewards need
  // the bands.
  SetUsersRewards();
}

void LeaderboardEventInformation::InitRewards(const Json& list) {
  AllRewards = web::RewardBandsOf<RewardsInfo>(list);
  if (list.IsArray()) HasRewards = true;
  // The maximum carries over from earlier answers, so it never falls.
  for (const RewardsInfo& band : AllRewards) MaxReward = std::max(MaxReward, band.RewardAmount);
}

void LeaderboardEventInformation::SetUsersRewards() {
  for (RankedUser& user : AllUsersEvent) user.Reward = GetRewardForUser(user.Rank);
}

// The first band that holds the rank wins. With bands 1-1 for 500 and 2-5 for 100, rank 3 gets 100
// and rank 6 gets 0.
int LeaderboardEventInformation::GetRewardForUser(int rank) const {
  for (const RewardsInfo& band : AllRewards) {
    if (band.StartRank <= rank && rank <= band.EndRank) return band.RewardAmount;
  }
  return 0;
}

int LeaderboardEventInformation::RewardCount() const {
  if (!HasRewards || AllRewards.empty()) return 0;
  // The highest `EndRank`, so the bands need no particular order: 2-5 before 1-1 still gives 5.
  return std::ranges::max(AllRewards, {}, &RewardsInfo::EndRank).EndRank;
}

bool LeaderboardEventInformation::IsEventOver() const { return RealTime().count() > EndTimer; }

bool LeaderboardEventInformation::ContainUser(std::string_view uid) const {
  return std::ranges::find(AllUsersEvent, uid, &RankedUser::UId) != AllUsersEvent.end();
}

EventResultInfo::EventResultInfo(const Json& parsedInfo) {
  for (const auto& [key, value] : web::MembersOf(parsedInfo)) {
    if (key == "urk") UserRank = web::IntegerOf(value);
    if (key == "lk") LocalizationKey = web::TextOf(value);
    if (key == "aid") AchievementId = web::IntegerOf(value);
    if (key == "tp") TotalPlayers = web::IntegerOf(value);
    if (key == "tu") TrophyUnlocked = web::BooleanOf(value);
    if (key == "acid") AchievementCategoryId = web::IntegerOf(value);
    if (key == "eid") EventId = web::IntegerOf(value);
    if (key == "n") NameEvent = web::TextOf(value);
    if (key == "s") SkinId = web::IntegerOf(value);
    if (key == "l") {
      for (const Json& user : value.Items()) AllUsers.emplace_back(RankedUser::TypeInfos::EVENT_RESULT_USER, user);
    }
  }
}

}  // namespace zedivi::progression
