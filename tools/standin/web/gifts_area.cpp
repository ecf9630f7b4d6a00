/*
 * Serves the message center from each player's GiftBox. One call lists what is waiting without
 * using it up; the accepting calls then take gifts by id, credit the chips through World::Credit
 * and answer with the new balance. Friends' gifts, reminders, refunds and invitations are lists
 * that share one way of being taken, while the daily gift, the multipass and the shares are flags
 * or counters. The same box holds the diary and the ids read in it. The "gift" and "diary"
 * commands fill the box of World::Me() for these calls to find.
 */
#include "engine/io/text.h"
#include "social/records/gifts.h"
#include "standin/command_words.h"
#include "standin/web/web_area.h"

// The message center's gifts: what each player has waiting, and the commands that send more.

namespace zedivi::standin {
namespace {

// In seconds. It is given as the wait for whatever is not available: a full day from the moment of
// the call, not the time left of one.
constexpr int kDay = 86400;
constexpr int kDailyChips = 1000;
constexpr int kMultipassChips = 2000;

// Kind needs the fields IdGift and uid. The chips of a gift are not copied, so the player learns
// them only when he takes it.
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

// Only reads the box, so the game may ask as often as it likes; the accepting calls are what use
// gifts up.
Json Messages(const Account& me) {
  const GiftBox& box = me.gifts;
  social::GiftsCollection answer;
  *answer.Daily = {};
  answer.Daily->IdGift = "daily";
  answer.Daily->IsAvailable = box.dailyAvailable;
  answer.Daily->NextInSeconds = box.dailyAvailable ? 0 : kDay;
  *answer.WheelOfFortuneFree = {"wheel", box.wheelAvailable, box.wheelAvailable ? 0 : kDay,
                                std::vector(std::begin(kFreeWheel), std::end(kFreeWheel))};
  *answer.WheelOfFortunePremium = PremiumWheelOffer(me);
  // A total of 0 means no multipass, and its fields are left alone. With a total of 5 and 2 left
  // it is available with no wait; with 5 and 0 it is shown as unavailable for 86400 seconds.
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
  // Counts each friend's gift still waiting, whether or not the quota leaves room for it now.
  answer.NextPiggyBankPendingGiftCount = static_cast<int>(box.mysteries.size());
  answer.NextPiggyBank = kDay;
  answer.AcceptAllEnable = true;
  // Share is filled in once shares were sent, even when none is left: the count is then 0, which
  // differs from having no share at all.
  if (box.sharesSent) answer.Share = {box.shares, box.shareReward};
  return ToJson(answer);
}

std::vector<std::string> IdsOf(const Json& body) {
  std::vector<std::string> ids;
  for (const Json& id : body["ids"].Items()) ids.push_back(TextOf(id));
  return ids;
}

/// Takes the gifts of the list that the ids name, once each, and gives the chips; returns the claimed gifts.
std::vector<GiftBox::Sent> Take(World& world, Account& me, std::vector<GiftBox::Sent>& list,
                                const std::vector<std::string>& ids, const std::string& description,
                                Function<bool()> mayTake = {}) {
  // The list is searched afresh for each id, so an id sent twice finds nothing the second time and
  // pays once. Unknown ids are passed over without an error.
  std::vector<GiftBox::Sent> taken;
  for (const std::string& id : ids) {
    const auto found = std::ranges::find(list, id, &GiftBox::Sent::id);
    // mayTake is asked only once the gift is found, because asking may use up quota: an unknown id
    // must not cost a place.
    if (found == list.end() || (mayTake && !mayTake())) continue;
    world.Credit(me, found->chips, description);
    // The copy has to be made before the erase, which invalidates the iterator.
    taken.push_back(*found);
    list.erase(found);
  }
  return taken;
}

Json AcceptMysteries(World& world, Account& me, const Json& body) {
  GiftBox& box = me.gifts;
  // Past the piggy bank's quota the friends' gifts wait for the next period, and the answer leaves them out.
  const auto taken = Take(world, me, box.mysteries, IdsOf(body), "Gift", [&box] {
    // Saying yes also counts the gift. With 4 accepted of a quota of 5 and two waiting gifts
    // named, the first raises accepted to 5 and is paid; the second is refused and stays in the
    // list, so "nbpc" is 1.
    if (box.accepted >= box.quota) return false;
    ++box.accepted;
    return true;
  });
  Json accepted = Json::Array();
  for (const auto& gift : taken) accepted.Append(Json::Object({{"id", gift.id}, {"ca", gift.chips}}));
  return Json::Object({{"cb", me.chips},
                       {"agc", box.accepted},
                       {"nbpc", static_cast<int>(box.mysteries.size())},
                       {"m", std::move(accepted)}});
}

// Unlike the friends' gifts, reminders neither check the quota nor count towards it.
Json AcceptReminders(World& world, Account& me, const Json& body) {
  Json accepted = Json::Array();
  for (const auto& gift : Take(world, me, me.gifts.reminders, IdsOf(body), "Gift")) {
    accepted.Append(Json::Object({{"id", gift.id}, {"ca", gift.chips}}));
  }
  return Json::Object({{"cb", me.chips}, {"g", std::move(accepted)}});
}

Json ValidateRefund(World& world, Account& me, const Json& body) {
  const std::vector ids{TextOf(body["id"])};
  auto taken = Take(world, me, me.gifts.refunds, ids, "Refund");
  // The call carries one id for either kind of gift, so the invitations are searched only when no
  // refund has it. The description given to Credit tells the two apart.
  if (taken.empty()) taken = Take(world, me, me.gifts.invites, ids, "Invitation");
  // With no match the answer keeps its shape, with an empty id, 0 chips and the balance unchanged.
  if (taken.empty()) return Json::Object({{"id", ""}, {"ca", 0}, {"cb", me.chips}});
  return Json::Object({{"id", taken.front().id}, {"ca", taken.front().chips}, {"cb", me.chips}});
}

Json AcceptDaily(World& world, Account& me) {
  GiftBox& box = me.gifts;
  // The exchange reads the flag and clears it in one step, so the first call gives 1000 chips and
  // a second gives 0 until the gift is made available again.
  const int chips = std::exchange(box.dailyAvailable, false) ? kDailyChips : 0;
  world.Credit(me, chips, "Daily gift");
  return Json::Object({{"ca", chips}, {"cb", me.chips}, {"nis", kDay}});
}

Json ClaimMultipass(World& world, Account& me) {
  using enum social::MultipassGiftAnswer::ClaimStatus;
  GiftBox& box = me.gifts;
  // Both refusals join ClaimKo with their reason, so the game can tell a player without a
  // multipass from one who has used up his claims. Neither touches the box.
  if (box.multipassTotal == 0) return Json::Object({{"ca", 0}, {"cb", me.chips}, {"cr", ClaimKo | NoMultipass}});
  if (box.multipassRemaining == 0) {
    return Json::Object({{"ca", 0}, {"cb", me.chips}, {"rcc", 0}, {"cr", ClaimKo | NoRemainingClaim}});
  }
  world.Credit(me, kMultipassChips, "Multipass");
  // Must come before the answer, which is built from what is left: a claim with 2 remaining
  // answers "rcc" 1 and a wait of 86400, the last claim 0 and 0.
  --box.multipassRemaining;
  return Json::Object({{"ca", kMultipassChips},
                       {"cb", me.chips},
                       {"nis", box.multipassRemaining > 0 ? kDay : 0},
                       {"rcc", box.multipassRemaining},
                       {"cr", ClaimOk}});
}

/// The friends who have not yet had a gift from the player today.
Json GiftUsers(const Account& me) {
  // Reads the same sentToday that SendGifts adds to, so a friend leaves this list as soon as he
  // was sent a gift.
  Json users = Json::Array();
  for (const int id : me.friends) {
    if (!std::ranges::count(me.gifts.sentToday, id))
      users.Append(Json::Object({{"uid", std::to_string(id)}, {"ia", true}}));
  }
  return Json::Object({{"users", std::move(users)}});
}

/// Each friend named gets a friend's gift, once a day.
Json SendGifts(World& world, Account& me, const Json& body) {
  for (const Json& group : body["users"].Items()) {
    for (const Json& uid : group["uIds"].Items()) {
      // Text that is not a number becomes the id 0, which is looked up like any other.
      Account* other = world.Find(ParseInt(TextOf(uid)).value_or(0));
      // Strangers and friends already served are skipped in silence; the call answers true
      // whatever was sent.
      if (!other || !std::ranges::count(me.friends, other->id) || std::ranges::count(me.gifts.sentToday, other->id))
        continue;
      // Noted inside the loop, so a friend named twice, even in two groups, gets one gift.
      me.gifts.sentToday.push_back(other->id);
      // The id is made from both players' ids, such as "sent-7-12", and the gift is worth 300
      // chips.
      other->gifts.mysteries.push_back({fmt::format("sent-{}-{}", me.id, other->id), me.id, 300});
    }
  }
  return true;
}

Json DiaryFeed(const Account& me) {
  Json lines = Json::Array();
  // Each line is a copy, so the read mark "r" goes into the answer and not into the stored diary.
  for (Json line : me.gifts.diary) {
    line.Set("r", std::ranges::count(me.gifts.diaryRead, TextOf(line["id"])) > 0);
    lines.Append(std::move(line));
  }
  return Json::Object({{"l", std::move(lines)}});
}

Json MarkRead(Account& me, const Json& body) {
  for (const Json& id : body["notificationIds"].Items()) {
    // Keeps each id once, and does not ask whether the diary has it: an entry added later under an
    // id marked here shows as read.
    if (!std::ranges::count(me.gifts.diaryRead, TextOf(id))) me.gifts.diaryRead.push_back(TextOf(id));
  }
  return true;
}

}  // namespace

void InstallGiftsArea(StandIn& standIn) {
  World& world = standIn.Shared<World>();
  OnPlayerCall(standIn, "Lobby/GetMessages", [](Account& me, const Json&) { return Messages(me); });
  OnPlayerCall(standIn, "Lobby/AcceptDailyGift", [&world](Account& me, const Json&) { return AcceptDaily(world, me); });
  OnPlayerCall(standIn, "Lobby/AcceptMysteryGift", std::bind_front(AcceptMysteries, std::ref(world)));
  OnPlayerCall(standIn, "Lobby/AcceptReminderGift", std::bind_front(AcceptReminders, std::ref(world)));
  OnPlayerCall(standIn, "Lobby/ValidateRefund", std::bind_front(ValidateRefund, std::ref(world)));
  OnPlayerCall(standIn, "Lobby/ClaimMultiPass",
               [&world](Account& me, const Json&) { return ClaimMultipass(world, me); });
  OnPlayerCall(standIn, "Diary/GetMobileNotifications", [](Account& me, const Json&) { return DiaryFeed(me); });
  OnPlayerCall(standIn, "Diary/MarkMobileNotificationsAsRead", MarkRead);
  standIn.OnCommand("diary", "ID CATEGORY [LINK|-] [TITLE [| TEXT]]", [&world, &standIn](const Words& words) {
    const std::string& id = words.at(0);
    // "-" holds the link's place, so that a title can follow without a link.
    const std::string link = words.size() > 2 && words[2] != "-" ? words[2] : "";
    // Words after the link name the entry, and what follows a lone "|" tells it.
    const std::string written = words.size() > 3 ? Join(std::span(words).subspan(3), " ") : "";
    // Splits at the first "|" with a space on both sides. "Big news | Come and see" has it at 8,
    // so the title is the first 8 characters and the text starts at 11, past the three of the
    // separator.
    const size_t bar = written.find(" | ");
    const std::string title = bar == std::string::npos ? written : written.substr(0, bar);
    const std::string text = bar == std::string::npos ? "" : written.substr(bar + 3);
    world.Me().gifts.diary.push_back(
        Json::Object({{"id", id},
                      {"t", title.empty() ? "News " + id : title},
                      {"st", fmt::format("Category {}", NumberAt(words, 1))},
                      {"d", text.empty() ? "What is new in the lobby this week, told at some length." : text},
                      {"sd", 0},
                      {"c", NumberAt(words, 1)},
                      {"i", standIn.UrlOf("/pictures/fox.png")},
                      {"l", link}}));
    return Json();
  });
  // A published share pays once; with none left the answer has no count, which the game takes for a refusal.
  OnPlayerCall(standIn, "Lobby/ValidateShareRewardGift", [&world](Account& me, const Json&) {
    GiftBox& box = me.gifts;
    if (box.shares <= 0) return Json::Object({{"s", false}});
    // From the last share this answers "rsc" 0, and the next call is refused.
    --box.shares;
    world.Credit(me, box.shareReward, "Share");
    return Json::Object({{"rsc", box.shares}, {"cb", me.chips}});
  });
  OnPlayerCall(standIn, "Lobby/GetGiftUsers", [](Account& me, const Json&) { return GiftUsers(me); });
  OnPlayerCall(standIn, "Lobby/SendGifts", std::bind_front(SendGifts, std::ref(world)));

  standIn.OnCommand(
      "gift",
      "mystery|invite FROM_ID | reminder|refund | multipass TOTAL LEFT | piggybank TAKEN QUOTA | daily|wheel on|off | "
      "friends COUNT | share COUNT|unsent",
      [&world, lastId = 0](const Words& words) mutable {
        GiftBox& box = world.Me().gifts;
        const std::string& kind = words.at(0);
        // Puts a gift of 500 chips in a list. The sender is 0 for the kinds that come from no
        // player.
        const auto sent = [&](std::vector<GiftBox::Sent>& list, int from) {
          std::string id;
          // The handler keeps lastId between commands and shares it among the kinds, so a
          // "mystery-1" may be followed by a "refund-2". The loop passes over ids already in the
          // list, since Take finds a gift by its id.
          do id = fmt::format("{}-{}", kind, ++lastId);
          while (std::ranges::count(list, id, &GiftBox::Sent::id));
          list.push_back({id, from, 500});
        };
        if (kind == "friends") {
          // Players who signed up and befriended the player, named by their rank.
          for (int count = NumberAt(words, 1), index = 1; index <= count; ++index) {
            Account& friendOf = world.AddPlayer("");
            friendOf.nickname = fmt::format("Friend {}", index);
            world.MakeFriends(world.Me(), friendOf);
          }
        } else if (kind == "mystery" || kind == "invite") {
          sent(kind == "mystery" ? box.mysteries : box.invites, AccountAt(world, words, 1).id);
        } else if (kind == "reminder" || kind == "refund") {
          sent(kind == "reminder" ? box.reminders : box.refunds, 0);
        } else if (kind == "piggybank") {
          // Both are set outright: "piggybank 4 5" leaves room for one more friend's gift.
          box.accepted = NumberAt(words, 1);
          box.quota = NumberAt(words, 2);
        } else if (kind == "share") {
          // "unsent" hides the share from Messages but leaves the count as it was.
          box.sharesSent = words.at(1) != "unsent";
          if (box.sharesSent) box.shares = NumberAt(words, 1);
        } else if (kind == "multipass") {
          // A total of 0 takes the multipass away again, for Messages and ClaimMultipass alike.
          box.multipassTotal = NumberAt(words, 1);
          box.multipassRemaining = NumberAt(words, 2);
        } else {
          const bool on = ChoiceAt<bool>(words, 1, {{"on", true}, {"off", false}});
          // The kind chooses a pointer to one of the box's two flags, and the [0] writes through
          // it.
          ChoiceAt<bool*>(words, 0, {{"daily", &box.dailyAvailable}, {"wheel", &box.wheelAvailable}})[0] = on;
        }
        return Json();
      });
}

}  // namespace zedivi::standin
