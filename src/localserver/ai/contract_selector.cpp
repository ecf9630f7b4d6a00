/*
 * Chooses the bid a computer player makes in the auction. AskForContract builds a predicate and a
 * filter over the same player, cards and model, and ContractIAEvaluator uses the two to reach a
 * bid. Predicate tests answer yes or no in a TestResult that also carries a suit, so one test can
 * settle the suit and a later test or announcement can read it back. Hand strength is judged
 * through Holding, one candidate trump suit at a time. The bid that comes back is checked against
 * the current contract last.
 */
#include "localserver/ai/contract_selector.h"

#include <algorithm>

#include "localserver/ai/ai_helper.h"
#include "localserver/ai/contract_tree.h"
#include "localserver/model/models.h"

namespace zedivi::localserver {

namespace {

/// What a hand would be worth with one suit as trumps.
struct Holding {
  // Holding keeps a reference to the hand, so passing it by value is cheap, but it must not
  // outlive the card list.
  int Length() const { return Cards::CountCardOfSuit(hand, suit); }
  bool Has(const CardRank* rank) const { return Cards::Contains(hand, Cards::GetCard(suit, rank)); }

  /// It holds the `count` best trumps: jack, nine, ace, ten, king, queen.
  bool HasTop(int count) const {
    // Ranks at or below the cut-off pass without a lookup, so only the best ones must be held.
    // With count 2, just the ranks whose TrumpRank exceeds RankCount - 2 are required.
    return std::ranges::all_of(CardRank::Values, [&](const CardRank* rank) {
      return rank->TrumpRank <= CardRank::RankCount - count || Has(rank);
    });
  }

  template <class Test>
  int CountOtherSuits(Test passes) const {
    // Each other suit is wrapped in its own Holding, so the test sees that suit as if it were
    // trumps. A null suit excludes nothing, and all suits are counted.
    return static_cast<int>(std::ranges::count_if(
        CardSuit::Values, [&](const CardSuit* other) { return other != suit && passes(Holding{hand, other}); }));
  }

  int OutsideAces() const {
    return CountOtherSuits([](Holding other) { return other.Has(CardRank::Ace); });
  }

  const CardList& hand;
  const CardSuit* suit;
};

// The modulo wraps past the last seat: at a table of four, seat 3 has seat 1 as partner.
int PartnerOf(const IPlayer& player) { return (player.PlayerIndex() + 2) % kSeatCount; }

class ContractIAPredicate final : public IContractIAPredicate {
 public:
  ContractIAPredicate(const ICoinchePlayer& player, const CardList& playerCards, const ACoincheModel& model)
      : _player(player), _playerCards(playerCards), _model(model) {}

  TestResult Test_MyPartnerMakesOpeningBid(TestResult last) const override {
    // Looks for the earliest entry by either of the two partners. If this player spoke first, or
    // neither has, the answer is no and the earlier result is handed on.
    const ContractHistoryItem* first = History().FirstPlayerContract({_player.PlayerIndex(), PartnerOf(_player)});
    return first && first->PlayerIndex == PartnerOf(_player) ? PredicateResult::GetTrue(first->Contract->Suit)
                                                             : PredicateResult::GetFalse(last);
  }

  TestResult Test_IAlreadySupportHim(TestResult last) const override {
    // Any entry by this player counts, whatever its suit.
    return History().ContainsContractForPlayer(_player.PlayerIndex()) ? PredicateResult::GetTrue(last)
                                                                      : PredicateResult::GetFalse(last);
  }

  TestResult Test_SecondTurn(TestResult last) const override { return Test_IAlreadySupportHim(last); }

  TestResult Test_Support(TestResult last) const override {
    return InSuitOf(last, [this](Holding h) {
      // Two trumps of any rank are enough, but a single one must not be the ace: a lone nine
      // passes, a lone ace does not.
      return FirstRound() && (h.Length() >= 2 || (h.Length() == 1 && !h.Has(CardRank::Ace)));
    });
  }

