#pragma once

#include "animbind/deck_controller.h"
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "game/providers.h"
#include "game/views/seat_views.h"

namespace zedivi::table {

class DealingMachine;

/// The pile that cards are dealt from. It is thinner by every eight cards.
class DeckScript final : public Component {
 public:
  static constexpr int kFullDeck = 32;
  // The scales at which the two kinds of card leave the deck.
  static constexpr float kFaceCardScale = 0.39f;
  static constexpr float kHiddenCardScale = 1 / 1.33f;

  void SetCards(int number);
  int GetCards() const { return numCards_; }
  /// Counts one card less, and lays that card on the deck, unseen until it moves.
  void ShowDeck();
  /// The end of the show: the cards may be dealt.
  void OnDeckShown() const;
  void ResetDeck() { GetNode().SetActive(false); }
  void SetCardSkin(const Sprite& back);

  Ref<Animator> DeckAnimator;
  /// The animator's number of layers that the deck shows.
  std::string NbParameterName;
  std::vector<Ref<Image>> deckCards;
  /// The scene's dealing, which waits for the deck.
  Ref<DealingMachine> distributionFSM;

 private:
  int numCards_ = kFullDeck;
};

DeckScript& BuildDeck(Node& parent);

/// Marks who opens the deal. It jumps to its first seat, and from then on only goes to the next.
class DealerTokenScript final : public Component, public Implements<game::IDealerToken> {
 public:
  void SetLocalSeatId(int newLocalSeatId) override;
  void GoToNextDealer() const { NextDealer.Invoke(); }
  void Show() override;
  void Hide() const override { HideEvent.Invoke(); }
  void OnHideComplete() const { token->SetActive(false); }
  void Reset();

  Ref<Node> token;
  Event<> NextDealer, GotoSeat1, GotoSeat2, GotoSeat3, ShowEvent, HideEvent;

 private:
  int currentLocalSeatId_ = game::kNoSeat;
};

DealerTokenScript& BuildDealerToken(Node& parent);

}  // namespace zedivi::table
