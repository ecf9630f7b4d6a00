#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/messages/room_config.h"

namespace zedivi::inline foundation {

class RoomConfigHelper {
 public:
  static constexpr int32_t ErrorNoReward = -1;

  /// The prize for that many players, of a lobby room or of the table's: anything with `WinRewards` rows.
  template <class Room>
  static int32_t GetJackpotValue(const Room& room, int32_t playerCount) {
    for (const auto& row : room.WinRewards) {
      if (row.PlayerCount == playerCount) return ReportJackpot(row.RewardAmount, playerCount);
    }
    return ReportJackpot(std::nullopt, playerCount);
  }

  /// A room unlocks by chips or by games played.
  static bool IsRoomLocked(const protocol::GameRoomConfig5& room, int32_t nbChips, int32_t nbGames);
  static std::string GetLockedPopupBottomTextKey(const protocol::GameRoomConfig5& room);

 private:
  static int32_t ReportJackpot(std::optional<int32_t> amount, int32_t playerCount);
};

}  // namespace zedivi::inline foundation
