#include <algorithm>
#include <cctype>

#include "standin/web/clubs_world.h"
#include "standin/web/web_area.h"

// Other clubs: the searches by kind, by friends and by name, and a club's full description.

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

}  // namespace

void InstallClubDiscoveryArea(StandIn& standIn) {
  ClubWorld& clubs = standIn.Shared<ClubWorld>();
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
