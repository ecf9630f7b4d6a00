#pragma once

#include <vector>

#include "engine/rx/observable.h"
#include "protocol/messages/declaration.h"
#include "protocol/model/card.h"

// Runs and squares held in a hand. The server finds, compares and scores them; the table only shows them.

namespace zedivi::game {

using protocol::DeclarationType;

// Each record is built once by its factory and then only read; every subscriber reads the same one.

struct IDeclarationItem {
  virtual ~IDeclarationItem() = default;

  virtual DeclarationType Declaration() const = 0;
  virtual void SetDeclaration(DeclarationType declaration) = 0;
  /// A run's highest. Like `Suit`, it is null when the server names none that exists.
  virtual const protocol::CardRank* Rank() const = 0;
  virtual void SetRank(const protocol::CardRank* rank) = 0;
  virtual const protocol::CardColor* Suit() const = 0;
  virtual void SetSuit(const protocol::CardColor* suit) = 0;
  virtual int32_t Points() const = 0;
  virtual void SetPoints(int32_t points) = 0;
  /// In the server's order.
  virtual const std::vector<int32_t>& Cards() const = 0;
  virtual void SetCards(std::vector<int32_t> cards) = 0;
};

struct IDeclarationSettlementItem : IDeclarationItem {
  /// The seat on the server.
  virtual int32_t PlayerId() const = 0;
  virtual void SetPlayerId(int32_t playerId) = 0;
  virtual bool Validated() const = 0;
  virtual void SetValidated(bool validated) = 0;
  /// The settlement turns on it: it wins, draws or cancels.
  virtual bool IsBest() const = 0;
  virtual void SetIsBest(bool isBest) = 0;
};

/// The properties that a declaration offered and one settled share.
template <class Interface>
class DeclarationItemOf : public Interface {
 public:
  DeclarationType Declaration() const override { return declaration_; }
  void SetDeclaration(DeclarationType declaration) override { declaration_ = declaration; }
  const protocol::CardRank* Rank() const override { return rank_; }
  void SetRank(const protocol::CardRank* rank) override { rank_ = rank; }
  const protocol::CardColor* Suit() const override { return suit_; }
  void SetSuit(const protocol::CardColor* suit) override { suit_ = suit; }
  int32_t Points() const override { return points_; }
  void SetPoints(int32_t points) override { points_ = points; }
  const std::vector<int32_t>& Cards() const override { return cards_; }
  void SetCards(std::vector<int32_t> cards) override { cards_ = std::move(cards); }

 private:
  DeclarationType declaration_ = DeclarationType::Tierce;
  const protocol::CardRank* rank_ = nullptr;
  const protocol::CardColor* suit_ = nullptr;
  int32_t points_ = 0;
  std::vector<int32_t> cards_;
};

class DeclarationItem final : public DeclarationItemOf<IDeclarationItem> {};

class DeclarationSettlementItem final : public DeclarationItemOf<IDeclarationSettlementItem> {
 public:
  int32_t PlayerId() const override { return playerId_; }
  void SetPlayerId(int32_t playerId) override { playerId_ = playerId; }
  bool Validated() const override { return validated_; }
  void SetValidated(bool validated) override { validated_ = validated; }
  bool IsBest() const override { return isBest_; }
  void SetIsBest(bool isBest) override { isBest_ = isBest; }

 private:
  int32_t playerId_ = 0;
  bool validated_ = false;
  bool isBest_ = false;
};

/// A seat has announced one.
struct IDeclarationNotification {
  virtual ~IDeclarationNotification() = default;

  virtual DeclarationType Declaration() const = 0;
  virtual void SetDeclaration(DeclarationType declaration) = 0;
  /// The seat on the server.
  virtual int32_t PlayerId() const = 0;
  virtual void SetPlayerId(int32_t playerId) = 0;
};

class DeclarationNotification final : public IDeclarationNotification {
 public:
  DeclarationType Declaration() const override { return declaration_; }
  void SetDeclaration(DeclarationType declaration) override { declaration_ = declaration; }
  int32_t PlayerId() const override { return playerId_; }
  void SetPlayerId(int32_t playerId) override { playerId_ = playerId; }

 private:
  DeclarationType declaration_ = DeclarationType::Tierce;
  int32_t playerId_ = 0;
};

struct IDeclarationSettlementItemContainer {
  virtual ~IDeclarationSettlementItemContainer() = default;

