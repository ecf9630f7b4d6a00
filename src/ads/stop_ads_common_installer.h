#pragma once

namespace zedivi::inline engine {
class Container;
class Node;
}  // namespace zedivi::inline engine

namespace zedivi::ui {
struct PopupConfig;
}

namespace zedivi::ads {

/// What the stop-ads purchase shares with the other purchases: the purchase error popup, "DefaultIAPError"; and the
/// stop-ads state that the lobby's start, the purchases and the ads read.
struct StopAdsCommonInstaller {
  ui::PopupConfig& popupDefaultIAPError;

  void InstallBindings(Container& context) const;
};

/// The installer with its error popup, made in the scene.
StopAdsCommonInstaller AddStopAdsCommonInstaller(Node& owner);

}  // namespace zedivi::ads
