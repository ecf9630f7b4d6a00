#pragma once

#include "engine/di/container.h"
#include "game/declarations/declarations.h"

// From the server's messages to the records that the views read. Each factory is one instance of the game scene,
// made when a handler first asks for it.

namespace zedivi::game {

struct IDeclarationItemFactory {
  virtual ~IDeclarationItemFactory() = default;
  virtual DeclarationItem Create(const protocol::DeclarationItem& item) const = 0;
};

struct IDeclarationNotificationFactory {
  virtual ~IDeclarationNotificationFactory() = default;
  virtual DeclarationNotification Create(const protocol::DeclarationNotification& message) const = 0;
};

/// The item is marked best when it is one of the best, whatever its points and cards.
struct IDeclarationSettlementItemFactory {
  using Item = protocol::DeclarationSettlementItem;

  virtual ~IDeclarationSettlementItemFactory() = default;
  virtual DeclarationSettlementItem Create(const Item& item, const Item& best) const = 0;
  virtual DeclarationSettlementItem Create(const Item& item, const Item& bestOfTeam1,
                                           const Item& bestOfTeam2) const = 0;
};

struct IDeclarationSettlementNotificationFactory {
  virtual ~IDeclarationSettlementNotificationFactory() = default;
  virtual DeclarationSettlementNotification Create(
      const protocol::DeclarationSettlementNotification& message) const = 0;
};

struct IDeclarationSettlementDrawNotificationFactory {
  virtual ~IDeclarationSettlementDrawNotificationFactory() = default;
  virtual DeclarationSettlementDrawNotification Create(
      const protocol::DeclarationSettlementDrawNotification& message) const = 0;
};

struct IDeclarationSettlementCancelledNotificationFactory {
  virtual ~IDeclarationSettlementCancelledNotificationFactory() = default;
  virtual DeclarationSettlementCancelledNotification Create(
      const protocol::DeclarationSettlementCancelledNotification& message) const = 0;
};

struct IDeclarationSettlementNoDeclarationNotificationFactory {
  virtual ~IDeclarationSettlementNoDeclarationNotificationFactory() = default;
  virtual Unit Create(const protocol::DeclarationSettlementNoDeclarationNotification& message) const = 0;
};

class DeclarationItemFactory final : public Implements<IDeclarationItemFactory> {
 public:
  DeclarationItem Create(const protocol::DeclarationItem& item) const override;
};

class DeclarationNotificationFactory final : public Implements<IDeclarationNotificationFactory> {
 public:
  DeclarationNotification Create(const protocol::DeclarationNotification& message) const override;
};

class DeclarationSettlementItemFactory final : public Implements<IDeclarationSettlementItemFactory> {
 public:
  DeclarationSettlementItem Create(const Item& item, const Item& best) const override {
    return Create(item, best, best);
  }
  DeclarationSettlementItem Create(const Item& item, const Item& bestOfTeam1, const Item& bestOfTeam2) const override;

 private:
  /// Whether two items denote one declaration: the same seat, kind, rank and suit.
  static bool AreEquals(const Item& a, const Item& b);
};

/// Each entry of the deal is marked against the best declaration, which is marked itself.
class DeclarationSettlementNotificationFactory final : public Implements<IDeclarationSettlementNotificationFactory> {
 public:
  DeclarationSettlementNotification Create(const protocol::DeclarationSettlementNotification& message) const override;

 private:
  DeclarationSettlementItemFactory items_;
};

/// Each entry is marked against both teams' best.
class DeclarationSettlementDrawNotificationFactory final
    : public Implements<IDeclarationSettlementDrawNotificationFactory> {
 public:
  DeclarationSettlementDrawNotification Create(
      const protocol::DeclarationSettlementDrawNotification& message) const override;

 private:
  DeclarationSettlementItemFactory items_;
};

/// Each entry is marked against the one that cancels.
class DeclarationSettlementCancelledNotificationFactory final
    : public Implements<IDeclarationSettlementCancelledNotificationFactory> {
 public:
  DeclarationSettlementCancelledNotification Create(
      const protocol::DeclarationSettlementCancelledNotification& message) const override;

 private:
  DeclarationSettlementItemFactory items_;
};

/// The settlement without declarations carries nothing: its record is the bare signal.
class DeclarationSettlementNoDeclarationNotificationFactory final
    : public Implements<IDeclarationSettlementNoDeclarationNotificationFactory> {
 public:
  Unit Create(const protocol::DeclarationSettlementNoDeclarationNotification&) const override { return {}; }
};

}  // namespace zedivi::game
