/*
 * Settles the trump suit between the two halves of a classic deal. The first deal leaves a
 * proposed suit in the model, the first round offers it, and the second lets a seat name one. A
 * taker goes through `Take` to the second deal and on to the tricks. If nobody takes in either
 * round, the first deal runs again with the next opener.
 */
#include "localserver/game/trump_states.h"

#include "localserver/game/room_states.h"
#include "localserver/model/models.h"
#include "protocol/messages/zedivi.h"

namespace zedivi::localserver {

void FirstDistributionRoundState::Enter(AGame& game) {
  OpenRound(game, ZediviModel);
  cardDispenser_.DistributeFirstCardAndTrump(game, ZediviModel);
  // The turned card is the last of the deque. Its suit stays in the model until a seat accepts it.
  ZediviModel.SetProposedTrumpSuit(ZediviModel.Deque().GetLastCard()->Suit);
  game.SetState(*FirstTrumpRoundState);
}

void ATrumpRoundState::Enter(AGame& game) { AskInTurn(game, ZediviModel.GetPlayersFromCurrentPlayer()); }

void ATrumpRoundState::Take(AGame& game, IZediviPlayer& player, const CardSuit* suit) {
  ZediviModel.SetContractSuit(suit);
  ZediviModel.SetContractOwner(&player);
  ZediviModel.FindZediviAndRezediviPlayer();
  game.SetState(*SecondDistributionRoundState);
}

void FirstTrumpRoundState::HandleAnswer(AGame& game, const protocol::IToServerMessage& message, IZediviPlayer& player) {
  const auto* answer = message.As<protocol::AcceptTrump>();
  if (!answer) return;
  player.AcceptTrump(game, answer->Value);
  // The return matters: `Take` has already changed the state, so `AskNextOr` must not run after
  // it.
  if (answer->Value) return Take(game, player, ZediviModel.GetProposedTrumpSuit());
  AskNextOr(game, *SecondTrumpRoundState);
}

void SecondTrumpRoundState::HandleAnswer(AGame& game, const protocol::IToServerMessage& message,
                                         IZediviPlayer& player) {
  const auto* answer = message.As<protocol::SelectTrump>();
  if (!answer) return;
  // A null suit is a pass, so a byte that names no suit counts as one.
  const CardSuit* suit = Cards::SuitForByte(answer->Color);
  player.SelectTrump(game, suit);
  if (suit) return Take(game, player, suit);
  AskNextOr(game, *FirstDistributionRoundState);
}

void SecondDistributionRoundState::Enter(AGame& game) {
  cardDispenser_.DistributeRestOfCards(game, ZediviModel);
  // Done in `Take` already, but repeated here because the hands have since received the rest of
  // their cards.
  ZediviModel.FindZediviAndRezediviPlayer();
  game.SetState(*TrickState);
}

}  // namespace zedivi::localserver
