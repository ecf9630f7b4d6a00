/*
 * Ranks players among the regulars for the leagues, a single event and the Grand Slam, and pays
 * league and event results into the player's account. The handlers compute rankings at each call,
 * from account figures or fixed formulas. Commands decide how a period or an event ends and leave
 * a result, which the first fetch takes out and pays. League state lives in the shared
 * LeagueSeason and in world.lobby, while the event and Grand Slam state is held by pointers that
 * their handlers share. A Grand Slam has to be opened before a ticket can be bought, and a ticket
 * bought before its games count.
 */
#include <algorithm>
#include <map>

#include "engine/io/text.h"
#include "standin/command_words.h"
#include "standin/web/web_area.h"

// The leagues: a season, the player's group with its rewards and its places that go up or down, each league's top,
// the friends' leagues, and the result of a period, paid once. The Grand Slam: each variant's pot, the player's
// tickets, and its rooms.

namespace zedivi::standin {
namespace {

using users::LeagueId;
using users::LeagueStatus;
using Season = LeagueSeason;

constexpr int kPeriod = 3 * 86400;
// Sent as the running group's size whatever the number of rows listed; GroupResult sends the
// counted size instead.
constexpr int kAnnouncedGroupSize = 20;
// This and kRelegated are only reported to the client. Who goes up or down is decided by the move
// given to EndPeriod.
constexpr int kPromoted = 3;
constexpr int kRelegated = 3;

// One row of a league ranking. Ranked sorts by lid and then s, and overwrites p with the final
// place, so any earlier p is provisional.
struct Participant {
  std::string uid;
  int s = 0;  ///< Score.
  int w = 0;
  int l = 0;
  int lid = 0;
  int p = 0;

  void Fields(auto& field) { field("uid", uid)("s", s)("w", w)("l", l)("lid", lid)("p", p); }
};

// Ranks s to e, both included, earn ra chips.
struct RewardBand {
  int s = 0;
  int e = 0;
  int ra = 0;

  void Fields(auto& field) { field("s", s)("e", e)("ra", ra); }
};

// Used for the group, a league's top and the friends' ranking. Members that a caller leaves out go
// to the client as zeros or empty lists, as the bands do in LeagueTop.
struct Leaderboard {
  int lId = 0;
  int sid = 0;
  int gs = 0;
  int tc = 0;
  int fc = 0;
  int rs = 0;
  std::vector<RewardBand> rl;
  std::vector<Participant> l;

  void Fields(auto& field) { field("lId", lId)("sid", sid)("gs", gs)("tc", tc)("fc", fc)("rs", rs)("rl", rl)("l", l); }
};

// With only ncb filled in, this is the answer when no result is waiting.
struct PeriodResult {
  int pId = 0;
  int cId = 0;
  int mpc = 0;
  int rcid = 0;
  bool tu = false;
  int urk = 0;
  int ncb = 0;
  int gs = 0;
  int tc = 0;
  int fc = 0;
  std::vector<RewardBand> rl;
  std::vector<Participant> l;

