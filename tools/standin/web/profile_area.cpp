#include <algorithm>
#include <map>

#include "clubs/records/discovery.h"
#include "progression/progression_records.h"
#include "standin/command_words.h"
#include "standin/web/clubs_world.h"
#include "standin/web/web_area.h"
#include "users/player_profile.h"
#include "users/profile_requests.h"
#include "users/user_records.h"

// What a player's profile shows: statistics, seasons, the club of the clubs' world and whether the player's club may
// recruit them; and how the moderators and the clubs answer the player's reports and invitations.

namespace zedivi::standin {
namespace {

constexpr int kShortestNickname = 3;
constexpr int kLongestNickname = 16;
constexpr int kDay = 24 * 3600;
constexpr const char* kRegistrationDate = "14/02/2024";

struct ProfileScenario {
  /// Those whom the player's club may invite.
  std::vector<int> recruitable;
  /// Whether the moderators take a report.
  bool reportTaken = true;
  /// The answer to every invitation into the player's club.
  int recruitStatus = 1;
  /// The leagues of the current season's periods, oldest first, and the seasons before it, of whoever is asked for.
  std::vector<progression::LeagueHistoryJson> periods;
  std::vector<users::HistoricalStatsJson::SeasonHistory> pastSeasons;
  /// The achievements that the command last set; they become the signed-in player's own.
  std::vector<users::GetUserAchievementsItem> achievements;
  /// Each player's achievements by id (0 for the newcomers), once set; the others' follow their games.
  std::map<int, std::vector<users::GetUserAchievementsItem>> achievementsOf;

