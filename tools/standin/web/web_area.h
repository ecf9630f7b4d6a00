#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/json_record.h"
#include "progression/progression_records.h"
#include "social/records/gifts.h"
#include "standin/stand_in.h"
#include "standin/world.h"

namespace zedivi::standin {

/// Answers a signed-in player, given the call's body.
using PlayerCallHandler = Function<Json(Account& me, const Json& body)>;

/// Serves "Area/Name". A token that the world does not know is refused with 401.
void OnPlayerCall(StandIn& standIn, std::string name, PlayerCallHandler handler);

/// A body's member, converted; zero or empty when it is missing.
inline int IntOf(const Json& value) { return value.ToInt().value_or(0); }
inline std::string TextOf(const Json& value) { return value.ToText().value_or(""); }

/// A user who does not exist reads as one who has done nothing yet.
inline Account UserOf(World& world, const Json& id) {
  const Account* user = world.Find(IntOf(id));
  return user ? *user : Account();
}

/// The answer that is only `{"s": status}`.
inline Json Status(Json status) { return Json::Object({{"s", std::move(status)}}); }

/// The purchases with money: "Shop/InitPurchase" asks each area that sells in turn, and "Shop/UpdatePurchaseStatus"
/// keeps the status that each purchase was last given.
struct MoneyPurchases {
  /// The answer for a product that the area sells, or nothing.
  using Seller = Function<std::optional<Json>(Account& me, int productId)>;

  std::vector<Seller> sellers;
  /// By purchase id.
  std::map<std::string, int> statuses;
};

/// Every web area, the setting that points a client at them, and the commands that set up the world.
void InstallWebAreas(StandIn& standIn);

void InstallSignInArea(StandIn& standIn);
void InstallLobbyArea(StandIn& standIn);
void InstallGameArea(StandIn& standIn);
void InstallUsersArea(StandIn& standIn);
void InstallFriendsArea(StandIn& standIn);
void InstallProfileArea(StandIn& standIn);
void InstallShopArea(StandIn& standIn);
void InstallGiftsArea(StandIn& standIn);
void InstallClubsArea(StandIn& standIn);
void InstallProgressionArea(StandIn& standIn);
void InstallQuietFeatures(StandIn& standIn);
void InstallAdsArea(StandIn& standIn);
void InstallCoatOfArmsArea(StandIn& standIn);
void InstallClubDiscoveryArea(StandIn& standIn);
void InstallWorldCommands(StandIn& standIn);
void InstallClubChatArea(StandIn& standIn);
void InstallClubShopsArea(StandIn& standIn);
void InstallClubRequestsArea(StandIn& standIn);
void InstallWheelArea(StandIn& standIn);

/// What the leagues' season keeps beyond what "InitLobby" tells. Its running period is its last: the season ends with
/// it.
struct LeagueSeason {
  Seconds periodEnd{};
  /// The period that has ended and not yet been fetched: where the player went, up, down or nowhere.
  std::optional<int> endedMove;
  /// The player's periods that have ended, oldest first.
  std::vector<progression::LeagueHistoryJson> pastPeriods;

  int SecondsLeft(const StandIn& standIn) const {
    return std::max(0, static_cast<int>((periodEnd - standIn.Now()).count()));
  }
};

/// The periods of the running season that a player's profile lists, the current one last, in the league and with
/// the score and the place that the player's group shows; none while no season runs.
std::vector<progression::LeagueHistoryJson> LeaguePeriods(StandIn& standIn, World& world, Account& user);

/// The free wheel's segments, in order.
inline constexpr int kFreeWheel[] = {100, 200, 300, 500, 100, 1000, 200, 300, 2000, 150};
/// The shop id of a premium spin of the wheel.
inline constexpr int kWheelPremiumProduct = 1401;
/// The premium wheel that the player's gifts offer: none until the "wheel" command sets it up.
social::WheelOfFortunePremium PremiumWheelOffer(const Account& me);
/// Spends one of the player's premium spins, and gives its prize, drawn by the segments' chances.
int DrawPremiumWheelPrize(StandIn& standIn, Account& me);

}  // namespace zedivi::standin
