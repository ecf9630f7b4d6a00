#pragma once

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "protocol/model/card.h"

// What the game's controller and handlers ask of the seats' views. Seats are the server's unless they are called local.

namespace zedivi::game {

/// One seat: who sits there, whether it is their turn, what they took and what they have won.
struct IPlayerPanel {
  virtual ~IPlayerPanel() = default;

  virtual void SetName(std::string name) = 0;
  /// The player's name, without what the table adds to it.
  virtual const std::string& Name() const = 0;
  virtual int SeatId() const = 0;
  virtual void SetSeatId(int seatId) = 0;
  virtual const std::string& UserId() const = 0;
  virtual void SetUserId(std::string userId) = 0;
  virtual const std::string& NpcId() const = 0;
  virtual void SetNpcId(std::string npcId) = 0;
  virtual void SetMasked(bool masked) = 0;
  virtual bool PlayerDisconnected() const = 0;
  virtual void SetPlayerDisconnected(bool disconnected) = 0;
  /// A computer stands in for the seat's player, who keeps the seat.
  virtual void ReplacePlayerByNPC() = 0;
  /// The seat's last player is back.
  virtual void ReplaceNpcByPlayer() = 0;
  /// The name as the table shows it.
  virtual std::string ShownName() const = 0;
  virtual void SetHalo(bool hasHalo) = 0;
  /// Stops the timer unless it is above 0.
  virtual void SetTimer(int timeOutSeconds) = 0;
  /// From 0 to 1, or -1 when no timer runs.
  virtual float GetTimerCompletion() const = 0;
  /// 0 for none.
  virtual void SetTrump(int colorId) = 0;
  /// Counts up to the new total.
  virtual void AddScore(int score, bool winningPlayer) = 0;
  virtual void ResetScore() = 0;
  virtual void SetBet(bool visible, int value) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// A colour value of -1 shows no suit; a negative time keeps the bubble until it is hidden.
  virtual void ShowBubble(const std::string& txt, int cardColorValue, Seconds timeOut) const = 0;
  virtual void HideBubble() const = 0;
  /// One of the chat's phrases or emoji, by its id.
  virtual void ShowChatBubble(int messageId) const = 0;
};

/// A seat's cards: faces for the player, backs for the others.
struct IHand {
  virtual ~IHand() = default;

  /// An empty list dims the whole hand.
  virtual void SetPlayableCards(const std::vector<int>& cardIdList) = 0;
  virtual void PlayCard(int cardId) = 0;
  virtual void PlayHiddenCard() = 0;
  virtual void UpdateSortCards() = 0;
  /// Forgets the cards.
  virtual void ResetCards() = 0;
  /// Faces or backs.
  virtual int GetCardCount() const = 0;
  virtual int GetFirstCardId() const = 0;

  /// The local seat.
  int SeatId = 0;
  const protocol::CardColor* TrumpColor = nullptr;
};

/// Marks who opens the deal. Its seat is local.
struct IDealerToken {
  virtual ~IDealerToken() = default;

  virtual void SetLocalSeatId(int newLocalSeatId) = 0;
  virtual void Show() = 0;
  virtual void Hide() const = 0;
};

}  // namespace zedivi::game
