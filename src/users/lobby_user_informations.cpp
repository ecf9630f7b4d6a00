#include "users/lobby_user_informations.h"

#include "foundation/streams/bindings.h"

namespace zedivi::users {

Observable<UserInformationPtr> UserInformationsReceivedLobbyStream::Describe() {
  auto& users = *usersInformationService_;
  const Observable<UserInformationPtr> updates = singleUserUpdatedStream_->AsObservable();
  // Each wait runs beside the others, so a player comes when the data does, not in the order asked.
  return requests_->FlatMap([&users, updates](const std::string& uid) -> Observable<UserInformationPtr> {
    UserInformationPtr user = users.GetUserInformation(uid);
    if (user->InfoReceive) return rx::Return(std::move(user));
    return updates.Filter([uid](const UserInformationPtr& update) { return update && update->UId == uid; }).Take(1);
  });
}

Observable<UserAvatarReceived> UserAvatarReceivedLobbyStream::Describe() {
  auto& avatars = *usersAvatarService_;
  return userInformationReceivedLobbyStream_
      ->Map([&avatars](const UserInformationPtr& user) {
        return UserAvatarReceived{user->UId, avatars.GetUserAvatarInfo(user->UId)};
      })
      .Merge(avatarSpriteInfoStream_->Filter([](const AvatarSpriteInfoPtr& info) { return info != nullptr; })
                 .Map([](const AvatarSpriteInfoPtr& info) { return UserAvatarReceived{info->Uid, info}; }));
}

void UserInformationsLobbyInstaller::InstallBindings(Container& lobby) {
  BindStream<UserInformationsReceivedLobbyStream>(lobby);
  BindStream<UserAvatarReceivedLobbyStream>(lobby);
}

}  // namespace zedivi::users
