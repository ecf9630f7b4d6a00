#pragma once

namespace zedivi::inline engine {
class Container;
}

namespace zedivi::ui {
struct PopupConfig;
struct PopupModalConfig;
class ScreenHost;
}  // namespace zedivi::ui

namespace zedivi::profile {

/// The profiles' popups, controllers and streams, the friends' and the chips history's services, the avatar menu's
/// controller, and the functions of the profile's two lists. The scene makes its popups and binds the panels.
struct PlayerProfileInstallerSO {
  ui::PopupConfig& popupRecruitClubAnswerFailed;
  ui::PopupModalConfig& popupConfirmChangeLanguage;
  ui::PopupModalConfig& popupPurchaseFrameConfig;

  void InstallBindings(Container& context) const;
};

/// The profiles' panels in the scene, with what they ask of the rest of it, and their installer with its popups. Both
/// scenes' tutorials take the own profile's replay buttons once it is built.
PlayerProfileInstallerSO AddPlayerProfiles(ui::ScreenHost& host);

}  // namespace zedivi::profile
