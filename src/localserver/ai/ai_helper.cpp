/*
 * Picks cards for the computer players by narrowing a list to candidates and taking the strongest
 * or weakest by rank. Ranks depend on the trump and led suits, so both are passed through every
 * comparison. The "lowest above" queries take their bar from the table, while the "non master"
 * ones take it from the cards still unplayed and fall back to the plain best card. Suits are
 * compared by pointer, so callers must pass the shared CardSuit objects.
 */
#include "localserver/ai/ai_helper.h"

#include "localserver/cards/collection_extension.h"
#include "localserver/rules/rank_computer.h"

namespace zedivi::localserver::AIHelper {
namespace {

using CollectionExtension::Max;
using CollectionExtension::Min;
using RankComputer::ComputeRank;
using RankComputer::GetCardsStrongerThanRank;
using RankComputer::GetStrongestRank;

constexpr int kOrderCount = 6;
using SuitOrders = std::array<SuitOrder, kOrderCount>;

// Three suits have 3 x 2 x 1 = 6 orders, and each row is a different one, so a random row is a
// random order.
constexpr SuitOrders OrdersOf(const CardSuit* a, const CardSuit* b, const CardSuit* c) {
  return {{{a, b, c}, {a, c, b}, {b, c, a}, {b, a, c}, {c, a, b}, {c, b, a}}};
}

constexpr SuitOrders _allSuitsButClub = OrdersOf(CardSuit::Spade, CardSuit::Heart, CardSuit::Diamond);
constexpr SuitOrders _allSuitsButDiamond = OrdersOf(CardSuit::Spade, CardSuit::Heart, CardSuit::Club);
constexpr SuitOrders _allSuitsButHeart = OrdersOf(CardSuit::Spade, CardSuit::Diamond, CardSuit::Club);
constexpr SuitOrders _allSuitsButSpade = OrdersOf(CardSuit::Heart, CardSuit::Diamond, CardSuit::Club);

}  // namespace

const Card* GetHighest(const CardList& cards, const CardSuit* expectedSuit, const CardSuit* trumpSuit,
                       const CardSuit* trickSuit) {
  return Max(Cards::OfSuit(cards, expectedSuit), RankComparer(trumpSuit, trickSuit));
}

const Card* GetLowest(const CardList& cards, const CardSuit* expectedSuit, const CardSuit* trumpSuit,
                      const CardSuit* trickSuit) {
  return Min(Cards::OfSuit(cards, expectedSuit), RankComparer(trumpSuit, trickSuit));
}

// The cards left can be of several suits, so here the comparer also decides between suits.
const Card* GetHighestOfNonSuit(const CardList& cards, const CardSuit* nonExpectedSuit, const CardSuit* trumpSuit,
                                const CardSuit* trickSuit) {
  return Max(Cards::NotOfSuit(cards, nonExpectedSuit), RankComparer(trumpSuit, trickSuit));
}

const Card* GetLowestOfNonSuit(const CardList& cards, const CardSuit* nonExpectedSuit, const CardSuit* trumpSuit,
                               const CardSuit* trickSuit) {
  return Min(Cards::NotOfSuit(cards, nonExpectedSuit), RankComparer(trumpSuit, trickSuit));
}

const Card* GetTrickSuitLowestAbove(const CardList& playerCards, const CardList& playMate, const CardSuit* trumpSuit,
                                    const CardSuit* trickSuit) {
  // Only the led suit sets the bar: with a king led and a trump played on it, the king is still
  // the card to beat.
  const int best = GetStrongestRank(Cards::OfSuit(playMate, trickSuit), trumpSuit, trickSuit);
  return GetLowest(GetCardsStrongerThanRank(best, playerCards, trumpSuit, trickSuit), trickSuit, trumpSuit, trickSuit);
}

const Card* GetTrumpLowestAbove(const CardList& playerCards, const CardList& playMate, const CardSuit* trumpSuit,
                                const CardSuit* trickSuit) {
  // Here the whole table sets the bar, so a trump already played must be beaten too.
  const int best = GetStrongestRank(playMate, trumpSuit, trickSuit);
  return GetLowest(GetCardsStrongerThanRank(best, playerCards, trumpSuit, trickSuit), trumpSuit, trumpSuit, trickSuit);
}

const Card* GetSuitHighestNonMaster(const CardList& playerCards, const CardList& playMate,
                                    const CardList& unPlayedCards, const CardSuit* trumpSuit, const CardSuit* trickSuit,
                                    const CardSuit* workingSuit) {
  // Unplayed cards include those on the table, which are taken out to leave the hands. The
  // player's own cards stay in.
  const CardList inHands = Cards::Where(
      unPlayedCards, [&](const Card* card) { return card->Suit == workingSuit && !Cards::Contains(playMate, card); });
  const int top = GetStrongestRank(inHands, trumpSuit, trickSuit);
  // The strict comparison drops the top card itself. Holding the ace and king of a plain suit
  // gives the king; holding the ace alone leaves nothing below, and the fallback returns the ace.
  const CardList below =
      Cards::Where(playerCards, [&](const Card* card) { return ComputeRank(card, trumpSuit, trickSuit) < top; });
  const Card* best = GetHighest(below, workingSuit, trumpSuit, trickSuit);
  return best ? best : GetHighest(playerCards, workingSuit, trumpSuit, trickSuit);
}

const Card* GetTrumpHighestNonMaster(const CardList& playerCards, const CardList& playMate,
                                     const CardList& unPlayedCards, const CardSuit* trumpSuit,
                                     const CardSuit* trickSuit) {
  return GetSuitHighestNonMaster(playerCards, playMate, unPlayedCards, trumpSuit, trickSuit, trumpSuit);
}

const Card* GetTrickSuitHighestNonMaster(const CardList& playerCards, const CardList& playMate,
                                         const CardList& unPlayedCards, const CardSuit* trumpSuit,
                                         const CardSuit* trickSuit) {
  return GetSuitHighestNonMaster(playerCards, playMate, unPlayedCards, trumpSuit, trickSuit, trickSuit);
}

const Card* GetNonTrumpHighestNonMaster(const CardList& playerCards, const CardList& unPlayedCards,
                                        const CardSuit* trumpSuit, const CardSuit* trickSuit, IRandomSource& random) {
  const Card* best = nullptr;
  int bestRank = -1;
  for (const CardSuit* suit : AllSuitsBut(trumpSuit, random)) {
    // Taken for each suit separately, and cards on the table still count, as they are not removed
    // here.
    const int top = GetStrongestRank(Cards::OfSuit(unPlayedCards, suit), trumpSuit, trickSuit);
    for (const Card* card : playerCards) {
      const int rank = ComputeRank(card, trumpSuit, trickSuit);
      // A later suit must be strictly better to win, so between equal ranks the random suit order
      // decides.
      if (card->Suit == suit && bestRank < rank && rank < top) {
        best = card;
        bestRank = rank;
      }
    }
  }
  // Reached when each plain card held is the top of its suit, or when the hand is all trumps,
  // which gives none.
  return best ? best : GetHighestOfNonSuit(playerCards, trumpSuit, trumpSuit, trickSuit);
}

const SuitOrder& AllSuitsBut(const CardSuit* excludedSuit, IRandomSource& random) {
  // Used directly as an index, so the source must return 0 to 5. The result refers to a constant
  // table and stays valid after the call.
  const int row = random.Next(kOrderCount);
  // Reads through the pointer, so the excluded suit must not be null.
  switch (excludedSuit->ByteValue) {
    case CardSuit::ByteValueHeart: return _allSuitsButHeart[row];
    case CardSuit::ByteValueDiamond: return _allSuitsButDiamond[row];
    case CardSuit::ByteValueClub: return _allSuitsButClub[row];
    default: return _allSuitsButSpade[row];
  }
}

int CountNonTrumpMasterCards(const CardList& cards, const CardSuit* trump) {
  int count = 0;
  for (const CardSuit* suit : CardSuit::Values) {
    if (suit == trump) continue;
    // The plain-suit order, strongest first, with the ten above the king. The break relies on it:
    // ace, ten and queen count as 2, because the missing king ends the run.
    for (const CardRank* rank : {CardRank::Ace, CardRank::Ten, CardRank::King, CardRank::Queen, CardRank::Jack,
                                 CardRank::Nine, CardRank::Eight, CardRank::Seven}) {
      if (!Cards::Contains(cards, Cards::GetCard(suit, rank))) break;
      ++count;
    }
  }
  return count;
}

}  // namespace zedivi::localserver::AIHelper
