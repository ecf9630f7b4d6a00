#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/result/result.h"

// What the views may ask of the game's controller. A seat is the server's number; a local seat is a place on the
// screen: 0 the player, 1 west, 2 north, 3 east.

namespace zedivi::protocol {
class GameType;
}

namespace zedivi::game {

inline constexpr int kSeatCount = 4;
inline constexpr int kNoSeat = -1;

struct ILocalSeatIdFromSeatIdProvider {
  virtual ~ILocalSeatIdFromSeatIdProvider() = default;
  // Before the player is seated, both give -1 and leave the table.
  virtual int GetLocalSeatId(int seatId) = 0;
  virtual int GetGlobalIdFromLocalSeatId(int localSeatId) = 0;
};

struct IPlayerNameFromSeatProvider {
  virtual ~IPlayerNameFromSeatProvider() = default;
  virtual std::string GetPlayerNameFromSeatId(int seatId) = 0;
};

/// Either may be empty.
struct SeatedPlayer {
  std::string userId;
  std::string npcId;
};

struct IAllPlayerUidProvider {
  virtual ~IAllPlayerUidProvider() = default;
  /// Of the humans.
  virtual std::vector<std::string> AllPlayersUid() const = 0;
  virtual Result<SeatedPlayer, ArgumentOutOfRangeException> GetPlayerInfoFromSeatId(int seatId) const = 0;
};

/// What the bid history asks of the controller: where a seat sits, the name on its panel, and the game's variant.
struct IGameLogicScript {
  virtual ~IGameLogicScript() = default;
  virtual int GetLocalSeatId(int seatId) = 0;
  /// The name shown on the seat's panel, or an empty text.
  virtual std::string GetPlayerNameFromSeatId(int seatId) = 0;
  /// Null before the room is joined.
  virtual const protocol::GameType* GetGameVariant() const = 0;
};

struct IGameStartedProvider {
  virtual ~IGameStartedProvider() = default;
  virtual bool GameStarted() const = 0;
};

}  // namespace zedivi::game
