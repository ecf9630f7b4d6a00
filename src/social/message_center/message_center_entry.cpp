#include "engine/core/log.h"
#include "foundation/config/setting_keys.h"
#include "social/friends/friend_invitations.h"
#include "social/message_center/message_center.h"
#include "users/profile_services.h"

// The message center's part in the scene: the counts of the top menu's badge from the lobby's start, and, once the
// center is built, the road of its events to the scene.

namespace zedivi::social {
namespace {

/// Passes a center's event on to the scene's, which the scene's parts listen to.
template <class... Args>
void Forward(Event<Args...>& from, Component& owner, Event<Args...>& to) {
  from.Connect(owner, [&to](const Args&... args) { to.Invoke(args...); });
}

}  // namespace

void MessagesCenterEntryScript::GetMessages() {
  if (screen) return screen->GetMessages();
  if (!config->GetBoolean(kOnlineModeKey)) return;
  FetchGiftsForCount().Forget(Disposable);
  FetchRequestsForCount().Forget(Disposable);
}

void MessagesCenterEntryScript::Open(MessagesCenterState start) {
  panel.Built();
  screen->SetStartState(start);
  panel.Open();
}

Task<Result<GiftsCollection>> MessagesCenterEntryScript::GetGifts(CancellationToken token) {
  co_return co_await giftsService_->GetMessages(std::move(token));
}

Task<> MessagesCenterEntryScript::FetchGiftsForCount() {
  if (FetchingGifts()) co_return;
  fetchingGifts_ = true;
  const auto answer = co_await GetGifts(Token());
  fetchingGifts_ = false;
  // A center built meanwhile takes the answer as its own fetch's.
  if (screen) co_return co_await screen->giftsScript->Receive(answer);
  KeepGifts(answer);
}

void MessagesCenterEntryScript::KeepGifts(const Result<GiftsCollection>& answer) {
  if (answer.IsOk()) {
    const GiftsCollection& c = answer.Value();
    const auto receivedTime = static_cast<float>(UnscaledTime().count());
    kept_.acceptAllEnabled = c.AcceptAllEnable;
    kept_.piggyBankKnown = true;
    kept_.piggyTaken = c.AcceptedGiftCount;
    kept_.piggyQuota = c.PiggyBankQuota;
    kept_.piggyWaiting = c.NextPiggyBankPendingGiftCount;
    kept_.piggyTimeLeft = c.NextPiggyBank;
    kept_.piggyStart = Seconds(receivedTime);
    if (config->GetBoolean(kFacebookUserKey) && c.Share) {
      kept_.shareRemaining = c.Share->RemainingShareCount;
      kept_.shareReward = c.Share->RewardAmount;
    }
    kept_.gifts = GiftsOfAnswer(c, receivedTime, kept_.videos, kept_.shareRemaining,
                                OffersGoogleRow(*partnerButtonVisibilityService_, *config));
  }
  nbGifts_ = CountAvailable(kept_.gifts);
  UpdateCount();
}

Task<> MessagesCenterEntryScript::FetchRequestsForCount() {
  const auto answer = co_await friendsService_->GetFriendsAsync(Token());
  if (screen) co_return screen->friendInvitationsPanelScript->ReceiveFriendInvitations(answer);
  if (answer.IsOk()) {
    invitations_.clear();
    for (const auto& json : answer.Value().Invitations)
      invitations_.push_back(std::make_shared<FriendInvitation>(json));
    nbFriendsRequest_ = static_cast<int>(invitations_.size());
    UpdateCount();
  } else {
    LogError("Impossible to parse ParseFriendInvitations answer");
  }
  // The social network's suggestions are only known to the center.
  requestsAnswered_ = true;
  nbFriendsSuggestions_ = 0;
  UpdateCount();
}

void MessagesCenterEntryScript::UpdateCount() const {
  sendNbMessages.Invoke(nbFriendsSuggestions_ + nbFriendsRequest_ + nbGifts_);
}

void MessagesCenterEntryScript::OnAnswerSendGiftPossible(bool possible) {
  if (screen) screen->OnAnswerSendGiftPossible(possible);
}

void MessagesCenterEntryScript::SetNbAvailableAdsVideo(int nbVideo) {
  if (screen) return screen->SetNbAvailableAdsVideo(nbVideo);
  kept_.videos = nbVideo;
  SetMovieTickets(kept_.gifts, nbVideo);
  nbGifts_ = CountAvailable(kept_.gifts);
  UpdateCount();
}

void MessagesCenterEntryScript::OnMovieTicketChipsEarned(int nbChipsGain) {
  if (screen) return screen->OnMovieTicketChipsEarned(nbChipsGain);
  // Only the center plays the videos: with no claim under way, the count of those left is all that changes.
  kept_.videos -= 1;
  LogError("Error, received movie ticket answer, but no gift clicked!");
}

void MessagesCenterEntryScript::OnMovieTicketValidationFailed() {
  if (screen) screen->OnMovieTicketValidationFailed();
}

void MessagesCenterEntryScript::OnMovieTicketSkippedOrFailedToLoadOnClick() {
  if (screen) screen->OnMovieTicketSkippedOrFailedToLoadOnClick();
}

void MessagesCenterEntryScript::Attach(CanvasMessagesCenterScript& center) {
  screen = center;
  GiftsScript& gifts = *center.giftsScript;
  FriendInvitationsPanelScript& requests = *center.friendInvitationsPanelScript;
  // The scene keeps no copy of the gifts once the center has them: its next fetch frees the kept records.
  gifts.Adopt(std::exchange(kept_, {}));
  requests.Adopt(std::move(invitations_), requestsAnswered_);
  center.SeedCounts(nbGifts_, nbFriendsRequest_, nbFriendsSuggestions_);
  Forward(center.sendNbMessages, *this, sendNbMessages);
  Forward(center.InviteFriends, *this, InviteFriends);
  Forward(center.ShowInfosGiftsMessageCenter, *this, ShowInfosGiftsMessageCenter);
  for (auto [from, to] :
       {std::pair{&center.askSendGiftsPossible, &askSendGiftsPossible},
        std::pair{&center.increaseCriticalAnimationEvent, &increaseCriticalAnimationEvent},
        std::pair{&center.decreaseCriticalAnimationEvent, &decreaseCriticalAnimationEvent},
        std::pair{&center.facebookConnect, &facebookConnect}, std::pair{&center.showVideoAds, &showVideoAds}}) {
    Forward(*from, *this, *to);
  }
}

}  // namespace zedivi::social
