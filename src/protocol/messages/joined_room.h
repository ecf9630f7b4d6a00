#pragma once

#include "protocol/messages/room_config.h"

namespace zedivi::protocol {

/// What the `JoinGameAnswer` of every variant tells about the room.
struct JoinedRoom {
  const protocol::GameType* GameType = nullptr;
  std::string RoomId;
  int32_t StartDelay = 0;
  /// The stake in chips.
  int32_t GameCost = 0;
  std::vector<RewardConfig> WinRewards;
  std::vector<RewardConfig> LoseRewards;
  int32_t ChipsBalance = 0;
  int32_t MaxIdleTurn = 0;
  /// The points that win the game.
  int32_t PointsByHand = 0;
  int32_t TimeoutScoreDisplay = 0;
  /// The other players stay masked until the game starts.
  bool HiddenFace = false;
  bool ChatEnabled = false;
  bool InviteAllowed = false;
  int32_t MinPlayerCount = 0;
  int32_t MaxPlayerCount = 0;
  int32_t ProDayType = 0;
  bool IsGrandSlam = false;
  /// Seconds for which a settlement of declarations is shown.
  int32_t DeclarationSettlementTimeout = 0;
};

/// The two variants with an auction time it apart from the play. Both timers are in seconds; 0 or less shows none.
struct JoinedCoincheRoom : JoinedRoom {
  int32_t PlayerTimeoutDefault = 0;
  int32_t PlayerTimeoutAskForContract = 0;
  ZEDIVI_FIELDS(GameType, RoomId, StartDelay, GameCost, WinRewards, LoseRewards, ChipsBalance, MaxIdleTurn,
                PointsByHand, PlayerTimeoutDefault, PlayerTimeoutAskForContract, TimeoutScoreDisplay, HiddenFace,
                ChatEnabled, InviteAllowed, MinPlayerCount, MaxPlayerCount, ProDayType, IsGrandSlam,
                DeclarationSettlementTimeout);
};

}  // namespace zedivi::protocol
