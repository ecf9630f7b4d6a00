#pragma once

#include "ads/contracts/network_services.h"
#include "engine/di/inject.h"
#include "engine/scene/component.h"

namespace zedivi::ui {
class ScreenHost;
}

namespace zedivi::shell {

/// What the debug panel offers, one button each. One for the whole run: the first lobby makes it and fills it.
class DebugPanelOptions final : public Component {
 public:
  /// The ad mediation's own diagnostic screen.
  void ShowAdMediationDiagnosticPopup() { adInitializationService->ShowSdkReport(); }

  Inject<ads::initialization::IAdInitializationService> adInitializationService;
};

/// With the setting "DebugPanel", which players never have, a row of the burger menu opens the debug panel.
void InstallDebugPanel(ui::ScreenHost& host);

}  // namespace zedivi::shell
