#pragma once

#include <filesystem>

#include "engine/scene/component.h"
#include "foundation/config/config_asset.h"
#include "signin/change_login.h"
#include "users/avatars/users_avatar_service.h"
#include "users/users_information_service.h"

// The last signed-in player is kept on the device, so that an offline start shows the same name and picture. A change
// of sign-in forgets both.

namespace zedivi::signin {

class LastPlayerInfoToPrefsScript final : public Component {
 public:
  void RetrievePlayerInfoInOfflineMode();
  /// Nothing to do: each update of the player is stored as it comes.
  void SaveLastPlayerInfoInOnlineMode() {}
  /// Also puts the unknown player's identity in the configuration.
  void ClearPlayerInfo();

  AbstractConfigAsset* config = &MainConfig();

 private:
  void OnStart() override;
  void Store(const users::UserInformation& user) const;

  Inject<IObservable<BeforeRestart>> beforeRestartStream_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::ISingleUserUpdatedStream> singleUserUpdatedStream_;
};

class LastPlayerAvatarToPersistentDataScript final : public Component {
 public:
  static std::filesystem::path LastAvatarPath();

  /// From then on, each partner picture of the player is written to the file.
  void SaveLastPlayerAvatarInOnlineMode();
  /// After the player has been retrieved.
  void RetrievePlayerAvatarInOfflineMode();
  void ClearPlayerAvatar();

  AbstractConfigAsset* config = &MainConfig();

 private:
  void OnStart() override;
  void Store(const users::AvatarSpriteInfo& info) const;

  Inject<IObservable<BeforeRestart>> beforeRestartStream_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::IAvatarSpriteInfoStream> avatarSpriteInfoUpdatedStream_;
  users::UserInformationPtr currentUser_;
};

}  // namespace zedivi::signin
