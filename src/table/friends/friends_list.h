#pragma once

#include "engine/canvas/text_field.h"
#include "protocol/messages/relationship.h"
#include "ui/kit.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/profile_requests.h"
#include "users/users_information_service.h"

namespace zedivi::table {

/// A friend's row.
class PlayWithFriendsExposer final : public Component {
 public:
  void SetInvited();
  void ShowProfile() const;

  std::string Uid;
  Ref<ui::UserAvatarExposer> avatar;
  Ref<ui::KitButton> inviteToPlayButton, showProfileButton;

 private:
  void MyInitialize() override;

  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::IAvatarSpriteInfoStream> avatarReceivedStream_;
  InjectOptional<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfileSetter_;
};

/// Those who are online, then those playing, then the rest, each by name.
class PlayWithFriendsZediviFriendsScript final : public Component {
 public:
  void HandleFriendsAndStatusAnswer(const protocol::FriendsAndStatusAnswer& answer);
  /// Those whose name holds what the search field does.
  void DisplayFriends();

  Ref<TextField> searchField;
  Ref<Node> rows;
  /// With how many there are, and how many of them online.
  Event<int, int> UpdateZediviFriendsCount;
  Event<Ref<PlayWithFriendsExposer>> inviteFriend;

 private:
  Task<> FetchNames();
  std::string NameOf(const protocol::FriendsAndStatus& entry) const;
  void AddRow(const protocol::FriendsAndStatus& entry);

  Inject<users::IUsersInformationService> usersInformationService_;
  std::vector<protocol::FriendsAndStatus> friends_;
  Lifetime fetching_;
};

PlayWithFriendsZediviFriendsScript& BuildFriendsList(Node& screen);

}  // namespace zedivi::table
