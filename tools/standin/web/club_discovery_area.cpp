#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include <set>

#include "clubs/records/joining.h"

#include "standin/command_words.h"
#include "standin/stand_in.h"
#include "standin/web/clubs_world.h"
#include "standin/web/web_area.h"
#include "standin/world.h"

// Other clubs: the searches by kind, by friends and by name, a club's full description, the requests to join, and the
// clubs that a player belonged to.

namespace zedivi::standin {
namespace {

/// The kinds of search, as `srt` names them.
constexpr int kDefaultKind = 0;
constexpr int kFriendsKind = 1;
constexpr int kRecentKind = 2;
constexpr int kNameKind = 3;

int FriendsIn(const ClubEntry& club, const Account& me) {
  return static_cast<int>(std::ranges::count_if(club.members, [&me](const ClubMemberEntry& member) {
    return std::ranges::find(me.friends, member.uid) != me.friends.end();
  }));
}

std::string Lower(std::string text) {
  // tolower needs a value that fits unsigned char, and a plain char may be negative. In the
  // default C locale only A to Z change, so "É" does not match "é".
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

Json Row(const ClubEntry& club, const Account& me) {
  return Json::Object({{"n", club.name},
                       {"id", club.id},
                       {"coa", ""},
                       {"s", club.score},
                       {"mc", static_cast<int>(club.members.size())},
                       {"fc", FriendsIn(club, me)},
                       {"cd", static_cast<int>(club.id)}});
}

Json Answer(std::vector<const ClubEntry*> found, const Account& me, int kind) {
  Json rows = Json::Array();
  for (const ClubEntry* club : found) rows.Append(Row(*club, me));
  return Json::Object({{"l", std::move(rows)}, {"rc", static_cast<int>(found.size())}, {"srt", kind}});
}

// The name matters to kNameKind alone, which looks for it anywhere in a club's name, whatever the
// case: "mat" finds "Les Matinaux". An empty name matches every club.
Json Search(ClubWorld& clubs, const Account& me, int kind, const std::string& name = "") {
  std::vector<const ClubEntry*> found;
  const std::string wanted = Lower(name);
  for (const auto& [id, club] : clubs.clubs) {
    if (kind == kFriendsKind && FriendsIn(club, me) == 0) continue;
    if (kind == kNameKind && Lower(club.name).find(wanted) == std::string::npos) continue;
    found.push_back(&club);
  }
  if (kind == kFriendsKind) {
    std::ranges::stable_sort(
        found, [&me](const ClubEntry* a, const ClubEntry* b) { return FriendsIn(*a, me) > FriendsIn(*b, me); });
  } else if (kind == kRecentKind) {
    // A later id is a newer club.
    std::ranges::sort(found, [](const ClubEntry* a, const ClubEntry* b) { return a->id > b->id; });
  } else {
    std::ranges::stable_sort(found, [](const ClubEntry* a, const ClubEntry* b) { return a->score > b->score; });
  }
  return Answer(std::move(found), me, kind);
}

bool IsFriend(const Account& me, int uid) { return std::ranges::find(me.friends, uid) != me.friends.end(); }

Json Information(ClubWorld& clubs, const Account& me, const Json& body) {
  // A missing or unreadable id becomes 0 and is looked up like any other. When no club is found,
  // the answer has empty fields instead of a status, and leaves out `s` and `isp`.
  const ClubEntry* club = clubs.Find(body["clubId"].ToInt64().value_or(0));
  if (!club) return Json::Object({{"n", ""}, {"d", ""}, {"coa", Json::Array()}, {"m", Json::Array()}});
  Json members = Json::Array();
  for (const ClubMemberEntry& member : club->members) {
    members.Append(Json::Object({{"uid", member.uid},
                                 {"r", static_cast<int>(member.role)},
                                 {"ifs", IsFriend(me, member.uid)},
                                 {"s", member.score},
                                 {"lc", member.lastConnection}}));
  }
  return Json::Object({{"n", club->name},
                       {"d", club->description},
                       {"coa", club->coa},
                       {"s", club->score},
                       {"m", std::move(members)},
                       {"isp", club->isPrivate}});
}

Json Join(ClubWorld& clubs, const Account& me, const Json& body) {
  using enum clubs::SendJoinClubEnum;
  // The order decides the answer when several refusals fit: a player who has a club gets
  // AlreadyMember even for an id that does not exist.
  if (clubs.ClubOf(me.id)) return Status(static_cast<int>(AlreadyMember));
  ClubEntry* club = clubs.Find(body["clubId"].ToInt64().value_or(0));
  if (!club) return Status(static_cast<int>(NoClub));
  if (club->isPrivate) return Status(static_cast<int>(IsPrivate));
  // Makes the club's entry on its first request. An earlier request is not looked for, so a second
  // one is posted to the club again.
  clubs.applicants[club->id].insert(me.id);
  clubs.PostGroup(*club, "join_request", Json::Object({{"clubId", club->id}, {"applierId", me.id}}));
  return Status(static_cast<int>(Success));
}

/// The clubs that a player joined: the present one, and two made up before it.
Json History(ClubWorld& clubs, World& world, StandIn& standIn, const Json& body) {
  const int uid = IntOf(body["userId"]);
  // An unknown player gets the status without `l`; a known one with no past gets an empty `l`.
  if (!world.Find(uid)) return Status(static_cast<int>(clubs::GetUserClubJoinHistoryStatusEnum::UserNotFound));
  const int64_t now = UnixNow(standIn);
  constexpr int64_t kDay = 24 * 3600;
  Json items = Json::Array();
  if (const ClubEntry* club = clubs.ClubOf(uid)) {
    const ClubMemberEntry* member = const_cast<ClubEntry*>(club)->Find(uid);
    items.Append(Json::Object({{"jdt", now - 40 * kDay},
                               {"ldt", 0},
                               {"cn", club->name},
                               {"lur", static_cast<int>(member ? member->role : clubs::Role::Member)}}));
  }
  // The newcomers, and the players ending in 2, have no past.
  if (uid < World::kFirstNewcomer && uid % 10 != 2) {
    // The stays follow one another without overlap: from 400 to 210 days ago, from 200 to 41 days
    // ago, then the present club from 40 days ago. The list holds them newest first.
    items.Append(Json::Object({{"jdt", now - 200 * kDay},
                               {"ldt", now - 41 * kDay},
                               {"cn", "Les Matinaux"},
                               {"lur", static_cast<int>(clubs::Role::Assistant)}}));
    items.Append(Json::Object({{"jdt", now - 400 * kDay},
                               {"ldt", now - 210 * kDay},
                               {"cn", "Le Cercle du Jeudi"},
                               {"lur", static_cast<int>(clubs::Role::Member)}}));
  }
  return Json::Object({{"s", static_cast<int>(clubs::GetUserClubJoinHistoryStatusEnum::Success)}, {"l", items}});
}

/// A club with as many members as clubs may have, players who play nowhere else.
void AddFullClub(ClubWorld& clubs, World& world, StandIn& standIn) {
  constexpr int kFirstMember = 2001;
  // Makes the club if there is none under 120. The members are appended, so a second run would
  // list them twice.
  ClubEntry& club = clubs.clubs[120];
  club.id = 120;
  club.name = "Les Trente";
  club.description = "Complet depuis l'été.";
  club.score = 25410;
  club.licences = clubs.config.MaxMemberCount;
  const int64_t now = UnixNow(standIn);
  for (int i = 0; i < clubs.config.MaxMemberCount; ++i) {
    const int uid = kFirstMember + i;
    // Uids from 2001 up belong to this club: indexing makes the account, and would overwrite these
    // fields of one that already had the uid.
    Account& player = world.accounts[uid];
    player.id = uid;
    player.nickname = fmt::format("Joueur {}", i + 1);
    player.guestId = fmt::format("guest-{}", uid);
    player.pictureType = users::PictureType::Avatar;
    player.avatarId = i % 2 ? "owl" : "bear";
    // The first is the only president. Scores fall by 50 and last connections lie ten minutes
    // further back each time: at `i` = 2 the score is 1900 and the connection twenty minutes old.
    // Scores stay at 0 or above up to 41 members.
    club.members.push_back(
        {uid, i == 0 ? clubs::Role::President : clubs::Role::Member, 2000 - 50 * i, static_cast<int>(now - 600 * i)});
  }
}

}  // namespace

void InstallClubDiscoveryArea(StandIn& standIn) {
  ClubWorld& clubs = standIn.Shared<ClubWorld>();
  World& world = standIn.Shared<World>();
  AddFullClub(clubs, world, standIn);
  OnPlayerCall(standIn, "Clubs/GetClubInfo",
               [&clubs](Account& me, const Json& body) { return Information(clubs, me, body); });
  OnPlayerCall(standIn, "Clubs/SendJoinClubRequest",
               [&clubs](Account& me, const Json& body) { return Join(clubs, me, body); });
  OnPlayerCall(standIn, "Clubs/GetUserClubJoinHistory",
               [&clubs, &world, &standIn](Account&, const Json& body) { return History(clubs, world, standIn, body); });
  // The kind is fixed by the call's name, not read from the body; of the four searches only the
  // one by name takes anything from it.
  OnPlayerCall(standIn, "Clubs/GetDefaultSearch",
               [&clubs](Account& me, const Json&) { return Search(clubs, me, kDefaultKind); });
  OnPlayerCall(standIn, "Clubs/SearchClubByFriend",
               [&clubs](Account& me, const Json&) { return Search(clubs, me, kFriendsKind); });
  OnPlayerCall(standIn, "Clubs/SearchClubByCreationDate",
               [&clubs](Account& me, const Json&) { return Search(clubs, me, kRecentKind); });
  OnPlayerCall(standIn, "Clubs/SearchClubByName",
               [&clubs](Account& me, const Json& body) { return Search(clubs, me, kNameKind, TextOf(body["name"])); });
}

}  // namespace zedivi::standin
