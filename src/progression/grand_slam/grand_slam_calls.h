/*
 * Declares the web side of IGrandSlamService, through which the screens ask for variant
 * information, tickets, results and leaderboards without knowing the client. Calls are coroutines
 * that give a Result, so a failure comes back as a value to be checked. The component keeps no
 * answers: whoever asks stores them, as GrandSlamInformation does for the running slam.
 */
#pragma once

#include "engine/scene/component.h"
#include "progression/grand_slam/grand_slam_services.h"
#include "web/client.h"

namespace zedivi::progression {

/// The Grand Slam's web calls, which its installer adds to the lobby, bound under the interfaces that they answer.
class GrandSlamCalls final : public Component, public Implements<IGrandSlamService> {
 public:
  Task<Result<progression::GrandSlamInformation::VariantInfo>> GetGrandSlamInfo(
      int variantId, CancellationToken cancellationToken) override;
  Task<Result<progression::GrandSlamInformation::UserGamesStatus>> GetGrandSlamUserGamesStatus(
      int variantId, CancellationToken cancellationToken) override;
  Task<Result<progression::GrandSlamUserStatus>> GetGrandSlamUserStatus(CancellationToken cancellationToken) override;
  // The slam id is that of a finished grand slam; the status call is its counterpart for the
  // running one.
  Task<Result<progression::GrandSlamUserStatus>> GetGrandSlamUserResult(int slamId,
                                                                        CancellationToken cancellationToken) override;
  Task<Result<progression::GrandSlamLeaderboardSlots>> GetGrandSlamLeaderboardStatus(
      int variantId, CancellationToken cancellationToken) override;
  Task<Result<progression::GrandSlamLeaderboardSlots>> GetGrandSlamLeaderboardResult(
      int slamId, int variantId, CancellationToken cancellationToken) override;
  Task<Result<progression::GrandSlamSubscribeAnswer>> GrandSlamSubscribe(int variantId,
                                                                         CancellationToken cancellationToken) override;

 private:
  // Injected, so it must be resolved before the first call is made.
  Inject<web::WebClient> client_;
};

}  // namespace zedivi::progression
