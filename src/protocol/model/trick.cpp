/*
 * Judges the cards on the table: who wins, what they score and which cards of a hand may follow.
 * The winner and the playable cards both rest on the strongest trump played, found by one shared
 * scan. The first card sets the suit to follow, so the order of AddCard calls matters.
 */
#include "protocol/model/trick.h"

#include <algorithm>
#include <stdexcept>

namespace zedivi::protocol {
namespace {

/// The strongest of the cards that count; between equals, the earlier.
template <class Predicate>
const Card* Strongest(const std::vector<Card>& cards, const IIsTrumpResolver& trump, Predicate counts) {
  const Card* best = nullptr;
  for (const Card& card : cards) {
    if (counts(card) && (!best || card.Strength(trump) > best->Strength(trump))) best = &card;
  }
  return best;
}

}  // namespace

const Card* Trick::GetStrongestTrumpCard(const IIsTrumpResolver& trump) const {
  return Strongest(cardList_, trump, [&](const Card& card) { return card.IsTrump(trump); });
}

const Card& Trick::GetWinnerCard(const IIsTrumpResolver& trump) const {
  if (cardList_.empty()) throw std::logic_error("An empty trick has no winner");
  // Any trump beats the suit led, so the led suit is compared only when no trump was played.
  if (const Card* strongest = GetStrongestTrumpCard(trump)) return *strongest;
  // The scan cannot return null here, as the first card matches its own colour.
  return *Strongest(cardList_, trump, [&](const Card& card) { return card.Color() == cardList_.front().Color(); });
}

int32_t Trick::GetScore(const IIsTrumpResolver& trump) const {
  int32_t score = 0;
  for (const Card& card : cardList_) score += card.GetScoreValue(trump);
  return score;
}

std::vector<int32_t> Trick::GetPlayableCards(const std::vector<Card>& hand, const IIsTrumpResolver& trump) const {
  // On an empty trick both pointers are null, so nothing can be followed or overtrumped and the
  // whole hand is playable.
  const Card* lead = cardList_.empty() ? nullptr : &cardList_.front();
  const Card* topTrump = GetStrongestTrumpCard(trump);
  const bool trumpLed = lead && lead->IsTrump(trump);

  const auto follows = [&](const Card& card) { return lead && card.Color() == lead->Color(); };
  // Dereferences topTrump, so it may run only after canOvertrump has proved true, which implies a
  // trump on the table. The order of the tests in playable ensures this.
  const auto undertrumps = [&](const Card& card) {
    return card.IsTrump(trump) && card.Strength(trump) < topTrump->Strength(trump);
  };
  const bool canFollow = std::ranges::any_of(hand, follows);
  const bool canOvertrump = topTrump && std::ranges::any_of(hand, [&](const Card& card) {
                              return card.IsTrump(trump) && card.Strength(trump) > topTrump->Strength(trump);
                            });

  const auto playable = [&](const Card& card) {
    if (canFollow) return follows(card) && !(trumpLed && canOvertrump && undertrumps(card));
    // Reached when the hand cannot follow suit. Say a plain suit was led and the best trump has
    // strength 5: a hand with trumps of 3 and 7 may play the 7 or any plain card, but not the 3.
    // With the 3 as its only trump, it may play that too.
    return trumpLed || !canOvertrump || !undertrumps(card);
  };
  std::vector<int32_t> ids;
  for (const Card& card : hand) {
    if (playable(card)) ids.push_back(card.id);
  }
  return ids;
}

}  // namespace zedivi::protocol
