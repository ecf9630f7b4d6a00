/*
 * Turns each kind of pick into a call on the shared helper or card list, feeding it the hand, the
 * two suits that set the ranking and, where the pick needs them, the table and the cards still
 * out. The highest card of a suit and the ten read their suit out of the incoming answer, because
 * the test chose it. The other picks leave the answer unnamed and work from the stored suits; they
 * take it to keep one common signature.
 */
#include "localserver/ai/card_filter.h"

#include "localserver/ai/ai_helper.h"

namespace zedivi::localserver {

const Card* CardIAFilter::GetHighest(TestResult predicateResult) const {
  return AIHelper::GetHighest(_playerCards, PredicateResult::SuitOf(predicateResult), _trumpSuit, _trickSuit);
}

const Card* CardIAFilter::GetNonTrumpHighest(TestResult) const {
  // The trump suit goes in twice: first as the suit to leave out, then as the one that sets the
  // ranking.
  return AIHelper::GetHighestOfNonSuit(_playerCards, _trumpSuit, _trumpSuit, _trickSuit);
}

const Card* CardIAFilter::GetNonTrumpHighestNonMaster(TestResult) const {
  return AIHelper::GetNonTrumpHighestNonMaster(_playerCards, _unPlayedCards, _trumpSuit, _trickSuit, random_);
}

const Card* CardIAFilter::GetNonTrumpLowest(TestResult) const {
  return AIHelper::GetLowestOfNonSuit(_playerCards, _trumpSuit, _trumpSuit, _trickSuit);
}

const Card* CardIAFilter::GetTen(TestResult predicateResult) const {
  const CardSuit* suit = PredicateResult::SuitOf(predicateResult);
  // A missing suit gives a null card, and the return below then yields null on either branch. A
  // ten that the hand lacks ends as null too, so the caller gets a held ten or nothing.
  const Card* ten = suit ? Cards::GetCard(suit, CardRank::Ten) : nullptr;
  return Cards::Contains(_playerCards, ten) ? ten : nullptr;
}

const Card* CardIAFilter::GetTrickSuitHighest(TestResult) const {
  return AIHelper::GetHighest(_playerCards, _trickSuit, _trumpSuit, _trickSuit);
}

const Card* CardIAFilter::GetTrickSuitLowest(TestResult) const {
  return AIHelper::GetLowest(_playerCards, _trickSuit, _trumpSuit, _trickSuit);
}

const Card* CardIAFilter::GetTrickSuitLowestAbove(TestResult) const {
  return AIHelper::GetTrickSuitLowestAbove(_playerCards, _playMate, _trumpSuit, _trickSuit);
}

const Card* CardIAFilter::GetTrickSuiteHighestNonMaster(TestResult) const {
  return AIHelper::GetTrickSuitHighestNonMaster(_playerCards, _playMate, _unPlayedCards, _trumpSuit, _trickSuit);
}

const Card* CardIAFilter::GetTrumpHighest(TestResult) const {
  return AIHelper::GetHighest(_playerCards, _trumpSuit, _trumpSuit, _trickSuit);
}

const Card* CardIAFilter::GetTrumpHighestNonMaster(TestResult) const {
  return AIHelper::GetTrumpHighestNonMaster(_playerCards, _playMate, _unPlayedCards, _trumpSuit, _trickSuit);
}

const Card* CardIAFilter::GetTrumpLowest(TestResult) const {
  return AIHelper::GetLowest(_playerCards, _trumpSuit, _trumpSuit, _trickSuit);
}

const Card* CardIAFilter::GetTrumpLowestAbove(TestResult) const {
  return AIHelper::GetTrumpLowestAbove(_playerCards, _playMate, _trumpSuit, _trickSuit);
}

}  // namespace zedivi::localserver
