/*
 * Keeps the possible results in two compile-time tables and gives out pointers into them, so
 * nothing is allocated or freed, and equal answers have the same address.
 */
#include "localserver/ai/decision_tree.h"

namespace zedivi::localserver {
namespace {

using Results = std::array<PredicateResult, CardSuit::SuitCount + 1>;

/// Indexed by the high half of the suit's byte.
constexpr Results ResultsOf(bool value) {
  return {{{value, nullptr},
           {value, CardSuit::Spade},
           {value, CardSuit::Heart},
           {value, CardSuit::Diamond},
           {value, CardSuit::Club}}};
}

constexpr Results kTrue = ResultsOf(true);
constexpr Results kFalse = ResultsOf(false);

}  // namespace

constinit const TestResult PredicateResult::True = &kTrue[0];
constinit const TestResult PredicateResult::TrueSpade = &kTrue[1];
constinit const TestResult PredicateResult::TrueHeart = &kTrue[2];
constinit const TestResult PredicateResult::TrueDiamond = &kTrue[3];
constinit const TestResult PredicateResult::TrueClub = &kTrue[4];
constinit const TestResult PredicateResult::False = &kFalse[0];
constinit const TestResult PredicateResult::FalseSpade = &kFalse[1];
constinit const TestResult PredicateResult::FalseHeart = &kFalse[2];
constinit const TestResult PredicateResult::FalseDiamond = &kFalse[3];
constinit const TestResult PredicateResult::FalseClub = &kFalse[4];

// The tables need ToByte to give a high half of 0 for a null suit and 1 to 4 for Spade, Heart,
// Diamond and Club: a byte of 0x30, for example, picks slot 3, Diamond. A larger half would read
// past the end.
TestResult PredicateResult::GetTrue(const CardSuit* suit) { return &kTrue[CardSuit::ToByte(suit) >> 4]; }

TestResult PredicateResult::GetFalse(const CardSuit* suit) { return &kFalse[CardSuit::ToByte(suit) >> 4]; }

}  // namespace zedivi::localserver
