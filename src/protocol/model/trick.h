#pragma once

#include <vector>

#include "protocol/model/card.h"

namespace zedivi::protocol {

/// The cards on the table, in the order in which they were played.
class Trick {
 public:
  void AddCard(Card card) { cardList_.push_back(std::move(card)); }
  int32_t GetCardCount() const { return static_cast<int32_t>(cardList_.size()); }
  void Clear() { cardList_.clear(); }

  /// Null when no trump was played.
  const Card* GetStrongestTrumpCard(const IIsTrumpResolver& trump) const;

  /// Both throw `std::logic_error` on an empty trick.
  const Card& GetWinnerCard(const IIsTrumpResolver& trump) const;
  Player* GetWinner(const IIsTrumpResolver& trump) const { return GetWinnerCard(trump).Owner.Get(); }

  int32_t GetScore(const IIsTrumpResolver& trump) const;

  /// In the hand's order. During a game the server's list governs, which also makes a player trump.
  std::vector<int32_t> GetPlayableCards(const std::vector<Card>& hand, const IIsTrumpResolver& trump) const;

 private:
  std::vector<Card> cardList_;
};

}  // namespace zedivi::protocol
