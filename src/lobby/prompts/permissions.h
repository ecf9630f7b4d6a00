#pragma once

#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/lobby_contracts.h"
#include "ui/popups/popup_manager.h"

// Each permission is explained by a popup of the game's own before the system is asked.

namespace zedivi::lobby {

/// Asks each player until they accept, and skips some chances after a refusal.
class CheckPushNotificationPermissionScript final : public Component, public Implements<IPushNotificationPermission> {
 public:
  static constexpr char PushPermissionPatternYes[] = "AndroidPushPermissionValidated_{0}";
  static constexpr char PushPermissionPatternCount[] = "AndroidPushPermissionCount_{0}";

  void CheckPushNotificationPermission() override;

  AbstractConfigAsset* config = &MainConfig();
  Ref<ui::PopupManager> popupManager;
  Ref<ui::PopupModalConfig> popupModalConfigIOS;
  /// Once the system has answered, whatever it said.
  Event<> initializePushMessaging;
  bool onEnableCheck = true;

 private:
  void OnEnabled() override;
  void CheckPushNotificationPermissionDevice();
  Task<> AskNotifications();
  void AnswerAskNotificationiOSHandler(bool accepted);
  Task<> AskSystem();

  TaskBase systemAnswer_;
};

class CheckAndroidGivenPermissionScript final : public Component {
 public:
  static constexpr char PermissionsManagerClass[] = "com.tavelogames.permissions.PermissionsManager";
  static constexpr char HasPermissionMethod[] = "hasPermission";
  static constexpr char ShouldShowRationaleMethod[] = "shouldShowRequestPermissionRationale";
  static constexpr char RequestPermissionMethod[] = "requestPermission";

  /// `continueFlow` runs once, granted or not.
  void CheckAndroidGivenPermission(Action continueFlow);

  std::string givenPermission;
  AbstractConfigAsset* config = &MainConfig();
  Ref<ui::PopupModalConfig> popupModalConfigAndroid;
  /// Asks for the explanation; the scene wires it to its popups.
  ui::PopupConfig::PopupConfigEvent showPopup;

 private:
  void OnFocus(bool focused) override;
  std::string ExplainedKey() const;
  bool AskPlugin(const char* method) const;
  void CheckPermission();
  void OnAnswer(bool accepted);
  void Continue();

  Action continueFlow_;
  bool permissionsAsked_ = false;
};

}  // namespace zedivi::lobby
