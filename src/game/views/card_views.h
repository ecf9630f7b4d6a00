#pragma once

#include <vector>

#include "protocol/model/card.h"

// What the game's handlers ask of the cards in the middle of the table and of the sequences that move many cards.
// Seats are local. A sequence holds the game's messages while it plays.

namespace zedivi::game {

/// Where the player's tap on a card that may be played goes.
struct ICardClickReceiver {
  virtual ~ICardClickReceiver() = default;
  virtual void UICardClicked(int cardId) = 0;
};

/// The cards in the middle of the table: a trick, or the turned card.
struct ITrick {
  virtual ~ITrick() = default;

  virtual void AddCard(int id, int playerId, bool fromDeck) = 0;
  /// Forgets the cards; with `resetCardTransform` they leave the table too.
  virtual void Empty(bool resetCardTransform) = 0;
  /// Puts every card of the game away.
  virtual void Clear() = 0;

  const protocol::CardColor* TrumpColor = nullptr;
};

/// The four cards of the previous trick.
struct ILastTrick {
  virtual ~ILastTrick() = default;

  /// Keeps the trick that lies on the table, won by that local seat.
  virtual void SetLastTrick(int winnerSeatId) = 0;
  virtual void Hide() = 0;
};

/// Deals the cards from the deck.
struct IDealing {
  virtual ~IDealing() = default;

  /// Once `CanDeal` is set: eight cards each in Coinche, else five and the turned card.
  virtual void StartDeal() = 0;
  /// Gives the taker the turned card.
  virtual void TrumpAccepted() = 0;
  virtual void FinishDeal() = 0;
  /// The player's cards that the next deal gives, last first.
  virtual void FillCardsToDeal(std::vector<int> cards) = 0;

  bool CanDeal = false;
  bool Coinche = false;
  int CurrentFirstPlayer = 0;
  int TrumpCard = 0;
  int TrumpAcceptedPlayer = 0;
};

/// Sends a won trick to its winner's score.
struct ITrickReturn {
  virtual ~ITrickReturn() = default;

  virtual void ReturnCardsToScoreIcon() = 0;

  int TrickWinningPlayer = 0;
};

/// Gathers the cards of a deal that nobody takes.
struct IReturnToDeck {
  virtual ~IReturnToDeck() = default;

  virtual void ReturnCardsToDeck() = 0;

  /// There is no turned card.
  bool Coinche = false;
};

}  // namespace zedivi::game
