/*
 * Declares the asynchronous calls that the Grand Slam makes, as an interface that callers use
 * without knowing who answers. Each call takes a cancellation token and gives a task whose Result
 * holds either the answer or a failure.
 */
#pragma once

#include "engine/async/task.h"
#include "foundation/result/result.h"
#include "progression/grand_slam.h"
#include "progression/grand_slam/grand_slam_records.h"

namespace zedivi::progression {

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
  // Both ids are plain ints, so swapping them still compiles: the slam comes first, then the
  // variant.
  virtual Task<Result<GrandSlamLeaderboardSlots>> GetGrandSlamLeaderboardResult(
      int slamId, int variantId, CancellationToken cancellationToken) = 0;
  // Two outcomes to check: the Result tells whether the call succeeded, and the answer's own flag
  // whether the ticket was bought.
  virtual Task<Result<GrandSlamSubscribeAnswer>> GrandSlamSubscribe(int variantId,
                                                                    CancellationToken cancellationToken) = 0;
};

}  // namespace zedivi::progression
