#pragma once

#include <boost/describe/enum.hpp>

#include "foundation/streams/controller.h"
#include "game/chat.h"
#include "table/seats/player_panel.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"
#include "ui/visual_states.h"
#include "ui/widgets/user_avatar.h"
#include "users/avatars/users_avatar_service.h"
#include "users/profile_requests.h"
#include "users/profile_services.h"
#include "users/users_information_service.h"

namespace zedivi::table {

/// What the friend button offers, or what it has just sent.
enum class PlayerShortCutFriendState { RemoveFriend = 0, AddFriend = 1, RequestAskSend = 2, RequestRemoveSend = 3 };
BOOST_DESCRIBE_ENUM(PlayerShortCutFriendState, RemoveFriend, AddFriend, RequestAskSend, RequestRemoveSend)
/// What the mute button offers.
enum class PlayerShortCutMuteState { Mute = 0, UnMute = 1 };
BOOST_DESCRIBE_ENUM(PlayerShortCutMuteState, Mute, UnMute)

/// The friend button's picture and label for each of its states.
class PlayerShortCutFriendButtonScript final : public Component {
 public:
  void SetState(PlayerShortCutFriendState state);

  ui::VisualStateSpriteChange<PlayerShortCutFriendState> spriteState;
  ui::VisualStateTextChange<PlayerShortCutFriendState> textState;

 private:
  Inject<IVisualStateLocalizationManager> visualStateLocalizationManager_;
};

/// The mute button's pictograms and label for each of its states.
class PlayerShortCutMuteButtonStateScript final : public Component {
 public:
  void SetState(PlayerShortCutMuteState state);

  ui::VisualStateSceneObject<PlayerShortCutMuteState> sceneObjectState;
  ui::VisualStateTextChange<PlayerShortCutMuteState> textState;

 private:
  Inject<IVisualStateLocalizationManager> visualStateLocalizationManager_;
};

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
  Ref<ui::BaseButtonCanvas> friendButton, muteChatButton;
  Ref<PlayerShortCutFriendButtonScript> playerShortCutFriendButtonScript;
  Ref<PlayerShortCutMuteButtonStateScript> playerShortCutMuteButtonStateScript;
  Ref<ui::PopupModalConfig> ConfirmRemoveFriendPopupConfig;

 private:
  Task<> Show();
  Task<> ShowAvatar();
  Task<> AddFriend();
  Task<> ConfirmRemoveFriend();
  Task<> RemoveFriend();
  void SetFriendButtonState(PlayerShortCutFriendState state);
  void SetMuteButtonState(PlayerShortCutMuteState state);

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

/// Opens the shortcut panel on each request of every player panel in the scene.
struct PlayerShortCutInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::table
