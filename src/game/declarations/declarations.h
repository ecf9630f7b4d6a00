#pragma once

#include <vector>

#include "engine/rx/observable.h"
#include "protocol/messages/declaration.h"
#include "protocol/model/card.h"

// Runs and squares held in a hand. The server finds, compares and scores them; the table only shows them.

namespace zedivi::game {

using protocol::DeclarationType;

struct DeclarationItem {
  DeclarationType Declaration = DeclarationType::Tierce;
  /// A run's highest. Like `Suit`, it is null when the server names none that exists.
  const protocol::CardRank* Rank = nullptr;
  const protocol::CardColor* Suit = nullptr;
  int32_t Points = 0;
  std::vector<int32_t> Cards;
};
// A record's properties are its members: its interface is the record itself, which is built once and then only read.
using IDeclarationItem = DeclarationItem;

/// A seat has announced one.
struct DeclarationNotification {
  DeclarationType Declaration = DeclarationType::Tierce;
  int32_t PlayerId = 0;
};
using IDeclarationNotification = DeclarationNotification;

struct DeclarationSettlementItem : DeclarationItem {
  int32_t PlayerId = 0;
  bool Validated = false;
  /// The settlement turns on it: it wins, draws or cancels.
  bool IsBest = false;
};
using IDeclarationSettlementItem = DeclarationSettlementItem;

struct IDeclarationSettlementItemContainer {
  /// Every declaration of the deal.
  std::vector<IDeclarationSettlementItem> DeclarationSettlements;
};

struct DeclarationSettlementNotification : IDeclarationSettlementItemContainer {
  int32_t ValidatedDeclarationPoints = 0;
  IDeclarationSettlementItem BestSettlementItem;
};
using IDeclarationSettlementNotification = DeclarationSettlementNotification;

struct DeclarationSettlementDrawNotification : IDeclarationSettlementItemContainer {
  IDeclarationSettlementItem BestSettlementItemTeam1;
  IDeclarationSettlementItem BestSettlementItemTeam2;
};
using IDeclarationSettlementDrawNotification = DeclarationSettlementDrawNotification;

struct DeclarationSettlementCancelledNotification : IDeclarationSettlementItemContainer {
  IDeclarationSettlementItem CancelledSettlementItem;
};
using IDeclarationSettlementCancelledNotification = DeclarationSettlementCancelledNotification;

/// What the player may declare with the next card; possibly nothing.
struct IDeclarationsAvailableStream : virtual IObservable<std::vector<IDeclarationItem>> {};
struct IDeclarationNotificationStream : virtual IObservable<IDeclarationNotification> {};

// A deal's declarations are settled in one of these four ways.
struct IDeclarationSettlementNotificationStream : virtual IObservable<IDeclarationSettlementNotification> {};
struct IDeclarationSettlementDrawNotificationStream : virtual IObservable<IDeclarationSettlementDrawNotification> {};
struct IDeclarationSettlementCancelledNotificationStream
    : virtual IObservable<IDeclarationSettlementCancelledNotification> {};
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
