#pragma once

#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/controller.h"

namespace zedivi::analytics {

/// Starts the attribution kit at the end of the loading scene's first frame, and tracks that load.
class AdjustInitializationController final : public AbstractController {
  void InitializeController() override;
  void Start() const;

  Inject<AbstractConfigAsset> config_;
};

struct IAdjustTrackEventsService {
  virtual ~IAdjustTrackEventsService() = default;

  /// Once for each confirmed purchase.
  virtual void TrackEventCoins(double localizedPrice, const std::string& isoCurrencyCode) = 0;
};

class AdjustTackEventsService final : public Implements<IAdjustTrackEventsService> {
 public:
  void TrackEventCoins(double localizedPrice, const std::string& isoCurrencyCode) override;

 private:
  Inject<AbstractConfigAsset> config_;
};

// Each milestone of games played is sent once for a device.

struct SendUserStatsToAdjustScript {
  static void SendAchievements(int gamesPlayed, const AbstractConfigAsset& config);
};

struct SendUserStatsToFirebaseScripts {
  /// Leaves them for a later call while the push kit is not ready.
  static void SendAchievements(int gamesPlayed);
};

}  // namespace zedivi::analytics
