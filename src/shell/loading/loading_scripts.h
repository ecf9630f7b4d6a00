#pragma once

#include "engine/anim/timeline.h"
#include "engine/canvas/text.h"
#include "engine/scene/node.h"
#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"
#include "ui/popups/popup_config.h"

namespace zedivi::shell {

struct LoadingRootControllerScript final : Component {
  Ref<Node> LogoEN, LogoFR;
  Ref<Text> LoadingText;
  Ref<Timeline> defaultLoading, showSkin, loadLobby, goToLobby;
};

struct CheckVersionScript final : Component {
  AbstractConfigAsset* config = &MainConfig();
  /// For a version that is old but still accepted; true goes on with it.
  Ref<ui::PopupModalConfig> warningPopupConfig;
  Ref<ui::PopupConfig> blacklistedPopupConfig;
};

/// Offers to start again offline when a step of the loading hangs.
class LoadingTimeoutScript final : public Component {
 public:
  using PopupConfigEvent = ui::PopupConfig::PopupConfigEvent;

  void StartTimer();
  /// Also withdraws the popup.
  void StopTimer();
  void ShowPopup();
  /// What closing the popup does: the loading starts again, offline.
  static void ClickCB();

  Ref<ui::PopupConfig> popupConfig;
  PopupConfigEvent EShowPopup, EHidePopup;
  /// Where the limit is read.
  AbstractConfigAsset* config = &MainConfig();

 private:
  static constexpr Seconds kStopped{-1};

  /// Shows the popup once the running timer is past its limit.
  void OnUpdate() override;

  bool popupShown_ = false;
  /// The limit, read again at each start of the timer.
  Seconds timeoutMax_{};
  /// When the running timer started, on the game's clock, or `kStopped`.
  Seconds startTime_ = kStopped;
};

/// The id of the loading scene's text line with its spinner.
inline constexpr char kLoadingTextAndSpinner[] = "LoadingTextAndSpinner";

/// Binds the controller that runs the loading. It needs the three components above, and the text line under
/// `kLoadingTextAndSpinner`.
struct LoadingInstallerScript {
  static void InstallBindings(Container& container);
};

void BuildLoadingScene(Node& root);

}  // namespace zedivi::shell
