/*
 * Turns the server's declaration messages into the records that the views read. One template
 * copies the fields that an offered declaration and a settled one share; the settlement item
 * factory adds the seat, the validation and the best mark. The three settlement factories send
 * both their whole list and their deciding item through that same factory, so the marks agree.
 */
#include "game/declarations/factories.h"

namespace zedivi::game {
namespace {

// The caller names Record and the argument gives Item, so both message types go through this one
// body; they need only fields of the same names.
template <class Record, class Item>
Record Describe(const Item& item) {
  Record record;
  record.SetDeclaration(static_cast<DeclarationType>(item.Declaration));
  // Both lookups may give null, which is stored as it is, so a reader must check before use.
  record.SetRank(protocol::CardRank::GetRankByCardId(item.Rank));
  record.SetSuit(protocol::CardColor::GetColorByColorValue(item.Suit));
  record.SetPoints(item.Points);
  record.SetCards({item.Cards.begin(), item.Cards.end()});
  return record;
}

using Item = protocol::DeclarationSettlementItem;

// Keeps the message's order and length. A settlement with a single best passes it for both
// arguments.
std::vector<DeclarationSettlementItem> Marked(const IDeclarationSettlementItemFactory& items,
                                              const std::vector<Item>& entries, const Item& best,
                                              const Item& otherBest) {
  std::vector<DeclarationSettlementItem> all;
  all.reserve(entries.size());
  for (const auto& entry : entries) all.push_back(items.Create(entry, best, otherBest));
  return all;
}

}  // namespace

DeclarationItem DeclarationItemFactory::Create(const protocol::DeclarationItem& item) const {
  return Describe<DeclarationItem>(item);
}

DeclarationNotification DeclarationNotificationFactory::Create(const protocol::DeclarationNotification& message) const {
  DeclarationNotification said;
  said.SetDeclaration(static_cast<DeclarationType>(message.Declaration));
  said.SetPlayerId(message.PlayerId);
  return said;
}

// Compares the raw message values, so an unknown rank or suit, null in the record, still takes
// part in the match.
bool DeclarationSettlementItemFactory::AreEquals(const Item& a, const Item& b) {
  return a.PlayerId == b.PlayerId && a.Declaration == b.Declaration && a.Rank == b.Rank && a.Suit == b.Suit;
}

DeclarationSettlementItem DeclarationSettlementItemFactory::Create(const Item& item, const Item& bestOfTeam1,
                                                                   const Item& bestOfTeam2) const {
  auto settled = Describe<DeclarationSettlementItem>(item);
  settled.SetPlayerId(item.PlayerId);
  settled.SetValidated(item.Validated);
  // One match is enough, so in a draw the flag alone does not tell which of the two bests the
  // entry equals.
  settled.SetIsBest(AreEquals(item, bestOfTeam1) || AreEquals(item, bestOfTeam2));
  return settled;
}

DeclarationSettlementNotification DeclarationSettlementNotificationFactory::Create(
    const protocol::DeclarationSettlementNotification& message) const {
  const auto& best = message.BestDeclaration;
  DeclarationSettlementNotification settlement;
  settlement.SetDeclarationSettlements(Marked(items_, message.DeclarationSettlements, best, best));
  settlement.SetValidatedDeclarationPoints(message.ValidatedDeclarationsPoints);
  // Compared with itself the best item matches, so this copy has IsBest set even if the list holds
  // no equal entry.
  settlement.SetBestSettlementItem(items_.Create(best, best));
  return settlement;
}

DeclarationSettlementDrawNotification DeclarationSettlementDrawNotificationFactory::Create(
    const protocol::DeclarationSettlementDrawNotification& message) const {
  const auto& first = message.BestDeclaration1;
  const auto& second = message.BestDeclaration2;
  DeclarationSettlementDrawNotification draw;
  draw.SetDeclarationSettlements(Marked(items_, message.DeclarationSettlements, first, second));
  draw.SetBestSettlementItemTeam1(items_.Create(first, first));
  draw.SetBestSettlementItemTeam2(items_.Create(second, second));
  return draw;
}

DeclarationSettlementCancelledNotification DeclarationSettlementCancelledNotificationFactory::Create(
    const protocol::DeclarationSettlementCancelledNotification& message) const {
  const auto& canceller = message.CancelDeclaration;
  DeclarationSettlementCancelledNotification cancelled;
  cancelled.SetDeclarationSettlements(Marked(items_, message.DeclarationSettlements, canceller, canceller));
  cancelled.SetCancelledSettlementItem(items_.Create(canceller, canceller));
  return cancelled;
}

}  // namespace zedivi::game
