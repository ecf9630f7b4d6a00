/*
 * Binds what the player-data features share into the project container: two controllers, the
 * customisation service and the default avatar picture.
 */
#include "users/users_installer.h"

#include "foundation/streams/bindings.h"
#include "users/avatars/users_avatar_controller.h"
#include "users/customisation_service.h"
#include "users/users_information_controller.h"

namespace zedivi::users {

void UsersDataInstaller::InstallBindings(Container& project) {
  BindController<UsersInformationController>(project);
  BindController<UsersAvatarController>(project);
  project.Bind<UsersCustomisationService>().WithoutSelf().Lazy();
  // The sprite is loaded here, during installation, and not at its first use.
  project.Bind<Sprite>(LoadSprite(defaultUserAvatarSprite)).WithId(kDefaultAvatarSprite);
}

}  // namespace zedivi::users
