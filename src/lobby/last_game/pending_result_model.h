#pragma once

#include <string>

#include "engine/scene/component.h"
#include "users/user_information.h"

namespace zedivi::lobby {

enum class PendingGameStatus { Won = 1, Lose = 2 };

struct PendingGameResultGrandSlam {
  bool isGrandSlam = false;
  int variantId = 0;
};

struct PendingGameResultPlayer {
  float GetScoreBoostMultiplier() const { return (static_cast<float>(eventScoreBonusPercent) + 100) / 100; }
  /// Marks the player if it holds that very record.
  void UserInfoReceived(const users::UserInformationPtr& info) {
    if (userInfo == info) userInfoReceived = true;
  }

  bool userInfoReceived = false;
  bool ai = false;
  int eventScore = 0;
  int eventScoreBonusPercent = 0;
  /// None for a computer player.
  users::UserInformationPtr userInfo;
  /// 0 for none.
  int leagueId = 0;
  std::string playerId;
};

using ChangePlayerDelegate = Function<void(PendingGameResultPlayer&)>;

struct PendingGameResultTeam {
  bool HasPlayer(const std::string& uid) const { return player1.playerId == uid || player2.playerId == uid; }
  PendingGameResultPlayer GetPlayer(const std::string& uid) const;
  bool PlayersUserInfoReceived() const { return player1.userInfoReceived && player2.userInfoReceived; }
  /// Marks the players who hold that very record.
  void UserInfoReceived(const users::UserInformationPtr& info) {
    player1.UserInfoReceived(info);
    player2.UserInfoReceived(info);
  }

  int score = 0;
  PendingGameStatus gameStatus = PendingGameStatus::Lose;
  int chipsAmount = 0;
  PendingGameResultPlayer player1, player2;
};

struct PendingGameResultTeams {
  enum class PlayerTeamInPendingGameTeams { None = 0, Team1 = 1, Team2 = 2 };

  PlayerTeamInPendingGameTeams HasPlayer(const std::string& uid) const;
  PendingGameResultPlayer GetUserPendingResult(const std::string& uid) const;
  bool TeamsPlayersUserInfoReceived() const {
    return team1.PlayersUserInfoReceived() && team2.PlayersUserInfoReceived();
  }
  void ChangePlayers(const ChangePlayerDelegate& change);
  /// On copies.
  void ApplyOnPlayers(const ChangePlayerDelegate& action) const { PendingGameResultTeams(*this).ChangePlayers(action); }
  /// Marks the players who hold that very record.
  void UserInfoReceived(const users::UserInformationPtr& userInfo);

  bool successfullyInitialized = false;
  PendingGameResultTeam team1, team2;
};

/// The result of a game that ended while the player was away.
class PendingGameResultModel final : public Component {
 public:
  using GameStatus = PendingGameStatus;

  void Reset() { teams = {}; }
  /// The user's own team first.
  PendingGameResultTeams GetOrderedTeams(const std::string& uid) const;
  bool LocalUserWon(const std::string& uid) const;

  int NewChipsBalance = 0;
  PendingGameResultGrandSlam grandSlam;
  PendingGameResultTeams teams;
};

}  // namespace zedivi::lobby
