#pragma once

#include <initializer_list>

#include "localserver/rules/contract.h"

namespace zedivi::localserver {

inline constexpr int kSeatCount = 4;

struct TrickHistoryItem {
  static int GetSecondPlayerIdx(const TrickHistoryItem& item) { return (item.FirstPlayer + 1) % kSeatCount; }
  static int GetFourthPlayerIdx(const TrickHistoryItem& item) { return (item.FirstPlayer + 3) % kSeatCount; }

  /// The seat that led.
  int FirstPlayer = 0;
  /// By seat, not in order of play.
  std::array<const Card*, kSeatCount> Cards{};
};

/// The finished tricks of the round, in the order played.
using TrickHistory = std::vector<TrickHistoryItem>;

struct ContractHistoryItem {
  int PlayerIndex = 0;
  const localserver::Contract* Contract = nullptr;
};

/// The bids of the round, in the order made. Passes, coinches and surcoinches are not entered.
struct ContractHistory : std::vector<ContractHistoryItem> {
  /// The earliest bid by any of these seats, or null.
  const ContractHistoryItem* FirstPlayerContract(std::initializer_list<int> playerIndexes) const;
  bool ContainsContractForPlayer(int playerIdx) const { return FirstPlayerContract({playerIdx}) != nullptr; }
  const ContractHistoryItem* GetLastContractForPlayer(int playerIdx) const;
};

}  // namespace zedivi::localserver
