#pragma once

#include <string>

namespace zedivi::inline engine {
class Container;
}

namespace zedivi::inline foundation {
class AbstractConfigAsset;
}

namespace zedivi::signin {
class FacebookWrapperAPI;
class GoogleWrapperAPI;
}  // namespace zedivi::signin

namespace zedivi::ui {
struct PopupConfig;
}

// What the project context binds that no feature of its own does. Each runs once, as the game starts.

namespace zedivi::app {

/// The one configuration of the game, and the social sign-ins' wrappers, whose state outlives every scene.
struct AbstractConfigInstaller {
  void InstallBindings(Container& project) const;

  AbstractConfigAsset* config = nullptr;
  signin::FacebookWrapperAPI* facebookWrapperAPI = nullptr;
  signin::GoogleWrapperAPI* googleWrapperAPI = nullptr;
};

/// The popups that the project describes once for every scene.
struct PopupsConfigInstaller {
  void InstallBindings(Container& project) const;

  ui::PopupConfig* shopPromotionPopup = nullptr;
};

/// The back key, the localization of the visual states, and the analytics, whose logger is built here so that it runs
/// before any scene.
struct ProjectMiscInstaller {
  void InstallBindings(Container& project) const;

  /// The collection service's key, which comes from the settings.
  std::string APIKey;
};

}  // namespace zedivi::app
