/*
 * Answers for computer seats: a question becomes a delayed task that asks the seat's AI and feeds
 * the result to the game as a request from the seat's user. The ScheduleAskFor methods only pick a
 * delay and a function that makes the request, and Schedule does the rest. The bidding answers of
 * coinche share RequestFor, which maps a Contract to its message.
 */
#include "localserver/seats/schedulers.h"

#include "localserver/game/game.h"
#include "protocol/messages/coinche.h"
#include "protocol/messages/zedivi.h"

namespace zedivi::localserver {

using protocol::MakeMessage;
using protocol::ToServerPtr;

namespace {

// The flags are tested before the suit is read, so a pass needs no suit. A bid with no flag set
// must have one: hearts at 90 points gives SelectContract with the byte of hearts and 90.
ToServerPtr RequestFor(const Contract* bid) {
  if (bid->IsPass) return MakeMessage<protocol::Pass>();
  if (bid->IsCoinche) return MakeMessage<protocol::Coinche>();
  if (bid->IsSurcoinche) return MakeMessage<protocol::Surcoinche>();
  return MakeMessage<protocol::coinche::SelectContract>(bid->Suit->ByteValue, bid->Points);
}

}  // namespace

// Decision is a plain function pointer, so the lambdas passed in can't capture and must take all
// they need from the seat.
template <class T>
void PlayerScheduler<T>::Schedule(AGame& game, T& player, Seconds delay, Decision decide) const {
  if (!player.IsAI()) return;
  // The Refs let the task notice that the game or the seat has gone. Whether the seat is a
  // computer's is settled when the question is put, and isn't asked again after the delay.
  taskScheduler_.ScheduleTask({delay, [game = Ref<AGame>(game), player = Ref<T>(player), decide] {
                                 if (game && player) game->HandleRequest(*decide(*player), player->User());
                               }});
}

template <class T>
void PlayerScheduler<T>::ScheduleAskForPlayCard(AGame& game, T& player) const {
  Schedule(game, player, delays_.PlayCardDelay, [](const T& seat) -> ToServerPtr {
    return MakeMessage<protocol::PlayCard>(seat.PlayerAI().GetPlayedCard(seat)->ByteValue);
  });
}

template class PlayerScheduler<IZediviPlayer>;
template class PlayerScheduler<ICoinchePlayer>;

void ZediviPlayerScheduler::ScheduleAskForTrump(AGame& game, IZediviPlayer& player) const {
  Schedule(game, player, delays_.AskForTrumpDelay, [](const IZediviPlayer& seat) -> ToServerPtr {
    return MakeMessage<protocol::AcceptTrump>(seat.PlayerAI().GetAcceptTrump(seat));
  });
}

void ZediviPlayerScheduler::ScheduleAskForSelectTrump(AGame& game, IZediviPlayer& player) const {
  Schedule(game, player, delays_.AskForSelectTrumpDelay, [](const IZediviPlayer& seat) -> ToServerPtr {
    return MakeMessage<protocol::SelectTrump>(CardSuit::ToByte(seat.PlayerAI().GetSelectedTrumpSuit(seat)));
  });
}

void CoinchePlayerScheduler::ScheduleAskForContract(AGame& game, ICoinchePlayer& player) const {
  Schedule(game, player, delays_.AskForContractDelay,
           [](const ICoinchePlayer& seat) { return RequestFor(seat.PlayerAI().GetAskForContract(seat)); });
}

void CoinchePlayerScheduler::ScheduleAskForContractOrCoinche(AGame& game, ICoinchePlayer& player) const {
  Schedule(game, player, delays_.AskForContractOrCoincheDelay,
           [](const ICoinchePlayer& seat) { return RequestFor(seat.PlayerAI().GetAskForContractOrCoinche(seat)); });
}

void CoinchePlayerScheduler::ScheduleAskForCoinche(AGame& game, ICoinchePlayer& player) const {
  Schedule(game, player, delays_.AskForCoincheDelay, [](const ICoinchePlayer& seat) {
    // The AI's yes or no becomes a ready-made Contract, so that RequestFor alone picks the
    // message.
    return RequestFor(seat.PlayerAI().GetAskForCoinche(seat) ? Contract::Coinche : Contract::Pass);
  });
}

void CoinchePlayerScheduler::ScheduleAskForSurcoinche(AGame& game, ICoinchePlayer& player) const {
  Schedule(game, player, delays_.AskForCoincheDelay, [](const ICoinchePlayer& seat) {
    return RequestFor(seat.PlayerAI().GetAskForSurcoinche(seat) ? Contract::Surcoinche : Contract::Pass);
  });
}

}  // namespace zedivi::localserver
