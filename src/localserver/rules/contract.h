/*
 * Describes a bid as a small record with one shared object for each possibility, reached through
 * the named pointers or GetContract. Callers hold and compare pointers to const; the record
 * defines no equality of its own.
 */
#pragma once

#include <string>

#include "localserver/cards/card.h"

namespace zedivi::localserver {

/// A Coinche bid. The 43 possible bids are shared constants that compare by identity.
struct Contract {
  // More than the 162 points a round is worth, so the score rules count this contract as made only
  // when the takers win every trick.
  static constexpr int kCapotPoints = 250;
  static constexpr int kHighestPlainPoints = 160;

  static const Contract *const Pass, *const Coinche, *const Surcoinche;
  static const Contract *const Spade80,
      *const Spade90, *const Spade100, *const Spade110, *const Spade120, *const Spade130, *const Spade140,
                                                                                              *const Spade150,
                                                                                                  *const Spade160,
                                                                                                      *const Spade250;
  static const Contract *const Club80,
      *const Club90, *const Club100, *const Club110, *const Club120, *const Club130, *const Club140,
                                                                                         *const Club150,
                                                                                             *const Club160,
                                                                                                 *const Club250;
  static const Contract *const Diamond80,
      *const Diamond90, *const Diamond100, *const Diamond110, *const Diamond120, *const Diamond130,
                                                                                     *const Diamond140,
                                                                                         *const Diamond150,
                                                                                             *const Diamond160,
                                                                                                 *const Diamond250;
  static const Contract *const Heart80,
      *const Heart90, *const Heart100, *const Heart110, *const Heart120, *const Heart130, *const Heart140,
                                                                                              *const Heart150,
                                                                                                  *const Heart160,
                                                                                                      *const Heart250;

  /// None without a suit. Points other than 80 to 160 by tens give the suit's capot.
  static const Contract* GetContract(const CardSuit* suit, int points);

  // The body is in contract.cpp and constexpr makes it implicitly inline, so other files cannot
  // build a bid from its parts. A copy has its own address and no longer equals the shared bid.
  constexpr Contract(const CardSuit* suit, int points, bool pass, bool coinche, bool surcoinche);

  // Reads up to the first zero, so the constructor must leave at least one at the end of Str.
  std::string ToString() const { return Str.data(); }

  // Null for Pass, Coinche and Surcoinche; check before following it.
  const CardSuit* Suit;
  // 0 for the three bids without a suit.
  int Points;
  // Among the shared bids at most one of the three flags is set, and none on a suit bid.
  bool IsPass;
  bool IsCoinche;
  bool IsSurcoinche;
  /// The text form, written by the constructor: "Contract{suit=S, points=80, pass=False, ...}".
  std::array<char, 80> Str{};
};

}  // namespace zedivi::localserver
