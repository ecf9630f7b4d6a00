/*
 * Looks up players by id in the two stored teams and puts a given user's team first. The lookups
 * return copies, and an unknown id is logged and yields a default value or the stored order, so
 * callers get a usable object in each case.
 */
#include "lobby/last_game/pending_result_model.h"

#include "engine/core/log.h"

namespace zedivi::lobby {

using enum PendingGameResultTeams::PlayerTeamInPendingGameTeams;

PendingGameResultPlayer PendingGameResultTeam::GetPlayer(const std::string& uid) const {
  // The team is tested first, as otherwise a stranger's id would fall through to player2.
  if (HasPlayer(uid)) return player1.playerId == uid ? player1 : player2;
  LogError("Cannot find user '{}' in team", uid);
  return {};
}

PendingGameResultTeams::PlayerTeamInPendingGameTeams PendingGameResultTeams::HasPlayer(const std::string& uid) const {
  return team1.HasPlayer(uid) ? Team1 : team2.HasPlayer(uid) ? Team2 : None;
}

PendingGameResultPlayer PendingGameResultTeams::GetUserPendingResult(const std::string& uid) const {
  if (const auto team = HasPlayer(uid); team != None) return (team == Team1 ? team1 : team2).GetPlayer(uid);
  LogError("Cannot find user '{}' in teams", uid);
  return {};
}

void PendingGameResultTeams::ChangePlayers(const ChangePlayerDelegate& change) {
  // This order is relied on: the view fills its four slots by it, team1 before team2.
  for (auto* player : {&team1.player1, &team1.player2, &team2.player1, &team2.player2}) change(*player);
}

void PendingGameResultTeams::UserInfoReceived(const users::UserInformationPtr& userInfo) {
  team1.UserInfoReceived(userInfo);
  team2.UserInfoReceived(userInfo);
}

PendingGameResultTeams PendingGameResultModel::GetOrderedTeams(const std::string& uid) const {
  if (!teams.successfullyInitialized) {
    LogError("teams have not been initialized !");
    return {};
  }
  const auto own = teams.HasPlayer(uid);
  if (own == None) LogError("Player {0} not found in teams !", uid);
  // An unknown user gets the stored order, so team1 is then not theirs.
  return own == Team2 ? PendingGameResultTeams{true, teams.team2, teams.team1} : teams;
}

bool PendingGameResultModel::LocalUserWon(const std::string& uid) const {
  const PendingGameResultTeam own = GetOrderedTeams(uid).team1;
  // HasPlayer is asked again because GetOrderedTeams may return a first team without the user.
  return own.HasPlayer(uid) && own.gameStatus == GameStatus::Won;
}

}  // namespace zedivi::lobby