  void Fields(auto& field) {
    field("pId", pId)("cId", cId)("mpc", mpc)("rcid", rcid)("tu", tu)("urk", urk)("ncb", ncb)("gs", gs)("tc", tc);
    field("fc", fc)("rl", rl)("l", l);
  }
};

// The bands must not overlap, since the first match is the one paid. Rank 3 earns 1000, and rank
// 11 falls outside them all and earns nothing.
const std::vector<RewardBand> kBands = {{1, 1, 2000}, {2, 3, 1000}, {4, 10, 300}};

// For example, 10 games with 6 wins score 6 * 30 + 10 * 4 = 220. A lost game still adds 4.
int ScoreOf(const Account& account) { return account.wins * 30 + account.games * 4; }

Participant Entry(const Account& account, int position) {
  return {account.Uid(), ScoreOf(account), account.wins, account.games - account.wins, static_cast<int>(account.league),
          position};
}

/// The player and the regulars, best first.
std::vector<Participant> Ranked(std::vector<Participant> list) {
  // A higher league outranks any score in a lower one. The sort is stable, so on a full tie the
  // row given first stays ahead; callers that add the player first thereby favour the player.
  std::ranges::stable_sort(
      list, [](const Participant& a, const Participant& b) { return std::tie(a.lid, a.s) > std::tie(b.lid, b.s); });
  for (int i = 0; i < std::ssize(list); ++i) list[i].p = i + 1;
  return list;
}

/// The player's group: the player and the regulars, all of the player's league.
std::vector<Participant> Group(World& world, Account& me, int ownScore) {
  std::vector<Participant> list = {Entry(me, 0)};
  // Replaces the score computed from the account, which lets EndedGroup choose where the player
  // lands without touching the account.
  list[0].s = ownScore;
  for (int id = World::kFirstRegular; id < World::kFirstRegular + World::kRegularCount; ++id) {
    // The account may itself be a regular, as when LeaguePeriods is asked about one; without this
    // test it would be listed twice.
    if (id != me.id) list.push_back(Entry(*world.Find(id), 0));
  }
  // With one league for all rows, Ranked orders the group by score alone.
  for (Participant& each : list) each.lid = static_cast<int>(me.league);
  return Ranked(std::move(list));
}
std::vector<Participant> Group(World& world, Account& me) { return Group(world, me, ScoreOf(me)); }

Json CurrentGroup(StandIn& standIn, World& world, const Season& season, Account& me) {
  const auto& lg = world.lobby.lg;
  Leaderboard group{.lId = static_cast<int>(me.league),
                    .sid = lg.sid,
                    .gs = kAnnouncedGroupSize,
                    .tc = kPromoted,
                    .fc = kRelegated,
                    .rs = season.SecondsLeft(standIn),
                    .rl = kBands,
                    .l = Group(world, me)};
  return ToJson(group);
}

/// The top of the player's own league is the player's group, with the scores that the group shows; another league's
/// has the regulars alone, with scores that grow with the league.
Json LeagueTop(World& world, Account& me, const Json& body) {
  const Json& raw = body["leagueId"];
  // The id may come as text or as a number; text that does not parse counts as league 0.
  const int league = raw.IsText() ? ParseInt(raw.AsText()).value_or(0) : IntOf(raw);
  if (league == static_cast<int>(me.league)) {
    return ToJson(Leaderboard{.lId = league, .sid = world.lobby.lg.sid, .l = Group(world, me)});
  }
  std::vector<Participant> list;
  for (int id = World::kFirstRegular; id < World::kFirstRegular + World::kRegularCount; ++id) {
    Participant entry = Entry(*world.Find(id), 0);
    // The remainder varies the order from league to league but gives the same result at each call.
    // For id 20 in league 3 the addition is 1500 + (740 + 33) % 400 = 1873. The remainder stays
    // below 400, so a regular's score still rises with each step of 500.
    entry.s += 500 * league + (id * 37 + league * 11) % 400;
    entry.lid = league;
    list.push_back(entry);
  }
  return ToJson(Leaderboard{.lId = league, .sid = world.lobby.lg.sid, .l = Ranked(std::move(list))});
}

// Each row keeps its account's own league here, so a friend in a higher league comes before one
// with more points in a lower league. Ids without an account are left out.
Json Friends(StandIn& standIn, World& world, const Season& season, Account& me) {
  std::vector<Participant> list = {Entry(me, 0)};
  for (int id : me.friends) {
    if (const Account* friendAccount = world.Find(id)) list.push_back(Entry(*friendAccount, 0));
  }
  return ToJson(Leaderboard{.lId = static_cast<int>(LeagueId::Bronze),
                            .sid = world.lobby.lg.sid,
                            .rs = season.SecondsLeft(standIn),
                            .l = Ranked(std::move(list))});
}

/// The group of a period that has ended, with the player first, in the middle or last by where the player went.
std::vector<Participant> EndedGroup(World& world, Account& me, int move) {
  const std::vector<Participant> others = Group(world, me);
  const int best = others.front().s, worst = others.back().s;
  // With a best score of 400 and a worst of 100, going up gives 450, staying 250 and going down
  // 80. These bounds come from the ordinary group, in which the player already has a row.
  const int ownScore = move > 0 ? best + 50 : move < 0 ? std::max(0, worst - 20) : (best + worst) / 2;
  return Group(world, me, ownScore);
}

/// Ends the period for the player, who goes up, stays or goes down; the season keeps it among its periods.
void EndPeriod(StandIn& standIn, World& world, Season& season, int move) {
  Account& me = world.Me();
  season.endedMove = move;
  // Built before me.league changes below, so the recorded score and rank belong to the league in
  // which the period was played.
  const std::vector<Participant> ended = EndedGroup(world, me, move);
  const auto own = std::ranges::find(ended, me.Uid(), &Participant::uid);
  // Periods are numbered from 1 by the size of the list, so the third one stored gets number 3.
  // The list has to stay in order and be cleared only as a whole.
  season.pastPeriods.push_back({.Period = static_cast<int>(season.pastPeriods.size()) + 1,
                                .LeagueId = static_cast<LeagueId>(std::max(1, static_cast<int>(me.league))),
                                .Score = own->s,
                                .Rank = own->p});
  // A player without a league counts as being in league 1. The clamp keeps the result within 1 to
  // 6: going up from 6 stays at 6, and going down from 1 stays at 1.
  me.league = static_cast<LeagueId>(std::clamp(std::max(1, static_cast<int>(me.league)) + move, 1, 6));
  world.lobby.lg.lid = me.league;
  // Tells the lobby that a result waits; GroupResult lowers the flag when it hands the result
  // over.
  world.lobby.lg.r = true;
  season.periodEnd = standIn.Now() + Seconds(kPeriod);
  world.lobby.lg.prs = kPeriod;
}

/// The ended period's group, with the player first, in the middle or last; paid once.
Json GroupResult(World& world, Season& season, Account& me) {
  // endedMove doubles as the sign of a waiting result. Without one, the answer carries only the
  // current chips and nothing is credited.
  if (!season.endedMove) return ToJson(PeriodResult{.ncb = me.chips});
  const int move = *std::exchange(season.endedMove, std::nullopt);
  world.lobby.lg.r = false;
  const int after = static_cast<int>(me.league);
  const int before = std::clamp(after - move, 1, 6);
  std::vector<Participant> group = EndedGroup(world, me, move);
  // EndedGroup stamps the rows with the league the player has now, after the move, whereas the
  // result shows the league of the ended period.
  for (Participant& each : group) each.lid = before;
  // The group is sorted, so the index plus one equals the place that Ranked gave.
  const int rank = static_cast<int>(std::ranges::find(group, me.Uid(), &Participant::uid) - group.begin()) + 1;
  const auto band =
      std::ranges::find_if(kBands, [&](const RewardBand& each) { return each.s <= rank && rank <= each.e; });
  // A rank outside the bands credits 0. This has to precede the answer, whose ncb reads the
  // balance with the reward included: rank 2 adds 1000 first.
  world.Credit(me, band == kBands.end() ? 0 : band->ra, "League");
  const int size = static_cast<int>(group.size());
  return ToJson(PeriodResult{.pId = before,
                             .cId = after,
                             .rcid = 1,
                             .tu = move > 0,
                             .urk = rank,
                             .ncb = me.chips,
                             .gs = size,
                             .tc = kPromoted,
                             .fc = kRelegated,
                             .rl = kBands,
                             .l = std::move(group)});
}

// The tour: one event at a time, in a city, whose ranking the regulars fill, and whose result pays the player once.

constexpr int kEventLength = 2 * 86400;
const std::vector<RewardBand> kEventBands = {{1, 1, 5000}, {2, 3, 2500}, {4, 10, 1000}};

// Here r is the rank. In EventResultEntry the same key carries the reward, and the rank moves to
// rnk.
struct EventEntry {
  std::string uid;
  int s = 0;
  int r = 0;

