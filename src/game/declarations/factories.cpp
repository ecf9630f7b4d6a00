#include "game/declarations/factories.h"

namespace zedivi::game {
namespace {

using Items = DeclarationSettlementItemFactory;

template <class Item>
DeclarationItem Describe(const Item& item) {
  return {.Declaration = static_cast<DeclarationType>(item.Declaration),
          .Rank = protocol::CardRank::GetRankByCardId(item.Rank),
          .Suit = protocol::CardColor::GetColorByColorValue(item.Suit),
          .Points = item.Points,
          .Cards = {item.Cards.begin(), item.Cards.end()}};
}

IDeclarationSettlementItemContainer Marked(const std::vector<Items::Item>& items, const Items::Item& best,
                                           const Items::Item& otherBest) {
  IDeclarationSettlementItemContainer all;
  for (const auto& item : items) all.DeclarationSettlements.push_back(Items::Create(item, best, otherBest));
  return all;
}

}  // namespace

DeclarationItem DeclarationItemFactory::Create(const protocol::DeclarationItem& item) { return Describe(item); }

DeclarationNotification DeclarationNotificationFactory::Create(const protocol::DeclarationNotification& message) {
  return {static_cast<DeclarationType>(message.Declaration), message.PlayerId};
}

DeclarationSettlementItem DeclarationSettlementItemFactory::Create(const Item& item, const Item& bestOfTeam1,
                                                                   const Item& bestOfTeam2) {
  const bool isBest = IsSameDeclaration(item, bestOfTeam1) || IsSameDeclaration(item, bestOfTeam2);
  return {Describe(item), item.PlayerId, item.Validated, isBest};
}

DeclarationSettlementNotification DeclarationSettlementNotificationFactory::Create(
    const protocol::DeclarationSettlementNotification& message) {
  const auto& best = message.BestDeclaration;
  return {Marked(message.DeclarationSettlements, best, best), message.ValidatedDeclarationsPoints,
          Items::Create(best, best)};
}

DeclarationSettlementDrawNotification DeclarationSettlementDrawNotificationFactory::Create(
    const protocol::DeclarationSettlementDrawNotification& message) {
  const auto& first = message.BestDeclaration1;
  const auto& second = message.BestDeclaration2;
  return {Marked(message.DeclarationSettlements, first, second), Items::Create(first, first),
          Items::Create(second, second)};
}

DeclarationSettlementCancelledNotification DeclarationSettlementCancelledNotificationFactory::Create(
    const protocol::DeclarationSettlementCancelledNotification& message) {
  const auto& canceller = message.CancelDeclaration;
  return {Marked(message.DeclarationSettlements, canceller, canceller), Items::Create(canceller, canceller)};
}

}  // namespace zedivi::game
