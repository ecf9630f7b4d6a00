/*
 * Logs and hands back the jackpot that the header's row search found, and decides from chips and
 * games played whether a room is locked.
 */
#include "foundation/session/room_config_helper.h"

#include "engine/core/log.h"

namespace zedivi::inline foundation {

int32_t RoomConfigHelper::ReportJackpot(std::optional<int32_t> amount, int32_t playerCount) {
  if (!amount) {
    LogError("Jackpot value can't be calculated, playerCount:{}", playerCount);
    return ErrorNoReward;
  }
  LogDebug("Jackpot value calculated : {} playerCount:{}", *amount, playerCount);
  return *amount;
}

bool RoomConfigHelper::IsRoomLocked(const protocol::GameRoomConfig5& room, int32_t nbChips, int32_t nbGames) {
  // Without the test for -1, every balance from 0 up would open the room. With 5000 chips and 10
  // games required, reaching either is enough.
  const bool richEnough = room.RequiredChipBalance != -1 && nbChips >= room.RequiredChipBalance;
  return !richEnough && nbGames < room.RequiredGames;
}

std::string RoomConfigHelper::GetLockedPopupBottomTextKey(const protocol::GameRoomConfig5& room) {
  return room.RequiredChipBalance == -1 ? "POPUP_ROOM_LOCKED_DESC_NO_CHIPS" : "POPUP_ROOM_LOCKED_DESC";
}

}  // namespace zedivi::inline foundation
