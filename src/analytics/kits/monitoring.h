#pragma once

#include "engine/di/container.h"
#include "engine/scene/component.h"
#include "foundation/diagnostics/application_observer.h"

namespace zedivi::analytics {

// Two marks around the start-up: one in the loading scene, the other in the lobby.

class TaveloEmbraceSDKStartScript final : public Component {
  void OnCreated() override { ApplicationObserver::StartSDK(); }
};

class TaveloEmbraceSDKEndAppStartupScript final : public Component {
  void OnCreated() override { ApplicationObserver::EndAppStartup(); }
};

struct WantToInitializeFirebaseCrashlytics {};

struct FirebaseCrashlyticsInitializedInfo {
  bool Success = false;
};

/// Answers each `IObservable<WantToInitializeFirebaseCrashlytics>` item on a replaying
/// `IObservable<FirebaseCrashlyticsInitializedInfo>`.
struct FirebaseCrashlyticsInstaller {
  static void InstallBindings(Container& container);
};

/// Passes each advertisement's revenue on to attribution and to both analytics logs. It belongs in the context that has
/// the stream of impressions.
struct FirebaseTagInstallerSO {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::analytics
