#pragma once

#include "localserver/cards/card.h"

namespace zedivi::localserver {

/// The answer of a decision tree's test, with the suit that it found for the next node. Ten shared constants.
struct PredicateResult {
  constexpr PredicateResult(bool value, const CardSuit* suit) : Value(value), Suit(suit) {}

  static const PredicateResult *const True, *const TrueSpade, *const TrueHeart, *const TrueDiamond, *const TrueClub;
  static const PredicateResult *const False, *const FalseSpade, *const FalseHeart, *const FalseDiamond,
                                                                                       *const FalseClub;

  static const PredicateResult* Get(bool value) { return value ? True : False; }
  static const PredicateResult* Get(bool value, const CardSuit* suit) { return value ? GetTrue(suit) : GetFalse(suit); }
  static const PredicateResult* GetTrue(const CardSuit* suit);
  static const PredicateResult* GetFalse(const CardSuit* suit);
  /// These keep the suit of an earlier result, if there is one.
  static const PredicateResult* GetTrue(const PredicateResult* result) { return GetTrue(SuitOf(result)); }
  static const PredicateResult* GetFalse(const PredicateResult* result) { return GetFalse(SuitOf(result)); }
  static const CardSuit* SuitOf(const PredicateResult* result) { return result ? result->Suit : nullptr; }

  bool Value;
  const CardSuit* Suit;
};

/// What is handed down a tree's path; none at the root.
using TestResult = const PredicateResult*;

}  // namespace zedivi::localserver
