/*
 * Runs the friend requests tab from fetch to dismissal. Requests and then suggestions are gathered
 * in one list of shared models, which the list manager shows through rows that are bound again and
 * again. An accept or decline passes through BeginAnswers, which puts the models in the answered
 * set and takes one hold on the message center. Each reply then marks its model complete or takes
 * it out of the set. Once nothing in the set is pending, the rows play their answers, and the last
 * to end removes the models, updates the counts and releases the hold.
 */
#include "social/friends/friend_invitations.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "foundation/config/setting_keys.h"
#include "foundation/localization/localize.h"
#include "foundation/result/exception.h"
#include "social/message_center/message_center.h"
#include "ui/theme.h"
#include "users/profile_services.h"
#include "web/reading.h"
#include "web/transport/http_exchange.h"

namespace zedivi::social {
namespace {

using Kind = FriendInvitationEnum;

constexpr char kSponsorshipValueKey[] = "SponsorshipValue";

// The kinds are single bits, so a mask can name several: with maskDismiss at 3, Classic (1 & 3 =
// 1) and Suggested (2 & 3 = 2) both pass.
bool IsKindIn(const FriendInvitation& invitation, int mask) {
  return (static_cast<int>(invitation.FriendInvitationType) & mask) != 0;
}

}  // namespace

// FbFriend stays empty for this kind, so a reply can find the request only by its Uid.
FriendInvitation::FriendInvitation(const users::FriendInvitationJson& json) : FriendInvitation(Kind::Classic) {
  Uid = json.Uid;
}

// Uid stays empty for this kind; the friend's id in FbFriend identifies it instead.
FriendInvitation::FriendInvitation(const Json& suggestion) : FriendInvitation(Kind::Suggested) {
  FbFriend.emplace(suggestion);
}

void FriendInvitationExposer::MyInitialize() {
  // Both streams are subscribed once, and their filters read the row's request at each event.
  // Binding the row to another request therefore needs no new subscription.
  singleUserUpdatedStream_
      ->Filter([this](const users::UserInformationPtr& user) {
        return currentExposedFriendInvitationInformation_ &&
               user->UId == currentExposedFriendInvitationInformation_->Uid;
      })
      .Subscribe(Disposable, [this](const users::UserInformationPtr& user) { textName->SetText(user->Name); });
  avatarSpriteUpdatedStream_
      ->Filter([this](const users::AvatarSpriteInfoPtr& info) {
        const auto& shown = currentExposedFriendInvitationInformation_;
        // The kind is tested as well, since a suggestion's picture comes from the social network
        // and not from this stream.
        return shown && shown->FriendInvitationType == Kind::Classic && info->Uid == shown->Uid;
      })
      .Subscribe(Disposable, [this](const users::AvatarSpriteInfoPtr& info) { imageGiver->SetAvatarInfo(*info); });
  acceptButton->Clicked().Connect(Disposable, [this] { FriendInvitationClickedAccepted(); });
  declineButton->Clicked().Connect(Disposable, [this] { FriendInvitationClickedDeclined(); });
}

void FriendInvitationExposer::SetExposedFriendInvitation(FriendInvitationPtr invitation, int index) {
  // Must come before any field changes. An animation still running belongs to the previous
  // request, and its callback has to see that request and IsAnimationOver as true, before the flag
  // is lowered for the new one.
  EndAnimationHandler();
  currentFriendInvitationIndex_ = index;
  IsAnimationOver = false;
  // The invitation must not be null, as it is dereferenced just below.
  currentExposedFriendInvitationInformation_ = std::move(invitation);
  ResetAnimator();
  const FriendInvitation& shown = *currentExposedFriendInvitationInformation_;
  switch (shown.FriendInvitationType) {
    case Kind::Suggested: {
      const FacebookFriend& friendOf = *shown.FbFriend;
      textName->SetText(friendOf.Name);
      textReward->SetText(Localize("FRIEND_INVITATIONS_SUGGESTION_SPONSORSHIP_INFO",
                                   {{"%SPONSORSHIP_VALUE%", LocalizeNumber(config->GetInt(kSponsorshipValueKey))}}));
      if (!friendOf.AvatarUrl.empty()) {
        // The lambda captures nothing and takes all it needs as parameters. A coroutine copies its
        // parameters into its frame, while captures would die with this temporary lambda at the
        // first suspension.
        [](Ref<FriendInvitationExposer> row, FriendInvitationPtr wanted, std::string url) -> Task<> {
          const Sprite picture = co_await row->usersAvatarService_->GetFacebookAvatar(std::move(url));
          // The row may have been bound to another request, or disabled, while the picture loaded.
          // Holding the wanted model as a shared pointer keeps it alive, so equal addresses do
          // mean the same request.
          if (row->currentExposedFriendInvitationInformation_ != wanted) co_return;
          row->imageGiver->SetAvatar(picture);
          row->imageGiver->SetDefaultFrame();
        }(*this, currentExposedFriendInvitationInformation_, friendOf.AvatarUrl)
                                                                                                 .Forget(Disposable);
      }
      return;
    }
    case Kind::Classic: {
      const auto user = usersInformationService_->GetUserInformation(shown.Uid);
      // An unknown user clears the name, so that the previous request's name does not linger. The
      // stream subscribed in MyInitialize fills it in once the user is known.
      textName->SetText(user ? user->Name : "");
      if (const auto avatar = usersAvatarService_->GetUserAvatarInfo(shown.Uid)) imageGiver->SetAvatarInfo(*avatar);
      return;
    }
  }
  // Both cases return, so only a value outside the enum gets here.
  LogError("Could not recognize Friend Invitation Type : {0}", static_cast<int>(shown.FriendInvitationType));
}

void FriendInvitationExposer::ResetAnimator() {
  // A row bound while inactive skips this, and OnEnabled runs it again once the row is active.
  if (!currentExposedFriendInvitationInformation_ || !IsActiveAndEnabled()) return;
  animatorReceiver->AcceptedReset();
  animatorReceiver->DeclinedReset();
  // Rows alternate by index: 0 and 2 are even, 1 and 3 odd. The background below uses the same
  // test, so graph and colour agree.
  animatorReceiver->EvenSet(currentFriendInvitationIndex_ % 2 == 0);
  animatorReceiver->FriendInvitationTypeSet(
      static_cast<int>(currentExposedFriendInvitationInformation_->FriendInvitationType));
  animatorReceiver->ResetSet();
  background->SetColor(currentFriendInvitationIndex_ % 2 == 0 ? GiftsExposer::EvenColors.back
                                                              : GiftsExposer::OddColors.back);
}

void FriendInvitationExposer::LaunchAnimation(Function<void(FriendInvitationExposer&)> callback) {
  // A stored callback marks an animation in progress. The new callback is dropped, not queued.
  if (callBackAfterAnimation_) return;
  callBackAfterAnimation_ = std::move(callback);
  // The callback is stored already, so ending at once still reaches the caller, which would
  // otherwise wait for this row forever.
  if (!currentExposedFriendInvitationInformation_) {
    LogError("Launch animation clicked called, but no currentExposed friend invitation!");
    return EndAnimationHandler();
  }
  // The graph's end of the answer calls back.
  if (currentExposedFriendInvitationInformation_->IsAccepted) {
    // As the last sibling, the answer's node is drawn over the rest of the row.
    acceptTransform->SetAsLastSibling();
    animatorReceiver->AcceptedSet();
  } else {
    declineTransform->SetAsLastSibling();
    animatorReceiver->DeclinedSet();
  }
}

void FriendInvitationExposer::EndAnimationHandler() {
  // Raised before the callback runs, because the panel's callback reads this flag on each
  // concerned row to learn whether all have ended.
  IsAnimationOver = true;
  // The callback is taken out of the field before it is called. If it leads back here, by
  // disabling or rebinding the row, it is not called a second time.
  auto callback = std::exchange(callBackAfterAnimation_, {});
  if (!callback) return;
  if (GetNode().IsActiveInHierarchy()) GetNode().SetSiblingIndex(0);
  callback(*this);
}

void FriendInvitationExposer::OnDisabled() {
  // A row disabled in mid-animation still reports its end, so the panel does not wait for it. This
  // comes before the reset so that the callback finds the row with its request.
  EndAnimationHandler();
  currentExposedFriendInvitationInformation_.reset();
}

void FriendInvitationExposer::ClickOnPicture() {
  if (!currentExposedFriendInvitationInformation_) return;
  switch (currentExposedFriendInvitationInformation_->FriendInvitationType) {
    case Kind::Classic: return showProfile.Invoke(currentExposedFriendInvitationInformation_->Uid);
    case Kind::Suggested:
      // The text is written at each click, so the popup shows the value the configuration holds at
      // that moment.
      sponsorshipBenefitsInfoPopup->BottomText =
          Localize("POPUP_FRIEND_INVITATIONS_SUGGESTION_INFO_TEXT",
                   {{"%SPONSORSHIP_REWARD%", LocalizeNumber(config->GetInt(kSponsorshipValueKey))}});
      return popupManager_->ShowPopup(*sponsorshipBenefitsInfoPopup);
  }
  LogError("Unrecognized type : {0}",
           static_cast<int>(currentExposedFriendInvitationInformation_->FriendInvitationType));
}

void FriendInvitationsManagerList::ApplyConversion(FriendInvitationExposer& view, int index) {
  ADismissibleCollectionManagerScript::ApplyConversion(view, index);
  const bool shown = HasModel(index);
  // Activation comes before binding: ResetAnimator ignores an inactive row. An index without a
  // model only hides its view.
  view.GetNode().SetActive(shown);
  if (shown) view.SetExposedFriendInvitation(Items[index], index);
}

void FriendInvitationsManagerList::KeepAddedView(FriendInvitationExposer& view, Vec2 firstPlace) {
  if (!originalItems_) return;
  // The two vectors grow together, so one index gives both a view and its first place.
  originalOrderItem_.emplace_back(view);
  originalPositions_.push_back(firstPlace);
}

std::vector<Ref<FriendInvitationExposer>> FriendInvitationsManagerList::LiveRows() const {
  std::vector<Ref<FriendInvitationExposer>> rows;
  for (const auto& row : originalOrderItem_) {
    // Views that are hidden past the end of the list hold no request and are left out.
    if (row->IsActiveAndNotDestroyed() && row->GetExposedFriendInvitation()) rows.push_back(row);
  }
  return rows;
}

void FriendInvitationsDismissableList::ViewAdded(FriendInvitationExposer& view, Vec2 firstPlace) {
  ADismissScript::ViewAdded(view, firstPlace);
  list->KeepAddedView(view, firstPlace);
}

FriendInvitationsPanelScript::ReplyOutcome FriendInvitationsPanelScript::ReadReply(
    const std::optional<users::ReplyFriendInvitationAnswer>& answer) {
  // Success is tested before the error, so it wins if both are present. Without success, an error
  // of type 2 gives MaxBuddies, and any other type, or no error at all, gives TechnicalError.
  if (!answer) return ReplyOutcome::TechnicalError;
  if (answer->Success) return ReplyOutcome::Recorded;
  if (answer->e && answer->e->Type == kMaxBuddiesError) return ReplyOutcome::MaxBuddies;
  return ReplyOutcome::TechnicalError;
}

void FriendInvitationsPanelScript::OnDisabled() {
  StopAllRoutines();
  scrollRect->content->SetAnchoredPosition({});
  scrollRect->StopMovement();
  // Closing while answers are awaited forgets them.
  if (std::exchange(held_, false)) canvasMessagesCenter->DecreaseCriticalAnimation();
  animating_ = false;
  // With the answered set empty, a reply that arrives later finds no request and is only logged.
  // Requests whose answers were awaited are still available and can be answered again.
  concerned_.clear();
  allDismissedFriendInvitations_.clear();
  // A switch of tabs keeps the list.
  if (!canvasMessagesCenter->IsOpen()) allFriendInvitations_.clear();
}

void FriendInvitationsPanelScript::OnEnabled() {
  // Lists whatever arrived or was kept while the tab was inactive, since ReceiveFriendSuggestions
  // fills the rows only of an active tab.
  if (!allFriendInvitations_.empty()) managerFriendInvitationsList->ResetAllItems(allFriendInvitations_);
}

void FriendInvitationsPanelScript::GetMessages() {
  if (isDestroyed) return;
  // The spinner stays up through both steps; ReceiveFriendSuggestions takes it down.
  canvasMessagesCenter->ShowSpinnerhandler(true);
  RequestFriendInvitationsTask().Forget(Disposable);
}

Task<> FriendInvitationsPanelScript::RequestFriendInvitationsTask() {
  ReceiveFriendInvitations(co_await friendsService_->GetFriendsAsync(Token()));
}

void FriendInvitationsPanelScript::Adopt(std::vector<FriendInvitationPtr> invitations, bool answered) {
  allFriendInvitations_ = std::move(invitations);
  // Without an answer, an empty list does not yet mean that there are no requests, so the message
  // is left alone.
  if (answered) noFriendInvitationMessageDisplay->SetActive(allFriendInvitations_.empty());
}

void FriendInvitationsPanelScript::ShowPopup(ui::PopupConfig& popup) { canvasMessagesCenter->ShowPopup(popup); }

void FriendInvitationsPanelScript::ReceiveFriendInvitations(const Result<users::FriendsJson>& answer) {
  if (answer.IsOk()) {
    allFriendInvitations_.clear();
    for (const auto& json : answer.Value().Invitations) {
      allFriendInvitations_.push_back(std::make_shared<FriendInvitation>(json));
    }
    // Counted before the suggestions are appended, so the size is the number of requests alone.
    canvasMessagesCenter->SetNbFriendInvitations(static_cast<int>(allFriendInvitations_.size()));
  } else {
    LogError("Impossible to parse ParseFriendInvitations answer");
    onFriendInvitationsWSTechnicalError.Invoke();
  }
  if (requestFriendsInvitationsSuggestions.HasListeners()) {
    requestFriendsInvitationsSuggestions.Invoke(
        [this](const std::vector<Json>& suggestions) { ReceiveFriendSuggestions(suggestions); });
  } else {
    // An empty set of suggestions takes the same path, which fills the list, sets the counts and
    // takes the spinner down.
    ReceiveFriendSuggestions({});
  }
}

void FriendInvitationsPanelScript::ReceiveFriendSuggestions(const std::vector<Json>& suggestions) {
  // Appended, so the suggestions stand after the requests.
  for (const Json& suggestion : suggestions)
    allFriendInvitations_.push_back(std::make_shared<FriendInvitation>(suggestion));
  if (IsActiveAndEnabled()) managerFriendInvitationsList->ResetAllItems(allFriendInvitations_);
  canvasMessagesCenter->SetNbSuggestions(static_cast<int>(std::ranges::count_if(allFriendInvitations_, FuncSuggested)));
  noFriendInvitationMessageDisplay->SetActive(allFriendInvitations_.empty());
  canvasMessagesCenter->FriendInvitationsReceived();
  canvasMessagesCenter->ShowSpinnerhandler(false);
}

void FriendInvitationsPanelScript::ReceiveAcceptFriendInvitation(FriendInvitationExposer& row) {
  const auto& invitation = row.GetExposedFriendInvitation();
  // The comparison is by pointer: a model that has left the list is refused, even if a newer one
  // has the same Uid.
  if (!invitation || !std::ranges::count(allFriendInvitations_, invitation)) {
    LogError("Error, friend Invitation not in list! {0}", invitation ? invitation->Uid : "");
    return;
  }
  // The braces copy the shared pointer into the batch, so the request stays valid if the row is
  // bound to another meanwhile.
  HandleAcceptFriendInvitation({invitation});
}

void FriendInvitationsPanelScript::ReceiveDeclineFriendInvitation(FriendInvitationExposer& row) {
  const auto& invitation = row.GetExposedFriendInvitation();
  if (!invitation || !std::ranges::count(allFriendInvitations_, invitation)) {
    LogError("Error, friend Invitation not in list! {0}", invitation ? invitation->Uid : "");
    return;
  }
  HandleDeclineFriendInvitation({invitation});
}

bool FriendInvitationsPanelScript::BeginAnswers(std::vector<FriendInvitationPtr>& invitations) {
  // A request answered already, or whose answer is awaited, is not answered again.
  std::erase_if(invitations, [this](const auto& invitation) {
    return !invitation->IsAvailable || std::ranges::count(allDismissedFriendInvitations_, invitation) > 0;
  });
  if (invitations.empty()) return false;
  // A batch of suggestions alone does not raise the question about notifications.
  if (friendInvitationsPermissionCheck && std::ranges::any_of(invitations, FuncClassic)) {
    friendInvitationsPermissionCheck->CheckPushNotificationPermission();
  }
  // The answered set and its hold come first: an answer may be back at once.
  allDismissedFriendInvitations_.insert(allDismissedFriendInvitations_.end(), invitations.begin(), invitations.end());
  // One hold covers all the answers in flight. A second answer given while the first is awaited
  // finds held_ true and adds no other increase, matching the single decrease at the end.
  if (!std::exchange(held_, true)) {
    canvasMessagesCenter->IncreaseCriticalAnimation();
    canvasMessagesCenter->ShowSpinnerhandler(true);
  }
  return true;
}

void FriendInvitationsPanelScript::ReplyClassic(const FriendInvitation& invitation, bool accept) {
  // The callback is handed the uid and the choice along with the exchange, so replies may return
  // in any order and still be matched.
  canvasMessagesCenter->ReplyFriendInvitation(
      {*this, [this](const web::HttpExchange& request, const std::string& uid,
                     bool accepted) { ParseClassicFriendInvitation(request, uid, accepted); }},
      invitation.Uid, accept);
}

void FriendInvitationsPanelScript::HandleAcceptFriendInvitation(std::vector<FriendInvitationPtr> invitations) {
  if (!BeginAnswers(invitations)) return;
  // The loop walks its own copy of the batch, because an answer that comes at once may erase from
  // the answered set. The whole batch is in that set already, so an early answer cannot end it
  // while others are pending.
  for (const auto& invitation : invitations) {
    switch (invitation->FriendInvitationType) {
      case Kind::Suggested:
        sendFriendInvitationSuggestion.Invoke(invitation->FbFriend->Id, [this](std::string friendId, bool result) {
          ParseSuggestedFriendInvitation(friendId, result);
        });
        continue;
      case Kind::Classic: ReplyClassic(*invitation, true); continue;
    }
    return LogError("Unknown friend invitation type {0}", static_cast<int>(invitation->FriendInvitationType));
  }
}

void FriendInvitationsPanelScript::HandleDeclineFriendInvitation(std::vector<FriendInvitationPtr> invitations) {
  if (!BeginAnswers(invitations)) return;
  bool declinedSuggestion = false;
  for (const auto& invitation : invitations) {
    switch (invitation->FriendInvitationType) {
      case Kind::Suggested:
        declineFriendInvitationSuggestion.Invoke(invitation->FbFriend->Id);
        // No reply is awaited for a declined suggestion, so it is complete at once.
        invitation->SetComplete(false);
        declinedSuggestion = true;
        continue;
      case Kind::Classic: ReplyClassic(*invitation, false); continue;
    }
    LogError("Unknown friend invitation type {0}", static_cast<int>(invitation->FriendInvitationType));
    break;
  }
  // A batch of suggestions alone has no reply that would end it, so the check is made here. If
  // requests were declined too, it finds them pending and their replies check again.
  if (declinedSuggestion) CheckAllFriendInvitationsAnswer();
}

FriendInvitationPtr FriendInvitationsPanelScript::FoundFriendInvitationUserId(const std::string& uid) const {
  const auto found = std::ranges::find_if(allDismissedFriendInvitations_, [&](const auto& invitation) {
    // Suggestions have an empty Uid, so the first test keeps an empty uid from matching one of
    // them.
    return !invitation->Uid.empty() && invitation->Uid == uid;
  });
  // Returns a copy of the pointer. Callers pass it to std::erase on this same vector, where a
  // reference to an element would change during the erase.
  return found == allDismissedFriendInvitations_.end() ? nullptr : *found;
}

FriendInvitationPtr FriendInvitationsPanelScript::FoundFriendInvitationFacebookId(const std::string& facebookId) const {
  const auto found = std::ranges::find_if(allDismissedFriendInvitations_, [&](const auto& invitation) {
    return invitation->FbFriend && invitation->FbFriend->Id == facebookId;
  });
  return found == allDismissedFriendInvitations_.end() ? nullptr : *found;
}

void FriendInvitationsPanelScript::ParseClassicFriendInvitation(const web::HttpExchange& request,
                                                                const std::string& uid, bool accept) {
  const auto answer = web::ReadAnswer<users::ReplyFriendInvitationAnswer>(request);
  const FriendInvitationPtr invitation = FoundFriendInvitationUserId(uid);
  const std::string& text = answer.text;
  // Also the end for a reply that arrives after the tab has closed and emptied the set.
  if (!invitation) {
    LogError("Did not found corresponding game invitation : \n{0}", text);
    return;
  }
  if (answer.record && answer.record->e) {
    // An error's type that is no number is a technical error.
    const Json raw = Json::TryParse(text).value_or(Json());
    const Json& type = raw["e"]["t"];
    if (!type.IsNull() && !type.ToInt()) {
      try {
        // Called only for the message of the exception, which goes to the log. The outcome below
        // does not depend on it.
        static_cast<void>(type.AsInt());
      } catch (const std::exception& error) {
        LogError("FriendInvitationsPanelScript Invalid Cast Exception : {0}", error.what());
      }
    }
  }
  // A recorded answer stays in the set as complete, so its row will play. The other outcomes take
  // the request out, still available, so that it does not block the rest. Of three answers with
  // two recorded and one refused, the set ends with two, both complete, and the batch can finish.
  switch (ReadReply(answer.record)) {
    case ReplyOutcome::Recorded:
      ConsumeAppRequest(*answer.record);
      invitation->SetComplete(accept);
      break;
    case ReplyOutcome::MaxBuddies:
      std::erase(allDismissedFriendInvitations_, invitation);
      onFriendInvitationsReplyWSMaxBuddiesError.Invoke();
      break;
    case ReplyOutcome::TechnicalError:
      // An answer that does not read, or a call that failed and has shown the web's own popup, is only logged; the
      // request stays to be answered again, and the batch can end.
      std::erase(allDismissedFriendInvitations_, invitation);
      if (!answer.record) {
        LogError("Impossible to parse ParseClassicFriendInvitation answer:\n{0}", text);
        canvasMessagesCenter->ShowSpinnerhandler(false);
      } else {
        onFriendInvitationsReplyWSTechnicalError.Invoke();
      }
      break;
  }
  // Needed after a failure too: taking out the last pending request may be what completes the
  // batch.
  CheckAllFriendInvitationsAnswer();
}

void FriendInvitationsPanelScript::ConsumeAppRequest(const users::ReplyFriendInvitationAnswer& answer) {
  if (answer.grid.IsMissing() || !config->GetBoolean(kFacebookUserKey)) return;
  const Json& grid = answer.grid.value;
  // The id may come as text or as another JSON value. Text \"123\" and the number 123 both give
  // 123, and -1 in either form ends the method below.
  const std::string id = grid.IsText() ? grid.ToText().value_or("") : grid.Dump();
  if (id == "-1") return;
  Exception("FriendsInvitationsPanelScript : This was supposed to be dead code").Log();
  // The id becomes a path of the social network's API: only the digits of a request's id are taken as one.
  if (id.empty() || !std::ranges::all_of(id, [](char c) { return (c >= '0' && c <= '9') || c == '_'; })) {
    return LogError("An app request's id that is no id: \"{0}\"", id);
  }
  // The dependency is optional; without it nothing is deleted.
  if (!appRequests_) return;
  appRequests_->DeleteAppRequest(*this, id, [](const std::string& raw) {
    LogInfo("FriendInvitationPanelScript Game Request Id Consumption: {0}", raw);
  });
}

void FriendInvitationsPanelScript::ParseSuggestedFriendInvitation(const std::string& facebookId, bool result) {
  const FriendInvitationPtr invitation = FoundFriendInvitationFacebookId(facebookId);
  if (!invitation) {
    LogError("Suggested Friend Invitation is null");
    return;
  }
  if (result) {
    invitation->SetComplete(true);
  } else {
    // A suggestion that could not be sent leaves the set but stays in the tab's list, still
    // available.
    std::erase(allDismissedFriendInvitations_, invitation);
  }
  CheckAllFriendInvitationsAnswer();
}

void FriendInvitationsPanelScript::CheckAllFriendInvitationsAnswer() {
  // Without a hold there is no batch to end. While rows are playing, a further reply must not
  // start them again.
  if (!held_ || animating_) return;
  // True for an empty set as well, so a batch whose answers all failed still goes on to release
  // its hold.
  if (!std::ranges::all_of(allDismissedFriendInvitations_, PredicateIsFriendInvitationComplete)) return;
  // Set before any row is launched: a row may call back at once, and AnimationFriendExposerOver
  // ignores calls while this is false.
  animating_ = true;
  concerned_ = friendInvitationsDismissableList->GetAllConcerned(allDismissedFriendInvitations_);
  canvasMessagesCenter->ShowSpinnerhandler(false);
  // No row shows the answered requests, for instance when they are scrolled away, so the batch
  // ends without an animation.
  if (concerned_.empty()) return AnimationFriendExposerOver(nullptr);
  // Iterates over a copy, because the last row's callback clears concerned_, possibly within this
  // loop.
  for (const auto& row : std::vector(concerned_)) {
    row->LaunchAnimation([this](FriendInvitationExposer& ended) { AnimationFriendExposerOver(&ended); });
  }
}

void FriendInvitationsPanelScript::AnimationFriendExposerOver(FriendInvitationExposer* /*row*/) {
  if (!animating_) return;
  // Each row calls here as it ends, and only the last gets past this line. With three rows, the
  // first two calls return and the third finishes the batch.
  if (!std::ranges::all_of(concerned_, PredicateIsFriendInvitationAnimationComplete)) return;
  for (const auto& invitation : allDismissedFriendInvitations_) {
    if (IsKindIn(*invitation, maskDismiss)) std::erase(allFriendInvitations_, invitation);
  }
  if (allDismissedFriendInvitations_.size() == 1) {
    // By its request: the row that showed it may show another by now, or none may, and then only the models change.
    if (IsKindIn(*allDismissedFriendInvitations_.front(), maskDismiss)) {
      // The models are already updated above; this call closes the gap on screen. It must come
      // before the answered set is cleared, as it reads its only element.
      friendInvitationsDismissableList->Dismiss(allDismissedFriendInvitations_.front());
    }
  } else {
    // Any other count, none included: the list refills once its graph has hidden it.
    friendInvitationsPanelAnimator->HiddenSetTrue();
  }
  allDismissedFriendInvitations_.clear();
  concerned_.clear();
  // Lowered before the hold is released, so that the next batch can play its own answers.
  animating_ = false;
  UpdateCounts();
  noFriendInvitationMessageDisplay->SetActive(allFriendInvitations_.empty());
  if (std::exchange(held_, false)) canvasMessagesCenter->DecreaseCriticalAnimation();
}

void FriendInvitationsPanelScript::UpdateCounts() {
  // Only requests still to be answered are counted, and both counts are taken from the list after
  // the answered ones have left it.
  canvasMessagesCenter->SetNbFriendInvitations(
      static_cast<int>(std::ranges::count_if(allFriendInvitations_, FuncClassicAndAvailable)));
  canvasMessagesCenter->SetNbSuggestions(
      static_cast<int>(std::ranges::count_if(allFriendInvitations_, FuncSuggestedAndAvailable)));
}

void FriendInvitationsPanelScript::ResetFriendInvitationsList() {
  if (!IsActiveAndEnabled()) return;
  // The rows are filled first and shown after, so the refill is not seen. An inactive tab is left
  // to OnEnabled.
  managerFriendInvitationsList->ResetAllItems(allFriendInvitations_);
  friendInvitationsPanelAnimator->HiddenSetFalse();
}

}  // namespace zedivi::social
