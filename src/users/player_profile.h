/*
 * Holds the records that a player's profile and all-time statistics are read into, and the block
 * of figures behind the statistics screen. The records that are read pair each short key of the
 * answer with a member in Fields, and nested records do the same for their own part. ProfileStats
 * has no Fields, so it is not read this way.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "users/league_id.h"

namespace zedivi::users {

/// The answer of "GetUserProfile", read over a record made for the user who was asked for.
struct PlayerProfile {
  struct Stats {
    int NbPlays = 0;
    int Wins = 0;
    int WinStreak = 0;

    void Fields(auto& field) { field("np", NbPlays)("wins", Wins)("ws", WinStreak); }
  };

  struct NicknameEditInfo {
    bool UserHasNickname = false;
    int LenghtMin = 0;
    int LengthMax = 0;

    void Fields(auto& field) { field("uhn", UserHasNickname)("lmin", LenghtMin)("lmax", LengthMax); }
  };

  std::string UserUid;
  bool IsFriend = false;
  int NbFriends = 0;
  int NbTrophies = 0;
  int MaxTrophies = 0;
  std::string RegistrationDate;
  Stats PlayerStats;
  bool IsActvie = false;
  NicknameEditInfo NicknameInfo;
  /// -1 for no club.
  int64_t ClubId = -1;
  bool CanBeRecruitedByClub = false;
  /// The call failed.
  bool Error = false;

  // UserUid and Error have no key here, so reading an answer cannot set them: the code that makes
  // the record has to.
  void Fields(auto& field) {
    field("f", IsFriend)("nbf", NbFriends)("nbt", NbTrophies)("maxt", MaxTrophies)("rd", RegistrationDate);
    field("s", PlayerStats)("ia", IsActvie)("nei", NicknameInfo)("cid", ClubId)("cbrbc", CanBeRecruitedByClub);
  }
};

/// A player's statistics of all time.
struct HistoricalStatsJson {
  struct Stats {
    int Wins = 0;
    int Loses = 0;
    int BestWinStreak = 0;
    int Capots = 0;
    int BestStraight = 0;
    int HighScore = 0;

    void Fields(auto& field) {
      field("w", Wins)("l", Loses)("bws", BestWinStreak)("c", Capots)("bs", BestStraight)("hs", HighScore);
    }
  };

  struct SeasonHistory {
    // The type is written with its namespace because the member has the same name, which hides the
    // type inside the struct. The braces start it at None.
    users::LeagueId LeagueId{};
    int UserRank = 0;
    std::string LocalizationKey;

    void Fields(auto& field) { field("lid", LeagueId)("urk", UserRank)("lk", LocalizationKey); }
  };

  std::string RegistrationDate;
  Stats Statistics;
  std::vector<SeasonHistory> SeasonHistories;

  void Fields(auto& field) { field("rd", RegistrationDate)("s", Statistics)("sh", SeasonHistories); }
};

/// One block of the statistics screen: the season, or all time.
struct ProfileStats {
  // Capots are not added: 12 victories, 8 losses and 3 capots make 20 plays.
  int PlayCount() const { return VictoryCount + Lose; }

  users::LeagueId LeagueId{};
  float VictoryPercent = 0;
  int VictoryCount = 0;
  int VictoryStreak = 0;
  int CapotsCount = 0;
  int Lose = 0;
};

}  // namespace zedivi::users
