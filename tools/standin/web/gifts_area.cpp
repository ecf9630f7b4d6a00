#include "social/gifts.h"
#include "standin/command_words.h"
#include "standin/web/web_area.h"

// The message center's gifts: what each player has waiting, and the commands that send more.

namespace zedivi::standin {
namespace {

constexpr int kDay = 86400;
/// The segments of the free wheel.
constexpr int kWheel[] = {100, 200, 300, 500, 100, 1000, 200, 300, 2000, 150};

template <class Kind>
std::vector<std::shared_ptr<Kind>> SentList(const std::vector<GiftBox::Sent>& sent) {
  std::vector<std::shared_ptr<Kind>> gifts;
  for (const auto& each : sent) {
    auto& gift = *gifts.emplace_back(std::make_shared<Kind>());
    gift.IdGift = each.id;
    gift.uid = each.from;
  }
  return gifts;
}

Json Messages(const Account& me) {
  const GiftBox& box = me.gifts;
  social::GiftsCollection answer;
  *answer.Daily = {};
  answer.Daily->IdGift = "daily";
  answer.Daily->IsAvailable = box.dailyAvailable;
  answer.Daily->NextInSeconds = box.dailyAvailable ? 0 : kDay;
  *answer.WheelOfFortuneFree = {"wheel", box.wheelAvailable, box.wheelAvailable ? 0 : kDay,
                                std::vector(std::begin(kWheel), std::end(kWheel))};
  if (box.multipassTotal > 0) {
    auto& pass = *answer.Multipass;
    pass.IdGift = "multipass";
    pass.IsAvailable = box.multipassRemaining > 0;
    pass.NextInSeconds = pass.IsAvailable ? 0 : kDay;
    pass.TotalClaimCount = box.multipassTotal;
    pass.RemainingClaimCount = box.multipassRemaining;
  }
  answer.Mysterys = SentList<social::MysteryGift>(box.mysteries);
  answer.Refunds = SentList<social::RefundGift>(box.refunds);
  answer.InviteFriend = SentList<social::InviteFriendGift>(box.invites);
  answer.ReminderGifts = SentList<social::ReminderGift>(box.reminders);
  answer.AcceptedGiftCount = box.accepted;
  answer.PiggyBankQuota = box.quota;
  answer.NextPiggyBankPendingGiftCount = static_cast<int>(box.mysteries.size());
  answer.NextPiggyBank = kDay;
  answer.AcceptAllEnable = true;
  return ToJson(answer);
}

}  // namespace

void InstallGiftsArea(StandIn& standIn) {
  World& world = standIn.Shared<World>();
  OnPlayerCall(standIn, "Lobby/GetMessages", [](Account& me, const Json&) { return Messages(me); });

  standIn.OnCommand(
      "gift",
      "mystery|invite FROM_ID | reminder|refund | multipass TOTAL LEFT | piggybank TAKEN QUOTA | daily|wheel on|off",
      [&world, lastId = 0](const Words& words) mutable {
        GiftBox& box = world.Me().gifts;
        const std::string kind = words.at(0);
        const auto sent = [&](std::vector<GiftBox::Sent>& list, int from) {
          list.push_back({fmt::format("{}-{}", kind, ++lastId), from, 500});
        };
        if (kind == "mystery" || kind == "invite") {
          sent(kind == "mystery" ? box.mysteries : box.invites, AccountAt(world, words, 1).id);
        } else if (kind == "reminder" || kind == "refund") {
          sent(kind == "reminder" ? box.reminders : box.refunds, 0);
        } else if (kind == "piggybank") {
          box.accepted = NumberAt(words, 1);
          box.quota = NumberAt(words, 2);
        } else if (kind == "multipass") {
          box.multipassTotal = NumberAt(words, 1);
          box.multipassRemaining = NumberAt(words, 2);
        } else {
          const bool on = ChoiceAt<bool>(words, 1, {{"on", true}, {"off", false}});
          ChoiceAt<bool*>(words, 0, {{"daily", &box.dailyAvailable}, {"wheel", &box.wheelAvailable}})[0] = on;
        }
        return Json();
      });
}

}  // namespace zedivi::standin
