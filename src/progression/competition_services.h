/*
 * Sets out the competitions' server calls as three abstract interfaces, so that callers depend on
 * them and not on the web client. Most calls return a task with a Result and take a cancellation
 * token; the others return nothing and hand their answer to a callback. Some answers arrive as
 * typed records, others as plain text that the caller still has to read.
 */
#pragma once

#include <cstdint>
#include <string>

#include "engine/async/task.h"
#include "foundation/result/result.h"
#include "progression/events.h"
#include "progression/grand_slam.h"
#include "progression/progression_records.h"
#include "users/league_id.h"
#include "web/web_callback.h"

// The calls of the competitions: the grand slam, the leagues and the events.
namespace zedivi::progression {

// The Status calls name no slam, while the Result calls pick one by its slamId. Each pair shares
// its answer type, so the same code can show either.
struct IGrandSlamService {
  virtual ~IGrandSlamService() = default;
  virtual Task<Result<GrandSlamInformation::VariantInfo>> GetGrandSlamInfo(int variantId,
                                                                           CancellationToken cancellationToken) = 0;
  virtual Task<Result<GrandSlamInformation::UserGamesStatus>> GetGrandSlamUserGamesStatus(
      int variantId, CancellationToken cancellationToken) = 0;
  virtual Task<Result<GrandSlamUserStatus>> GetGrandSlamUserStatus(CancellationToken cancellationToken) = 0;
  virtual Task<Result<GrandSlamUserStatus>> GetGrandSlamUserResult(int slamId, CancellationToken cancellationToken) = 0;
  virtual Task<Result<GrandSlamLeaderboardSlots>> GetGrandSlamLeaderboardStatus(
      int variantId, CancellationToken cancellationToken) = 0;
  virtual Task<Result<GrandSlamLeaderboardSlots>> GetGrandSlamLeaderboardResult(
      int slamId, int variantId, CancellationToken cancellationToken) = 0;
  virtual Task<Result<GrandSlamSubscribeAnswer>> GrandSlamSubscribe(int variantId,
                                                                    CancellationToken cancellationToken) = 0;
};

/// The leagues' boards. `LeagueId::None` asks for the player's own group.
struct ILeaguesService {
  virtual ~ILeaguesService() = default;
  virtual Task<Result<std::string>> RequestLeagueFriends(CancellationToken cancellationToken) = 0;
  virtual Task<Result<std::string>> RequestLeagueLeaderboard(users::LeagueId lId,
                                                             CancellationToken cancellationToken) = 0;
  virtual Task<Result<std::string>> RequestLeagueResultLeaderboard(users::LeagueId lId,
                                                                   CancellationToken cancellationToken) = 0;
  // Takes no token, so a caller cannot cancel it here: whatever the callback refers to has to live
  // until it is called.
  virtual void GetLeagueSeasonResult(web::RequestCallback callback) = 0;
};

/// The events and their boards.
struct IEventsService {
  virtual ~IEventsService() = default;
  // The board comes as text, so a successful Result still leaves the parsing to the caller.
  virtual Task<Result<std::string>> GetEventTopLeaderboard(CancellationToken cancellationToken) = 0;
  /// An answer that cannot be read is the error.
  virtual Task<Result<EventResultInfo>> GetEventResult(CancellationToken cancellationToken) = 0;
  // Event ids are 64 bits wide; passing one through an int could cut it short.
  virtual void GetEventLeaderboard(int64_t eventId, web::RequestCallback callback) = 0;
  virtual void GetCurrentEventRewards(web::RequestCallback callback) = 0;
  virtual void GetLeaderboard(web::RequestCallback callback) = 0;
};

}  // namespace zedivi::progression
