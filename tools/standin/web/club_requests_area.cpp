#include "standin/command_words.h"
#include "standin/web/clubs_world.h"
#include "standin/web/web_area.h"

// The ways into a club that wait for an answer: a player's request, which the club's staff accepts or refuses, and a
// club's invitation, which the player accepts or refuses. And the month's ranking of the clubs.

namespace zedivi::standin {
namespace {

using clubs::Role;

bool IsStaff(const ClubMemberEntry* member) {
  return member && (member->role == Role::President || member->role == Role::Assistant);
}

bool IsFull(const ClubWorld& clubs, const ClubEntry& club) {
  const int members = static_cast<int>(club.members.size());
  return members >= club.licences || members >= clubs.config.MaxMemberCount;
}

/// A staff member's answer to an applier: statuses as the join-validation answer numbers them.
Json ValidateJoin(ClubWorld& clubs, Account& me, const Json& body) {
  ClubEntry* club = clubs.ClubOf(me.id);
  if (!club) return Status(3);
  if (!IsStaff(club->Find(me.id))) return Status(4);
  const int applier = IntOf(body["userId"]);
  std::set<int>& waiting = clubs.applicants[club->id];
  if (!waiting.contains(applier)) return Status(3);
  const bool accept = body["accept"].ToBool().value_or(false);
  const auto answered = [&](bool accepted) {
    waiting.erase(applier);
    clubs.PostGroup(*club, "join_request_updated",
                    Json::Object({{"clubId", club->id}, {"applierId", applier}, {"accepted", accepted}}));
  };
  // An applier who has joined another club meanwhile can join no more: the request ends for every member.
  if (accept && clubs.ClubOf(applier)) {
    answered(false);
    return Status(2);
  }
  if (accept && IsFull(clubs, *club)) return Status(5);
  if (accept) {
    clubs.Place(applier, club->id);
    clubs.PostUser(applier, "club_join_request_accepted",
                   Json::Object({{"userId", applier}, {"clubId", club->id}, {"customMessage", ""}}));
    clubs.PostGroup(*club, "member_joined", Json::Object({{"clubId", club->id}, {"memberId", applier}}));
  }
  answered(accept);
  return Status(1);
}

/// The player's answer to a club's invitation: statuses as the recruit-validation answer numbers them.
Json ValidateRecruit(ClubWorld& clubs, Account& me, const Json& body) {
  if (!body["accept"].ToBool().value_or(false)) return Status(1);
  ClubEntry* club = clubs.Find(body["clubId"].ToInt64().value_or(0));
  if (!club) return Status(3);
  if (clubs.ClubOf(me.id)) return Status(2);
  if (IsFull(clubs, *club)) return Status(4);
  clubs.Place(me.id, club->id);
  return Status(1);
}

/// What the ranking adds above the world's clubs, and the seconds left in its period.
struct ClubsTop {
  int others = 0;
  int remainingSeconds = 3 * 24 * 3600;
};

/// The world's clubs by score, below as many clubs from elsewhere as the scenario asks.
Json Top(ClubWorld& clubs, const ClubsTop& top) {
  std::vector<const ClubEntry*> ranked;
  for (const auto& [id, club] : clubs.clubs) ranked.push_back(&club);
  std::ranges::stable_sort(ranked, [](const ClubEntry* a, const ClubEntry* b) { return a->score > b->score; });
  Json rows = Json::Array();
  int rank = 0;
  for (int i = 0; i < top.others; ++i) {
    ++rank;
    rows.Append(Json::Object({{"r", rank},
                              {"n", fmt::format("Club {}", kFirstClubFromElsewhere + i)},
                              {"id", kFirstClubFromElsewhere + i},
                              {"mc", 30},
                              {"coa", ""},
                              {"s", 900000 - 1000 * i}}));
  }
  for (const ClubEntry* club : ranked) {
    ++rank;
    rows.Append(Json::Object({{"r", rank},
                              {"n", club->name},
                              {"id", club->id},
                              {"mc", static_cast<int>(club->members.size())},
                              {"coa", ""},
                              {"s", club->score}}));
  }
  return Json::Object({{"rs", top.remainingSeconds}, {"l", std::move(rows)}});
}

}  // namespace

void InstallClubRequestsArea(StandIn& standIn) {
  ClubWorld& clubs = standIn.Shared<ClubWorld>();
  World& world = standIn.Shared<World>();
  OnPlayerCall(standIn, "Clubs/ValidateJoinClubRequest",
               [&clubs](Account& me, const Json& body) { return ValidateJoin(clubs, me, body); });
  OnPlayerCall(standIn, "Clubs/ValidateRecruitUserRequest",
               [&clubs](Account& me, const Json& body) { return ValidateRecruit(clubs, me, body); });
  ClubsTop& top = standIn.Shared<ClubsTop>();
  OnPlayerCall(standIn, "Clubs/GetTopClubs", [&clubs, &top](Account&, const Json&) { return Top(clubs, top); });
  OnPlayerCall(standIn, "Clubs/ValidateTopPresentation", [&clubs](Account&, const Json&) {
    clubs.config.DisplayTopPresentation = false;
    return Status(true);
  });

  standIn.OnCommand(
      "requests",
      "requests join UID | answered UID accepted|refused | invite CLUBID RECRUITERUID | invitations COUNT | top OTHERS "
      "SECONDS | show",
      [&clubs, &world, &top](const Words& words) {
        const std::string& what = words.at(0);
        Account& me = world.Me();
        if (what == "top") {
          top.others = NumberAt(words, 1);
          top.remainingSeconds = NumberAt(words, 2);
          return Json::Object();
        }
        if (what == "invite") {
          const ClubEntry* club = clubs.Find(NumberAt(words, 1));
          if (!club) throw std::invalid_argument("There is no club " + words[1]);
          clubs.PostUser(me.id, "club_recruit_request_received",
                         Json::Object({{"clubId", club->id},
                                       {"clubName", club->name},
                                       {"recruiterId", NumberAt(words, 2)},
                                       {"customMessage", ""}}));
          return Json::Object();
        }
        if (what == "invitations") {
          // As many clubs from elsewhere, as the ranking names them, each inviting the player.
          for (int i = 0; i < NumberAt(words, 1); ++i) {
            clubs.PostUser(me.id, "club_recruit_request_received",
                           Json::Object({{"clubId", kFirstClubFromElsewhere + i},
                                         {"clubName", fmt::format("Club {}", kFirstClubFromElsewhere + i)},
                                         {"recruiterId", 1001},
                                         {"customMessage", ""}}));
          }
          return Json::Object();
        }
        ClubEntry* club = clubs.ClubOf(me.id);
        if (!club) throw std::invalid_argument("The player is in no club");
        std::set<int>& waiting = clubs.applicants[club->id];
        if (what == "join") {
          // Another player asks to join the player's club.
          const int applier = AccountAt(world, words, 1).id;
          waiting.insert(applier);
          clubs.PostGroup(*club, "join_request", Json::Object({{"clubId", club->id}, {"applierId", applier}}));
        } else if (what == "answered") {
          // Another member of the staff answered.
          const int applier = NumberAt(words, 1);
          waiting.erase(applier);
          clubs.PostGroup(
              *club, "join_request_updated",
              Json::Object({{"clubId", club->id},
                            {"applierId", applier},
                            {"accepted", ChoiceAt<bool>(words, 2, {{"accepted", true}, {"refused", false}})}}));
        } else if (what != "show") {
          throw std::invalid_argument("Unknown requests command " + what);
        }
        Json appliers = Json::Array();
        for (const int applier : waiting) appliers.Append(applier);
        return Json::Object({{"value", Json::Object({{"club", club->id}, {"applicants", appliers}})}});
      });
}

}  // namespace zedivi::standin
