#pragma once

#include <array>
#include <stdexcept>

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

/// A table of numbered nodes: tests of a `Predicate` with two branches each, and leaves where a `Filter` picks the
/// `Choice`. Node 0 is the root. A table with a missing node, or one that nothing leads to, does not compile.
template <class Predicate, class Filter, class Choice, int NodeCount>
class DecisionTree {
 public:
  using Test = TestResult (Predicate::*)(TestResult) const;
  using Leaf = Choice (Filter::*)(TestResult) const;

  struct Node {
    constexpr Node() = default;
    constexpr Node(int number, Test test, int ifTrue, int ifFalse)
        : number(number), test(test), ifTrue(ifTrue), ifFalse(ifFalse) {}
    constexpr Node(int number, Leaf leaf) : number(number), leaf(leaf) {}

    int number = 0;
    Test test = nullptr;
    int ifTrue = 0;
    int ifFalse = 0;
    Leaf leaf = nullptr;
  };

  consteval explicit DecisionTree(const Node (&rows)[NodeCount]) {
    for (const Node& row : rows) nodes_.at(row.number) = row;
    std::array<bool, NodeCount> reached{};
    if (CountFrom(0, reached) != NodeCount) throw std::logic_error("Nothing leads to some of the nodes.");
  }

  Choice Walk(const Predicate& predicate, const Filter& filter) const {
    TestResult result = nullptr;
    const Node* node = &nodes_[0];
    while (node->test) {
      result = (predicate.*node->test)(result);
      node = &nodes_[result->Value ? node->ifTrue : node->ifFalse];
    }
    return (filter.*node->leaf)(result);
  }

 private:
  consteval int CountFrom(int number, std::array<bool, NodeCount>& reached) const {
    const Node& node = nodes_.at(number);
    if (node.number != number) throw std::logic_error("A node is missing.");
    if (reached[number]) return 0;
    reached[number] = true;
    return node.ifTrue == node.ifFalse ? 1 : 1 + CountFrom(node.ifTrue, reached) + CountFrom(node.ifFalse, reached);
  }

  std::array<Node, NodeCount> nodes_;
};

}  // namespace zedivi::localserver
