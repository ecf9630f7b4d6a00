#include "ads/rewarded_video_records.h"
#include "lobby/game_records.h"
#include "standin/web/web_area.h"

// The room information with the player's bonus sources, the boost video's two calls, the movie ticket's chips and the
// club product that a video gives.

namespace zedivi::standin {
namespace {

constexpr int kMovieTicketChips = 500;

}  // namespace

void InstallAdsArea(StandIn& standIn) {
  World& world = standIn.Shared<World>();
  OnPlayerCall(standIn, "Game/GetUserRoomInfo",
               [](Account& me, const Json&) { return ToJson(lobby::UserRoomInfo{me.games, me.es, me.tutorialsSeen}); });
  OnPlayerCall(standIn, "Lobby/GetEventScoreBoostReward", [](Account& me, const Json&) {
    if (me.es.empty() || me.es.front().Bsc <= 0)
      return Status(static_cast<int>(ads::BoostRewardEnum::UserMaximumClaimReached));
    --me.es.front().Bsc;
    return Status(static_cast<int>(ads::BoostRewardEnum::Success));
  });
  OnPlayerCall(standIn, "Game/DeclineEventScoreBonus", [](Account&, const Json&) { return Status("true"); });

  OnPlayerCall(standIn, "Lobby/CanShowEarnChipsVideo", [](Account&, const Json&) { return false; });
  OnPlayerCall(standIn, "Lobby/GetEarnChipsVideoReward", [&world](Account& me, const Json&) {
    if (!me.earnChipsVideoAnswer.IsNull()) return me.earnChipsVideoAnswer;
    world.Credit(me, kMovieTicketChips, "MovieTicket");
    return Json::Object({{"s", true}, {"c", 0}, {"ca", kMovieTicketChips}, {"cb", me.chips}});
  });

  using ads::VideoAdFreeProductRewardType;
  // A refused offer is not made again: the client asks at every opening of the club, the server decides.
  OnPlayerCall(standIn, "Ad/GetVideoAdFreeProductAvailability", [](Account& me, const Json&) {
    const int left = me.videoAdFreeDeclined ? 0 : me.videoAdFreeProducts;
    return ToJson(ads::GetVideoAdFreeProductAvailabilityAnswer{
        {{ads::VideoAdFreeProductLocationType::CLUB_BOOSTER_SHOP, me.videoAdFreeProductId, left}}});
  });
  OnPlayerCall(standIn, "Lobby/GetVideoAdFreeProductReward", [](Account& me, const Json&) {
    if (me.videoAdFreeProducts <= 0)
      return Status(static_cast<int>(VideoAdFreeProductRewardType::SourceMaximumClaimReached));
    --me.videoAdFreeProducts;
    return Status(static_cast<int>(VideoAdFreeProductRewardType::Success));
  });
  OnPlayerCall(standIn, "Ad/DeclineVideoAdFreeProduct", [](Account& me, const Json&) {
    me.videoAdFreeDeclined = true;
    return Status(true);
  });
}

}  // namespace zedivi::standin
