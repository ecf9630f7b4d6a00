/*
 * Forwards the presses of the own profile's notification option as booleans and binds that stream
 * beside the setting's two controllers.
 */
#include "profile/friends_notification.h"

#include "foundation/streams/bindings.h"
#include "profile/profile_view.h"

namespace zedivi::profile {

Observable<bool> AcceptFriendOnlineNotificationStream::Describe() {
  // Nothing is emitted before the panel is built; a later build takes the place of the earlier
  // one.
  return currentPlayerProfileScript_->WhenBuilt().SwitchMap([](const Ref<PlayerCurrentProfileScript>& own) {
    return own->radioButtonFriendsNotificationScript->ESetOn.Observe();
  });
}

void FriendsNotificationCommonInstaller::InstallBindings(Container& container) {
  BindController<users::AcceptFriendOnlineNotificationProvider>(container);
  BindController<users::AcceptFriendOnlineNotificationInitialValueProvider>(container);
  BindStream<AcceptFriendOnlineNotificationStream>(container);
}

}  // namespace zedivi::profile