  /// Every declaration of the deal, of every seat, in the server's order.
  virtual const std::vector<DeclarationSettlementItem>& DeclarationSettlements() const = 0;
  virtual void SetDeclarationSettlements(std::vector<DeclarationSettlementItem> settlements) = 0;
};

struct IDeclarationSettlementNotification : IDeclarationSettlementItemContainer {
  virtual int32_t ValidatedDeclarationPoints() const = 0;
  virtual void SetValidatedDeclarationPoints(int32_t points) = 0;
  virtual const IDeclarationSettlementItem& BestSettlementItem() const = 0;
  virtual void SetBestSettlementItem(DeclarationSettlementItem item) = 0;
};

struct IDeclarationSettlementDrawNotification : IDeclarationSettlementItemContainer {
  virtual const IDeclarationSettlementItem& BestSettlementItemTeam1() const = 0;
  virtual void SetBestSettlementItemTeam1(DeclarationSettlementItem item) = 0;
  virtual const IDeclarationSettlementItem& BestSettlementItemTeam2() const = 0;
  virtual void SetBestSettlementItemTeam2(DeclarationSettlementItem item) = 0;
};

struct IDeclarationSettlementCancelledNotification : IDeclarationSettlementItemContainer {
  virtual const IDeclarationSettlementItem& CancelledSettlementItem() const = 0;
  virtual void SetCancelledSettlementItem(DeclarationSettlementItem item) = 0;
};

/// The deal's declarations, under the settlement's own properties.
template <class Interface>
class DeclarationSettlementsOf : public Interface {
 public:
  const std::vector<DeclarationSettlementItem>& DeclarationSettlements() const override { return settlements_; }
  void SetDeclarationSettlements(std::vector<DeclarationSettlementItem> settlements) override {
    settlements_ = std::move(settlements);
  }

 private:
  std::vector<DeclarationSettlementItem> settlements_;
};

class DeclarationSettlementNotification final : public DeclarationSettlementsOf<IDeclarationSettlementNotification> {
 public:
  int32_t ValidatedDeclarationPoints() const override { return validatedDeclarationPoints_; }
  void SetValidatedDeclarationPoints(int32_t points) override { validatedDeclarationPoints_ = points; }
  const IDeclarationSettlementItem& BestSettlementItem() const override { return bestSettlementItem_; }
  void SetBestSettlementItem(DeclarationSettlementItem item) override { bestSettlementItem_ = std::move(item); }

 private:
  int32_t validatedDeclarationPoints_ = 0;
  DeclarationSettlementItem bestSettlementItem_;
};

class DeclarationSettlementDrawNotification final
    : public DeclarationSettlementsOf<IDeclarationSettlementDrawNotification> {
 public:
  const IDeclarationSettlementItem& BestSettlementItemTeam1() const override { return bestSettlementItemTeam1_; }
  void SetBestSettlementItemTeam1(DeclarationSettlementItem item) override {
    bestSettlementItemTeam1_ = std::move(item);
  }
  const IDeclarationSettlementItem& BestSettlementItemTeam2() const override { return bestSettlementItemTeam2_; }
  void SetBestSettlementItemTeam2(DeclarationSettlementItem item) override {
    bestSettlementItemTeam2_ = std::move(item);
  }

 private:
  DeclarationSettlementItem bestSettlementItemTeam1_;
  DeclarationSettlementItem bestSettlementItemTeam2_;
};

class DeclarationSettlementCancelledNotification final
    : public DeclarationSettlementsOf<IDeclarationSettlementCancelledNotification> {
 public:
  const IDeclarationSettlementItem& CancelledSettlementItem() const override { return cancelledSettlementItem_; }
  void SetCancelledSettlementItem(DeclarationSettlementItem item) override {
    cancelledSettlementItem_ = std::move(item);
  }

 private:
  DeclarationSettlementItem cancelledSettlementItem_;
};

/// What the player may declare with the next card; possibly nothing.
struct IDeclarationsAvailableStream : virtual IObservable<std::vector<DeclarationItem>> {};
struct IDeclarationNotificationStream : virtual IObservable<DeclarationNotification> {};

// A deal's declarations are settled in one of these four ways.
struct IDeclarationSettlementNotificationStream : virtual IObservable<DeclarationSettlementNotification> {};
struct IDeclarationSettlementDrawNotificationStream : virtual IObservable<DeclarationSettlementDrawNotification> {};
struct IDeclarationSettlementCancelledNotificationStream
    : virtual IObservable<DeclarationSettlementCancelledNotification> {};
struct IDeclarationSettlementNoDeclarationNotificationStream : virtual IObservable<Unit> {};

/// There is a settlement to show.
struct IDeclarationSettlementStartedStream : virtual IObservable<Unit> {};
/// Replayed. For how many seconds the room shows a settlement.
struct IDeclarationSettlementCountdownStartValueStream : virtual IObservable<int32_t> {};
/// The seconds left, down to 0.
struct IDeclarationSettlementCountDownStream : virtual IObservable<int32_t> {};
/// Its time is up, a card has been played, or there was nothing to settle.
struct IDeclarationSettlementFinishedStream : virtual IObservable<Unit> {};

// The ids under which the table binds the declarations' two buttons, as `ui::IBaseButton`, and their nodes' names.
inline constexpr char kDeclareButton[] = "DeclareButton";
inline constexpr char kDeclareSkipButton[] = "DeclareSkipButton";

// The clicks of those two buttons.
struct IDeclareRequestStream : virtual IObservable<Unit> {};
struct IDeclareSkipRequestStream : virtual IObservable<Unit> {};

}  // namespace zedivi::game
