/*
 * Turns a server message into at most one random answer. Answer first notes the standing bid and
 * the turned suit, whichever seat the message concerns, then tries the question types, which Asked
 * lets through only for this seat. SelectTrump and Bid rely on those notes, so messages must be
 * heard in the order they were sent.
 */
#include "selfplay/random_player.h"

#include "localserver/cards/card.h"
#include "protocol/messages/coinche.h"
#include "protocol/messages/zedivi.h"

namespace zedivi::selfplay {

using namespace protocol;
using localserver::CardSuit;

template <class Question>
const Question* RandomPlayer::Asked(const IFromServerMessage& message) const {
  const auto* question = message.As<Question>();
  return question && question->PlayerId == seat_ ? question : nullptr;
}

ToServerPtr RandomPlayer::Answer(const IFromServerMessage& message) {
  if (message.As<UpdateOpenPlayerNotification>()) standingBid_ = 0;
  if (const auto* bid = message.As<coinche::PlayerSelectedContractNotification>()) standingBid_ = bid->Points;
  if (const auto* deal = message.As<DistributeCards1>()) turnedSuit_ = deal->Trump & CardSuit::Mask;

  if (const auto* question = Asked<AskForPlayCardRequest>(message)) {
    return MakeMessage<PlayCard>(question->Cards.at(random_.Next(static_cast<int>(question->Cards.size()))));
  }
  if (Asked<AskForTrumpRequest>(message)) return MakeMessage<AcceptTrump>(OneIn(2));
  if (Asked<AskForSelectTrumpRequest>(message)) return SelectTrump();
  if (Asked<AskForContractRequest>(message)) return OneIn(2) ? Bid() : MakeMessage<Pass>();
  if (Asked<AskForContractOrCoincheRequest>(message)) {
    // With even draws, the three answers are equally likely: one third here, then half of the
    // other two thirds each for a bid and a pass.
    if (OneIn(3)) return MakeMessage<Coinche>();
    return OneIn(2) ? Bid() : MakeMessage<Pass>();
  }
  // The two message pointers have no common type, so one is converted for the conditional to
  // compile.
  if (Asked<AskForCoincheRequest>(message)) return OneIn(2) ? ToServerPtr(MakeMessage<Coinche>()) : MakeMessage<Pass>();
  if (Asked<AskForSurcoincheRequest>(message)) {
    return OneIn(2) ? ToServerPtr(MakeMessage<Surcoinche>()) : MakeMessage<Pass>();
  }
  return nullptr;
}

/// Drawing the suit that was just refused stands for a pass.
ToServerPtr RandomPlayer::SelectTrump() {
  const uint8_t suit = CardSuit::Values[random_.Next(CardSuit::SuitCount)]->ByteValue;
  return MakeMessage<protocol::SelectTrump>(suit == turnedSuit_ ? uint8_t{0} : suit);
}

ToServerPtr RandomPlayer::Bid() {
  std::vector points{80, 90, 100, 110, 120, 130, 140, 150, 160, 250};
  // A bid must beat the standing one: after 120, the choice is 130, 140, 150, 160 or 250.
  std::erase_if(points, [this](int value) { return value <= standingBid_; });
  const uint8_t suit = CardSuit::Values[random_.Next(CardSuit::SuitCount)]->ByteValue;
  return MakeMessage<coinche::SelectContract>(suit, points.at(random_.Next(static_cast<int>(points.size()))));
}

}  // namespace zedivi::selfplay
