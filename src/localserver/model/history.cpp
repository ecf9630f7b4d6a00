/*
 * Searches the round's bids by seat, from the oldest or from the newest.
 */
#include "localserver/model/history.h"

#include <algorithm>

namespace zedivi::localserver {

const ContractHistoryItem* ContractHistory::FirstPlayerContract(std::initializer_list<int> playerIndexes) const {
  const auto found = std::ranges::find_first_of(*this, playerIndexes, {}, &ContractHistoryItem::PlayerIndex);
  // Points into the vector, so entering another bid or clearing the history may invalidate it.
  return found == end() ? nullptr : &*found;
}

const ContractHistoryItem* ContractHistory::GetLastContractForPlayer(int playerIdx) const {
  const auto found = std::ranges::find(rbegin(), rend(), playerIdx, &ContractHistoryItem::PlayerIndex);
  return found == rend() ? nullptr : &*found;
}

}  // namespace zedivi::localserver
