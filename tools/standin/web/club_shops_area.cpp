/*
 * Keeps one shared catalogue, ClubShops, from which the lists, the chip purchases and the money
 * purchases all read. A chip purchase is settled within one call: the product and the balance are
 * checked, the chips are debited, the club is changed, the group is told and the answer returned.
 * A money purchase goes through hooks instead: the seller entry hands out a purchase id, storeItem
 * describes the product, and creditStoreItem gives it to the club. The handlers hold references to
 * the shared objects, which therefore have to outlive them.
 */
#include <algorithm>

#include "standin/command_words.h"
#include "standin/web/clubs_world.h"
#include "standin/web/web_area.h"

// The club shops: boosters and licence packs for chips or money, the purchases with chips, which debit the player and
// post their group message, and the server's record of a purchase with money.

namespace zedivi::standin {
namespace {

// One offer of a booster: the price is for the whole quantity, not for each unit. Five of booster
// 1 cost 920 chips, where five single ones would cost 1000.
struct Level {
  int price;
  int quantity;
};

// A booster on sale. The price is a double because it holds chips (200) as well as money (4.99).
// The seconds are those of one unit, which a purchase multiplies by its quantity. A chip booster
// needs at least one level, since BuyBooster sells only quantities that a level lists.
struct ShopBooster {
  int id;
  clubs::Booster type;
  int bonusPercentage;
  int seconds;
  double price;
  shop::PriceType money;
  std::vector<Level> levels;
};

// The price follows the same rule as a booster's, but a pack has no levels: it is sold one at a
// time.
struct LicencePack {
  int id;
  int licences;
  double price;
  shop::PriceType money;
};

/// What the shops sell. The products paid with money are known to the simulated store by their ids.
struct ClubShops {
  // Ids must differ between boosters and packs for products paid with money, because the store's
  // hooks get a bare id and look among the boosters first.
  std::vector<ShopBooster> boosters{
      {1, clubs::Booster::Personnal, 50, 86400, 200, shop::PriceType::Jeton, {{200, 1}, {920, 5}, {1700, 10}}},
      {2, clubs::Booster::Collective, 100, 3600, 500, shop::PriceType::Jeton, {{500, 1}}},
      // A level's price would hide the store's price.
      {1501, clubs::Booster::Collective, 100, 86400, 4.99, shop::PriceType::RealMoney, {}},
  };
  std::vector<LicencePack> packs{
      {11, 5, 1500, shop::PriceType::Jeton},
      {12, 20, 5000, shop::PriceType::Jeton},
      {1601, 10, 4.99, shop::PriceType::RealMoney},
  };
  // Numbers the money purchases, so that each one started gets an id of its own.
  int nextPurchase = 1;
};

// The list is the same for every player. A booster without levels is sent with an empty "pl", not
// without the key.
Json BoosterList(const ClubShops& shops) {
  Json list = Json::Array();
  for (const ShopBooster& booster : shops.boosters) {
    Json levels = Json::Array();
    for (const Level& level : booster.levels) levels.Append(Json::Object({{"p", level.price}, {"q", level.quantity}}));
    list.Append(Json::Object({{"id", booster.id},
                              {"t", static_cast<int>(booster.type)},
                              {"bp", booster.bonusPercentage},
                              {"d", booster.seconds},
                              {"p", booster.price},
                              {"pt", static_cast<int>(booster.money)},
                              {"pl", std::move(levels)}}));
  }
  return Json::Object({{"l", std::move(list)}});
}

// Every refusal comes before the first change, so a failed purchase costs nothing: 4 without a
// club, 3 for a product or quantity not sold for chips, 2 for too few chips. Example: booster 1 in
// quantity 5 takes 920 chips and runs 5 * 86400 = 432000 seconds, that is five days.
Json BuyBooster(ClubWorld& clubs, World& world, StandIn& standIn, const ClubShops& shops, Account& me,
                const Json& body) {
  ClubEntry* club = clubs.ClubOf(me.id);
  if (!club) return Status(4);
  const auto booster = std::ranges::find(shops.boosters, IntOf(body["boosterId"]), &ShopBooster::id);
  // A booster paid with money is refused like an unknown one, as only creditStoreItem hands those
  // out.
  if (booster == shops.boosters.end() || booster->money != shop::PriceType::Jeton) return Status(3);
  const int quantity = IntOf(body["quantity"]);
  // The quantity must match a level exactly: 1, 5 or 10 for booster 1, so 3 is refused, and so are
  // zero and negative numbers.
  const auto level = std::ranges::find(booster->levels, quantity, &Level::quantity);
  if (level == booster->levels.end()) return Status(3);
  if (me.chips < level->price) return Status(2);
  // A negative credit is the debit.
  world.Credit(me, -level->price, "Club booster");
  // The whole quantity becomes one entry with one end time. It neither extends nor replaces
  // boosters already running, each of which keeps its own end.
  club->boosters.push_back(
      {me.id, booster->bonusPercentage, booster->type, standIn.Now() + Seconds(booster->seconds * quantity)});
  clubs.PostGroup(*club, "booster_purchased",
                  Json::Object({{"clubId", club->id},
                                {"purchaserId", me.id},
                                {"boosterType", static_cast<int>(booster->type)},
                                {"boosterDuration", booster->seconds * quantity},
                                {"boosterBonusPercent", booster->bonusPercentage}}));
  return Json::Object({{"s", 1},
                       {"d", booster->seconds * quantity},
                       {"bp", booster->bonusPercentage},
                       {"t", static_cast<int>(booster->type)},
                       {"q", quantity}});
}

// A player without a club gets an empty list, not an error status. Packs too large for the room
// left are still listed, and BuyPack refuses them with 101.
Json PackList(ClubWorld& clubs, const ClubShops& shops, Account& me) {
  Json list = Json::Array();
  const ClubEntry* club = clubs.ClubOf(me.id);
  // A club that has all the licences that a club may have is offered none.
  if (club && club->licences < clubs.config.MaxMemberCount) {
    for (const LicencePack& pack : shops.packs) {
      list.Append(Json::Object(
          {{"id", pack.id}, {"lc", pack.licences}, {"p", pack.price}, {"pt", static_cast<int>(pack.money)}}));
    }
  }
  return Json::Object({{"l", std::move(list)}});
}

// With a limit of 30, a club of 25 licences may buy pack 11, which brings it to exactly 30, but
// not pack 12, which would make 45. As with boosters, all refusals precede the debit.
Json BuyPack(ClubWorld& clubs, World& world, const ClubShops& shops, Account& me, const Json& body) {
  ClubEntry* club = clubs.ClubOf(me.id);
  if (!club) return Status(4);
  const auto pack = std::ranges::find(shops.packs, IntOf(body["productId"]), &LicencePack::id);
  if (pack == shops.packs.end() || pack->money != shop::PriceType::Jeton) return Status(3);
  // This test must stay ahead of the next one: a full club would exceed the limit with any pack
  // too, and would then be told 101 instead of 100.
  if (club->licences >= clubs.config.MaxMemberCount) return Status(100);
  if (club->licences + pack->licences > clubs.config.MaxMemberCount) return Json::Object({{"s", 101}, {"lc", 0}});
  if (me.chips < pack->price) return Status(2);
  // The cast loses nothing as long as chip prices are whole numbers.
  world.Credit(me, -static_cast<int>(pack->price), "Club licences");
  club->licences += pack->licences;
  clubs.PostGroup(*club, "club_licence_purchased",
                  Json::Object({{"clubId", club->id}, {"licenceCount", pack->licences}, {"purchaserId", me.id}}));
  return Json::Object({{"s", 1}, {"lc", pack->licences}});
}

}  // namespace

void InstallClubShopsArea(StandIn& standIn) {
  ClubWorld& clubs = standIn.Shared<ClubWorld>();
  World& world = standIn.Shared<World>();
  ClubShops& shops = standIn.Shared<ClubShops>();
  OnPlayerCall(standIn, "Clubs/GetBoosterList", [&shops](Account&, const Json&) { return BoosterList(shops); });
  OnPlayerCall(standIn, "Clubs/BuyBooster", [&clubs, &world, &standIn, &shops](Account& me, const Json& body) {
    return BuyBooster(clubs, world, standIn, shops, me, body);
  });
  OnPlayerCall(standIn, "Clubs/GetLicencePackList",
               [&clubs, &shops](Account& me, const Json&) { return PackList(clubs, shops, me); });
  OnPlayerCall(standIn, "Clubs/BuyLicencePack", [&clubs, &world, &shops](Account& me, const Json& body) {
    return BuyPack(clubs, world, shops, me, body);
  });
  standIn.OnCommand(
      "shops", "shops more N  (N more boosters and licence packs for chips, each of its own price)",
      [&shops](const Words& words) {
        if (words.at(0) != "more") throw std::invalid_argument("shops more N");
        // With N of 3 this adds boosters 101 to 103 and packs 201 to 203 at 1010, 1020 and 1030
        // chips, and the packs hold 1, 2 and 3 licences. Zero adds nothing. The lists read the
        // same catalogue, so the next call shows the additions.
        for (int count = NumberAt(words, 1), index = 1; index <= count; ++index) {
          const int price = 1000 + 10 * index;
          shops.boosters.push_back(
              {100 + index, clubs::Booster::Collective, 10, 3600, double(price), shop::PriceType::Jeton, {{price, 1}}});
          shops.packs.push_back({200 + index, index, double(price), shop::PriceType::Jeton});
        }
        return Json::Object();
      });
  // What the store's purchases give once the shop server confirms them.
  clubs.storeItem = [&shops](int id) {
    // Only products paid with money are described; a chip product falls through to the empty
    // answer below.
    const auto booster = std::ranges::find(shops.boosters, id, &ShopBooster::id);
    if (booster != shops.boosters.end() && booster->money == shop::PriceType::RealMoney) {
      return Json::Object({{"pit", "ClubBooster"},
                           {"bt", static_cast<int>(booster->type)},
                           {"bbp", booster->bonusPercentage},
                           {"bd", booster->seconds}});
    }
    const auto pack = std::ranges::find(shops.packs, id, &LicencePack::id);
    if (pack != shops.packs.end() && pack->money == shop::PriceType::RealMoney) {
      return Json::Object({{"pit", "ClubLicencePack"}, {"lc", pack->licences}});
    }
    return Json();
  };
  // Takes no chips, as the payment was made in the store. The club is looked up at the time of
  // crediting, so it is the one the player is in now, and a player without a club gets nothing.
  clubs.creditStoreItem = [&clubs, &standIn, &shops](int uid, int id) {
    ClubEntry* club = clubs.ClubOf(uid);
    if (!club) return;
    const auto booster = std::ranges::find(shops.boosters, id, &ShopBooster::id);
    if (booster != shops.boosters.end()) {
      // The store sells single boosters, so the duration is not multiplied by a quantity.
      club->boosters.push_back(
          {uid, booster->bonusPercentage, booster->type, standIn.Now() + Seconds(booster->seconds)});
      clubs.PostGroup(*club, "booster_purchased",
                      Json::Object({{"clubId", club->id},
                                    {"purchaserId", uid},
                                    {"boosterType", static_cast<int>(booster->type)},
                                    {"boosterDuration", booster->seconds},
                                    {"boosterBonusPercent", booster->bonusPercentage}}));
      return;
    }
    const auto pack = std::ranges::find(shops.packs, id, &LicencePack::id);
    if (pack == shops.packs.end()) return;
    club->licences += pack->licences;
    clubs.PostGroup(*club, "club_licence_purchased",
                    Json::Object({{"clubId", club->id}, {"licenceCount", pack->licences}, {"purchaserId", uid}}));
  };
  // A purchase with money may start for the products that the shops sell.
  standIn.Shared<MoneyPurchases>().sellers.push_back([&shops](Account&, int id) -> std::optional<Json> {
    // No match in either list yields nullopt, which says that the product is not one of the club
    // shops'.
    const bool known = std::ranges::find(shops.packs, id, &LicencePack::id) != shops.packs.end() ||
                       std::ranges::find(shops.boosters, id, &ShopBooster::id) != shops.boosters.end();
    if (!known) return std::nullopt;
    return Json::Object({{"ps", 1}, {"pid", "club-" + std::to_string(shops.nextPurchase++)}, {"pit", 6}});
  });
}

}  // namespace zedivi::standin
