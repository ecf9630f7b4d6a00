/*
 * Runs the sequences that deal the cards, send a trick to the score and gather an untaken deal.
 * The deals take the player's cards from `CardsToDeal`, which must be filled first, and fill hands
 * up to a target size instead of counting packets, so the second deal carries on from whatever
 * each hand holds. A hold kept inside the routine lasts as long as the routine does.
 */
#include "table/cards/card_machines.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "net/message_hold.h"
#include "table/cards/deck.h"
#include "table/cards/trick.h"
#include "table/view_support.h"

namespace zedivi::table {
namespace {

// Cards are dealt in packets of three, two and three.
constexpr int kFirstPacket = 3;
constexpr int kBiddingHand = 5;
constexpr int kFullHand = 8;

}  // namespace

// Takes from the back: a list of 7, 12, 30 yields 30 first. On an empty list the index wraps round
// and `at` throws, so callers check `IsEmpty` before.
int CardToDistributeScript::PopNextCard() {
  const int card = cards_.at(cards_.size() - 1);
  cards_.pop_back();
  return card;
}

Task<> DealingMachine::DealFirstCards() {
  const auto hold = net::HoldMessages();
  co_await WaitUntil([this] { return CanDeal; });
  deck_->SetCards(DeckScript::kFullDeck);
  sounds_->PlayCut();
  co_await Delay(400ms);
  co_await DealUpTo(kFirstPacket);
  co_await DealUpTo(kBiddingHand);
  if (Coinche) {
    co_await DealUpTo(kFullHand);
  } else {
    stack_->AddCard(TrumpCard, 0, true);
  }
}

void DealingMachine::TrumpAccepted() {
  if (TrumpAcceptedPlayer < 0 || TrumpAcceptedPlayer >= std::ssize(hands)) {
    LogWarning("DealingMachine - No seat is at {}: the turned card goes to no hand", TrumpAcceptedPlayer);
  } else if (TrumpAcceptedPlayer == 0) {
    hands[0]->AddCard(TrumpCard, false);
  } else {
    hands.at(TrumpAcceptedPlayer)->AddHiddenCard(false);
  }
}

Task<> DealingMachine::DealLastCards() {
  const auto hold = net::HoldMessages();
  // The server counts the turned card among the taker's last ones, and it is in the hand already.
  CardsToDeal->Remove(TrumpCard);
  // The taker, with five cards and the turned one, gets two more here; the other hands get three.
  co_await DealUpTo(kFullHand);
}

// With first player 2 the order is 2, 3, 0, 1. Other seats get backs, which need no card numbers;
// if the player's list runs out, the break ends only that hand and the round goes on.
Task<> DealingMachine::DealUpTo(int count) {
  for (int turn = 0; turn < game::kSeatCount; ++turn) {
    CardPanelScript& hand = *hands[(CurrentFirstPlayer + turn) % game::kSeatCount];
    while (hand.CardObjectCount() < count) {
      if (hand.SeatId != 0) {
        hand.AddHiddenCard(true);
      } else if (!CardsToDeal->IsEmpty()) {
        hand.AddCard(CardsToDeal->PopNextCard(), true);
      } else {
        break;
      }
      co_await Delay(theme::kDealInterval);
    }
  }
}

void TrickReturnMachine::ReturnCardsToScoreIcon() {
  while (stack_->GetCardCount() > 0) stack_->ReturnNextCardToScoreIcon(TrickWinningPlayer);
}

Task<> ReturnToDeckMachine::Gather() {
  const auto hold = net::HoldMessages();
  co_await Delay(theme::kTrickRest);
  if (!Coinche) stack_->ReturnNextCardToDeck();
  for (const auto& hand : hands) {
    while (hand->CardObjectCount() > 0) {
      hand->SeatId == 0 ? hand->ReturnNextCardToDeck() : hand->ReturnNextHiddenCardToDeck();
      co_await Delay(theme::kDealInterval / 2);
    }
  }
}

}  // namespace zedivi::table
