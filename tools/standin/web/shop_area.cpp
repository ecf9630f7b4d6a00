/*
 * Lists what the chips shop sells, confirms store purchases and passes other money purchases on to
 * their sellers. A confirmation turns the store's product id into a shop id, works out which kind
 * of product that is, settles on a status and grants the goods only when that status is Ok.
 * Credited orders, buyers and scripted answers live in one shared Shop, so a confirmation changes
 * what the next catalogue shows, and the shop command changes what later confirmations answer.
 */
#include <deque>
#include <set>

#include "shop/products.h"
#include "standin/command_words.h"
#include "standin/web/clubs_world.h"
#include "standin/web/web_area.h"

// The chips shop: its catalogue, and the crediting of what the store was paid for, once per store order.

namespace zedivi::standin {
namespace {

struct Pack {
  int id;
  int chips;
  const char* price;
  const char* offer;
  // Comes on top of chips and is not part of it: 20 on 12000 chips is 2400 more, 14400 in all.
  int freePercent = 0;
};

/// 1111 is offered only until a first purchase, and 1110, the same pile at its usual price, only after it. The best
/// value is the pack that gives the most chips for a euro.
constexpr Pack kPacks[] = {
    {1111, 3000, "0.99", "Npu"},          {1110, 3000, "1.49", "Normal"},  {1112, 5000, "1.99", "Normal"},
    {1113, 12000, "4.99", "Popular", 20}, {1114, 30000, "9.99", "Normal"}, {1117, 80000, "19.99", "SuperOffer"},
    {1118, 200000, "49.99", "Normal"},
};
constexpr int kFirstPurchasePack = 1111;
constexpr int kUsualFirstPack = 1110;
constexpr int kStopAds = 1201;
constexpr int kStopAdsSeconds = 30 * 86400;
constexpr int kMultipass = 1301;
constexpr int kMultipassChips = 20000;

/// What the shop remembers, and the answers that a scenario asks for.
struct Shop {
  // Shared by all accounts, so an order credited to one player is AlreadyTaken for another.
  std::set<std::string> creditedOrders;
  // Account ids with at least one purchase confirmed as Ok, of any kind and not just of chips.
  std::set<int> buyers;
  /// The statuses of the next confirmations, whatever they are of.
  std::deque<std::string> scriptedStatuses;
  int answersWithoutItemType = 0;
};

Json Catalogue(World& world, const Shop& shop, Account& me) {
  shop::ShopInfos catalogue{.ShopType = "classic"};
  if (world.lobby.fsrs > 0) catalogue.FlashSale = {.Id = 1, .RemainingSec = static_cast<int>(world.lobby.fsrs)};
  for (const Pack& pack : kPacks) {
    // Drops one of the twin packs: 1111 for an account that has bought, 1110 for one that has not.
    // The choice is made here and not in kPacks because Validate looks ids up in the whole table.
    if (pack.id == (shop.buyers.contains(me.id) ? kFirstPurchasePack : kUsualFirstPack)) continue;
    auto product = std::make_shared<shop::ShopProductChips>();
    product->Id = pack.id;
    product->Price = pack.price;
    product->Currency = "EUR";
    product->OfferType = pack.offer;
    product->ChipsAmount = pack.chips;
    product->FreeChipsPercent = pack.freePercent;
    // Has to stay the same sum as in Validate, or the player is credited something other than what
    // was shown.
    product->FreeChipsAmount = pack.chips * pack.freePercent / 100;
    catalogue.ProductList.push_back(product);
  }
  auto stopAds = std::make_shared<shop::ShopProductStopAds>();
  stopAds->Id = kStopAds;
  stopAds->Price = "2.99";
  stopAds->Currency = "EUR";
  stopAds->DurationInSeconds = kStopAdsSeconds;
  catalogue.StopAdsList.push_back(stopAds);
  auto multipass = std::make_shared<shop::ShopProductMultiPass>();
  multipass->Id = kMultipass;
  multipass->Price = "6.99";
  multipass->Currency = "EUR";
  multipass->InitialChipAmount = kMultipassChips;
  multipass->ClaimChipAmount = 2000;
  multipass->ClaimCount = 30;
  multipass->ClaimDelay = 86400;
  catalogue.MultiPassList.push_back(multipass);
  return ToJson(catalogue);
}

/// The shop id at the end of a store id.
int ShopIdOf(const std::string& storeId) { return ParseInt(storeId.substr(storeId.rfind('.') + 1)).value_or(0); }

Json Validate(StandIn& standIn, World& world, ClubWorld& clubs, Shop& shop, Account& me, const Json& body) {
  const auto data = Json::TryParse(TextOf(body["jsonData"]));
  // A malformed body returns before the scripted statuses are read, so a scripted answer waits for
  // the next well-formed confirmation.
  if (!data || !data->IsObject() || TextOf(body["token"]).empty()) return Json::Object({{"rc", "Error"}});
  const std::string order = TextOf((*data)["orderId"]);
  // Reads what follows the last dot, so "x.y.1113" gives 1113, and without a dot the whole text is
  // read. Text that is not a number gives 0, which matches no pack.
  const int id = ShopIdOf(TextOf((*data)["productId"]));
  const Pack* pack = nullptr;
  for (const Pack& each : kPacks) {
    if (each.id == id) pack = &each;
  }
  const bool wheel = id == kWheelPremiumProduct;
  // Packs take precedence, so the clubs are asked only about other ids. The hook may be unset, and
  // a result that is not an object means that this is no club item.
  const Json club = clubs.storeItem && !pack ? clubs.storeItem(id) : Json();
  const std::string clubItem = club.IsObject() ? TextOf(club["pit"]) : "";
  // May point into clubItem, which therefore has to live as long as this pointer. An empty text
  // marks an unknown product.
  const char* itemType = pack                ? "ChipsPack"
                         : id == kStopAds    ? "StopAds"
                         : id == kMultipass  ? "RecurrentChipPack"
                         : wheel             ? "WheelOfFortunePremium"
                         : !clubItem.empty() ? clubItem.c_str()
                                             : "";
  int chips = pack ? pack->chips + pack->chips * pack->freePercent / 100 : id == kMultipass ? kMultipassChips : 0;

  std::string status = "Ok";
  // The order of these tests matters. A scripted status comes first and leaves the order
  // unrecorded, so the same order can still be credited later. An unknown product does not use up
  // its order either. Only the last test inserts the order, and a failed insert means that it was
  // credited before.
  if (!shop.scriptedStatuses.empty()) {
    status = shop.scriptedStatuses.front();
    shop.scriptedStatuses.pop_front();
  } else if (!*itemType) {
    status = "ProductNotFound";
  } else if (order.empty() || !shop.creditedOrders.insert(order).second) {
    status = "AlreadyTaken";
  }
  // Starts out as the answer to a refusal, with no chips and the balance as it stands; the Ok
  // branch overwrites both.
  Json answer = Json::Object({{"rc", status}, {"pid", id}, {"tp", false}, {"ca", 0}, {"cb", me.chips}});
  if (status == "Ok") {
    shop.buyers.insert(me.id);
    // A premium spin of the wheel pays the prize that it lands on.
    if (wheel) chips = DrawPremiumWheelPrize(standIn, me);
    if (chips > 0) world.Credit(me, chips, pack ? "Chips pack" : wheel ? "Wheel of fortune" : "Multipass");
    // A period without ads starts now, or where the running one ends.
    if (id == kStopAds) {
      const int64_t now = standIn.Date().time_since_epoch().count();
      // With 10 days left a purchase makes it 40; once the old period is over, it is 30 days from
      // now.
      me.saet = std::max(me.saet, now) + kStopAdsSeconds;
    }
    answer.Set("ca", chips).Set("cb", me.chips);
    if (!clubItem.empty() && clubs.creditStoreItem) clubs.creditStoreItem(me.id, id);
  }
  // Sent whatever the status is, unlike the credit above.
  if (club.IsObject()) {
    for (const char* key : {"lc", "bt", "bbp", "bd"}) {
      if (club[key].ToInt()) answer.Set(key, club[key]);
    }
  }
  // Uses up one count for each confirmation that gets this far, refused ones included.
  if (shop.answersWithoutItemType > 0) {
    --shop.answersWithoutItemType;
  } else {
    answer.Set("pit", *itemType ? itemType : "None");
  }
  return answer;
}

}  // namespace

void InstallShopArea(StandIn& standIn) {
  World& world = standIn.Shared<World>();
  Shop& shop = standIn.Shared<Shop>();
  OnPlayerCall(standIn, "Shop/GetAndroidProducts",
               [&world, &shop](Account& me, const Json&) { return Catalogue(world, shop, me); });
  ClubWorld& clubs = standIn.Shared<ClubWorld>();
  OnPlayerCall(standIn, "Shop/ValidateGooglePurchaseWithCurrency",
               [&standIn, &world, &clubs, &shop](Account& me, const Json& body) {
                 return Validate(standIn, world, clubs, shop, me, body);
               });
  MoneyPurchases& purchases = standIn.Shared<MoneyPurchases>();
  OnPlayerCall(standIn, "Shop/InitPurchase", [&purchases](Account& me, const Json& body) {
    // Sellers are asked in list order and the first answer ends the search. The list is read on
    // each call, so a seller may be added after this function has run.
    for (auto& seller : purchases.sellers) {
      if (auto answer = seller(me, IntOf(body["productId"]))) return *answer;
    }
    return Json::Object({{"ps", 99}, {"pid", ""}, {"pit", 0}});
  });
  OnPlayerCall(standIn, "Shop/UpdatePurchaseStatus", [&purchases](Account&, const Json& body) {
    const std::string id = TextOf(body["purchaseId"]);
    purchases.statuses[id] = IntOf(body["purchaseStatus"]);
    return Json::Object({{"purchaseId", id}});
  });
  standIn.OnCommand(
      "shop", "answer Error|ProductNotFound|AlreadyTaken [TIMES] | nopit [TIMES]", [&shop](const Words& words) {
        const std::string what = ChoiceAt<std::string>(words, 0, {{"answer", "answer"}, {"nopit", "nopit"}});
        // The count follows the status in "answer Error 3", but comes straight after the word in
        // "nopit 3". Without a count it is 1.
        const size_t timesAt = what == "answer" ? 2 : 1;
        const int times = std::clamp(words.size() > timesAt ? NumberAt(words, timesAt) : 1, 0, 100);
        if (what == "nopit") {
          shop.answersWithoutItemType = times;
        } else {
          const std::string status = ChoiceAt<std::string>(
              words, 1, {{"Error", "Error"}, {"ProductNotFound", "ProductNotFound"}, {"AlreadyTaken", "AlreadyTaken"}});
          // Replaces what is still queued instead of adding to it, so a count of 0 clears the
          // queue.
          shop.scriptedStatuses.assign(times, status);
        }
        return Json();
      });
}

}  // namespace zedivi::standin
