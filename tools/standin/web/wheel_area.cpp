#include "engine/io/text.h"
#include "social/records/gifts.h"
#include "standin/command_words.h"
#include "standin/web/web_area.h"

// The wheel of fortune: the free spin, drawn among the free wheel's segments, and the premium spins that the store
// sells, each paid with a prize drawn by its chances once the store's purchase is confirmed.

namespace zedivi::standin {
namespace {

constexpr int kDay = 86400;
/// The premium wheel's segments, in order, with their chances in percent.
constexpr ui::ChipDropRate kPremium[] = {{2000, 30}, {3000, 20}, {5000, 15}, {8000, 10}, {10000, 8},
                                         {15000, 6}, {20000, 5}, {30000, 3}, {50000, 2}, {100000, 1}};
constexpr int kPremiumSpins = 3;

Json AcceptFree(StandIn& standIn, World& world, Account& me) {
  GiftBox& box = me.gifts;
  int won = 0;
  if (box.wheelAvailable) {
    won = kFreeWheel[standIn.Random(static_cast<int>(std::size(kFreeWheel)))];
    box.wheelAvailable = false;
    world.Credit(me, won, "Wheel of fortune");
  }
  return ToJson(social::WheelOfFortuneAnswer{{won, me.chips, kDay}});
}

}  // namespace

social::WheelOfFortunePremium PremiumWheelOffer(const Account& me) {
  social::WheelOfFortunePremium offer;
  if (me.gifts.wheelPremiumMax <= 0) return offer;
  offer.IsAvailable = me.gifts.wheelPremiumLeft > 0;
  offer.Rewards.assign(std::begin(kPremium), std::end(kPremium));
  offer.ProductId = kWheelPremiumProduct;
  offer.RemainingCount = me.gifts.wheelPremiumLeft;
  offer.MaxCount = me.gifts.wheelPremiumMax;
  return offer;
}

int DrawPremiumWheelPrize(StandIn& standIn, Account& me) {
  if (me.gifts.wheelPremiumLeft <= 0) return 0;
  --me.gifts.wheelPremiumLeft;
  int roll = standIn.Random(100);
  for (const auto& segment : kPremium) {
    roll -= segment.DropRate;
    if (roll < 0) return segment.Chips;
  }
  return kPremium[0].Chips;
}

void InstallWheelArea(StandIn& standIn) {
  World& world = standIn.Shared<World>();
  OnPlayerCall(standIn, "Lobby/AcceptFreeWheelOfFortuneGift",
               [&standIn, &world](Account& me, const Json&) { return AcceptFree(standIn, world, me); });
  // A premium spin is for sale while the player has one left.
  standIn.Shared<MoneyPurchases>().sellers.push_back(
      [lastPurchase = 0](Account& me, int productId) mutable -> std::optional<Json> {
        if (productId != kWheelPremiumProduct) return std::nullopt;
        if (me.gifts.wheelPremiumLeft <= 0) return Json::Object({{"ps", 99}, {"pid", ""}, {"pit", 0}});
        return Json::Object({{"ps", 1}, {"pid", fmt::format("wheel-{}", ++lastPurchase)}, {"pit", 8}});
      });
  standIn.OnCommand("wheel", "premium [COUNT] | off", [&world](const Words& words) {
    GiftBox& box = world.Me().gifts;
    const bool on = ChoiceAt<bool>(words, 0, {{"premium", true}, {"off", false}});
    box.wheelPremiumMax = on ? (words.size() > 1 ? std::clamp(NumberAt(words, 1), 0, 10) : kPremiumSpins) : 0;
    box.wheelPremiumLeft = box.wheelPremiumMax;
    return Json();
  });
}

}  // namespace zedivi::standin
