/*
 * Answers the calls around a game: the options on offer, the games played, the result left waiting
 * and the tutorials shown. All but the options read or change the calling player's account.
 */
#include <numeric>

#include "lobby/game_records.h"
#include "standin/web/web_area.h"

namespace zedivi::standin {
namespace {

std::vector<int> Range(int first, int count) {
  std::vector<int> ids(count);
  std::iota(ids.begin(), ids.end(), first);
  return ids;
}

// The exchange empties the pending result, so it is recorded once; a second call gets an empty "t"
// and the balance. Only the first row of "t" is recorded, and "ncb" is read after that, so that it
// includes any chips RecordGame moves.
Json TakePendingResult(World& world, Account& me, const Json&) {
  Json result = std::exchange(me.pendingResult, {});
  if (!result.IsObject()) result = Json::Object({{"t", Json::Array()}});
  const Json& own = result["t"][0];
  if (own.IsObject()) world.RecordGame(me, IntOf(own["gs"]) == 1, IntOf(own["ca"]));
  return result.Set("ncb", me.chips);
}

}  // namespace

void InstallGameArea(StandIn& standIn) {
  // The client offers only the ids that it has a text for.
  OnPlayerCall(standIn, "Game/GetGameOptions",
               [](Account&, const Json&) { return ToJson(lobby::GameOptions{Range(1, 12), Range(101, 11)}); });
  OnPlayerCall(standIn, "Game/GetGamePlayCount",
               [](Account& me, const Json&) { return ToJson(lobby::GamePlayCountJson{me.games}); });
  OnPlayerCall(standIn, "Game/GetPendingGameResult",
               std::bind_front(TakePendingResult, std::ref(standIn.Shared<World>())));
  OnPlayerCall(standIn, "Game/ValidateTutorialDisplay", [](Account& me, const Json& body) {
    const auto variant = static_cast<protocol::GameVariant>(IntOf(body["variantId"]));
    // Erasing first keeps one entry per variant, the latest shown last.
    std::erase(me.tutorialsSeen, variant);
    me.tutorialsSeen.push_back(variant);
    return Status(true);
  });
}

}  // namespace zedivi::standin
