#pragma once

#include "engine/core/application.h"
#include "protocol/model/game_type.h"
#include "selfplay/random_player.h"

namespace zedivi::selfplay {

/// Whole games to 1,000 points through the offline game messenger, in an application of its own with no scene and a
/// virtual clock. Seat 0 plays at random. Every message passes through `net::MessageTraffic()`.
class SelfPlay {
 public:
  SelfPlay(protocol::GameVariant variant, uint64_t seed);

  /// Joins a room and plays to the end. Throws if the game stops moving.
  void PlayGame();

  /// Those played out; a deal that everyone passes does not count.
  int64_t Deals() const { return deals_; }

 private:
  void Hear(const protocol::IFromServerMessage& message);

  VirtualHost host_;
  Application application_{host_};
  RandomPlayer player_;
  int64_t deals_ = 0;
  bool gameOver_ = false;
  Lifetime life_;
};

}  // namespace zedivi::selfplay
