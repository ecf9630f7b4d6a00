#include "clubs/config/config_controllers.h"

#include "clubs/coat_of_arms/coat_of_arm_contracts.h"

#include "foundation/config/config_asset.h"
#include "foundation/config/setting_keys.h"

namespace zedivi::clubs {

Observable<Unit> ClubsWantToUpdateConfigStream::Describe() {
  // A game started offline never asks.
  return signInOver_->Filter([](Unit) { return MainConfig().GetBoolean(kOnlineModeKey); });
}

void ClubsUpdateConfigController::InitializeController() {
  wishes_->Subscribe(*this, [this] { Fetch(Token()).Forget(*this); });
}

Task<> ClubsUpdateConfigController::Fetch(CancellationToken token) {
  const Result<ClubsConfig> result = (co_await updater_->GetClubConfig(token)).LogIfException();
  ClubsConfig config;
  if (!result.TryUnwrap(config)) {
    // The spinner shown for this fetch would otherwise stay over the lobby.
    OnNext();
    co_return;
  }
  setter_->SetClubsConfig(config);
  // A configuration without a version says that there is none: the packs of an earlier version are no longer asked.
  coatOfArmAssetsVersionSetter_->SetCoatOfArmAssetsVersion(config.CoatOfArmsVersion.value_or(""));
}

void ClubsConfigurationController::InitializeController() {
  config_->Subscribe(*this, [this](const ClubsConfig& config) {
    maximumClubNameLength_.SetAndNotify(config.MaximumClubNameLength);
    maximumStickyNewsLength_.SetAndNotify(config.MaximumStickyNewsLength);
    minimumStickyNewsLength_.SetAndNotify(config.MinimumStickyNewsLength);
  });
}

void ClubsUnlockController::InitializeController() {
  wishes_->Subscribe(*this, [this] { Unlock(Token()).Forget(*this); });
}

Task<> ClubsUnlockController::Unlock(CancellationToken token) {
  const Result<UnlockClubsAnswer> result = (co_await updater_->UnlockClubs(token)).LogIfException();
  UnlockClubsAnswer answer;
  if (result.TryUnwrap(answer) && answer.Success) {
    setter_->SetUnlockClubs(true);
    co_return;
  }
  popups_->ShowPopup(*errorWhenUnlockedPopup_);
  setter_->SetUnlockClubs(false);
}

}  // namespace zedivi::clubs
