#pragma once

#include "localserver/cards/card.h"

/// The rules of following, trumping and overtrumping, which are the same in both games.
namespace zedivi::localserver::PlayableCardController {

/// The cards of the hand that may be played now, in hand order. `playedCards` is the trick so far, from its leader;
/// `teammateCard` is the partner's card among them, if there is one.
CardList GetPlayableCards(const CardList& playerCards, const CardList& playedCards, const Card* teammateCard,
                          const CardSuit* trumpSuit);

}  // namespace zedivi::localserver::PlayableCardController