  void Fields(auto& field) {
    field("recruitable", recruitable)("reportTaken", reportTaken)("recruitStatus", recruitStatus);
    field("periods", periods)("pastSeasons", pastSeasons)("achievements", achievements);
  }
};

Json Profile(World& world, ClubWorld& clubs, const ProfileScenario& scenario, Account& me, const Json& body) {
  const Account* found = world.Find(IntOf(body["uid"]));
  const Account user = found ? *found : Account();
  const ClubEntry* club = user.id != 0 ? clubs.ClubOf(user.id) : nullptr;
  return ToJson(users::PlayerProfile{.IsFriend = std::ranges::count(me.friends, user.id) > 0,
                                     .NbFriends = static_cast<int>(user.friends.size()),
                                     .RegistrationDate = kRegistrationDate,
                                     .PlayerStats = {user.games, user.wins, user.winStreak},
                                     .IsActvie = user.id != 0,
                                     .NicknameInfo = {!user.nickname.empty(), kShortestNickname, kLongestNickname},
                                     .ClubId = club ? club->id : -1,
                                     .CanBeRecruitedByClub = std::ranges::count(scenario.recruitable, user.id) > 0});
}

Json Rename(Account& me, const Json& body) {
  using enum users::UpdateUserNicknameResponseCode;
  const std::string nickname = TextOf(body["nickname"]);
  if (me.nicknameStatus != 0) return Status(me.nicknameStatus);
  if (Utf16Length(nickname) < kShortestNickname) return Status(ErrorTooShort);
  if (Utf16Length(nickname) > kLongestNickname) return Status(ErrorTooLong);
  if (ToLower(nickname).find("idiot") != std::string::npos) return Status(ErrorInsult);
  me.nickname = nickname;
  return Status(Success);
}

Json ClubOverview(ClubWorld& clubs, const Json& body) {
  const ClubEntry* club = clubs.Find(body["clubId"].ToInt64().value_or(-1));
  if (!club) return Json::Object({{"coa", Json::Array()}, {"n", ""}, {"d", ""}});
  const ClubMemberEntry* president = club->President();
  return Json::Object({{"coa", club->coa},
                       {"n", club->name},
                       {"d", club->description},
                       {"pid", president ? president->uid : 0},
                       {"isp", club->isPrivate}});
}

/// A player's own achievements, one or more of each category 1 to 4, counted from their games and league.
std::vector<users::GetUserAchievementsItem> AchievementsOf(const ProfileScenario& scenario, const Account& user) {
  if (const auto set = scenario.achievementsOf.find(user.id); set != scenario.achievementsOf.end()) return set->second;
  // Set before anyone signed in: the newcomers'.
  if (const auto set = scenario.achievementsOf.find(0); set != scenario.achievementsOf.end()) return set->second;
  const int league = static_cast<int>(user.league);
  return {{.Id = 1, .CategoryId = 1, .CounterValue = user.wins, .TriggerValue = 1, .Order = 1},
          {.Id = 5, .CategoryId = 1, .CounterValue = user.games, .TriggerValue = 50, .Order = 2},
          {.Id = 4, .CategoryId = 1, .CounterValue = user.bestWinStreak, .TriggerValue = 5, .Order = 3},
          {.Id = 9, .CategoryId = 2, .CounterValue = league >= 1 ? 1 : 0, .TriggerValue = 1, .Order = 1},
          {.Id = 10, .CategoryId = 2, .CounterValue = league >= 2 ? 1 : 0, .TriggerValue = 1, .Order = 2},
          {.Id = 13, .CategoryId = 3, .CounterValue = 0, .TriggerValue = 10, .Order = 1},
          {.Id = 15, .CategoryId = 4, .CounterValue = 0, .TriggerValue = 10, .Order = 1}};
}

}  // namespace

void InstallProfileArea(StandIn& standIn) {
  World& world = standIn.Shared<World>();
  ClubWorld& clubs = standIn.Shared<ClubWorld>();
  ProfileScenario& scenario = standIn.Shared<ProfileScenario>();
  OnPlayerCall(standIn, "MobileLobby/GetUserProfile", [&world, &clubs, &scenario](Account& me, const Json& body) {
    return Profile(world, clubs, scenario, me, body);
  });
  OnPlayerCall(standIn, "Profile/UpdateUserNickname", Rename);
  OnPlayerCall(standIn, "Lobby/GetHistoricalStats", [&world, &scenario](Account&, const Json& body) {
    const Account user = UserOf(world, body["userId"]);
    return ToJson(users::HistoricalStatsJson{kRegistrationDate,
                                             {user.wins, user.games - user.wins, user.bestWinStreak, user.wins / 9},
                                             scenario.pastSeasons});
  });
  OnPlayerCall(standIn, "Leagues/GetCurrentSeasonStats", [&standIn, &world, &scenario](Account&, const Json& body) {
    Account user = UserOf(world, body["userId"]);
    const int now = static_cast<int>(standIn.Date().time_since_epoch().count());
    // The periods that a scenario set, or the user's own of the running season, which ends with its period.
    auto periods = scenario.periods.empty() ? LeaguePeriods(standIn, world, user) : scenario.periods;
    const int left = standIn.Shared<LeagueSeason>().SecondsLeft(standIn);
    return ToJson(progression::LeagueSeasonJson{now - 20 * kDay, left > 0 ? now + left : now + 40 * kDay, user.wins,
                                                user.games - user.wins, user.bestWinStreak, user.wins / 9, 0, 0,
                                                std::move(periods)});
  });
  OnPlayerCall(standIn, "Clubs/GetClubOverview",
               [&clubs](Account&, const Json& body) { return ClubOverview(clubs, body); });
  OnPlayerCall(standIn, "Profile/ReportAbuse",
               [&scenario](Account&, const Json&) { return Status(scenario.reportTaken); });
  OnPlayerCall(standIn, "Clubs/SendRecruitUserRequest",
               [&scenario](Account&, const Json&) { return Status(scenario.recruitStatus); });
  OnPlayerCall(standIn, "Lobby/GetUserAchievements", [&scenario](Account& me, const Json&) {
    Json items = Json::Array();
    for (const auto& item : AchievementsOf(scenario, me)) items.Append(ToJson(item));
    return items;
  });
  standIn.OnCommand("profile", "[recruitable|reportTaken|recruitStatus|periods|pastSeasons|achievements VALUE]",
                    [&scenario, &world](const Words& words) {
                      Json edited = Edit(scenario, words);
                      if (!words.empty() && words.front() == "achievements") {
                        scenario.achievementsOf[world.Me().id] = scenario.achievements;
                      }
                      return edited;
                    });
}

}  // namespace zedivi::standin