  TestResult Test_MyPartnerAnnounced80(TestResult last) const override { return PartnerAnnounced(80, last); }
  TestResult Test_MyPartnerAnnounced90(TestResult last) const override { return PartnerAnnounced(90, last); }
  TestResult Test_MyPartnerAnnounced100(TestResult last) const override { return PartnerAnnounced(100, last); }
  TestResult Test_MyPartnerAnnounced110(TestResult last) const override { return PartnerAnnounced(110, last); }

  TestResult Test_IHaveThe20or9(TestResult last) const override {
    return InSuitOf(last, [](Holding h) { return h.Has(CardRank::Jack) || h.Has(CardRank::Nine); });
  }

  TestResult Test_IHave2Trumps(TestResult last) const override {
    return InSuitOf(last, [](Holding h) { return h.Length() >= 2; });
  }

  TestResult Test_IHaveAtLeastOneTrump(TestResult last) const override {
    return InSuitOf(last, [](Holding h) { return h.Length() >= 1; });
  }

  /// The four best trumps, and every other card a trump or a sure trick.
  TestResult Test_IHaveCapotGame(TestResult last) const override {
    return InAnySuit(last, [](Holding h) {
      // Length already includes the top four, so five trumps and three master cards make the eight
      // needed.
      return h.HasTop(4) && h.Length() + AIHelper::CountNonTrumpMasterCards(h.hand, h.suit) >= 8;
    });
  }

  TestResult Test_IHave130Game(TestResult last) const override {
    return InAnySuit(last, [](Holding h) { return h.HasTop(6) && h.OutsideAces() > 0; });
  }

  TestResult Test_IHave120Game(TestResult last) const override {
    return InAnySuit(last, [](Holding h) {
      // Six trumps leave two cards in a hand of eight, so this asks that both be of the same suit.
      return h.HasTop(6) && h.CountOtherSuits([](Holding other) { return other.Length() == 2; }) > 0;
    });
  }

  TestResult Test_IHave110Game(TestResult last) const override {
    return InAnySuit(last, [](Holding h) {
      const auto longWithAce = [](Holding other) { return other.Has(CardRank::Ace) && other.Length() == 4; };
      // A hand passing here also passes the 100, 90 and 80 tests, so a caller wanting the highest
      // bid has to try the stronger tests first.
      return h.HasTop(2) && h.OutsideAces() > 0 &&
             ((h.Length() >= 5 && h.HasTop(3)) || h.HasTop(4) || h.Length() >= 6 ||
              (h.Length() >= 4 && h.CountOtherSuits(longWithAce) > 0));
    });
  }

  TestResult Test_IHave100Game(TestResult last) const override {
    return InAnySuit(last,
                     [](Holding h) { return h.HasTop(2) && h.OutsideAces() > 0 && (h.Length() >= 4 || h.HasTop(3)); });
  }

  TestResult Test_IHave90Game(TestResult last) const override {
    return InAnySuit(last, [](Holding h) { return h.HasTop(2) && h.Length() >= 3 && h.OutsideAces() > 0; });
  }

  TestResult Test_IHave80Game(TestResult last) const override {
    return InAnySuit(last, [](Holding h) { return h.HasTop(2) && h.Length() >= 3; });
  }

 private:
  const ContractHistory& History() const { return _model.GetContractHistory(); }

  /// Nobody has bid twice.
  bool FirstRound() const {
    // Compares addresses, not values, so the entries must be taken by reference. If a player has
    // entries at 80 and then 100, the 80 is no longer that player's last and the result is false.
    // An empty history gives true.
    return std::ranges::all_of(History(), [this](const ContractHistoryItem& bid) {
      return History().GetLastContractForPlayer(bid.PlayerIndex) == &bid;
    });
  }

