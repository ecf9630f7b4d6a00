#pragma once

// The kinds of room that the lobby offers, in five generations. The client asks only for the fifth.

#include "protocol/codec/fields.h"
#include "protocol/model/game_type.h"

namespace zedivi::protocol {

/// A row of a prize table.
struct RewardConfig {
  int32_t PlayerCount = 0;
  int32_t RewardAmount = 0;
  ZEDIVI_RECORD(RewardConfig, PlayerCount, RewardAmount);
};

/// The amount of the first row for that many players, or -1 when there is none.
int32_t RewardFor(const std::vector<RewardConfig>& rewards, int32_t playerCount);

#define ZEDIVI_ROOM_FIELDS                                                                                  \
  RoomConfigId, GameType, BuyIn, WinRewards, LoseRewards, InviteAllowed, Solo, ChatEnabled, EloMatchmaking, \
      PlayerCount, MinPlayerCount, MaxPlayerCount, Pro, ProDayType, MinPointsToWinGame

/// The first generation, with which every later one starts.
struct GameRoomConfig {
  int32_t RoomConfigId = 0;
  const protocol::GameType* GameType = nullptr;
  /// The stake in chips; 0 for a free room.
  int32_t BuyIn = 0;
  std::vector<RewardConfig> WinRewards;
  std::vector<RewardConfig> LoseRewards;
  /// A private room, into which friends can be invited.
  bool InviteAllowed = false;
  /// Left out of the lobby's list.
  bool Solo = false;
  bool ChatEnabled = false;
  bool EloMatchmaking = false;
  int32_t PlayerCount = 0;
  int32_t MinPlayerCount = 0;
  int32_t MaxPlayerCount = 0;
  bool Pro = false;
  int32_t ProDayType = 0;
  int32_t MinPointsToWinGame = 0;
  ZEDIVI_RECORD(GameRoomConfig, ZEDIVI_ROOM_FIELDS);
};

struct GameRoomConfig2 : GameRoomConfig {
  int32_t Status = 0;
  int32_t RequiredGames = 0;
  ZEDIVI_RECORD(GameRoomConfig2, ZEDIVI_ROOM_FIELDS, Status, RequiredGames);
};

struct GameRoomConfig3 : GameRoomConfig2 {
  bool IsGrandSlam = false;
  ZEDIVI_RECORD(GameRoomConfig3, ZEDIVI_ROOM_FIELDS, Status, RequiredGames, IsGrandSlam);
};

struct GameRoomConfig4 : GameRoomConfig {
  /// Games played that unlock the room.
  int32_t RequiredGames = 0;
  /// Chips that unlock it whatever the games played; -1 when none do.
  int32_t RequiredChipBalance = 0;
  bool IsGrandSlam = false;
  ZEDIVI_RECORD(GameRoomConfig4, ZEDIVI_ROOM_FIELDS, RequiredGames, RequiredChipBalance, IsGrandSlam);
};

struct GameRoomConfig5 : GameRoomConfig4 {
  bool EventScoreBoostAvailable = false;
  ZEDIVI_RECORD(GameRoomConfig5, ZEDIVI_ROOM_FIELDS, RequiredGames, RequiredChipBalance, IsGrandSlam,
                EventScoreBoostAvailable);

  /// The prize of a full table, or -1 when the room names none.
  int32_t Prize() const { return RewardFor(WinRewards, MaxPlayerCount); }
};

#undef ZEDIVI_ROOM_FIELDS

}  // namespace zedivi::protocol
