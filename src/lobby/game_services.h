#pragma once

#include "engine/async/task.h"
#include "foundation/result/result.h"
#include "lobby/game_records.h"
#include "web/web_callback.h"

// The calls of the game's options: the room, the tutorials, the rating prompt and the invitations to a table.

namespace zedivi::lobby {

using ads::IGetUserRoomInfoService;
using shell::IValidateTutorialDisplayService;

struct IGameRatingService {
  virtual ~IGameRatingService() = default;
  virtual Task<Result<CanUserRateGameAnswer>> CanUserRateGame(CancellationToken cancellationToken) = 0;
  virtual Task<Result<ValidateGameRatingAnswer>> ValidateGameRating(CancellationToken cancellationToken) = 0;
};

}  // namespace zedivi::lobby
