#pragma once

#include "localserver/cards/card.h"
#include "localserver/cards/random.h"

/// Card-set queries of the computer players. `playMate` is the trick so far, from its leader, and `unPlayedCards` the
/// cards that are in no finished trick. Among equal cards the earliest is chosen; with no candidate, none.
namespace zedivi::localserver::AIHelper {

using SuitOrder = std::array<const CardSuit*, 3>;

const Card* GetHighest(const CardList& cards, const CardSuit* expectedSuit, const CardSuit* trumpSuit,
                       const CardSuit* trickSuit);
const Card* GetLowest(const CardList& cards, const CardSuit* expectedSuit, const CardSuit* trumpSuit,
                      const CardSuit* trickSuit);
const Card* GetHighestOfNonSuit(const CardList& cards, const CardSuit* nonExpectedSuit, const CardSuit* trumpSuit,
                                const CardSuit* trickSuit);
const Card* GetLowestOfNonSuit(const CardList& cards, const CardSuit* nonExpectedSuit, const CardSuit* trumpSuit,
                               const CardSuit* trickSuit);

/// The weakest card of the led suit that beats that suit's cards on the table; trumps there are not considered.
const Card* GetTrickSuitLowestAbove(const CardList& playerCards, const CardList& playMate, const CardSuit* trumpSuit,
                                    const CardSuit* trickSuit);
/// The weakest trump that beats the whole table.
const Card* GetTrumpLowestAbove(const CardList& playerCards, const CardList& playMate, const CardSuit* trumpSuit,
                                const CardSuit* trickSuit);

/// The best card of the suit below the best one still in any hand; failing that, the best of the suit.
const Card* GetSuitHighestNonMaster(const CardList& playerCards, const CardList& playMate,
                                    const CardList& unPlayedCards, const CardSuit* trumpSuit, const CardSuit* trickSuit,
                                    const CardSuit* workingSuit);
const Card* GetTrumpHighestNonMaster(const CardList& playerCards, const CardList& playMate,
                                     const CardList& unPlayedCards, const CardSuit* trumpSuit,
                                     const CardSuit* trickSuit);
const Card* GetTrickSuitHighestNonMaster(const CardList& playerCards, const CardList& playMate,
                                         const CardList& unPlayedCards, const CardSuit* trumpSuit,
                                         const CardSuit* trickSuit);
/// The best non-trump that is not the top card of its suit; failing that, the best non-trump.
const Card* GetNonTrumpHighestNonMaster(const CardList& playerCards, const CardList& unPlayedCards,
                                        const CardSuit* trumpSuit, const CardSuit* trickSuit, IRandomSource& random);

/// The three other suits, in a random order.
const SuitOrder& AllSuitsBut(const CardSuit* excludedSuit, IRandomSource& random);

/// The led suit; none on an empty table.
inline const CardSuit* TrickSuit(const CardList& playMate) { return playMate.empty() ? nullptr : playMate[0]->Suit; }

/// The sure tricks outside trumps: in each suit, the unbroken run held from the ace down.
int CountNonTrumpMasterCards(const CardList& cards, const CardSuit* trump);

}  // namespace zedivi::localserver::AIHelper
