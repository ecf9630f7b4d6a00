/*
 * Builds the clubs when ClubWorld is constructed and answers the calls and the test command that
 * read or change them. A call starts from ClubOf, which finds the caller's club and, on the first
 * lookup of a newcomer, puts the player into one. Rights are then tested on the member entries,
 * the change is made, and PostGroup or PostUser hands the news to the send callbacks. Place takes
 * a player out of every club before adding the new entry, which keeps each player in one club at
 * most. Pointers to members last only until the member list changes, so the code copies ids before
 * it removes anyone.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/io/text.h"
#include "standin/command_words.h"
#include "standin/web/clubs_world.h"
#include "standin/web/web_area.h"

// The clubs: a few clubs of regulars, the player's own club, its members and what its staff may do to them, with the
// rights that a server checks. Each change posts its group message to the club's chat, and its notice to the player
// whom it concerns.

namespace zedivi::standin {
namespace {

using clubs::Role;

// The friend flag is worked out from the viewer's own friend list, so the same member may be sent
// differently to two players.
Json MemberJson(const ClubMemberEntry& member, const Account& me) {
  const bool friends = std::ranges::find(me.friends, member.uid) != me.friends.end();
  return Json::Object({{"uid", member.uid},
                       {"r", static_cast<int>(member.role)},
                       {"ifs", friends},
                       {"s", member.score},
                       {"lc", member.lastConnection}});
}

// Answers 2 for a player without a club. Otherwise the role lookup at the end cannot give null,
// because ClubOf returns a club only when it has found the player among its members.
Json Overview(ClubWorld& clubs, const Account& me) {
  ClubEntry* club = clubs.ClubOf(me.id);
  if (!club) return Status(2);
  Json boosters = Json::Array();
  for (const RunningBooster& booster : club->boosters) {
    const int left = clubs.RemainingSeconds(booster);
    // Boosters that have run out stay in the club's list and are merely left out of the answer.
    if (left <= 0) continue;
    boosters.Append(Json::Object(
        {{"rs", left}, {"bp", booster.bonusPercentage}, {"t", static_cast<int>(booster.type)}, {"uid", booster.uid}}));
  }
  return Json::Object({{"s", 1},
                       {"coa", club->coa},
                       {"id", club->id},
                       {"n", club->name},
                       {"d", club->description},
                       {"sc", club->score},
                       {"mc", static_cast<int>(club->members.size())},
                       {"lc", club->licences},
                       {"bs", std::move(boosters)},
                       {"r", static_cast<int>(club->Find(me.id)->role)},
                       {"ced", club->canEditDescription},
                       {"isp", club->isPrivate}});
}

Json Members(ClubWorld& clubs, const Account& me) {
  ClubEntry* club = clubs.ClubOf(me.id);
  // The member list is present, though empty, even when there is no club.
  if (!club) return Json::Object({{"s", 2}, {"m", Json::Array()}});
  Json members = Json::Array();
  for (const ClubMemberEntry& member : club->members) members.Append(MemberJson(member, me));
  return Json::Object({{"s", 1}, {"m", std::move(members)}});
}

/// The target of a staff member's action, in the same club; null when either is missing.
struct Staffed {
  ClubEntry* club = nullptr;
  ClubMemberEntry* actor = nullptr;
  ClubMemberEntry* target = nullptr;
};

// When the club is set, so is the actor, since ClubOf found the club by that very entry. The
// target may still be null, if the user is not in this club. Both point into the member vector and
// go stale as soon as someone is added or removed.
Staffed Find(ClubWorld& clubs, const Account& me, const Json& body) {
  Staffed found;
  found.club = clubs.ClubOf(me.id);
  if (!found.club) return found;
  found.actor = found.club->Find(me.id);
  found.target = found.club->Find(IntOf(body["userId"]));
  return found;
}

// Only the president changes roles, and never the own one. Answers 2 without a club and 3 when the
// change is not allowed.
Json UpdateRole(ClubWorld& clubs, const Account& me, const Json& body) {
  auto [club, actor, target] = Find(clubs, me, body);
  if (!club) return Status(2);
  // The number comes straight from the request and may match no role at all, so the test below
  // names the three roles that can be given. That also excludes NotAMember: removing someone is
  // left to Kick.
  const auto wanted = static_cast<Role>(IntOf(body["targetRole"]));
  // The target is tested first, which keeps the rest from reading a null pointer.
  const bool allowed = target && target != actor && actor->role == Role::President &&
                       (wanted == Role::President || wanted == Role::Assistant || wanted == Role::Member);
  if (!allowed) return Status(3);
  // Read before the role is overwritten, as the choice between promotion and demotion compares the
  // two.
  const Role before = target->role;
  // Handing over the presidency changes both entries together, so the club keeps a single
  // president. The former one becomes an assistant, and one message covers both changes.
  if (wanted == Role::President) {
    actor->role = Role::Assistant;
    target->role = Role::President;
    clubs.PostGroup(*club, "ownership_transferred",
                    Json::Object({{"clubId", club->id},
                                  {"formerOwnerId", actor->uid},
                                  {"newOwnerId", target->uid},
                                  {"formerOwnerNewRole", static_cast<int>(Role::Assistant)}}));
    return Status(1);
  }
  target->role = wanted;
  // A smaller role number is the higher rank.
  const bool promoted = static_cast<int>(wanted) < static_cast<int>(before);
  clubs.PostGroup(*club, promoted ? "member_promoted" : "member_demoted",
                  Json::Object({{"clubId", club->id},
                                {promoted ? "promoterId" : "demoterId", actor->uid},
                                {promoted ? "promotedId" : "demotedId", target->uid},
                                {"targetRole", static_cast<int>(wanted)}}));
  return Status(1);
}

// The president may remove anyone else, an assistant only plain members. Answers 2 without a club,
// 3 without the right and 4 when the target's booster is still running.
Json Kick(ClubWorld& clubs, const Account& me, const Json& body) {
  auto [club, actor, target] = Find(clubs, me, body);
  if (!club) return Status(2);
  const bool allowed =
      target && target != actor &&
      (actor->role == Role::President || (actor->role == Role::Assistant && target->role == Role::Member));
  if (!allowed) return Status(3);
  // Copied because the erase below invalidates the target pointer, while both messages still need
  // the id.
  const int kicked = target->uid;
  // A booster of either type protects its owner only while time is left on it; once it has run
  // out, the member can be removed.
  if (clubs.OwnsActiveBooster(*club, kicked, clubs::Booster::Collective) ||
      clubs.OwnsActiveBooster(*club, kicked, clubs::Booster::Personnal)) {
    return Status(4);
  }
  // The player's id stays in placed_, so the next ClubOf does not put the player back into the
  // newcomers' club.
  std::erase_if(club->members, [kicked](const ClubMemberEntry& member) { return member.uid == kicked; });
  clubs.PostGroup(*club, "member_kicked",
                  Json::Object({{"clubId", club->id}, {"kickerId", me.id}, {"kickedId", kicked}}));
  clubs.PostUser(kicked, "user_kicked_from_club",
                 Json::Object({{"userId", kicked}, {"clubId", club->id}, {"kickerId", me.id}, {"customMessage", ""}}));
  return Status(1);
}

// A president with other members must hand over the club first and gets 3. A president who is
// alone may leave: Place empties the club, and the club is then disbanded without a group message.
Json Quit(ClubWorld& clubs, const Account& me) {
  ClubEntry* club = clubs.ClubOf(me.id);
  if (!club) return Status(2);
  if (club->Find(me.id)->role == Role::President && club->members.size() > 1) return Status(3);
  const int64_t id = club->id;
  // Club 0 means no club: the player is removed and added nowhere.
  clubs.Place(me.id, 0);
  if (ClubEntry* left = clubs.Find(id); left && !left->members.empty()) {
    clubs.PostGroup(*left, "member_left", Json::Object({{"clubId", id}, {"memberId", me.id}}));
  } else {
    clubs.Disband(id);
  }
  return Status(1);
}

// Reserved to the president; others get 4. The notices go out before Disband, which destroys the
// member list they are read from.
Json Delete(ClubWorld& clubs, const Account& me) {
  ClubEntry* club = clubs.ClubOf(me.id);
  if (!club) return Status(2);
  if (club->Find(me.id)->role != Role::President) return Status(4);
  const int64_t id = club->id;
  // Walks a copy, so that the loop holds even if a send callback changes the club's members.
  for (const ClubMemberEntry& member : std::vector(club->members)) {
    if (member.uid == me.id) continue;
    clubs.PostUser(member.uid, "club_disbanded",
                   Json::Object({{"userId", member.uid}, {"clubId", id}, {"customMessage", ""}}));
  }
  clubs.Disband(id);
  return Status(1);
}

Role RoleAt(const Words& words, size_t index) {
  return ChoiceAt<Role>(words, index,
                        {{"president", Role::President},
                         {"assistant", Role::Assistant},
                         {"member", Role::Member},
                         {"none", Role::NotAMember}});
}

}  // namespace

// The pointer leads into the member vector: use it before anyone is added or removed.
ClubMemberEntry* ClubEntry::Find(int uid) {
  const auto found = std::ranges::find(members, uid, &ClubMemberEntry::uid);
  return found == members.end() ? nullptr : &*found;
}

// May be null: the test command can move a president out of a club without naming another.
const ClubMemberEntry* ClubEntry::President() const {
  const auto found = std::ranges::find(members, Role::President, &ClubMemberEntry::role);
  return found == members.end() ? nullptr : &*found;
}

// Sets the limits that the clubs start with, then fills the clubs with regulars. The configuration
// is shared by the handlers and can be changed later by the "club config" command.
ClubWorld::ClubWorld(StandIn& standIn) : standIn_(standIn), world_(standIn.Shared<World>()) {
  // With 25 games played and 10 required, the club presentation passes until the configuration is
  // changed.
  config.PlayCount = 25;
  config.RequiredGameCount = 10;
  config.OpenClubCount = 3;
  config.CreationPrice = 10000;
  config.MinimumClubNameLength = 3;
  config.MaximumClubNameLength = 20;
  config.MaximunDescriptionLength = 140;
  config.SearchCoolDown = 5;
  // Caps the licences that the shop sells as well as the members of a club.
  config.MaxMemberCount = 30;
  config.DisplayFriendCountEnabled = true;
  config.MinimumStickyNewsLength = 3;
  config.MaximumStickyNewsLength = 200;
  config.MaximumChatMessageLength = 256;
  config.CoatOfArmsVersion = "1";
  config.OnlineGroupMembersCoolDown = 60;
  config.BoosterShopActive = true;

  // The regulars' clubs: one the newcomers join, one private, one that recruits.
  struct Seed {
    int64_t id;
    const char* name;
    const char* description;
    int64_t score;
    int licences;
    bool isPrivate;
    std::vector<std::pair<int, Role>> members;
  };
  // The seeds use the first eleven regulars, each of them once, so that nobody starts in two
  // clubs.
  const int first = World::kFirstRegular;
  const Seed seeds[] = {
      {42,
       "Les As",
       "On joue tous les soirs.",
       12345,
       10,
       false,
       {{first, Role::President},
        {first + 1, Role::Assistant},
        {first + 2, Role::Member},
        {first + 3, Role::Member},
        {first + 4, Role::Member}}},
      {7,
       "Le Carré d'Atouts",
       "Sur invitation.",
       48210,
       25,
       true,
       {{first + 5, Role::President}, {first + 6, Role::Member}, {first + 7, Role::Member}}},
      {99,
       "Zedivi & Rezedivi",
       "Tout le monde est bienvenu !",
       3020,
       5,
       false,
       {{first + 8, Role::President}, {first + 9, Role::Assistant}, {first + 10, Role::Member}}},
  };
  const int64_t now = UnixNow(standIn_);
  // Runs on across the clubs, from 1 to 11, so no two members share a score or a connection time.
  int index = 0;
  for (const Seed& seed : seeds) {
    ClubEntry& club = clubs[seed.id];
    // The clubs that have played for a while: the first holds last month's silver medal.
    if (seed.id == seeds[0].id) {
      club.bestRank = 2;
      // Twenty days ago, in seconds.
      club.bestRankDate = now - 20 * 86400;
    }
    club.id = seed.id;
    club.name = seed.name;
    club.description = seed.description;
    club.score = seed.score;
    club.licences = seed.licences;
    club.isPrivate = seed.isPrivate;
    for (const auto& [uid, role] : seed.members) {
      ++index;
      // Since 7 and 11 have no common factor, the remainders run through 0 to 10 in mixed order
      // and each score occurs once: member 1 gets 400 + 377 * 7 = 3039, member 2 gets 400 + 377 *
      // 3 = 1531, and member 11 gets 400. The last connection lies as many hours back as the
      // index.
      club.members.push_back({uid, role, 400 + 377 * ((index * 7) % 11), static_cast<int>(now - 3600 * index)});
      // Marks the regulars as placed, so that ClubOf leaves them where they are.
      placed_.insert(uid);
    }
  }
}

// The count is used as seconds throughout: a day is 86400 and an hour 3600.
int64_t UnixNow(const StandIn& standIn) { return standIn.Date().time_since_epoch().count(); }

ClubEntry* ClubWorld::Find(int64_t id) {
  const auto found = clubs.find(id);
  return found == clubs.end() ? nullptr : &found->second;
}

// A lookup that may change the world: a newcomer not seen before is first placed in the newcomers'
// club. This happens once for each player, as Place records the id even when the club does not
// exist. Someone who has quit, or was kicked, therefore stays without a club. Returns null when no
// club has the player.
ClubEntry* ClubWorld::ClubOf(int uid) {
  if (!placed_.contains(uid) && uid >= World::kFirstNewcomer) Place(uid, newcomersClub, newcomersRole);
  for (auto& [id, club] : clubs) {
    if (club.Find(uid)) return &club;
  }
  return nullptr;
}

// Asking for the group can also place a newcomer, since it goes through ClubOf.
std::string ClubWorld::GroupOf(int uid) {
  const ClubEntry* club = ClubOf(uid);
  return club ? club->Group() : "";
}

// Moves a player: out of every club, then into the given one. The removal must come first;
// otherwise a player placed again in the same club would have two entries, and a president placed
// again as president would be demoted by the loop below.
void ClubWorld::Place(int uid, int64_t clubId, Role role) {
  placed_.insert(uid);
  for (auto& [id, club] : clubs) {
    std::erase_if(club.members, [uid](const ClubMemberEntry& member) { return member.uid == uid; });
  }
  // Zero, a negative or an unknown id leaves the player without a club.
  ClubEntry* club = clubId > 0 ? Find(clubId) : nullptr;
  if (!club) return;
  // A club has one president: a new one makes the former a deputy.
  if (role == Role::President) {
    for (ClubMemberEntry& member : club->members) {
      if (member.role == Role::President) member.role = Role::Assistant;
    }
  }
  // A new entry starts from the account's wins, 100 points each, so 12 wins give 1200. An id
  // without an account starts at 0. A score held in a former club is not carried over.
  const Account* account = world_.Find(uid);
  const int64_t now = UnixNow(standIn_);
  club->members.push_back({uid, role, account ? 100 * account->wins : 0, static_cast<int>(now)});
}

// Takes the next free id, stepping over those in use, such as the seeded 7, 42 and 99. The counter
// is not advanced after use: the next call skips the id while the club exists and takes it again
// if the club is gone.
ClubEntry& ClubWorld::Create(std::string name, int presidentUid) {
  while (clubs.contains(nextId_)) ++nextId_;
  // The club must be in the map under its id before Place is called, because Place looks it up
  // there.
  ClubEntry& club = clubs[nextId_];
  club.id = nextId_;
  club.name = std::move(name);
  club.licences = 5;
  Place(presidentUid, club.id, Role::President);
  return club;
}

// The former members stay in placed_, so they end up without a club instead of being taken for
// newcomers. Pointers to the club are invalid afterwards, which is why callers keep the id.
void ClubWorld::Disband(int64_t clubId) { clubs.erase(clubId); }

// Zero from the moment the booster ends, never negative.
int ClubWorld::RemainingSeconds(const RunningBooster& booster) const {
  return std::max(0, static_cast<int>((booster.endsAt - standIn_.Now()).count()));
}

bool ClubWorld::OwnsActiveBooster(const ClubEntry& club, int uid, clubs::Booster type) const {
  return std::ranges::any_of(club.boosters, [&](const RunningBooster& booster) {
    return booster.uid == uid && booster.type == type && RemainingSeconds(booster) > 0;
  });
}

// Without a send callback the message is dropped, and the change it reports stands all the same.
void ClubWorld::PostGroup(const ClubEntry& club, const std::string& type, const Json& data) {
  if (sendGroup) sendGroup(club.Group(), type, data.Dump());
}

void ClubWorld::PostUser(int uid, const std::string& type, const Json& data) {
  if (sendUser) sendUser(uid, type, data.Dump());
}

void InstallClubsArea(StandIn& standIn) {
  ClubWorld& clubs = standIn.Shared<ClubWorld>();
  World& world = standIn.Shared<World>();
  OnPlayerCall(standIn, "Clubs/GetClubConfig", [&clubs](Account&, const Json&) { return ToJson(clubs.config); });
  OnPlayerCall(standIn, "Clubs/ValidateClubPresentation", [&clubs](Account&, const Json&) {
    const bool enough = clubs.config.PlayCount >= clubs.config.RequiredGameCount;
    // Unlocks the clubs in the shared configuration, so the next GetClubConfig already shows it.
    // With too few games the lock stays as it was.
    if (enough) clubs.config.AreClubsLocked = false;
    return Status(enough);
  });
  OnPlayerCall(standIn, "Clubs/AcknowledgeNewStatus", [](Account&, const Json&) { return Status(true); });
  OnPlayerCall(standIn, "Clubs/GetMyClubOverview", [&clubs](Account& me, const Json&) { return Overview(clubs, me); });
  OnPlayerCall(standIn, "Clubs/GetMyClubMembers", [&clubs](Account& me, const Json&) { return Members(clubs, me); });
  OnPlayerCall(standIn, "Clubs/UpdateUserRole",
               [&clubs](Account& me, const Json& body) { return UpdateRole(clubs, me, body); });
  OnPlayerCall(standIn, "Clubs/KickUserFromClub",
               [&clubs](Account& me, const Json& body) { return Kick(clubs, me, body); });
  OnPlayerCall(standIn, "Clubs/QuitClub", [&clubs](Account& me, const Json&) { return Quit(clubs, me); });
  OnPlayerCall(standIn, "Clubs/DeleteClub", [&clubs](Account& me, const Json&) { return Delete(clubs, me); });

  // The commands set up a situation directly: they check no staff rights, and placing a player
  // this way posts no message.
  standIn.OnCommand(
      "club",
      "club newcomers ID president|assistant|member|none | join ID president|assistant|member|none | leave | config "
      "KEY VALUE | "
      "booster UID PERCENT SECONDS "
      "collective|personal | licences N | member UID president|assistant|member | fill N | name TEXT | description "
      "TEXT | editable on|off | "
      "show",
      [&clubs, &world, &standIn](const Words& words) {
        const std::string& what = words.at(0);
        Account& me = world.Me();
        if (what == "config") return Edit(clubs.config, std::span(words).subspan(1));
        if (what == "newcomers") {
          // Applies to newcomers whom no lookup has placed yet; players already placed stay where
          // they are and need "join" or "member".
          clubs.newcomersClub = NumberAt(words, 1);
          clubs.newcomersRole = RoleAt(words, 2);
          return Json::Object();
        }
        if (what == "join") {
          clubs.Place(me.id, NumberAt(words, 1), RoleAt(words, 2));
        } else if (what == "leave") {
          clubs.Place(me.id, 0);
        } else {
          // Before anyone signs in, the club that newcomers join.
          ClubEntry* club = clubs.ClubOf(me.id);
          if (!club && me.id == 0) club = clubs.Find(clubs.newcomersClub);
          // From here on the club is set for every command but "show", which may go on without one
          // because Overview answers that case itself.
          if (!club && what != "show") throw std::invalid_argument("The player is in no club");
          if (what == "booster") {
            const auto type = ChoiceAt<clubs::Booster>(
                words, 4, {{"collective", clubs::Booster::Collective}, {"personal", clubs::Booster::Personnal}});
            // The end is fixed from the clock at this moment, so a booster of 0 seconds is already
            // over.
            club->boosters.push_back(
                {NumberAt(words, 1), NumberAt(words, 2), type, standIn.Now() + Seconds(NumberAt(words, 3))});
          } else if (what == "licences") {
            club->licences = NumberAt(words, 1);
          } else if (what == "member") {
            const int uid = NumberAt(words, 1);
            // Goes through Place, so the player leaves any other club, and naming a president
            // makes the present one an assistant.
            clubs.Place(uid, club->id, RoleAt(words, 2));
          } else if (what == "fill") {
            // New players, each named, who join the player's club as members.
            static constexpr const char* kNames[] = {"Alice",  "Bruno",  "Chloé", "Denis", "Emma",
                                                     "Fabien", "Gaëlle", "Henri", "Iris",  "Jules"};
            for (int count = NumberAt(words, 1), index = 0; index < count; ++index) {
              Account& member = world.AddPlayer(fmt::format("filler-{}", index));
              // The number grows after each round of the ten names: index 0 is "Alice 1", index 9
              // "Jules 1" and index 10 "Alice 2".
              member.nickname = fmt::format("{} {}", kNames[index % std::size(kNames)], index / std::size(kNames) + 1);
              clubs.Place(member.id, club->id, Role::Member);
            }
          } else if (what == "editable") {
            // An administrator may stop the club's description from being changed.
            club->canEditDescription = ChoiceAt<bool>(words, 1, {{"on", true}, {"off", false}});
          } else if (what == "name" || what == "description") {
            (what == "name" ? club->name : club->description) = Join(std::span(words).subspan(1), " ");
          } else if (what != "show") {
            throw std::invalid_argument("Unknown club command " + what);
          }
        }
        // Shows the state after the change. "config" and "newcomers" have returned before this
        // point with answers of their own.
        return Json::Object({{"value", Overview(clubs, me)}});
      });
}

}  // namespace zedivi::standin
