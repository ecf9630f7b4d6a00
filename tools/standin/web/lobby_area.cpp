/*
 * Answers the signed-in player's lobby calls with the Account handed to each handler and the
 * shared World, which holds the common lobby state and credits chips. Rewards follow one path: a
 * handler decides the amount, World::Credit books it, and the answer then reports the new balance.
 * A claimed link, a rating and a mission are each marked as used on the account, so repeating the
 * call pays or removes nothing more.
 */
#include "lobby/game_records.h"
#include "social/records/link_gifts.h"
#include "standin/web/web_area.h"

namespace zedivi::standin {
namespace {

constexpr int kRatingReward = 500;
constexpr int kLinkGift = 750;

/// Each link pays a player once. A post's id can ask for a refusal: "expired", "exhausted".
Json ClaimLink(World& world, const std::string& call, Account& me, const Json& body) {
  using enum social::EventGiftStatus;
  const std::string post = TextOf(body["postId"]) + TextOf(body["duderivoId"]);
  // The insertion comes last because it marks the link as claimed: a refusal decided before it
  // leaves no mark. The key includes the call, so post "a" can pay once under each MobileLobby
  // call.
  const auto status = IntOf(body["userId"]) == me.id                      ? OpenerIsSender
                      : post == "expired"                                 ? LimitDateExceeded
                      : post == "exhausted"                               ? MaxClickReached
                      : !me.claimedLinks.insert(call + "/" + post).second ? AlreadyRewarded
                                                                          : Success;
  const int chips = status == Success ? kLinkGift : 0;
  // Credited before the answer reads me.chips, so the balance sent already includes the gift.
  world.Credit(me, chips, "Gift");
  return ToJson(social::DudeRivokAnswer{status, me.chips, chips});
}

}  // namespace

void InstallLobbyArea(StandIn& standIn) {
  World& world = standIn.Shared<World>();
  OnPlayerCall(standIn, "Init/InitLobby", [&world](Account& me, const Json&) {
    // A copy, so that one player's figures never enter the shared lobby.
    lobby::InitLobby answer = world.lobby;
    answer.ca = me.chips;
    answer.am = me.adminMessage;
    answer.pgr = !me.pendingResult.IsNull();
    answer.saet = me.saet;
    return ToJson(answer);
  });
  OnPlayerCall(standIn, "Lobby/GetUserChipsAmount", [](Account& me, const Json&) { return me.chips; });
  OnPlayerCall(standIn, "Lobby/GetTransactionHistory", [](Account& me, const Json&) {
    return Json::Object({{"TransList", ToJson(std::vector(me.transactions.rbegin(), me.transactions.rend()))}});
  });
  OnPlayerCall(standIn, "Lobby/UpdateAdminMessage", [](Account& me, const Json& body) {
    if (IntOf(body["messageId"]) == me.adminMessage.id) me.adminMessage = {};
    return true;
  });

  OnPlayerCall(standIn, "Lobby/GetMissionContents", [](Account& me, const Json& body) {
    auto invitations = me.invitations;
    // The minimum stops resize from adding empty missions: a count of 10 with 3 invitations gives
    // 3. The account's own list stays whole.
    invitations.resize(std::min<size_t>(invitations.size(), IntOf(body["count"])));
    return ToJson(invitations);
  });
  OnPlayerCall(standIn, "Lobby/SetMissionCompleted", [](Account& me, const Json& body) {
    return std::erase_if(me.invitations,
                         [&](const lobby::MissionJson& each) { return each.ID == TextOf(body["id"]); }) > 0;
  });

  OnPlayerCall(standIn, "Lobby/CanUserRateGame", [](Account& me, const Json&) {
    return ToJson(lobby::CanUserRateGameAnswer{me.ratingProposed, kRatingReward});
  });
  OnPlayerCall(standIn, "Lobby/ValidateGameRating", [&world](Account& me, const Json&) {
    // Reading the flag also clears it, so a second call earns 0 and answers false.
    const int reward = std::exchange(me.ratingProposed, false) ? kRatingReward : 0;
    world.Credit(me, reward, "Rating");
    return ToJson(lobby::ValidateGameRatingAnswer{reward > 0, reward, me.chips});
  });

  for (const std::string call : {"GetDuderivoResult", "GetEventGiftResult", "GetLeagueGiftResult",
                                 "GetShareRewardGiftResult", "GetEndGameGiftResult"}) {
    OnPlayerCall(standIn, "MobileLobby/" + call, std::bind_front(ClaimLink, std::ref(world), call));
  }
}

}  // namespace zedivi::standin
