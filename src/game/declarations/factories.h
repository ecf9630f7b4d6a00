#pragma once

#include "game/declarations/declarations.h"

// From the server's messages to the records that the views read.

namespace zedivi::game {

struct DeclarationItemFactory {
  static DeclarationItem Create(const protocol::DeclarationItem& item);
};

struct DeclarationNotificationFactory {
  static DeclarationNotification Create(const protocol::DeclarationNotification& message);
};

/// The item is marked best when it is one of the best, whatever its points and cards.
struct DeclarationSettlementItemFactory {
  using Item = protocol::DeclarationSettlementItem;

  static DeclarationSettlementItem Create(const Item& item, const Item& best) { return Create(item, best, best); }
  static DeclarationSettlementItem Create(const Item& item, const Item& bestOfTeam1, const Item& bestOfTeam2);
};

struct DeclarationSettlementNotificationFactory {
  static DeclarationSettlementNotification Create(const protocol::DeclarationSettlementNotification& message);
};

struct DeclarationSettlementDrawNotificationFactory {
  static DeclarationSettlementDrawNotification Create(const protocol::DeclarationSettlementDrawNotification& message);
};

struct DeclarationSettlementCancelledNotificationFactory {
  static DeclarationSettlementCancelledNotification Create(
      const protocol::DeclarationSettlementCancelledNotification& message);
};

struct DeclarationSettlementNoDeclarationNotificationFactory {
  static Unit Create(const protocol::DeclarationSettlementNoDeclarationNotification&) { return {}; }
};

}  // namespace zedivi::game
