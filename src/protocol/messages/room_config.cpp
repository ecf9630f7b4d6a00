/*
 * Looks up a prize by scanning the rows in order, so an unsorted table works too.
 */
#include "protocol/messages/room_config.h"

#include <algorithm>

namespace zedivi::protocol {

int32_t RewardFor(const std::vector<RewardConfig>& rewards, int32_t playerCount) {
  const auto row = std::ranges::find(rewards, playerCount, &RewardConfig::PlayerCount);
  return row == rewards.end() ? -1 : row->RewardAmount;
}

}  // namespace zedivi::protocol
