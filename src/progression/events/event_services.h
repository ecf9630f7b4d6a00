#pragma once

#include <cstdint>
#include <string>

#include "engine/async/task.h"
#include "engine/io/json.h"
#include "foundation/result/result.h"
#include "progression/events.h"
#include "progression/progression_records.h"
#include "users/league_id.h"
#include "web/web_callback.h"

// The events' calls.
namespace zedivi::progression {

/// The events and their boards.
struct IEventsService {
  virtual ~IEventsService() = default;
  /// The top and the result are handed on as their answer's text, unread: the leaderboard reads them.
  virtual Task<Result<std::string>> GetEventTopLeaderboard(CancellationToken cancellationToken) = 0;
  virtual Task<Result<std::string>> GetEventResult(CancellationToken cancellationToken) = 0;
  /// The answers' forms of these three are not fixed: each hands the finished request on unread, after the error
  /// popup when its last try failed.
  virtual void GetEventLeaderboard(int64_t eventId, web::RequestCallback callback) = 0;
  virtual void GetCurrentEventRewards(web::RequestCallback callback) = 0;
  virtual void GetLeaderboard(web::RequestCallback callback) = 0;
};

}  // namespace zedivi::progression
