#include "shell/debug_panel.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "foundation/config/config_asset.h"
#include "foundation/localization/localize.h"
#include "shell/application_scripts.h"
#include "shell/setting_keys.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/screen_host.h"

namespace zedivi::shell {
namespace {

DebugPanelOptions& Options() { return *Global<RunDebugPanelOptions>().options; }

/// A title, a close button and a button for each option.
void BuildDebugPanel(ui::FullscreenPopupScript& fullscreen) {
  Node& node = fullscreen.GetNode();
  // Marks the panel as the debug kit's, for whoever looks for it.
  node.Add<EmptyBehaviour>();
  auto& log = node.Add<DebugLogOnEnableDisableScript>();
  const auto close = [&node, &log] {
    log.Disable();
    node.SetActive(false);
  };
  fullscreen.onCloseFullscreenPopup.Connect(node, close);
  Node& panel = ui::Dialog(node, 560);
  ui::Paragraph(panel, "Title", Localize("DEBUG_PANEL_TITLE"), ui::theme::kTitle);
  ui::CloseButton(panel).Clicked().Connect(node, close);
  auto& mediation = ui::TextButton(panel, "AdMediationDiagnostic", Localize("DEBUG_PANEL_AD_MEDIATION_DIAGNOSTIC"),
                                   ui::ButtonLook::Secondary, Centered({420, ui::theme::kTouchTarget}));
  mediation.Clicked().Connect(node, [] { Options().ShowAdMediationDiagnosticPopup(); });
  // An offline start found no network, which the mediation's diagnostics need to ask its ad networks.
  mediation.GetNode().Add<DesactivateIfOfflineScript>();
}

}  // namespace

void InstallDebugPanel(ui::ScreenHost& host) {
  if (!MainConfig().GetBoolean(kDebugPanelKey)) return;
  const ui::LazyPanel panel = host.AddLazyPanel({.name = "DebugPanel"}, BuildDebugPanel);
  host.AddMenuRow({"Debug", ui::icons::kSettings, "BURGER_MENU_DEBUG"}).button.onClick.Connect(host, [panel] {
    panel.Open();
  });
}

}  // namespace zedivi::shell
