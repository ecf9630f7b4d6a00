#pragma once

#include <string>

#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/controller.h"

namespace zedivi::analytics {

/// Starts the attribution kit at the end of the loading scene's first frame, and tracks that load. The scene holds the
/// kit's object; the first one found is kept for the process, and those of later loads are destroyed.
class AdjustInitializationController final : public AbstractController {
  void InitializeController() override;
  void Start() const;

  Inject<AbstractConfigAsset> config_;
};

/// The name under which the loading scene binds it, before its own flow.
using AttributionInitializationController = AdjustInitializationController;

/// What the attribution's purchase event tells of a confirmed purchase.
struct CoinsTransaction {
  /// In the store's currency.
  double localizedPrice = 0;
  std::string isoCurrencyCode;
};

struct IAdjustTrackEventsService {
  virtual ~IAdjustTrackEventsService() = default;

  /// Once for each confirmed purchase.
  virtual void TrackEventCoins(const CoinsTransaction& transactionParameters) = 0;
};

class AdjustTackEventsService final : public Implements<IAdjustTrackEventsService> {
 public:
  void TrackEventCoins(const CoinsTransaction& transactionParameters) override;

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
