#pragma once

#include <memory>

#include "ads/contracts/network_services.h"
#include "engine/di/inject.h"

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::shell {

/// What the debug panel offers, one button each. One for the whole run: the first lobby's container makes it and
/// fills it.
class DebugPanelOptions final {
 public:
  /// The ad mediation's own diagnostic screen.
  void ShowAdMediationDiagnosticPopup() { adInitializationService->ShowSdkReport(); }

  Inject<ads::initialization::IAdInitializationService> adInitializationService;
};

/// The run's options, once a lobby has made them.
struct RunDebugPanelOptions {
  std::unique_ptr<DebugPanelOptions> options;
};

/// With the setting "DebugPanel", which players never have, a row of the burger menu opens the debug panel.
void InstallDebugPanel(ui::ScreenHost& host);

}  // namespace zedivi::shell
