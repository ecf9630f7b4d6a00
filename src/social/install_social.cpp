#include "social/install_social.h"

#include "engine/async/task.h"
#include "engine/core/log.h"
#include "foundation/streams/lobby_contracts.h"
#include "social/diary/diary_screen.h"
#include "social/friend_online/friend_online.h"
#include "social/friend_online/friend_online_toast.h"
#include "social/invitations/game_invitations.h"
#include "social/message_center/message_center.h"
#include "social/send_gifts/send_gifts.h"
#include "ui/icons.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"
#include "ui/screen_host.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/input_disabler.h"
#include "ui/widgets/spinner.h"
#include "users/share_wrapper_script.h"

namespace zedivi::social {

namespace {

/// The friends' invitations: the count on the variants' choice, the panel, and the seat that an accepted one takes.
void AddGameInvitations(ui::ScreenHost& host) {
  InstallGameInvitations(host);
  host.Link("game-invites").Connect(host, [&context = host.Root().Context()](const std::string&) {
    context.Resolve<GameInvitationsController>().Open();
  });
}

/// The toast of friends who come online, fed by the relationship channel; the profile's installer binds the player's
/// option, its switch.
void AddFriendsOnline(ui::ScreenHost& host) {
  Node& root = host.Root();
  InstallFriendOnlineNotification(root, root.Context().Resolve<Node>(ui::kScreensArea));
}

/// The switch to a partner's account starts the game again: the player is told so first, and may stay.
Task<> SwitchAccountIfConfirmed(Ref<ui::IPopupManager> popups, Ref<ui::PopupConfig> question,
                                Ref<IPartnerSignIn> signIn, SignInPartner partner) {
  if (co_await popups->Ask(*question) == ui::PopupAnswer::Yes) signIn->ConnectWith(partner);
}

/// The message center's wishes that the lobby, the sign-in and the other features answer.
void WireMessagesCenter(ui::ScreenHost& host, MessagesCenterEntryScript& center) {
  Container& context = host.Root().Context();
  center.sendNbMessages.Connect(center, [topBar = host.topBar](int count) { topBar->SetGiftsNumber(count); });
  auto& inputDisabler = context.Resolve<ui::InputDisablerScript>();
  center.increaseCriticalAnimationEvent.Connect(inputDisabler,
                                                &ui::InputDisablerScript::IncreaseCriticalAnimationCount);
  center.decreaseCriticalAnimationEvent.Connect(inputDisabler,
                                                &ui::InputDisablerScript::DecreaseCriticalAnimationCount);
  // A partner's incentive row switches the account to that partner, as the account's own buttons do.
  auto& signIn = context.Resolve<IPartnerSignIn>();
  auto& restart =
      ui::AddQuestion(host.Root(), "PARTNER_SIGN_IN_RESTART_QUESTION", "COMMON_CANCEL", "PARTNER_SIGN_IN_RESTART_YES");
  const auto switchTo = [&center, &restart, &signIn,
                         popups = Ref<ui::IPopupManager>(context.Resolve<ui::PopupManager>())](SignInPartner partner) {
    return [&center, &restart, &signIn, popups, partner] {
      SwitchAccountIfConfirmed(popups, restart, signIn, partner).Forget(center);
    };
  };
  center.facebookConnect.Connect(center, switchTo(SignInPartner::Facebook));
  center.ShowInfosGiftsMessageCenter.Connect(
      center, [&context](const std::string& section) { context.Resolve<IHelpSections>().ShowFAQSection(section); });
}

/// The news, from their button on the top bar, whose count is the unread ones; online only, like the gifts.
void AddDiary(ui::ScreenHost& host) {
  Container& context = host.Root().Context();
  auto& diary = InstallDiary(host);
  ui::ITopBar& bar = *host.topBar;
  bar.DiaryClicked().Connect(diary, &DiaryEntryScript::Open);
  diary.updateNbUnreadNotification.Connect(diary, [&bar](int unread) { bar.ReceiveNumberDiaryNotif(unread); });
  diary.showSpinner.Connect(context.Resolve<ui::SpinnerScript>(ui::kSpinnerTopMost), &ui::SpinnerScript::ShowSpinner);
  auto& links = context.Resolve<IInGameLinks>();
  diary.sendInsideLink.Connect(diary, [&links](const std::string& link) { links.CheckInGameLink(link); });
}

/// The notifications of gifts open the gifts, that of a friend request the requests; the daily bonus's and the wheel's
/// open their gift too, once the gifts have come. Several invitations stacked open the invitations.
void OpenWhatPushesAskFor(Container& context, MessagesCenterEntryScript& center) {
  const auto openGift = [&center](Gift::GiftEnum kind) {
    center.Open(MessagesCenterState::Gifts);
    center.screen->giftsScript->OpenOnceFetched(kind);
  };
  context.Resolve<IPushOpeningStream>().Subscribe(center, [&center, &context, openGift](PushOpening opening) {
    switch (opening) {
      case PushOpening::DailyBonus: return openGift(Gift::GiftEnum::DailyGift);
      case PushOpening::WheelOfFortune: return openGift(Gift::GiftEnum::WheelOfFortune);
      case PushOpening::FreeGift:
      case PushOpening::MessageCenter: return center.Open(MessagesCenterState::Gifts);
      case PushOpening::FriendRequest: return center.Open(MessagesCenterState::FriendsRequests);
      case PushOpening::GameInvitations: return context.Resolve<GameInvitationsController>().Open();
    }
  });
}

}  // namespace

void InstallSocial(ui::ScreenHost& host) {
  Node& root = host.Root();
  Container& context = root.Context();
  AddFriendsOnline(host);
  auto& center = InstallMessagesCenter(host);
  auto& requests = context.Resolve<ILobbyStartRequestStream>();
  requests.Subscribe(center, [&center](LobbyStartRequest request) {
    if (request == LobbyStartRequest::ReceivedGifts) center.GetMessages();
  });
  WireMessagesCenter(host, center);
  // Opened over the center, which asks it whether gifts can be sent.
  auto& send = InstallSendGifts(host);
  center.askSendGiftsPossible.Connect(send, &SendGiftsEntryScript::Init);
  requests.Subscribe(send, [&send](LobbyStartRequest request) {
    if (request == LobbyStartRequest::GiftUsers) send.Init();
  });
  send.SendGiftsPossible.Connect(center, &MessagesCenterEntryScript::OnAnswerSendGiftPossible);
  if (auto* permission = context.TryResolve<IPushNotificationPermission>()) {
    send.CheckIOSPushNotification.Connect(center, [permission] { permission->CheckPushNotificationPermission(); });
  }
  AddDiary(host);
  AddGameInvitations(host);

  const auto openGifts = [&center] { center.Open(MessagesCenterState::Gifts); };
  host.topBar->GiftsClicked().Connect(center, openGifts);
  host.topBar->FriendClicked().Connect(center, [&center] { center.Open(MessagesCenterState::FriendsRequests); });
  // The free chips are earned in the gifts: the video's gift and those of the game.
  for (const char* word : {"messagecenter", "mysterygifts", "earn-free-chips"}) {
    host.Link(word).Connect(center, [openGifts](const std::string&) { openGifts(); });
  }
  OpenWhatPushesAskFor(context, center);
  // Invitations to play go through the device's share sheet; where there is none, nothing offers them. The friends'
  // own list is the profile's tab.
  Ref<users::ShareWrapperScript> share;
  if (users::ShareWrapperScript::IsAvailable()) {
    share = center.GetNode().Add<users::ShareWrapperScript>();
    const auto invite = [share] { share->Share(); };
    center.InviteFriends.Connect(*share, invite);
    send.WantMoreFriend.Connect(*share, invite);
  }
  host.Link("friends").Connect(center, [share](const std::string&) {
    if (share) share->Share();
  });
}

}  // namespace zedivi::social
