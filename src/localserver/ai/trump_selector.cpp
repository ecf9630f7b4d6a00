/*
 * Decides whether a computer seat takes the turned card's suit as trump, or which other suit it
 * names. Both questions run through scoreIfTakeTrump, which refuses a suit that is too short or
 * lacks the jack or nine, then adds up each card's points times its rate and shifts the sum at
 * random. A score of 0 means a refusal. IsTakeTrump judges the turned suit alone, and SelectTrump
 * compares the others.
 */
#include "localserver/ai/trump_selector.h"

#include <algorithm>

#include "localserver/model/models.h"
#include "localserver/rules/rank_computer.h"

namespace zedivi::localserver {

namespace {

constexpr double kLeastScoreToTake = 32.8;

// The scoring reads this card's suit without a null check, so both questions need a card left in
// the deck.
const Card* TurnedCard(const IZediviPlayer& player) { return player.Model().Deque().GetLastCard(); }

}  // namespace

double WinRateComputer::getRate(const Card* card, const CardSuit* trumpSuit) const {
  static const std::vector kTopTrumps{CardRank::Jack, CardRank::Nine, CardRank::Ace, CardRank::Ten};
  static const std::vector kTopPlain{CardRank::Ace, CardRank::Ten};

  // One of a suit's top cards is sure to win when all those above it are held too.
  for (const CardRank* rank : card->Suit == trumpSuit ? kTopTrumps : kTopPlain) {
    if (rank == card->Rank) return 1;
    if (!Cards::Contains(_allCards, Cards::GetCard(card->Suit, rank))) break;
  }
  // Reached by a card below a gap or outside the top ranks: a plain ten without its ace gets 0.5
  // with two cards of the suit, and 1 from four cards on.
  return std::min(0.25 * Cards::CountCardOfSuit(_allCards, card->Suit), 1.0);
}

bool AITrumpSelector::HasEnoughTrump(const CardList& playerCards, const Card* playmateCard, const CardSuit* trumpSuit) {
  const int turned = playmateCard->Suit == trumpSuit ? 1 : 0;
  return Cards::CountCardOfSuit(playerCards, trumpSuit) + turned >= _nbMinTrump;
}

bool AITrumpSelector::HasJackAndNine(const CardList& playerCards, const Card* playmateCard, const CardSuit* trumpSuit) {
  const auto held = [&](const CardRank* rank) {
    const Card* card = Cards::GetCard(trumpSuit, rank);
    // The turned card counts as held. Cards are compared by address, so GetCard must return the
    // same object that the deck holds.
    return card == playmateCard || Cards::Contains(playerCards, card);
  };
  return held(CardRank::Jack) && held(CardRank::Nine);
}

double AITrumpSelector::NbPointsIfTakeSuit(const CardList& playerCards, const Card* playmateCard,
                                           const CardSuit* trumpSuit, const WinRateComputer& ratingComputer) {
  const auto points = [&](const Card* card) {
    return ratingComputer.getRate(card, trumpSuit) * ScoreComputer::ComputeScore(card, trumpSuit);
  };
  double total = 0;
  for (const Card* card : playerCards) total += points(card);
  // The turned card adds its points even when it is not a trump, as when SelectTrump tries another
  // suit.
  return total + points(playmateCard);
}

double AITrumpSelector::scoreIfTakeTrump(const CardList& playerCards, const Card* playmateCard,
                                         const CardSuit* trumpSuit, const WinRateComputer& ratingComputer,
                                         double rand) {
  if (!HasEnoughTrump(playerCards, playmateCard, trumpSuit) || !HasJackAndNine(playerCards, playmateCard, trumpSuit)) {
    return 0;
  }
  // A rand from 0 to 1 shifts the points by -2 to +5. With 30 points, 0.5 gives 31.5 and a
  // refusal, while 0.8 gives 33.6 and is kept.
  const double score = rand * 7 + NbPointsIfTakeSuit(playerCards, playmateCard, trumpSuit, ratingComputer) - 2;
  return score < kLeastScoreToTake ? 0 : score;
}

bool AITrumpSelector::IsTakeTrump(const IZediviPlayer& player) const {
  return IsTakeTrump(player.Cards(), TurnedCard(player));
}

bool AITrumpSelector::IsTakeTrump(const CardList& playerCards, const Card* playmateCard) const {
  const WinRateComputer ratingComputer(playerCards, playmateCard);
  return scoreIfTakeTrump(playerCards, playmateCard, playmateCard->Suit, ratingComputer, _random.NextDouble()) > 0;
}

const CardSuit* AITrumpSelector::SelectTrump(const IZediviPlayer& player) const {
  return SelectTrump(player.Cards(), TurnedCard(player));
}

const CardSuit* AITrumpSelector::SelectTrump(const CardList& playerCards, const Card* playmateCard) const {
  const WinRateComputer ratingComputer(playerCards, playmateCard);
  const CardSuit* best = nullptr;
  double bestScore = 0;
  for (const CardSuit* suit : CardSuit::Values) {
    if (suit == playmateCard->Suit) continue;
    // Drawn even for a suit that is then refused, so the hand does not change how many numbers are
    // used.
    const double rand = _random.NextDouble();
    // A refused suit's 0 cannot beat the starting 0, so null comes back when no suit is good
    // enough; on a tie the earlier suit stays.
    if (const double score = scoreIfTakeTrump(playerCards, playmateCard, suit, ratingComputer, rand);
        score > bestScore) {
      best = suit;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace zedivi::localserver
