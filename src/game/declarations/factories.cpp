#include "game/declarations/factories.h"

namespace zedivi::game {
namespace {

template <class Item>
DeclarationItem Describe(const Item& item) {
  return {.Declaration = static_cast<DeclarationType>(item.Declaration),
          .Rank = protocol::CardRank::GetRankByCardId(item.Rank),
          .Suit = protocol::CardColor::GetColorByColorValue(item.Suit),
          .Points = item.Points,
          .Cards = {item.Cards.begin(), item.Cards.end()}};
}

using Item = protocol::DeclarationSettlementItem;

IDeclarationSettlementItemContainer Marked(const IDeclarationSettlementItemFactory& items,
                                           const std::vector<Item>& entries, const Item& best, const Item& otherBest) {
  IDeclarationSettlementItemContainer all;
  for (const auto& entry : entries) all.DeclarationSettlements.push_back(items.Create(entry, best, otherBest));
  return all;
}

}  // namespace

DeclarationItem DeclarationItemFactory::Create(const protocol::DeclarationItem& item) const { return Describe(item); }

DeclarationNotification DeclarationNotificationFactory::Create(const protocol::DeclarationNotification& message) const {
  return {static_cast<DeclarationType>(message.Declaration), message.PlayerId};
}

bool DeclarationSettlementItemFactory::AreEquals(const Item& a, const Item& b) {
  return a.PlayerId == b.PlayerId && a.Declaration == b.Declaration && a.Rank == b.Rank && a.Suit == b.Suit;
}

DeclarationSettlementItem DeclarationSettlementItemFactory::Create(const Item& item, const Item& bestOfTeam1,
                                                                   const Item& bestOfTeam2) const {
  const bool isBest = AreEquals(item, bestOfTeam1) || AreEquals(item, bestOfTeam2);
  return {Describe(item), item.PlayerId, item.Validated, isBest};
}

DeclarationSettlementNotification DeclarationSettlementNotificationFactory::Create(
    const protocol::DeclarationSettlementNotification& message) const {
  const auto& best = message.BestDeclaration;
  return {Marked(items_, message.DeclarationSettlements, best, best), message.ValidatedDeclarationsPoints,
          items_.Create(best, best)};
}

DeclarationSettlementDrawNotification DeclarationSettlementDrawNotificationFactory::Create(
    const protocol::DeclarationSettlementDrawNotification& message) const {
  const auto& first = message.BestDeclaration1;
  const auto& second = message.BestDeclaration2;
  return {Marked(items_, message.DeclarationSettlements, first, second), items_.Create(first, first),
          items_.Create(second, second)};
}

DeclarationSettlementCancelledNotification DeclarationSettlementCancelledNotificationFactory::Create(
    const protocol::DeclarationSettlementCancelledNotification& message) const {
  const auto& canceller = message.CancelDeclaration;
  return {Marked(items_, message.DeclarationSettlements, canceller, canceller), items_.Create(canceller, canceller)};
}

void DeclarationFactoriesInstaller::InstallBindings(Container& container) {
  container.Bind<DeclarationItemFactory>().WithoutSelf().Lazy();
  container.Bind<DeclarationNotificationFactory>().WithoutSelf().Lazy();
  container.Bind<DeclarationSettlementItemFactory>().WithoutSelf().Lazy();
  container.Bind<DeclarationSettlementNotificationFactory>().WithoutSelf().Lazy();
  container.Bind<DeclarationSettlementDrawNotificationFactory>().WithoutSelf().Lazy();
  container.Bind<DeclarationSettlementCancelledNotificationFactory>().WithoutSelf().Lazy();
}

}  // namespace zedivi::game
