#pragma once

#include "engine/async/task.h"
#include "engine/di/inject.h"
#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"
#include "lobby/setting_keys.h"
#include "signin/change_login.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/input_disabler.h"

namespace zedivi::lobby {

/// Restarts an online lobby that has been left alone for "LobbyRefreshTimeout" seconds, as what it shows is stale.
class RefreshLobbyTimeoutScript final : public Component {
 public:
  /// Does nothing offline, and disarms with a time-out of 0 or less.
  void StartTimer();
  void RestartGame() { changeLoginController_->UIRestartClickedWithoutUserCleaning(); }

  AbstractConfigAsset* config = &MainConfig();
  Seconds refreshCheckTime{1};
  Ref<ui::PopupManager> popupManager;
  Ref<ui::PopupConfig> popupConfig;
  Ref<ui::InputDisablerScript> inputDisabler;
  /// The focus came back in time.
  Event<> ApplicationDoesNotNeedToRestartChecked;

 private:
  void OnUpdate() override;
  void OnFocus(bool focused) override;
  Task<> CountDown();
  Seconds Period() const { return Seconds(config->GetInt(lobby::kLobbyRefreshTimeoutKey)); }
  void Postpone() { endTime_ = RealTime() + Period(); }

  Inject<signin::IChangeLoginController> changeLoginController_;
  Seconds endTime_{};
  bool checking_ = false;
  bool inBackground_ = false;
};

}  // namespace zedivi::lobby