  void Fields(auto& field) { field("uid", uid)("s", s)("r", r); }
};

// A urk of -1 stands until the player has joined the event.
struct EventTop {
  int eId = 0;
  int urk = -1;
  int aid = 0;
  int acid = 0;
  int tp = 0;
  std::vector<RewardBand> rl;
  std::vector<EventEntry> l;

  void Fields(auto& field) { field("eId", eId)("urk", urk)("aid", aid)("acid", acid)("tp", tp)("rl", rl)("l", l); }
};

struct EventResultEntry {
  std::string uid;
  int s = 0;
  int r = 0;  ///< The reward.
  int rnk = 0;
  int w = 0;
  int l = 0;

  void Fields(auto& field) { field("uid", uid)("s", s)("r", r)("rnk", rnk)("w", w)("l", l); }
};

// The defaults are themselves an answer: an eid of -1 with an empty list is sent when no ended
// event is waiting.
struct EventResult {
  int eid = -1;
  std::string n;
  int s = 1;
  int urk = 0;
  int tp = 0;
  bool tu = false;
  int aid = 0;
  int acid = 0;
  std::vector<EventResultEntry> l;

  void Fields(auto& field) {
    field("eid", eid)("n", n)("s", s)("urk", urk)("tp", tp)("tu", tu)("aid", aid)("acid", acid)("l", l);
  }
};

struct Tour {
  /// The player has played in the running event.
  bool joined = false;
  /// The event that has ended, with the player's rank in it; paid at its first fetch.
  std::optional<progression::GameEventInformation> ended;
  // Has a meaning only while ended is set, or while its result is being built.
  int endedRank = 0;
};

/// The regulars' scores in an event, and the player's when they have played; best first, ranked.
std::vector<EventEntry> Ranking(World& world, Account& me, bool joined, int ownRank) {
  std::vector<EventEntry> list;
  for (int i = 0; i < World::kRegularCount; ++i) {
    // Scores fall by 250 a place, 4000, 3750, 3500 and so on, so the list is in order without a
    // sort.
    list.push_back({std::to_string(World::kFirstRegular + i), 4000 - 250 * i});
  }
  if (joined) {
    // A rank past the end becomes the place right after the last regular. Rank 1 scores 4000 + 100
    // = 4100; rank 2 scores 4000 - 10 = 3990, which stays above the next regular's 3750 and keeps
    // the list descending.
    const int place = std::clamp(ownRank, 1, static_cast<int>(list.size()) + 1) - 1;
    const int score = place == 0 ? list.front().s + 100 : list[place - 1].s - 10;
    list.insert(list.begin() + place, {me.Uid(), score});
  }
  // Numbered after the insertion, so the regulars below the player move down one rank.
  for (int i = 0; i < std::ssize(list); ++i) list[i].r = i + 1;
  return list;
}

int RewardAt(int rank) {
  for (const RewardBand& band : kEventBands) {
    if (band.s <= rank && rank <= band.e) return band.ra;
  }
  return 0;
}

Json EventTopOf(World& world, Tour& tour, Account& me) {
  const auto& e = world.lobby.e;
  // With no event in the lobby, the answer is an eId of -1 and no ranking.
  if (e.Id < 1) return ToJson(EventTop{.eId = -1});
  EventTop top{.eId = e.Id,
               .aid = e.AchievementId,
               .acid = e.AchievementCategoryId,
               .tp = e.TotalPlayers,
               .rl = kEventBands,
               .l = Ranking(world, me, tour.joined, 12)};
  // Must be the rank passed to Ranking above, so that the player's own figure agrees with their
  // row in the list.
  if (tour.joined) top.urk = 12;
  return ToJson(top);
}

Json EventResultOf(World& world, Tour& tour, Account& me) {
  if (!tour.ended) return ToJson(EventResult{});
  // Taking the event out makes a repeated fetch answer with the empty result and credit nothing.
  // The lobby's flag goes down at the same moment.
  const progression::GameEventInformation ended = *std::exchange(tour.ended, std::nullopt);
  world.lobby.er = false;
  EventResult result{.eid = ended.Id,
                     .n = ended.Name,
                     .s = ended.SkinId,
                     .urk = tour.endedRank,
                     .tp = ended.TotalPlayers,
                     .tu = tour.endedRank <= 3,
                     .aid = ended.AchievementId,
                     .acid = ended.AchievementCategoryId};
  // The player is listed even if tour.joined is false, because an ended event always comes with a
  // rank for them.
  for (const EventEntry& entry : Ranking(world, me, true, tour.endedRank)) {
    result.l.push_back({entry.uid, entry.s, RewardAt(entry.r), entry.r});
  }
  // Rank 2 pays 2500; rank 12 lies outside the bands and credits 0.
  world.Credit(me, RewardAt(tour.endedRank), "Event");
  return ToJson(result);
}

/// The Grand Slam of each variant: its pot and the player's ticket of a few games.
struct GrandSlamVariant {
  // What the variant offers, the same for any player: pot, ticket price and number of games.
  progression::GrandSlamInformation::VariantInfo info;
  // The signed-in player's ticket: its state, its game slots, and the scores of this ticket and of
  // the best one.
  progression::GrandSlamInformation::UserGamesStatus status;
};

struct GrandSlam {
  std::map<int, GrandSlamVariant> variants;
  // Copied into each variant's ticket by OpenGrandSlam, so a change here reaches only Grand Slams
  // opened later.
  int renewCost = 800;
  /// The player's place in the running leaderboards once entered; beyond the listed places, only the own status.
  int rank = 40;
  /// The past Grand Slam whose result waits, and the player's place in it.
  int resultId = 0;
  int resultRank = 3;
};

constexpr int kGrandSlamLength = 5 * 86400;
// Every rewarded place is listed, and the variant's figures say as much.
constexpr int kGrandSlamWinners = World::kRegularCount;
// Added to a hundred per variant to form the room's id: variant 2 gets 2 * 100 + 90 = 290.
constexpr int kGrandSlamRoomOffset = 90;

/// The pot's shares, first place first: the pot is their sum.
constexpr int kGrandSlamShares[kGrandSlamWinners] = {20000, 10000, 6000, 2000, 2000, 2000,
                                                     2000,  2000,  2000, 2000, 2000, 2000};

// The range test protects the array index. Rank 3 reads element 2 and gives 6000; rank 0, or a
// rank past the winners, gives 0.
int GrandSlamReward(int rank) { return rank >= 1 && rank <= kGrandSlamWinners ? kGrandSlamShares[rank - 1] : 0; }

// 20000 + 10000 + 6000 + 9 * 2000 = 54000. Summing the shares keeps the announced jackpot equal to
// what the places list.
int GrandSlamPot() {
  int pot = 0;
  for (const int share : kGrandSlamShares) pot += share;
  return pot;
}

using GrandSlamStatus = progression::GrandSlamInformation::UserStatus;

// Gives null for a variant that is not open. The pointer leads into the map, so it must not be
// kept across a call that clears the variants.
GrandSlamVariant* VariantOf(GrandSlam& slam, const Json& body) {
  const auto found = slam.variants.find(IntOf(body["variantId"]));
  return found == slam.variants.end() ? nullptr : &found->second;
}

// Starts afresh: earlier tickets, scores and Grand Slam rooms are dropped, then each variant gets
// its entry in the lobby, its ticket and its room.
void OpenGrandSlam(World& world, GrandSlam& slam, const std::vector<int>& variantIds) {
  auto& gsi = world.lobby.gsi;
  gsi = {};
  gsi.Id = "gs-12";
  gsi.TypeId = 1;
  gsi.rs = kGrandSlamLength;
  slam.variants.clear();
  // Removed before the new rooms are added, since room ids depend only on the variant and a
  // reopened one would otherwise appear twice.
  std::erase_if(world.rooms, [](const protocol::GameRoomConfig5& room) { return room.IsGrandSlam; });
  for (const int variantId : variantIds) {
    // Only 1 and 2 are told apart; any other number, such as the command's default 6, selects the
    // last type. From here on the type's own VariantId is the key, not the number given.
    const protocol::GameType* type = variantId == 1   ? protocol::GameType::ZediviClassic
                                     : variantId == 2 ? protocol::GameType::ZediviCoinche
                                                      : protocol::GameType::ZediviAllTrumpNoTrumpDeclaration;
    gsi.ActiveVariants.push_back(type->VariantId);
    gsi.StatusPerVariant.push_back({type->VariantId, GrandSlamStatus::CanBuyTicket});
    GrandSlamVariant& variant = slam.variants[type->VariantId];
    variant.info = {.Jackpot = GrandSlamPot(),
                    .WinnersCount = kGrandSlamWinners,
                    .ContestantsCount = 4312,
                    .TicketCost = 1000,
                    .GamesCount = 5};
    variant.status.PlayerStatus = GrandSlamStatus::CanBuyTicket;
    // The count is held both in info and in the ticket. Subscribe creates the slots from the
    // ticket's copy, so the two have to change together.
    variant.status.GamesCount = 5;
    variant.status.RenewTicketCost = slam.renewCost;
    protocol::GameRoomConfig5& room = world.rooms.emplace_back();
    room.RoomConfigId = type->VariantId * 100 + kGrandSlamRoomOffset;
    room.GameType = type;
    room.IsGrandSlam = true;
    room.PlayerCount = room.MinPlayerCount = room.MaxPlayerCount = 4;
    room.MinPointsToWinGame = type == protocol::GameType::ZediviClassic ? 501 : 1000;
    room.RequiredChipBalance = -1;
    room.WinRewards = {{4, 0}};
    room.LoseRewards = {{4, 0}};
  }
}

/// A first ticket costs its price, every later one the renewal's; a player without the chips is refused.
Json Subscribe(World& world, GrandSlam& slam, Account& me, const Json& body) {
  GrandSlamVariant* variant = VariantOf(slam, body);
  auto& status = variant ? variant->status : slam.variants[0].status;
  const bool renewal = status.SubscriptionNumber > 0;
  // With the figures set at opening, the first ticket costs 1000 and each later one 800.
  const int cost = renewal ? status.RenewTicketCost : variant ? variant->info.TicketCost : 0;
  // A ticket in play is neither of these states, so another cannot be bought until
  // PlayGrandSlamGame has filled its last slot.
  const bool can = variant && (status.PlayerStatus == GrandSlamStatus::CanBuyTicket ||
                               status.PlayerStatus == GrandSlamStatus::CanRenewTicket);
  // Tested before anything is written, so a refusal leaves chips, ticket and lobby as they were.
  if (!can || me.chips < cost) return Json::Object({{"s", false}});
  world.Credit(me, -cost, "GrandSlam");
  ++status.SubscriptionNumber;
  status.PlayerStatus = GrandSlamStatus::CanPlay;
  status.CurrentScore = 0;
  // New slots replace the spent ones, and the running score restarts at 0; HighScore is left alone
  // because it spans all the tickets.
  status.Games.assign(status.GamesCount, {});
  // The lobby keeps its own copy of each variant's state, which has to follow the ticket's.
  for (auto& each : world.lobby.gsi.StatusPerVariant) {
    if (each.vid == IntOf(body["variantId"])) each.us = GrandSlamStatus::CanPlay;
  }
  return Json::Object({{"s", true}});
}

/// A game of a Grand Slam's room fills the ticket's next slot; the last one spends the ticket, which can be renewed.
void PlayGrandSlamGame(World& world, GrandSlam& slam, int variantId, int score) {
  const auto found = slam.variants.find(variantId);
  if (found == slam.variants.end()) return;
  auto& status = found->second.status;
  using Game = progression::GrandSlamInformation::UserGameStatus;
  using GameStatus = progression::GrandSlamInformation::GameStatus;
  // The first unplayed slot, so games are recorded in the order they are played.
  const auto next = std::ranges::find(status.Games, GameStatus::NotPlayed, &Game::Status);
  // A game without a ticket in play, or beyond its last slot, is ignored and its score counts for
  // nothing.
  if (status.PlayerStatus != GrandSlamStatus::CanPlay || next == status.Games.end()) return;
  *next = {GameStatus::Finished, score};
  status.CurrentScore += score;
  // While a slot remains open the best score is untouched: only complete tickets compete for it.
  if (std::ranges::find(status.Games, GameStatus::NotPlayed, &Game::Status) != status.Games.end()) return;
  // Compared before the next line raises HighScore, or no ticket could ever beat it. A first
  // ticket of 600 does not count as a record beaten; a second of 700 does.
  status.HighScoreBeaten = status.SubscriptionNumber > 1 && status.CurrentScore > status.HighScore;
  status.HighScore = std::max(status.HighScore, status.CurrentScore);
  status.PlayerStatus = GrandSlamStatus::CanRenewTicket;
  for (auto& each : world.lobby.gsi.StatusPerVariant) {
    if (each.vid == variantId) each.us = GrandSlamStatus::CanRenewTicket;
  }
}

constexpr int kGrandSlamResultId = 11;

/// The regulars by score, the player at `ownRank` when it is among the listed places.
progression::GrandSlamLeaderboardSlots GrandSlamBoard(Account& me, int variantId, bool entered, int ownRank) {
  progression::GrandSlamLeaderboardSlots board;
  for (int i = 0; i < World::kRegularCount; ++i) {
    auto& slot = board.AllSlots.emplace_back();
    // For variant 1 the scores run 4180, 4000, 3820 and so on, already in descending order.
    slot.LeaderboardUser = {std::to_string(World::kFirstRegular + i), 4200 - 180 * i - 20 * variantId, 3, 5, 0};
  }
  // A place beyond the regulars adds no row, and the player then learns their rank from
  // GrandSlamStatusOf.
  if (entered && ownRank <= World::kRegularCount) {
    auto& own = *board.AllSlots.insert(board.AllSlots.begin() + (ownRank - 1), {});
    // After the insertion, index ownRank holds the regular just pushed down. At rank 3 in variant
    // 1 that one has 3820, so the player gets 3825, still below the 4000 above. The rank has to be
    // at least 1, which the commands ensure.
    own.LeaderboardUser = {me.Uid(), board.AllSlots[ownRank].LeaderboardUser.Score + 5, 3, 5, 0};
    // Drops the last regular, so the board keeps its length with the player on it.
    board.AllSlots.resize(kGrandSlamWinners);
  }
  // Ranks and rewards go by position, so this has to follow the insertion and precede the
  // reversal.
  for (int i = 0; i < std::ssize(board.AllSlots); ++i) {
    board.AllSlots[i].Rank = i + 1;
    board.AllSlots[i].Reward = GrandSlamReward(i + 1);
  }
  // Served out of order: the client sorts by rank.
  std::ranges::reverse(board.AllSlots);
  return board;
}

// One row per open variant. For a past result each variant counts as entered, with resultRank and
// a fixed score; for the running one, a variant without a ticket reports zeros.
progression::GrandSlamUserStatus GrandSlamStatusOf(const GrandSlam& slam, bool result) {
  progression::GrandSlamUserStatus status{.TypeIdGrandSlam = 1};
  for (const auto& [variantId, variant] : slam.variants) {
    const bool entered = result || variant.status.SubscriptionNumber > 0;
    const int rank = result ? slam.resultRank : slam.rank;
    // A running Grand Slam ranks the player by the best score of the tickets, which its popup shows.
    const int score = result ? 1500 : variant.status.HighScore;
    status.AllVariantsResult.push_back({.VariantId = variantId,
                                        .Rank = entered ? rank : 0,
                                        .Score = entered ? score : 0,
                                        .Reward = entered ? GrandSlamReward(rank) : 0,
                                        .Participated = entered});
  }
  return status;
}

}  // namespace

std::vector<progression::LeagueHistoryJson> LeaguePeriods(StandIn& standIn, World& world, Account& user) {
  // Without a season or a league there is no period to show.
  if (world.lobby.lg.sid == 0 || user.league == LeagueId::None) return {};
  const bool me = user.id == world.Me().id;
  std::vector<progression::LeagueHistoryJson> periods;
  // Stored periods belong to the signed-in player alone. They are copied, so the running period
  // added below never enters the season's record.
  if (me) periods = standIn.Shared<Season>().pastPeriods;
  const std::vector<Participant> group = Group(world, user);
  const auto own = std::ranges::find(group, user.Uid(), &Participant::uid);
  // The running period takes the next number: after two stored periods it is number 3.
  periods.push_back({.Period = static_cast<int>(periods.size()) + 1,
                     .LeagueId = user.league,
                     .Score = own->s,
                     .Rank = own->p,
                     .Loses = user.games - user.wins,
                     .Wins = user.wins});
  return periods;
}

void InstallProgressionArea(StandIn& standIn) {
  World& world = standIn.Shared<World>();
  // Held as a pointer so that each lambda can capture it by value and still reach the same season.
  Season* season = &standIn.Shared<Season>();
  OnPlayerCall(standIn, "Leagues/GetCurrentLeagueGroup", [&standIn, &world, season](Account& me, const Json&) {
    return CurrentGroup(standIn, world, *season, me);
  });
  OnPlayerCall(standIn, "Leagues/GetLeagueLeaderboard",
               [&world](Account& me, const Json& body) { return LeagueTop(world, me, body); });
  OnPlayerCall(standIn, "Leagues/GetFriendsLeagues",
               [&standIn, &world, season](Account& me, const Json&) { return Friends(standIn, world, *season, me); });
  OnPlayerCall(standIn, "Leagues/GetLeagueGroupResult",
               [&world, season](Account& me, const Json&) { return GroupResult(world, *season, me); });
  OnPlayerCall(standIn, "Leagues/GetLeagueLeaderboardResult",
               [](Account& me, const Json&) { return ToJson(PeriodResult{.ncb = me.chips}); });
  OnPlayerCall(standIn, "Leagues/GetUsersLeagueId", [&world](Account&, const Json& body) {
    progression::UsersLeagueJson answer;
    for (const Json& id : body["uids"].Items()) {
      // Unknown ids are skipped, so the answer may be shorter than the request.
      if (const Account* user = world.Find(IntOf(id))) answer.UserLeagues.push_back({user->id, user->league});
    }
    return ToJson(answer);
  });

  // Each handler and the command keep a copy of this pointer, so they share one Tour that lives as
  // long as they do.
  auto tour = std::make_shared<Tour>();
  OnPlayerCall(standIn, "Event/GetEventTopLeaderboard",
               [&world, tour](Account& me, const Json&) { return EventTopOf(world, *tour, me); });
  OnPlayerCall(standIn, "Event/GetEventResult",
               [&world, tour](Account& me, const Json&) { return EventResultOf(world, *tour, me); });
  standIn.OnCommand("event", "on [masters] [gift] | join | end [RANK] | over", [&world, tour](const Words& words) {
    auto& e = world.lobby.e;
    const std::string& what = words.at(0);
    if (what == "on") {
      const bool masters = std::ranges::count(words, std::string("masters")) > 0;
      // Cleared first, so that a gift from an earlier event does not carry over.
      e = {};
      e.Id = masters ? 8 : 7;
      e.Name = masters ? "Bordeaux" : "Lyon";
      e.SkinId = masters ? 3 : 2;
      e.rs = kEventLength;
      e.AchievementId = masters ? 15 : 13;
      e.AchievementCategoryId = masters ? 4 : 3;
      e.TotalPlayers = 1250;
      if (std::ranges::count(words, std::string("gift")) > 0) e.eg = {500, 5000};
      tour->joined = false;
    } else if (what == "join") {
      tour->joined = true;
    } else if (what == "over") {
      // The event's time runs out while the lobby still shows it; its result is ready at once.
      e.rs = 1;
      tour->ended = e;
      tour->endedRank = 12;
    } else {
      // This branch takes "end" and any other word. The event is copied before the lobby's entry
      // is cleared, because the result still needs its name, skin and achievement.
      tour->ended = e;
      tour->endedRank = words.size() > 1 ? NumberAt(words, 1) : 1;
      world.lobby.er = true;
      e = {};
    }
    return Json();
  });

  auto slam = std::make_shared<GrandSlam>();
  OnPlayerCall(standIn, "GrandSlam/GetGrandSlamInfo", [slam](Account&, const Json& body) {
    GrandSlamVariant* variant = VariantOf(*slam, body);
    return variant ? ToJson(variant->info) : Json::Object({});
  });
  OnPlayerCall(standIn, "GrandSlam/GetGrandSlamUserGamesStatus", [slam](Account&, const Json& body) {
    GrandSlamVariant* variant = VariantOf(*slam, body);
    return variant ? ToJson(variant->status) : Json::Object({{"ps", 3}, {"g", Json::Array({})}});
  });
  world.gamesFinished.push_back([&world, slam](Account& account, const protocol::GameRoomConfig5& room, int score) {
    // Accounts are compared by address, so only the World's own object for the signed-in player
    // fills a ticket.
    if (room.IsGrandSlam && &account == &world.Me()) PlayGrandSlamGame(world, *slam, room.GameType->VariantId, score);
  });
  OnPlayerCall(standIn, "GrandSlam/Subscribe",
               [&world, slam](Account& me, const Json& body) { return Subscribe(world, *slam, me, body); });
  OnPlayerCall(standIn, "GrandSlam/GetGrandSlamUserStatus",
               [slam](Account&, const Json&) { return ToJson(GrandSlamStatusOf(*slam, false)); });
  OnPlayerCall(standIn, "GrandSlam/GetGrandSlamLeaderboardStatus", [slam](Account& me, const Json& body) {
    GrandSlamVariant* variant = VariantOf(*slam, body);
    if (!variant) return ToJson(progression::GrandSlamLeaderboardSlots{});
    return ToJson(GrandSlamBoard(me, IntOf(body["variantId"]), variant->status.SubscriptionNumber > 0, slam->rank));
  });
  // A past result: read once at the start, then no longer waiting.
  OnPlayerCall(standIn, "GrandSlam/GetGrandSlamUserResult", [&world, slam](Account&, const Json&) {
    // Only the lobby's notice is cleared. The place stays in slam, so the result's leaderboard can
    // still be fetched afterwards.
    world.lobby.gsr = {};
    return ToJson(GrandSlamStatusOf(*slam, true));
  });
  OnPlayerCall(standIn, "GrandSlam/GetGrandSlamLeaderboardResult", [slam](Account& me, const Json& body) {
    return ToJson(GrandSlamBoard(me, IntOf(body["variantId"]), true, slam->resultRank));
  });
  standIn.OnCommand(
      "grandslam",
      "on VARIANT... | off | expire | rank RANK | result [RANK] | play VARIANT [GAMES] | lock GAMES | games COUNT",
      [&world, slam](const Words& words) {
        const std::string& what = words.at(0);
        if (what == "lock") {
          // The rooms open only to players who have played that many games.
          for (auto& room : world.rooms) {
            if (room.IsGrandSlam) room.RequiredGames = NumberAt(words, 1);
          }
        } else if (what == "play") {
          // Games of the player's ticket played meanwhile, as though at the table.
          const int games = words.size() > 2 ? NumberAt(words, 2) : 1;
          // Each game scores 120, so a ticket of 5 reaches 600. Games past the last slot, or
          // without a ticket, change nothing.
          for (int i = 0; i < games; ++i) PlayGrandSlamGame(world, *slam, NumberAt(words, 1), 120);
        } else if (what == "games") {
          // A ticket of that many games, for the tickets bought from now on.
          const int games = std::clamp(NumberAt(words, 1), 1, 10);
          // Slots already handed out are not resized, so a ticket in play keeps its length.
          for (auto& [id, variant] : slam->variants) variant.info.GamesCount = variant.status.GamesCount = games;
        } else if (what == "rank") {
          slam->rank = std::max(1, NumberAt(words, 1));
        } else if (what == "result") {
          // The last one ended: its result waits for the player at the next start.
          if (slam->variants.empty()) OpenGrandSlam(world, *slam, {1, 2});
          slam->resultRank = words.size() > 1 ? std::max(1, NumberAt(words, 1)) : 3;
          world.lobby.gsr = {.ra = true, .gsid = kGrandSlamResultId};
        } else if (what == "on") {
          std::vector<int> variants;
          for (size_t i = 1; i < words.size(); ++i) variants.push_back(NumberAt(words, i));
          OpenGrandSlam(world, *slam, variants.empty() ? std::vector<int>{1, 2, 6} : variants);
        } else if (what == "expire") {
          // It ends while the lobby still shows it.
          world.lobby.gsi.rs = 1;
        } else {
          world.lobby.gsi = {};
          slam->variants.clear();
          // The rooms go together with the variants, so no table remains for a Grand Slam that is
          // closed.
          std::erase_if(world.rooms, [](const protocol::GameRoomConfig5& room) { return room.IsGrandSlam; });
        }
        return Json();
      });
  standIn.OnCommand(
      "league", "on [LEAGUE] | off | preseason [SECONDS] | over | end up|stay|down | period SECONDS",
      [&standIn, &world, season](const Words& words) {
        auto& lg = world.lobby.lg;
        const std::string& what = words.at(0);
        if (what == "off") {
          lg = {};
        } else if (what == "period") {
          // The running period ends in that many seconds, while the lobby shows it.
          lg.prs = NumberAt(words, 1);
          // The lobby's countdown and the season's end time describe the same moment and are set
          // together.
          season->periodEnd = standIn.Now() + Seconds(lg.prs);
        } else if (what == "end") {
          EndPeriod(standIn, world, *season, ChoiceAt<int>(words, 1, {{"up", 1}, {"stay", 0}, {"down", -1}}));
        } else {
          Account& me = world.Me();
          lg.sid = 3;
          lg.ids = {1, 2, 3, 4, 5, 6};
          lg.slk = "WINTER_2026";
          lg.hls = 100;
          lg.s = what == "preseason" ? LeagueStatus::PRE_SEASON
                 : what == "over"    ? LeagueStatus::SEASON_ENDED
                                     : LeagueStatus::RANKED;
          // The pre-season lasts a day, or the seconds given.
          lg.psrs = what != "preseason" ? 0 : words.size() > 1 ? NumberAt(words, 1) : 86400;
          lg.prs = what == "over" ? 0 : kPeriod;
          // For "over" the countdown is 0, so the period ends now.
          season->periodEnd = standIn.Now() + Seconds(lg.prs);
          // Old periods belong to the previous season; clearing them restarts the numbering at 1.
          season->pastPeriods.clear();
          // Only "on" changes the player's league; "preseason" and "over" keep it. The lobby's
          // copy is taken afterwards so that it shows the final value.
          if (what == "on")
            me.league = words.size() > 1 ? static_cast<LeagueId>(NumberAt(words, 1)) : users::LeagueId::Bronze;
          lg.lid = me.league;
        }
        return Json();
      });
}

}  // namespace zedivi::standin
