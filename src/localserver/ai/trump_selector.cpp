#include "localserver/ai/trump_selector.h"

#include <algorithm>

#include "localserver/model/models.h"
#include "localserver/rules/rank_computer.h"

namespace zedivi::localserver {

namespace {

constexpr int _nbMinTrump = 3;
constexpr double kLeastScoreToTake = 32.8;

bool HasEnoughTrump(const CardList& cards, const CardSuit* trumpSuit) {
  return Cards::CountCardOfSuit(cards, trumpSuit) >= _nbMinTrump;
}

bool HasJackAndNine(const CardList& cards, const CardSuit* trumpSuit) {
  return Cards::Contains(cards, Cards::GetCard(trumpSuit, CardRank::Jack)) &&
         Cards::Contains(cards, Cards::GetCard(trumpSuit, CardRank::Nine));
}

double NbPointsIfTakeSuit(const WinRateComputer& rates, const CardSuit* trumpSuit) {
  double points = 0;
  for (const Card* card : rates.AllCards()) {
    points += rates.getRate(card, trumpSuit) * ScoreComputer::ComputeScore(card, trumpSuit);
  }
  return points;
}

/// 0 for a hand not worth taking. `rand`, in [0, 1), decides the borderline ones.
double scoreIfTakeTrump(const WinRateComputer& rates, const CardSuit* trumpSuit, double rand) {
  if (!HasEnoughTrump(rates.AllCards(), trumpSuit) || !HasJackAndNine(rates.AllCards(), trumpSuit)) return 0;
  const double score = rand * 7 + NbPointsIfTakeSuit(rates, trumpSuit) - 2;
  return score < kLeastScoreToTake ? 0 : score;
}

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
  return std::min(0.25 * Cards::CountCardOfSuit(_allCards, card->Suit), 1.0);
}

bool AITrumpSelector::IsTakeTrump(const IZediviPlayer& player) const {
  return IsTakeTrump(player.Cards(), TurnedCard(player));
}

bool AITrumpSelector::IsTakeTrump(const CardList& playerCards, const Card* playmateCard) const {
  return scoreIfTakeTrump({playerCards, playmateCard}, playmateCard->Suit, _random.NextDouble()) > 0;
}

const CardSuit* AITrumpSelector::SelectTrump(const IZediviPlayer& player) const {
  return SelectTrump(player.Cards(), TurnedCard(player));
}

const CardSuit* AITrumpSelector::SelectTrump(const CardList& playerCards, const Card* playmateCard) const {
  const WinRateComputer rates(playerCards, playmateCard);
  const CardSuit* best = nullptr;
  double bestScore = 0;
  for (const CardSuit* suit : CardSuit::Values) {
    if (suit == playmateCard->Suit) continue;
    if (const double score = scoreIfTakeTrump(rates, suit, _random.NextDouble()); score > bestScore) {
      best = suit;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace zedivi::localserver
