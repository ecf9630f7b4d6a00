#include "ads/lobby/capping.h"
#include "app/lobby_parts.h"
#include "foundation/config/setting_keys.h"
#include "game/connection/room_scripts.h"
#include "game/friend_requests.h"
#include "lobby/links/deeplink_manager.h"
#include "lobby/links/push_actions.h"
#include "lobby/menus/chips_amount_controller.h"
#include "lobby/prompts/permissions.h"
#include "net/handler_scripts.h"
#include "net/messengers.h"
#include "profile/profile_streams.h"
#include "sdk/kits.h"
#include "sdk/prompts.h"
#include "shop/chips/canvas_shop.h"
#include "signin/account/support.h"
#include "signin/active_logins.h"
#include "signin/change_login.h"
#include "social/diary/diary_screen.h"
#include "social/friend_online/friend_online_toast.h"
#include "social/friends/friend_invitations.h"
#include "social/invitations/game_invitations.h"
#include "social/message_center/message_center.h"
#include "social/message_center/share_gift.h"
#include "social/send_gifts/send_gifts.h"
#include "ui/buttons/radio_button.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/widgets/badge.h"
#include "users/profile_requests.h"
#include "users/settings.h"
#include "users/share_wrapper_script.h"

namespace zedivi::app {

namespace {

/// The friends' invitations: the count on the top menu, the panel, and the seat that an accepted one takes.
void AddGameInvitations(LobbyParts& parts, lobby::DeeplinkManagerScript& links) {
  auto& invitations = social::InstallGameInvitations(*parts.host);
  links.showGameInvitations.Connect(invitations, &social::GameInvitationsController::Open);
  auto& logic = *parts.logic;
  logic.gameInvitationsReceived.Connect(invitations, &social::GameInvitationsController::ReceiveInvitationData);
  // The choice of game tells of them while it is shown; it is told again at each new count.
  auto& chooser = *parts.chooser.panel;
  invitations.invitationsAvailable.Connect(chooser, [&chooser](int count) {
    if (chooser.GameModeAnimator->IsActiveAndEnabled()) chooser.OnGameInvitationsAvailable(count);
  });
  auto& join = net::AddFor<game::JoinPrivateGameRoomRequestActionScript>(*parts.network, net::LobbyMessenger());
  // The answer's handler comes with the first request: it takes the player to the table itself.
  Node& network = *parts.network;
  auto& configure = *parts.configureGameServer;
  const auto joinRoom = [&join, &network, &configure](const std::string& roomId) {
    if (!network.Get<game::JoinPrivateGameRoomOKMessageActionHandlerScript>()) {
      auto& joined = net::AddFor<game::JoinPrivateGameRoomOKMessageActionHandlerScript>(network, net::LobbyMessenger());
      joined.GameServerConfigKnown.Connect(configure, &net::ConfigureGameServerScript::Configure);
    }
    join.SendRequest(roomId);
  };
  invitations.joinPrivateRoom.Connect(join, [&logic, joinRoom](int roomConfigId, const std::string& roomId) {
    const auto& rooms = logic.RoomConfigs;
    const auto room = std::ranges::find(rooms, roomConfigId, &protocol::GameRoomConfig5::RoomConfigId);
    if (room != rooms.end()) logic.OnSetSeletectedRoomConfig(*room, 0);
    joinRoom(roomId);
  });
  // A launch by the notification of an invitation joins its room, with the spinner as the list's join shows it.
  auto& pushed = parts.root.Add<lobby::StartGameWhenPushInvitationWasClickedScript>();
  pushed.lobbyScript = logic;
  parts.pushHandler->onApplicationLaunchedPushEvent.Connect(
      pushed, &lobby::StartGameWhenPushInvitationWasClickedScript::TryToStartGameWhenPushInvitationWasClicked);
  pushed.openFriendInvitationPanel.Connect(invitations, &social::GameInvitationsController::Open);
  pushed.OnGameInvitationAccepted.Connect(join, [joinRoom, spinner = parts.spinnerTopMost](const std::string& roomId) {
    spinner->ShowSpinner(true);
    joinRoom(roomId);
  });
}

/// The toast of friends who come online, fed by the relationship channel; the player's option is the profile's switch.
void AddFriendsOnline(LobbyParts& parts) {
  Node& root = parts.root;
  // The profile is installed later: its switch's requests are looked for as the option's stream is first subscribed.
  auto option = rx::Defer([&root]() -> Observable<bool> {
    auto* requests = root.Context().TryResolve<profile::IFriendsOnlineOptionStream>();
    if (!requests) return {};
    return *requests;
  });
  users::FriendsNotificationCommonInstaller::InstallBindings(root.Context(), std::move(option));
  social::InstallFriendOnlineNotification(root, *parts.screens);
  auto& online = net::AddFor<game::FriendBecomeOnlineNotificationMessageActionHandlerScript>(*parts.network,
                                                                                             net::LobbyMessenger());
  root.Context().BindInstance(online);
}

}  // namespace

void AddMessagesCenter(LobbyParts& parts) {
  AddFriendsOnline(parts);
  auto& center = social::InstallMessagesCenter(*parts.host);
  auto& menu = *parts.top.menu;
  auto& logic = *parts.logic;
  logic.RequestReceivedGiftEvent.Connect(center, &social::MessagesCenterEntryScript::GetMessages);
  center.sendNbMessages.Connect(menu, &lobby::CanvasLobbyMenuTopScript::SetGiftsNumber);
  center.increaseCriticalAnimationEvent.Connect(*parts.inputDisabler,
                                                &ui::InputDisablerScript::IncreaseCriticalAnimationCount);
  center.decreaseCriticalAnimationEvent.Connect(*parts.inputDisabler,
                                                &ui::InputDisablerScript::DecreaseCriticalAnimationCount);
  Node& root = parts.root;
  center.checkInterstitialAds.Connect(
      center, [&root] { root.Context().Resolve<ads::CheckInterstitialAdsMessageCenter>().CheckInterstialAds(); });
  // A partner's incentive row switches the account to that partner, as the account's own buttons do.
  center.googleLoginVisible = [&root] {
    return root.Context().Resolve<signin::IPartnerButtonVisibilityService>().GoogleLoginVisible();
  };
  // The switch restarts the game: the player is told so first, and may stay.
  auto& restart =
      ui::AddQuestion(root, "PARTNER_SIGN_IN_RESTART_QUESTION", "COMMON_CANCEL", "PARTNER_SIGN_IN_RESTART_YES");
  const auto signIn = [&root, &restart, &popups = *parts.popups](void (signin::IChangeLoginController::*connect)()) {
    return [&root, &restart, &popups, connect] {
      restart.AddOnAnswer(root, [&root, connect](bool yes) {
        if (yes) (root.Context().Resolve<signin::IChangeLoginController>().*connect)();
      });
      popups.ShowPopup(restart);
    };
  };
  center.facebookConnect.Connect(center, signIn(&signin::IChangeLoginController::TryToConnectWithFacebook));
  center.googleConnect.Connect(center, signIn(&signin::IChangeLoginController::TryToConnectWithGoogle));
  center.appleConnect.Connect(center, signIn(&signin::IChangeLoginController::TryToConnectWithApple));
  center.ShowInfosGiftsMessageCenter.Connect(center, [&root](const std::string& section) {
    root.Context().Resolve<signin::SupportService>().ShowFAQSection(section);
  });
  center.updateChipsAmount.Connect(
      center, [&root](int chips) { root.Context().Resolve<lobby::ChipsAmountController>().AnimateChipsAmount(chips); });
  // Opened over the center, which asks it whether gifts can be sent.
  auto& send = social::InstallSendGifts(*parts.host);
  center.askSendGiftsPossible.Connect(send, &social::SendGiftsEntryScript::Init);
  logic.RequestGiftUser.Connect(send, &social::SendGiftsEntryScript::Init);
  parts.start.events->OnBaseLayerRequestOtherInfosEnter.Connect(logic, [&logic] { logic.RequestGiftUsers(); });
  send.SendGiftsPossible.Connect(center, &social::MessagesCenterEntryScript::OnAnswerSendGiftPossible);
  center.goToSendGifts.Connect(send, &social::SendGiftsEntryScript::Open);
  // As at the lobby's start, the question is only for a device that can post notifications.
  if (auto* permission = root.Get<lobby::CheckPushNotificationPermissionScript>()) {
    for (Event<>* check : {&center.permissionCheck, &send.CheckIOSPushNotification}) {
      check->Connect(*permission, [permission] {
        if (sdk::Kit<sdk::IPermissions>().CanPostNotifications()) permission->CheckPushNotificationPermission();
      });
    }
  }
  // The shop is built after the center: it is found when the center closes towards it.
  center.goToShop.Connect(center, [&root] { root.Context().Resolve<shop::ChipsShopEntryScript>().GoToShop(); });
  auto& links = parts.root.Context().Resolve<lobby::DeeplinkManagerScript>();
  // The diary, from its button on the top menu, whose count is the unread news; online only, like the gifts.
  auto& diary = social::InstallDiary(*parts.host);
  logic.requestDiary.Connect(diary, &social::DiaryEntryScript::RequestDiary);
  auto& diaryButton =
      parts.host->AddTopBarButton({.name = "News", .glyph = ui::icons::kNotifications, .shown = ui::RowShown::Online});
  diaryButton.Clicked().Connect(diary, &social::DiaryEntryScript::Open);
  auto& unread = ui::BuildBadge(diaryButton.GetNode());
  diary.updateNbUnreadNotification.Connect(unread, &ui::BadgeScript::SetCount);
  diary.showSpinner.Connect(*parts.spinnerTopMost, &ui::SpinnerScript::ShowSpinner);
  diary.sendInsideLink.Connect(links, &lobby::DeeplinkManagerScript::CheckInGameLink);
  AddGameInvitations(parts, links);
  center.showProfile.Connect(center, [&root](const std::string& uid) {
    root.Context().Resolve<users::IWantToShowPlayerProfileSetter>().Show(uid);
  });

  const auto openGifts = [&center] { center.Open(social::MessagesCenterState::Gifts); };
  menu.goToGift.Connect(center, openGifts);
  links.showMysteryGift.Connect(center, openGifts);
  // The free chips are earned in the gifts: the video's gift and those of the game.
  links.showEarnFreeChips.Connect(center, openGifts);
  // The notifications of gifts open the gifts, that of a friend request the requests; the daily bonus's and the
  // wheel's open their gift too, once the gifts have come.
  const auto openGift = [&center](social::Gift::GiftEnum kind) {
    center.Open(social::MessagesCenterState::Gifts);
    center.screen->giftsScript->OpenOnceFetched(kind);
  };
  using namespace lobby;
  root.Get<CheckForDailyBonusClickedWhenPushNotifWasClickedScript>()->OnAppOpenedWithDailyBonus.Connect(
      center, [openGift] { openGift(social::Gift::GiftEnum::DailyGift); });
  root.Get<CheckForFreeGiftClickedWhenPushNotifWasClickedScript>()->OnAppOpenedWithFreeGift.Connect(center, openGifts);
  root.Get<CheckForFriendRequestClickedWhenPushNotifWasClickedScript>()->onAppOpenedWithFriendRequest.Connect(
      center, [&center] { center.Open(social::MessagesCenterState::FriendsRequests); });
  root.Get<CheckForMessageCenterRequestWhenPushNotifWasClickedScript>()->OnAppOpenedMessageCenter.Connect(center,
                                                                                                          openGifts);
  root.Get<CheckForWheelOfFortuneClickedWhenPushNotifWasClickedScript>()->OnAppOpenedWithWheelOfFortune.Connect(
      center, [openGift] { openGift(social::Gift::GiftEnum::WheelOfFortune); });
  // Invitations to play go through the device's share sheet; where there is none, nothing offers them.
  if (users::ShareWrapperScript::IsAvailable()) {
    auto& share = center.GetNode().Add<users::ShareWrapperScript>();
    const auto invite = [&share] { share.Share(); };
    center.InviteFriends.Connect(share, invite);
    send.WantMoreFriend.Connect(share, invite);
    links.showFriendsInvite.Connect(share, invite);
  }
}

}  // namespace zedivi::app