  TestResult PartnerAnnounced(int points, TestResult last) const {
    // Only the partner's latest bid counts and the points must match exactly. On success the
    // partner's suit replaces the one carried in.
    const ContractHistoryItem* bid = History().GetLastContractForPlayer(PartnerOf(_player));
    return bid && bid->Contract->Points == points ? PredicateResult::GetTrue(bid->Contract->Suit)
                                                  : PredicateResult::GetFalse(last);
  }

  template <class Test>
  TestResult InSuitOf(TestResult last, Test passes) const {
    const CardSuit* suit = PredicateResult::SuitOf(last);
    // With no suit carried in, the test is not run and the answer is no.
    return PredicateResult::Get(suit && passes(Holding{_playerCards, suit}), suit);
  }

  template <class Test>
  TestResult InAnySuit(TestResult last, Test passes) const {
    // The first suit that passes wins, in the order of CardSuit::Values, even if a later one is
    // longer or stronger.
    for (const CardSuit* suit : CardSuit::Values) {
      if (passes(Holding{_playerCards, suit})) return PredicateResult::GetTrue(suit);
    }
    return PredicateResult::GetFalse(last);
  }

  const ICoinchePlayer& _player;
  const CardList& _playerCards;
  const ACoincheModel& _model;
};

class ContractIAFilter final : public IContractIAFilter {
 public:
  ContractIAFilter(const ICoinchePlayer& player, const CardList& playerCards, const ACoincheModel& model)
      : _player(player), _playerCards(playerCards), _model(model) {}

  const Contract* GetAnnounce80(TestResult result) const override { return Announce(result, 80); }
  const Contract* GetAnnounce90(TestResult result) const override { return Announce(result, 90); }
  const Contract* GetAnnounce100(TestResult result) const override { return Announce(result, 100); }
  const Contract* GetAnnounce110(TestResult result) const override { return Announce(result, 110); }
  const Contract* GetAnnounce120(TestResult result) const override { return Announce(result, 120); }
  const Contract* GetAnnounce130(TestResult result) const override { return Announce(result, 130); }
  const Contract* GetAnnounceCapot(TestResult result) const override {
    return Announce(result, Contract::kCapotPoints);
  }
  const Contract* GetPass(TestResult) const override { return Contract::Pass; }

  /// Raises the partner's bid by ten for each ace outside its suit.
  const Contract* GetAnnounceAces(TestResult result) const override {
    const ContractHistoryItem* bid = _model.GetContractHistory().GetLastContractForPlayer(PartnerOf(_player));
    // The suit comes from the result, while the points come from the partner's last bid. Two
    // outside aces over a bid of 80 give 100, capped at kHighestPlainPoints.
    const int aces = Holding{_playerCards, PredicateResult::SuitOf(result)}.OutsideAces();
    if (!bid || aces == 0) return Contract::Pass;
    return Announce(result, std::min(Contract::kHighestPlainPoints, bid->Contract->Points + 10 * aces));
  }

 private:
  static const Contract* Announce(TestResult result, int points) {
    const CardSuit* suit = PredicateResult::SuitOf(result);
    // Without a suit there is nothing to announce, so the result is a pass, never null.
    return suit ? Contract::GetContract(suit, points) : Contract::Pass;
  }

  const ICoinchePlayer& _player;
  const CardList& _playerCards;
  const ACoincheModel& _model;
};

}  // namespace

const Contract* AIContractSelector::AskForContract(const ICoinchePlayer& player) const {
  const ACoincheModel& model = player.Model();
  const ContractIAPredicate predicate(player, player.Cards(), model);
  const ContractIAFilter filter(player, player.Cards(), model);
  const Contract* bid = ContractIAEvaluator(predicate, filter).Evaluate();
  // A bid with a suit must be strictly higher than the current contract: 90 against 90 becomes a
  // pass. A bid without a suit is returned unchanged.
  return bid->Suit && bid->Points <= model.ContractPoints() ? Contract::Pass : bid;
}

}  // namespace zedivi::localserver
