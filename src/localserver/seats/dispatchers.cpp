/*
 * Turns what happens at a seat into protocol messages and gives them to the game to send. Dealt
 * cards go only to the seat that receives them, while requests, bids and plays go to everyone with
 * the index of the seat concerned. The methods keep no state and check no rules, so callers must
 * call them at the right moment and with valid cards.
 */
#include "localserver/seats/dispatchers.h"

#include "localserver/game/game.h"
#include "localserver/model/player.h"
#include "protocol/messages/coinche.h"
#include "protocol/messages/zedivi.h"

namespace zedivi::localserver {

using protocol::MakeMessage;

void PlayerDispatcher::AskForPlayCard(AGame& game, const IPlayer& player, const CardList& cards) const {
  // Sent to all seats, so a receiver must compare the index with its own to know whether it is the
  // one asked. The message carries the given cards as bytes.
  game.SendMessageToAll(MakeMessage<protocol::AskForPlayCardRequest>(player.PlayerIndex(), Cards::ToBytes(cards)));
}

void PlayerDispatcher::PlayCard(AGame& game, const IPlayer& player, const Card* playedCard) const {
  // playedCard is dereferenced, so it must not be null.
  game.SendMessageToAll(MakeMessage<protocol::PlayedCardNotification>(player.PlayerIndex(), playedCard->ByteValue));
}

void PlayerDispatcher::Zedivi(AGame& game, const IPlayer& player) const {
  game.SendMessageToAll(MakeMessage<protocol::ZediviNotification>(player.PlayerIndex()));
}

void PlayerDispatcher::Rezedivi(AGame& game, const IPlayer& player) const {
  game.SendMessageToAll(MakeMessage<protocol::RezediviNotification>(player.PlayerIndex()));
}

void ZediviPlayerDispatcher::AddNewCardsAndTrump(AGame& game, const IPlayer& player, const CardList& cards,
                                                 const Card* trump) const {
  // Each seat needs its own copy of this message, because the cards differ; the turned card
  // travels with them and must not be null.
  game.SendMessageTo(player, MakeMessage<protocol::DistributeCards1>(Cards::ToBytes(cards), trump->ByteValue));
}

void ZediviPlayerDispatcher::AddRestOfCards(AGame& game, const IPlayer& player, const CardList& cards) const {
  // Carries only the cards added in the second deal, not the whole hand, so the receiver has to
  // add them to what it holds.
  game.SendMessageTo(player, MakeMessage<protocol::DistributeCards2>(Cards::ToBytes(cards)));
}

void ZediviPlayerDispatcher::AskForTrump(AGame& game, const IPlayer& player) const {
  game.SendMessageToAll(MakeMessage<protocol::AskForTrumpRequest>(player.PlayerIndex()));
}

void ZediviPlayerDispatcher::AcceptTrump(AGame& game, const IPlayer& player, bool accepted) const {
  // A refusal is announced as well, with accepted set to false.
  game.SendMessageToAll(MakeMessage<protocol::AcceptedTrumpNotification>(player.PlayerIndex(), accepted));
}

void ZediviPlayerDispatcher::AskForSelectTrump(AGame& game, const IPlayer& player) const {
  // A separate request from AskForTrump, because the answer is a suit and not a yes or no.
  game.SendMessageToAll(MakeMessage<protocol::AskForSelectTrumpRequest>(player.PlayerIndex()));
}

void ZediviPlayerDispatcher::SelectTrump(AGame& game, const IPlayer& player, const CardSuit* suit) const {
  game.SendMessageToAll(MakeMessage<protocol::SelectedTrumpNotification>(player.PlayerIndex(), CardSuit::ToByte(suit)));
}

void CoinchePlayerDispatcher::AddNewCards(AGame& game, const IPlayer& player, const CardList& cards) const {
  // Coinche has no turned card, so the message holds nothing but the seat's cards.
  game.SendMessageTo(player, MakeMessage<protocol::DistributeCards>(Cards::ToBytes(cards)));
}

void CoinchePlayerDispatcher::AskForContract(AGame& game, const IPlayer& player) const {
  game.SendMessageToAll(MakeMessage<protocol::AskForContractRequest>(player.PlayerIndex()));
}

void CoinchePlayerDispatcher::AskForContractOrCoinche(AGame& game, const IPlayer& player) const {
  // The three bidding requests differ in message type alone; the type tells the client which
  // answers to offer.
  game.SendMessageToAll(MakeMessage<protocol::AskForContractOrCoincheRequest>(player.PlayerIndex()));
}

void CoinchePlayerDispatcher::AskForCoinche(AGame& game, const IPlayer& player) const {
  game.SendMessageToAll(MakeMessage<protocol::AskForCoincheRequest>(player.PlayerIndex()));
}

void CoinchePlayerDispatcher::AskForSurcoinche(AGame& game, const IPlayer& player) const {
  game.SendMessageToAll(MakeMessage<protocol::AskForSurcoincheRequest>(player.PlayerIndex()));
}

void CoinchePlayerDispatcher::SelectedContract(AGame& game, const IPlayer& player, const CardSuit* suit,
                                               int points) const {
  // Suit and points travel as separate values, not as a Contract, since the shared bids are known
  // by their address and that means nothing to a receiver.
  game.SendMessageToAll(MakeMessage<protocol::coinche::PlayerSelectedContractNotification>(
      player.PlayerIndex(), CardSuit::ToByte(suit), points));
}

void CoinchePlayerDispatcher::Passed(AGame& game, const IPlayer& player) const {
  // Pass, coinche and surcoinche have no suit or points, so each has its own message with just the
  // seat.
  game.SendMessageToAll(MakeMessage<protocol::PassedNotification>(player.PlayerIndex()));
}

void CoinchePlayerDispatcher::Coinche(AGame& game, const IPlayer& player) const {
  game.SendMessageToAll(MakeMessage<protocol::CoincheNotification>(player.PlayerIndex()));
}

void CoinchePlayerDispatcher::Surcoinche(AGame& game, const IPlayer& player) const {
  game.SendMessageToAll(MakeMessage<protocol::SurcoincheNotification>(player.PlayerIndex()));
}

}  // namespace zedivi::localserver
