#pragma once

#include <array>
#include <memory>

#include <boost/describe/enum.hpp>

#include "foundation/streams/controller.h"
#include "game/chat.h"
#include "table/seats/player_panel.h"
#include "ui/back_button.h"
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

/// What a tap in the shortcut panel, or a request from outside it, asks of the menu.
enum class PlayerShortCutAction { None = 0, ShowProfile = 1, Friend = 2, MutePlayer = 3, ReportPlayer = 4, Close = 5 };
BOOST_DESCRIBE_ENUM(PlayerShortCutAction, None, ShowProfile, Friend, MutePlayer, ReportPlayer, Close)

/// The shortcut panel as the back key sees it.
using IPlayerShortCut = ui::IPlayerShortCut;

/// What the player can do about somebody else at the table. It slides in from the side; its controller drives it.
class PlayerShortCutPanelScript final : public Component {
 public:
  void SetAvatar(const users::AvatarSpriteInfo& avatar);
  void SetUserName(const std::string& name);
  void SetShowProfileText(const std::string& text);
  void SetReportPlayerText(const std::string& text);
  /// Only the two offers take a press; the sent states wait for the next opening.
  void SetFriendButtonState(PlayerShortCutFriendState state);
  void SetMuteButtonState(PlayerShortCutMuteState state);
  /// Slides in, over the shadow.
  Task<> Show(Seconds duration, CancellationToken token);
  /// Slides out, and takes the shadow away.
  Task<> Hide(Seconds duration, CancellationToken token);

  Task<PlayerShortCutAction> ShowProfile(CancellationToken token);
  Task<PlayerShortCutAction> ReportPlayer(CancellationToken token);
  Task<PlayerShortCutAction> AskFriend(CancellationToken token);
  Task<PlayerShortCutAction> ShowChatButton(CancellationToken token);
  /// The shadow or the expand/reduce button, whichever the scene has; without either, only a cancellation ends it.
  Task<PlayerShortCutAction> ClickOnQuit(CancellationToken token);

  float hideXPosition = 550;
  /// What shows while the panel is open: the shadow and the part that slides.
  Ref<Node> content;
  Ref<Node> root;
  Ref<ui::UserAvatarExposer> avatarImage;
  Ref<Text> playerNameText;
  Ref<ui::BaseButtonCanvas> showProfileButton;
  Ref<Text> showProfileText;
  Ref<ui::BaseButtonCanvas> friendButton;
  Ref<PlayerShortCutFriendButtonScript> playerShortCutFriendButtonScript;
  Ref<ui::BaseButtonCanvas> muteChatButton;
  Ref<PlayerShortCutMuteButtonStateScript> playerShortCutMuteButtonStateScript;
  Ref<ui::BaseButtonCanvas> reportPlayerButton;
  Ref<Text> reportPlayerText;
  Ref<ui::PopupModalConfig> ConfirmRemoveFriendPopupConfig;
  /// Either may be absent.
  Ref<Button> btnExpendReduce;
  Ref<Button> playerShortCutShadowButton;
};

/// Runs the shortcut panel's menu for the player of each tap on a player panel: one menu at a time, a newer tap
/// replacing the menu that runs.
class PlayerShortCutController final : public AbstractController, public Implements<IPlayerShortCut> {
 public:
  bool IsOpen() const override { return isOpen_; }
  void RequestClose() override { requestAction_.OnNext(PlayerShortCutAction::Close); }

 private:
  void InitializeController() override;
  void Dispose() override;
  Task<> LifeTask(std::string userId, CancellationToken token);
  Task<> MenuTask(std::string userId, CancellationToken token);
  Task<PlayerShortCutAction> NextAction(CancellationToken token);
  Task<> ShowAvatar(std::string userId, CancellationToken token);
  Task<> AskFriend(std::string userId, CancellationToken token);
  Task<> RemoveFriend(users::UserInformationPtr user, CancellationToken token);
  void CancelMenu();

  Inject<PlayerShortCutPanelScript> playerShortCutPanelScript_;
  Inject<users::IWantToShowPlayerProfileSetter> wantToShowPlayerProfileSetter_;
  InjectAll<IWantToShowPlayerShortCutStream> wantToShowPlayerShortCutStream_;
  Inject<users::IUsersAvatarService> usersAvatarService_;
  Inject<users::IUsersInformationService> usersInformationService_;
  Inject<users::IFriendsService> friendsService_;
  Inject<ui::IPopupManager> popupManager_;
  Inject<users::IReportPlayerService> reportPlayerService_;
  Inject<game::IChatMuteService> chatMuteService_;
  /// The open menu's; shared with its life task, which tells by it whether a newer menu has replaced its own.
  std::shared_ptr<CancellationSource> menuTokenSource_;
  Subject<PlayerShortCutAction> requestAction_;
  /// The actions after which the menu closes: all but `Friend`.
  static constexpr std::array quitAction_ = {PlayerShortCutAction::Close, PlayerShortCutAction::ReportPlayer,
                                             PlayerShortCutAction::ShowProfile, PlayerShortCutAction::MutePlayer};
  bool isOpen_ = false;
};

PlayerShortCutPanelScript& BuildPlayerShortCut(Node& parent);

/// The shortcut panel's controller, which hears every player panel of the scene.
struct PlayerShortCutInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::table
