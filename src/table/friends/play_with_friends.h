#pragma once

#include "analytics/event_logger.h"
#include "animbind/play_with_friends_controller.h"
#include "animbind/play_with_friends_menu_button_controller.h"
#include "animbind/play_with_friends_screen_controller.h"
#include "foundation/components/component_disposable.h"
#include "foundation/config/config_asset.h"
#include "foundation/session/persistent_data.h"
#include "foundation/sound/sound_manager_script.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "game/friend_requests.h"
#include "game/room_config.h"
#include "signin/facebook/in_game_facebook_connect.h"
#include "table/friends/friends_list.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::table {

/// The three tabs. The screen fades out before the next is shown.
class PlayWithFriendsMenuScript final : public ComponentDisposable {
 public:
  using TabReceiver = animbind::PlayWithFriendsMenuButtonControllerReceiver;

  void PlayClickSound() const;
  /// The last screen asked for is the one shown once the current one has faded out.
  void SwitchScreen(Node& screen);
  void ShowNextScreen();
  void NextScreenShown() { endSwitchScreen.Invoke(); }
  void HideAllScreens();
  /// Highlights that tab alone.
  void SetButtonActive(TabReceiver& receiver);
  void ToZediviFriends();
  void ToInviteWithId();
  void ToShareId();
  void UpdateZediviFriendsCount(int count, int onlineCount);
  void ChooseFirstMenu() { onlineZediviFriendsCount_ > 0 ? ToZediviFriends() : ToShareId(); }

  Ref<ui::KitButton> zediviFriendsButton, inviteWithIdButton, shareIdButton;
  Ref<Node> zediviFriendsPanel, zediviNoFriendsPanel, inviteWithIdPanel, shareIdPanel;
  /// The count of friends online, on the friends' tab.
  Ref<Shape> onlineFriendsNotif;
  Ref<Text> onlineFriendsNotifCount;
  Ref<animbind::PlayWithFriendsScreenControllerReceiver> screensReceiver;
  /// Each tab's highlight, in the order of the tabs.
  Ref<TabReceiver> zediviFriendsButtonReceiver, inviteWithIdButtonReceiver, shareIdButtonReceiver;
  Event<> beginSwitchScreen, endSwitchScreen;

 private:
  void MyInitialize() override;
  void OnDisabled() override { currentScreen_ = nextScreen_ = nullptr; }

  InjectOptional<SoundManagerScript> soundManagerScript_;
  Ref<Node> currentScreen_, nextScreen_;
  int zediviFriendsCount_ = 0;
  int onlineZediviFriendsCount_ = 0;
};

class PlayWithFriendsInviteWithIdScript final : public Component {
 public:
  /// Off while an invitation counts as sent.
  void SetInputAndButtonActive(bool active) const;

  Ref<TextField> input;
  Ref<ui::KitButton> sendButton;
  /// Over the field while it takes nothing.
  Ref<Shape> overlay;
  /// The send button's face, before an invitation and once it has gone.
  Ref<Node> sendButtonIcon, inviteButtonSent;

 private:
  void OnEnabled() override;
};

/// Puts a text in the system's clipboard.
class CopyToClipboardScript final : public Component {
 public:
  /// Nothing for an empty text.
  void CopyToClipboard(const std::string& value) const;
};

/// The panel's own controller of its fields, which has nothing to do as it starts.
class PlayWithFriendsInputFieldsController final : public AbstractController {
  void InitializeController() override {}
};

/// What the panel's context binds of its own.
struct PlayWithFriendsInstaller {
  static void InstallBindings(Container& container) { BindController<PlayWithFriendsInputFieldsController>(container); }
};

/// Brings people to a private table. It asks for the friends each time that it is activated.
class PlayWithFriendsScript final : public ComponentDisposable {
 public:
  void UpdateZediviFriendsCount(int count, int onlineCount);
  /// Opens the first tab, once for each opening.
  void ShowPopup();
  void InviteZediviFriend(PlayWithFriendsExposer& user);
  void HandleInviteFriendReponse(bool success);
  void InviteUserWithId();
  void HandleInviteUserResponse(bool success);
  /// The listeners of `shareApplication` share the game.
  void ShareId() { shareApplication.Invoke(); }
  void CopyUidToClipboard() const;
  /// Leaves the table, so that the player signs in again with the social network.
  void FacebookConnect() const { fbConnect->FacebookConnect(); }

  /// Read for the player's own id.
  AbstractConfigAsset* config = &MainConfig();
  Ref<PlayWithFriendsMenuScript> menu;
  Ref<PlayWithFriendsInviteWithIdScript> playWithFriendsInviteWithIdScript;
  Ref<PlayWithFriendsZediviFriendsScript> zediviFriends;
  Ref<signin::InGameFacebookConnect> fbConnect;
  Ref<game::InviteFriendsToRoomRequestActionScript> inviteFriendsRequest;
  Ref<game::InviteUsersToRoomRequestActionScript> inviteUsersRequest;
  Ref<CopyToClipboardScript> copyToClipboard;
  Ref<Text> headerTitle;
  /// Each shows the player's own id.
  std::vector<Ref<Text>> uid;
  Ref<TextField> inviteUidField;
  Ref<ui::PopupConfig> errorInviteCurrentPlayerPopup, refusedPopup;
  Ref<animbind::PlayWithFriendsControllerReceiver> playWithFriendsControllerReceiver;
  Ref<ui::BaseButtonScale> closeButton, sendUserIdButton, copyIdToClipboardButton, shareIdButton;
  Event<bool> showSpinner;
  Event<> shareApplication;
  /// Its listener shows the popup.
  ui::PopupConfig::PopupConfigEvent showPopup;
  /// The popup that refuses the player's own id was closed, or the back key left it.
  Event<> errorInviteCurrentPlayerPopupClosed;

 private:
  void MyInitialize() override;
  void OnEnabled() override;

  Inject<PersistentData> data_;
  Inject<analytics::IParameterListPool> parameterListPool_;
  Inject<analytics::IEventLogger> eventLogger_;
  /// The one id of each invitation, kept for the next.
  std::vector<std::string> inviteIds_ = {""};
  Ref<PlayWithFriendsExposer> invitedFriend_;
  /// The row may show another friend by the time that the answer comes.
  PlayWithFriendUserPtr invitedUser_;
  bool popupShown_ = false;
};

/// Inactive at first; it deactivates itself once closed. Its answers are heard on `network`, which stays active.
PlayWithFriendsScript& BuildPlayWithFriends(Node& parent, Node& network);
/// What leaves the table for a sign-in with the social network, on `network`, with the game's `messenger`.
signin::InGameFacebookConnect& AddInGameFacebookConnect(Node& network, net::AbstractMessengerSO& messenger);

}  // namespace zedivi::table
