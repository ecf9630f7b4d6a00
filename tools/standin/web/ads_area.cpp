#include "lobby/game_records.h"
#include "standin/web/web_area.h"

// The room information with the player's bonus sources, and the boost video's two calls.

namespace zedivi::standin {

void InstallAdsArea(StandIn& standIn) {
  OnPlayerCall(standIn, "Game/GetUserRoomInfo",
               [](Account& me, const Json&) { return ToJson(lobby::UserRoomInfo{me.games, me.es, me.tutorialsSeen}); });
  OnPlayerCall(standIn, "Lobby/GetEventScoreBoostReward", [](Account& me, const Json&) {
    if (me.es.empty() || me.es.front().Bsc <= 0)
      return Status(static_cast<int>(ads::BoostRewardEnum::UserMaximumClaimReached));
    --me.es.front().Bsc;
    return Status(static_cast<int>(ads::BoostRewardEnum::Success));
  });
  OnPlayerCall(standIn, "Game/DeclineEventScoreBonus", [](Account&, const Json&) { return Status("true"); });
}

}  // namespace zedivi::standin
