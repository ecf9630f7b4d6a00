#pragma once

#include "localserver/cards/random.h"
#include "protocol/codec/message.h"

namespace zedivi::selfplay {

/// A client that knows only what the server tells it, and answers at random among all that it may do.
class RandomPlayer {
 public:
  RandomPlayer(int seat, uint64_t seed) : seat_(seat), random_(seed) {}

  /// Hears one message. Gives the answer when it is a question for this seat, and null otherwise.
  protocol::ToServerPtr Answer(const protocol::IFromServerMessage& message);

 private:
  template <class Question>
  const Question* Asked(const protocol::IFromServerMessage& message) const;
  protocol::ToServerPtr SelectTrump();
  protocol::ToServerPtr Bid();
  bool OneIn(int count) { return random_.Next(count) == 0; }

  int seat_;
  localserver::RandomHelper random_;
  uint8_t turnedSuit_ = 0;
  int standingBid_ = 0;
};

}  // namespace zedivi::selfplay
