#pragma once

#include "game/views/card_views.h"
#include "table/cards/hand.h"

// The sequences that move many cards. A handler holds the messages before it starts one, and the sequence releases
// them at its end. Seats are local.

namespace zedivi::table {

/// The player's cards that are still to be dealt, last first.
class CardToDistributeScript final : public Component {
 public:
  void FillCards(std::vector<int> cardsToFill) { cards_ = std::move(cardsToFill); }
  /// With the cards that the scene gives.
  void FillCards() { FillCards(initialCards_); }
  bool IsEmpty() const { return cards_.empty(); }
  int PopNextCard();
  void Remove(int card) { std::erase(cards_, card); }
  const std::vector<int>& InitialCards() const { return initialCards_; }
  void SetInitialCards(std::vector<int> cards) { initialCards_ = std::move(cards); }

 private:
  void OnCreated() override { FillCards(); }

  std::vector<int> initialCards_;
  std::vector<int> cards_;
};

class CardMachine : public Component {
 public:
  /// By local seat.
  std::vector<Ref<CardPanelScript>> hands;

 protected:
  Inject<CardStackScript> stack_;
};

class DealingMachine final : public CardMachine, public Implements<game::IDealing> {
 public:
  // Each deal holds the game's messages until its last card has landed, or the deal is stopped.

  /// Once `CanDeal` is set: eight cards each in Coinche, else five and the turned card.
  void StartDeal() override { StartRoutine(DealFirstCards()); }
  /// Gives the taker the turned card. It holds and releases nothing of its own.
  void TrumpAccepted() override;
  void FinishDeal() override { StartRoutine(DealLastCards()); }
  void FillCardsToDeal(std::vector<int> cards) override { CardsToDeal->FillCards(std::move(cards)); }

  Ref<CardToDistributeScript> CardsToDeal;

 private:
  Task<> DealFirstCards();
  Task<> DealLastCards();
  /// Once round the table, until each hand has that many cards.
  Task<> DealUpTo(int count);

  Inject<DeckScript> deck_;
  Inject<SoundManagerScript> sounds_;
};

class TrickReturnMachine final : public CardMachine, public Implements<game::ITrickReturn> {
 public:
  void ReturnCardsToScoreIcon() override;
};

/// For a deal that nobody takes. The messages wait until the cards are back.
class ReturnToDeckMachine final : public CardMachine, public Implements<game::IReturnToDeck> {
 public:
  void ReturnCardsToDeck() override { StartRoutine(Gather()); }

 private:
  Task<> Gather();
};

}  // namespace zedivi::table
