/*
 * Works out which cards of a hand may be played by walking a small decision tree. The evaluator
 * asks the predicates one question at a time, each answer leads to the next rule, and the last
 * rule has the filter build the list. Both helpers refer to the caller's lists without copying
 * them, so they must not outlive the call.
 */
#include "localserver/rules/playable_cards.h"

#include "localserver/ai/ai_helper.h"
#include "localserver/rules/rank_computer.h"

namespace zedivi::localserver {
namespace {

struct PlayableRulesPredicates {
  bool IsFirstPlayer() const { return !_openSuit; }
  bool HasWantedSuit() const { return Cards::ContainsSuit(_playerCards, _openSuit); }
  bool WantedSuiteIsTrumpSuit() const { return _openSuit == _trumpSuit; }
  bool HasTrump() const { return Cards::ContainsSuit(_playerCards, _trumpSuit); }
  // Asked only when the hand is known to hold a trump, so the hand's side of the comparison is its
  // best trump.
  bool HasStrongerCard() const { return GetStrongerRank(_playerCards) >= GetStrongerRank(_playmateCards); }

  bool TeammateIsMaster() const {
    const int rank = RankComputer::ComputeRank(_teammateCard, _trumpSuit, _openSuit);
    // The partner's own card is in _playmateCards too, but only a strictly higher rank counts, so
    // it does not beat itself. A partner who has not played is never master.
    return _teammateCard && !RankComputer::ContainsStrongerRank(rank, _playmateCards, _trumpSuit, _openSuit);
  }

  int GetStrongerRank(const CardList& cards) const {
    return RankComputer::GetStrongestRank(cards, _trumpSuit, _openSuit);
  }

  const CardList& _playerCards;
  const CardList& _playmateCards;
  const Card* _teammateCard;
  const CardSuit* _trumpSuit;
  // Initialised from _playmateCards, so it must stay declared after it. Null means that the seat
  // leads.
  const CardSuit* _openSuit = AIHelper::TrickSuit(_playmateCards);
};

struct PlayableRulesFilter {
  CardList GetAllCards() const { return _playerCards; }
  CardList GetAllCardsOfWantedSuit() const { return Cards::OfSuit(_playerCards, _openSuit); }
  CardList GetAllCardsOfTrumpSuit() const { return Cards::OfSuit(_playerCards, _trumpSuit); }

  CardList GetAllStrongerCardsOfTrumpSuit() const {
    const int rank = RankComputer::GetStrongestRank(_playmateCards, _trumpSuit, _openSuit);
    // If the table's best is a trump with TrumpRank 5, its rank is 500 and only trumps of 6 or
    // more remain. If no trump has been played, every trump in the hand passes.
    return RankComputer::GetCardsStrongerThanRank(rank, GetAllCardsOfTrumpSuit(), _trumpSuit, _openSuit);
  }

  const CardList& _playerCards;
  const CardList& _playmateCards;
  const CardSuit* _trumpSuit;
  const CardSuit* _openSuit = AIHelper::TrickSuit(_playmateCards);
};

struct PlayableCardsEvaluator {
  CardList Evaluate() const {
    return _predicates.IsFirstPlayer() ? _filter.GetAllCards() : evaluateHasWantedSuitRule();
  }

  CardList evaluateHasWantedSuitRule() const {
    return _predicates.HasWantedSuit() ? evaluateWantedSuitIsTrumpRule() : evaluateHasTrumpSuitRule();
  }

  CardList evaluateWantedSuitIsTrumpRule() const {
    // A plain suit only has to be followed, with no duty to go higher. When trumps are led the
    // duty to go higher holds even if the partner is winning.
    return _predicates.WantedSuiteIsTrumpSuit() ? evaluateHasStrongerCardRule() : _filter.GetAllCardsOfWantedSuit();
  }

  CardList evaluateHasTrumpSuitRule() const {
    return _predicates.HasTrump() ? evaluateTeammateIsMasterRule() : _filter.GetAllCards();
  }

  CardList evaluateTeammateIsMasterRule() const {
    // A seat that cannot follow need not trump its partner's winning card and may throw anything.
    return _predicates.TeammateIsMaster() ? _filter.GetAllCards() : evaluateHasStrongerCardRule();
  }

  /// A seat that cannot overtrump must still play a trump.
  CardList evaluateHasStrongerCardRule() const {
    return _predicates.HasStrongerCard() ? _filter.GetAllStrongerCardsOfTrumpSuit() : _filter.GetAllCardsOfTrumpSuit();
  }

  PlayableRulesPredicates _predicates;
  PlayableRulesFilter _filter;
};

}  // namespace

CardList PlayableCardController::GetPlayableCards(const CardList& playerCards, const CardList& playedCards,
                                                  const Card* teammateCard, const CardSuit* trumpSuit) {
  // _openSuit is left out of both initialiser lists so that its default works it out from the
  // trick.
  return PlayableCardsEvaluator{{playerCards, playedCards, teammateCard, trumpSuit},
                                {playerCards, playedCards, trumpSuit}}
      .Evaluate();
}

}  // namespace zedivi::localserver
