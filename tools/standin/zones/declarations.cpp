/*
 * Finds the declarations in a hand, deals hands that hold chosen ones, and settles what was
 * announced into one message and points by team. A card is a byte: its suit in the high four bits,
 * its rank in the low four, from 1 for the seven up to 8. DealHands checks its deals with
 * FindDeclarations, so a change to what counts there also changes which deals are accepted.
 */
#include "standin/zones/declarations.h"

#include <algorithm>

#include "protocol/model/card.h"

namespace zedivi::standin {
namespace {

using namespace protocol;

constexpr int kHandSize = 8;
constexpr uint8_t kSuits[] = {0x10, 0x20, 0x30, 0x40};
/// By rank, from the seven. Four eights are no declaration.
constexpr int kSquarePoints[] = {0, -1, 150, 100, 200, 100, 100, 100};
/// By length, from three.
constexpr int kRunPoints[] = {20, 50, 100};

bool Holds(const Bytes& cards, int card) { return std::ranges::count(cards, card) > 0; }

// The cards must not be empty and must end with the highest: its rank, and for a run its suit,
// stand for the whole declaration.
DeclarationItem Declaration(DeclarationType type, int points, Bytes cards) {
  const uint8_t top = cards.back();
  return {static_cast<uint8_t>(type), static_cast<uint8_t>(top & CardRank::kMask),
          static_cast<uint8_t>(type == DeclarationType::Square ? 0 : top & CardColor::kMask), points, std::move(cards)};
}

// The first hand goes to the scripted seat, the second to the next one, which is on the other
// team. Validated sets a run of four (50 points) against a run of three (20); Draw gives two runs
// of equal length and top rank.
std::array<Bytes, 2> StackedCards(DeclarationScript script) {
  switch (script) {
    case DeclarationScript::Validated: return {Bytes{0x21, 0x22, 0x23, 0x24}, Bytes{0x11, 0x12, 0x13}};
    case DeclarationScript::Draw: return {Bytes{0x23, 0x24, 0x25}, Bytes{0x13, 0x14, 0x15}};
    case DeclarationScript::Cancelled: return {Bytes{0x23, 0x24, 0x25}, Bytes{0x11, 0x21, 0x31, 0x41}};
    default: return {};
  }
}

size_t DeclaredCardCount(const Hands& hands) {
  size_t count = 0;
  for (const Bytes& hand : hands) {
    for (const DeclarationItem& item : FindDeclarations(hand)) count += item.Cards.size();
  }
  return count;
}

// Compares points, then type, then top rank. Suit is left out, so the run 0x23 to 0x25 equals 0x13
// to 0x15.
auto Worth(const DeclarationSettlementItem& item) { return std::tuple(item.Points, item.Declaration, item.Rank); }

}  // namespace

std::vector<DeclarationItem> FindDeclarations(const Bytes& hand) {
  std::vector<DeclarationItem> found;
  Bytes rest = hand;
  for (int rank = CardRank::MinRank; rank <= CardRank::MaxRank; ++rank) {
    const auto ofRank = [rank](uint8_t card) { return (card & CardRank::kMask) == rank; };
    Bytes square;
    std::ranges::copy_if(hand, std::back_inserter(square), ofRank);
    // Four eights are skipped before they are erased from `rest`, so they can still be part of
    // runs.
    if (square.size() < std::size(kSuits) || kSquarePoints[rank - 1] < 0) continue;
    found.push_back(Declaration(DeclarationType::Square, kSquarePoints[rank - 1], square));
    std::erase_if(rest, ofRank);
  }
  for (const uint8_t suit : kSuits) {
    for (int card = suit + CardRank::MaxRank; card > suit;) {
      Bytes run;
      // A run is taken from the top and stops at five: eight cards of one suit give the upper five
      // for 100 points and the lower three for 20.
      for (; run.size() < 5 && Holds(rest, card); --card) run.insert(run.begin(), card);
      if (run.empty()) --card;
      if (run.size() < 3) continue;
      found.push_back(Declaration(static_cast<DeclarationType>(run.size() - 2), kRunPoints[run.size() - 3], run));
    }
  }
  return found;
}

Hands DealHands(DeclarationScript script, int seat, localserver::IRandomSource& random) {
  const auto [own, next] = StackedCards(script);
  for (;;) {
    Bytes deck;
    for (const uint8_t suit : kSuits) {
      for (int card = suit + CardRank::MinRank; card <= suit + CardRank::MaxRank; ++card) {
        if (Holds(own, card) || Holds(next, card)) continue;
        deck.insert(deck.begin() + random.Next(static_cast<int>(deck.size()) + 1), card);
      }
    }
    Hands hands;
    hands[seat] = own;
    hands[(seat + 1) % kSeats] = next;
    for (Bytes& hand : hands) {
      for (; hand.size() < kHandSize; deck.pop_back()) hand.push_back(deck.back());
    }
    // A card dealt to fill a hand may lengthen a run or complete another, which changes the count;
    // the cards are then shuffled and dealt again.
    if (script == DeclarationScript::Any || DeclaredCardCount(hands) == own.size() + next.size()) return hands;
  }
}

Settlement Settle(std::vector<DeclarationSettlementItem> announced) {
  if (announced.empty()) return {MakeMessage<DeclarationSettlementNoDeclarationNotification>()};
  if (const auto sevens = std::ranges::find(announced, 0, &DeclarationSettlementItem::Points);
      sevens != announced.end()) {
    return {MakeMessage<DeclarationSettlementCancelledNotification>(*sevens, announced)};
  }

  std::array<DeclarationSettlementItem, 2> best{};
  for (const DeclarationSettlementItem& item : announced) {
    if (Worth(item) > Worth(best[item.PlayerId % 2])) best[item.PlayerId % 2] = item;
  }
  if (Worth(best[0]) == Worth(best[1])) {
    return {MakeMessage<DeclarationSettlementDrawNotification>(best[0], best[1], announced)};
  }

  const int team = Worth(best[1]) > Worth(best[0]);
  Settlement settlement;
  // `best` holds copies, so its flag is set apart from those in `announced`.
  best[team].Validated = true;
  for (DeclarationSettlementItem& item : announced) {
    item.Validated = item.PlayerId % 2 == team;
    if (item.Validated) settlement.points[team] += item.Points;
  }
  settlement.message = MakeMessage<DeclarationSettlementNotification>(best[team], settlement.points[team], announced);
  return settlement;
}

}  // namespace zedivi::standin
