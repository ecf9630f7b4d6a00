#pragma once

#include "game/chat.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/profile_requests.h"
#include "users/profile_services.h"
#include "users/users_information_service.h"

namespace zedivi::table {

enum class PlayerShortCutFriendState { RemoveFriend = 0, AddFriend = 1, RequestAskSend = 2, RequestRemoveSend = 3 };

/// What the player can do about somebody else at the table. It slides in from the side.
class PlayerShortCutPanelScript final : public Component {
 public:
  /// In place of whoever it shows.
  void Open(const std::string& userId);
  bool IsOpen() const { return isOpen_; }
  void RequestClose();
  void AskFriend();
  void ToggleMute();
  void ReportPlayer();
  void ShowProfile();

  float hideXPosition = 550;
  Ref<Node> content, root;
  Ref<ui::UserAvatarExposer> avatarImage;
  Ref<Text> playerNameText;
  Ref<ui::KitButton> friendButton, muteChatButton;
  Ref<ui::PopupModalConfig> ConfirmRemoveFriendPopupConfig;

 private:
  Task<> Show();
  Task<> ShowAvatar();
  Task<> AddFriend();
  Task<> RemoveFriend();
  void SetFriendButtonState(PlayerShortCutFriendState state);

  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IFriendsService> friendsService_;
  Inject<ui::IPopupManager> popupManager_;
  Inject<game::IChatMuteService> chatMuteService_;
  Inject<users::IReportPlayerService> reportPlayerService_;
  Inject<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfileSetter_;
  std::string userId_;
  bool isOpen_ = false;
  PlayerShortCutFriendState friendState_ = PlayerShortCutFriendState::AddFriend;
  /// Ends with each opening.
  Lifetime menu_;
};

PlayerShortCutPanelScript& BuildPlayerShortCut(Node& parent);

}  // namespace zedivi::table
