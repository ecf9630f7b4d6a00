#pragma once

#include <memory>
#include <optional>

#include "engine/core/function.h"
#include "protocol/codec/message.h"
#include "protocol/model/game_type.h"
#include "standin/zones/scenario.h"

namespace zedivi::standin {

inline constexpr int kSeats = 4;
inline constexpr int kEverySeat = -1;

/// A message of a room, and whom it is for.
struct Letter {
  protocol::FromServerPtr message;
  int seat = kEverySeat;
};

/// The rules of one game, from its first deal to its statistics, in which every seat is a user. It has no clock: each
/// call posts all that follows, up to the next question.
class Dealer {
 public:
  virtual ~Dealer() = default;

  virtual void Start() = 0;
  /// A request of the seat that is being asked.
  virtual void Hear(int seat, const protocol::IToServerMessage& request) = 0;
  /// Has the computer answer for that seat.
  virtual void AnswerFor(int seat) = 0;
};

struct DealerSettings {
  int pointsToWin = 0;
  uint64_t seed = 0;
  Function<void(Letter)> post;
};

/// Zedivi or Coinche, by the game's own local server.
std::unique_ptr<Dealer> MakeLocalDealer(protocol::GameVariant variant, DealerSettings settings);
/// Coinche with all-trump and no-trump contracts, and declarations.
std::unique_ptr<Dealer> MakeAllTrumpDealer(const TableScenario& scenario, DealerSettings settings);

/// The seat that a message asks for an answer, if it is a question.
std::optional<int> AskedSeat(const protocol::IFromServerMessage& message);

template <class... Messages>
bool IsAnyOf(const protocol::IProtocolMessage& message) {
  return (message.As<Messages>() || ...);
}

}  // namespace zedivi::standin
