/*
 * Shows the deck as a few stacked layers and moves the dealer's token round the table, both
 * through animators. The deck's count is set by whoever draws or returns a card, and the end of
 * its showing animation lets the waiting deal begin. The token remembers its local seat and turns
 * each change into an event for its animator.
 */
#include "table/cards/deck.h"

#include "animbind/dealer_token_controller.h"
#include "animbind/deck_controller.h"
#include "engine/core/log.h"
#include "table/cards/card_machines.h"
#include "table/cards/card_pool.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

constexpr int kCardsPerLayer = 8;

}  // namespace

// Rounds up to whole layers, so the last few cards still show one: 0 gives 0, 1 and 8 give 1, 9
// gives 2.
void DeckScript::SetCards(int number) {
  numCards_ = number;
  DeckAnimator->SetInt(NbParameterName, (number + kCardsPerLayer - 1) / kCardsPerLayer);
}

// The deck is built inactive, so it is switched on before its animator is triggered.
void DeckScript::ShowDeck() {
  GetNode().SetActive(true);
  DeckAnimator->SetTrigger("Show");
}

void DeckScript::OnDeckShown() const { distributionFSM->CanDeal = true; }

void DeckScript::SetCardSkin(const Sprite& back) {
  for (const auto& card : deckCards) card->SetSprite(back);
}

DeckScript& BuildDeck(Node& parent) {
  Node& node = parent.AddChild(
      "Deck", Centered({0, 97}, theme::kCardSpriteSize * theme::kHandCardScale * DeckScript::kFaceCardScale));
  node.SetActive(false);
  auto& deck = AddBound<DeckScript>(node);
  for (int layer = 1; layer <= DeckScript::kFullDeck / kCardsPerLayer; ++layer) {
    Image& card = ui::Picture(node, fmt::format("Layer{}", layer), "");
    card.SetSprite(DefaultCardBack());
    // Layer 2 lies at the centre: layer 1 is at (-1.5, -2) and layer 4 at (3, 4).
    card.GetNode().SetAnchoredPosition(Vec2{1.5f, 2} * (layer - 2));
    deck.deckCards.push_back(card);
  }
  auto [receiver, events] = animbind::AddAnimator<animbind::DeckController>(node);
  deck.DeckAnimator = receiver->animator;
  deck.NbParameterName = "NbCards";
  events->OnBaseLayerShowingExit.Connect(deck, &DeckScript::OnDeckShown);
  return deck;
}

// From no seat, any seat is accepted, though seat 0 raises no event and is only recorded. After
// that the token goes one seat at a time, from 3 on to 0; a jump such as 1 to 3 is logged and
// leaves the recorded seat unchanged.
void DealerTokenScript::SetLocalSeatId(int newLocalSeatId) {
  if (newLocalSeatId == currentLocalSeatId_) return;
  if (currentLocalSeatId_ == game::kNoSeat) {
    if (newLocalSeatId == 1) GotoSeat1.Invoke();
    if (newLocalSeatId == 2) GotoSeat2.Invoke();
    if (newLocalSeatId == 3) GotoSeat3.Invoke();
  } else if (newLocalSeatId == (currentLocalSeatId_ + 1) % game::kSeatCount) {
    GoToNextDealer();
  } else {
    return LogError("Not correct new localSeatId current:{} new:{}", currentLocalSeatId_, newLocalSeatId);
  }
  currentLocalSeatId_ = newLocalSeatId;
}

void DealerTokenScript::Show() {
  token->SetActive(true);
  ShowEvent.Invoke();
}

void DealerTokenScript::Reset() {
  // With no seat recorded, the next deal may place the token at any seat, not just the following
  // one.
  currentLocalSeatId_ = game::kNoSeat;
  GetNode().SetActive(false);
  GetNode().SetActive(true);
}

DealerTokenScript& BuildDealerToken(Node& parent) {
  Node& node = parent.AddChild("Dealer");
  auto& dealer = AddBound<DealerTokenScript>(node);
  dealer.token = ui::Picture(node, "Token", "table/dealer", Centered({52, 52})).GetNode();
  dealer.token->SetActive(false);

  auto [receiver, events] = animbind::AddAnimator<animbind::DealerTokenController>(node);
  using Receiver = animbind::DealerTokenControllerReceiver;
  dealer.NextDealer.Connect(*receiver, &Receiver::GoToNextSet);
  dealer.GotoSeat1.Connect(*receiver, &Receiver::GoTo1Set);
  dealer.GotoSeat2.Connect(*receiver, &Receiver::GoTo2Set);
  dealer.GotoSeat3.Connect(*receiver, &Receiver::GoTo3Set);
  dealer.ShowEvent.Connect(*receiver, &Receiver::VisibleSetTrue);
  dealer.HideEvent.Connect(*receiver, &Receiver::VisibleSetFalse);
  // The flag is read again as the hiding ends, since the token may have been asked to show in the
  // meantime.
  events->OnVisibilityLayerHidingExit.Connect(dealer, [&dealer, receiver] {
    if (!receiver->VisibleGet()) dealer.OnHideComplete();
  });
  return dealer;
}

}  // namespace zedivi::table
