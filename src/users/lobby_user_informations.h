#pragma once

#include <string>
#include <utility>

#include "engine/di/container.h"
#include "foundation/streams/streams.h"
#include "users/avatars/users_avatar_service.h"
#include "users/lobby_user_requests.h"
#include "users/users_information_service.h"

// The names and pictures of the many players that the lobby's club screens show: each screen publishes the ids that it
// is about to show, and hears back each player once the data is there, and each later change of a picture.

namespace zedivi::users {

/// Each asked-for player once the data has arrived, in the order that it arrives; an id asked twice comes twice.
struct IUserInformationsReceivedLobbyStream : virtual IObservable<UserInformationPtr> {};
/// A player and the avatar entry, once the data has arrived and at every later change of any avatar.
using UserAvatarReceived = std::pair<std::string, AvatarSpriteInfoPtr>;
struct IUserAvatarReceivedLobbyStream : virtual IObservable<UserAvatarReceived> {};

class UserInformationsReceivedLobbyStream final
    : public AbstractHotStream<UserInformationPtr, IUserInformationsReceivedLobbyStream> {
  Observable<UserInformationPtr> Describe() override;
  Inject<IUsersInformationService> usersInformationService_;
  Inject<ISingleUserUpdatedStream> singleUserUpdatedStream_;
  Inject<IClubsInformationRequestUserInfo> clubsInformationRequestUserInfo_;
  Inject<IClubsMembersRequestUserInfo> clubsMembersRequestUserInfo_;
  Inject<IChatBubbleUserInfoRequestStream> chatBubbleUserInfoRequestStream_;
  Inject<IJoinRequestsUserInformationStream> joinRequestsUserInformationStream_;
  Inject<IRecruitRequestUserInformationStream> recruitRequestUserInformationStream_;
};

class UserAvatarReceivedLobbyStream final
    : public AbstractHotStream<UserAvatarReceived, IUserAvatarReceivedLobbyStream> {
  Observable<UserAvatarReceived> Describe() override;
  Inject<IUsersAvatarService> usersAvatarService_;
  Inject<IAvatarSpriteInfoStream> avatarSpriteInfoStream_;
  Inject<IUserInformationsReceivedLobbyStream> userInformationReceivedLobbyStream_;
};

/// Both streams, into the lobby's context.
struct UserInformationsLobbyInstaller {
  static void InstallBindings(Container& lobby);
};

}  // namespace zedivi::users
