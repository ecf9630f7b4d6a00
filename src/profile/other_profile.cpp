/*
 * Drives the panel that shows another player: one controller fills it and handles friend requests,
 * abuse reports and the club, the other handles recruiting. Loaded profiles arrive on a stream
 * that both listen to, and the first controller drops those that are not of the player now shown.
 * A club's overview is fetched, published through a setter and drawn from a stream, not directly
 * by the task that fetched it. Requests to the services run as tasks tied to the controller, and
 * what they change on the panel comes after the wait.
 */
#include "profile/other_profile.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "engine/io/preferences.h"
#include "engine/io/text.h"
#include "foundation/helpers/animation_helper.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "users/profile_services.h"

namespace zedivi::profile {

using enum PlayerProfileState;

namespace {

// The one reason that a report from here carries; the player is not asked for another.
constexpr auto kReportType = users::ReportAbuseType::InsultingNickname;
/// How far a stored date may lie ahead of the servers' clock before it counts as written by a clock set ahead.
constexpr int64_t kClockStepSeconds = 60;

}  // namespace

// Gives the panel's view and connects its buttons the first time, so the other methods can call it
// freely. The handlers check currentPlayerShown at the click, because the view outlives a single
// player.
PlayerProfileScript& PlayerProfileOtherPlayerController::playerProfileScript() {
  if (view_.Get()) return *view_;
  PlayerProfileScript& view = playerOtherProfileScript_->View();
  // Stored before the wiring: a call back into this method from WireView then returns above
  // instead of wiring twice.
  view_ = view;
  WireView(view);
  view.buttonRecruit->Clicked().Connect(*this, [this] {
    if (currentPlayerShown) recruitPlayerSubject_.OnNext(currentPlayerShown->UId);
  });
  view.buttonReportPlayer->Clicked().Connect(*this, [this] {
    if (currentPlayerShown) ReportPlayerHandler(currentPlayerShown->UId);
  });
  view.buttonHandleFriend->Clicked().Connect(*this, &PlayerProfileOtherPlayerController::FriendHandler);
  return view;
}

void PlayerProfileOtherPlayerController::InitializeController() {
  PlayerProfileAbstractController::InitializeController();
  playerProfileStream_
      ->Filter([this](const users::PlayerProfile& profile) {
        // Compared when the profile arrives, so a slow answer about a player shown earlier changes
        // nothing.
        return currentPlayerShown && profile.UserUid == currentPlayerShown->UId;
      })
      .Subscribe(*this, [this](const users::PlayerProfile& profile) {
        // A ClubId of -1 means no club: there is nothing to fetch, and the area for that case is
        // shown at once.
        if (profile.ClubId == -1) return playerProfileScript().noClubArea->SetActive(true);
        GetClubOverviewTask(profile.ClubId).Forget(*this);
      });
  requestedClubOverviewStream_
      ->Filter([this](const clubs::ClubOverview& overview) {
        // An overview is drawn only if it is of the club in the current profile, which drops one
        // that comes late, after a change of player.
        return currentProfile && overview.ClubId == currentProfile->ClubId;
      })
      .Subscribe(*this, [this](const clubs::ClubOverview& overview) { ShowClub(overview); });
}

// Accepts every uid but the one stored as the player's own.
bool PlayerProfileOtherPlayerController::CheckIfShowProfile(const users::PlayerProfileShowParameters& parameters) {
  return parameters.Uid != config->GetString(PersistentData::UidKey);
}

// Puts the panel in its read-only state and picks the friend button's side. It can run again on
// the same view, as RemoveFriendConfirm does, so it sets both what is shown and what is hidden.
void PlayerProfileOtherPlayerController::SetActionButtons() {
  PlayerProfileScript& view = playerProfileScript();
  view.inputFieldManager->SetEnabled(false);
  TextField& field = view.inputFieldManager->InputField();
  field.readOnly = true;
  field.SetInteractable(false);
  view.buttonInvitationSent->SetActive(false);
  view.buttonReportPlayer->GetNode().SetActive(true);
  view.buttonEditNickname->SetInteractable(false);
  view.imageEditNickname->SetActive(false);
  if (view.navigationContainer) view.navigationContainer->SetActive(false);
  view.buttonHandleFriend->GetNode().SetActive(true);
  // Without a loaded profile the player counts as no friend, and the button offers to add them.
  const bool friends = currentProfile && currentProfile->IsFriend;
  view.imageFriend->SetText(friends ? view.spriteRemoveFriend : view.spriteAddFriend);
  view.textFriend->SetText(Localize(friends ? "PROFILE_REMOVE_FRIEND" : "PROFILE_ADD_FRIEND"));
  view.buttonHandleFriend->SetLook(friends ? ui::ButtonLook::Secondary : ui::ButtonLook::Primary);
  // Comes after SetLook, so that the icon takes the color the label has under the chosen look.
  view.imageFriend->SetColor(view.textFriend->GetColor());
}

// Only opening from loading and closing from the statistics are animated; other states give no
// sequence.
std::optional<TweenSequence> PlayerProfileOtherPlayerController::GetAnimationScreen(PlayerProfileState state) {
  PlayerProfileScript& view = playerProfileScript();
  if (state == StatsToClosed) return AnimationHelper::GetClosingSequence(*view.top, *view.content);
  if (state == LoadingToStats) return AnimationHelper::GetOpeningSequence(*view.top, *view.content, *view.screenStats);
  return std::nullopt;
}

void PlayerProfileOtherPlayerController::RemoveFriendConfirm(const users::RemoveFriendConfirmed& confirmed) {
  if (CurrentState() == Closed || !currentPlayerShown || !currentProfile) return;
  // The confirmation may concern another player than the one shown, or a removal that failed: the
  // button then stays as it is.
  if (!confirmed.Success || confirmed.Uid != currentPlayerShown->UId) return;
  // Changed before the buttons are set, since SetActionButtons reads this flag to offer adding
  // again.
  currentProfile->IsFriend = false;
  SetActionButtons();
}

void PlayerProfileOtherPlayerController::FriendHandler() {
  if (!currentPlayerShown || !currentProfile) return;
  if (currentProfile->IsFriend) return RequestRemoveFriend(currentPlayerShown).Forget(*this);
  SendAddFriend(-1).Forget(*this);
}

// Needs currentPlayerShown to be set, which FriendHandler checks before starting it.
Task<> PlayerProfileOtherPlayerController::SendAddFriend(int64_t gameRequestId) {
  // A copy kept by the coroutine, so the uid holds through the wait even if another player is
  // shown meanwhile.
  const std::string uid = currentPlayerShown->UId;
  ShowSpinner(true);
  const auto answer = co_await UnlessCanceled(friendService->AddFriendAsync(uid, gameRequestId, Token()));
  // Hidden before the answer is looked at, so that a canceled request does not leave the spinner
  // up.
  ShowSpinner(false);
  if (!answer) co_return;
  if (answer->IsErr()) {
    const std::string message = answer->Error().Message();
    LogError("Error on AddFriend : {0}", message.empty() ? "Unknown error" : message);
    co_return;
  }
  PlayerProfileScript& view = playerProfileScript();
  if (answer->Value().Success) {
    view.buttonHandleFriend->GetNode().SetActive(false);
    view.buttonInvitationSent->SetActive(true);
  } else if (answer->Value().ErrorType() == users::AddFriendJson::kTooManyFriends) {
    ShowMaxBuddiesPopup();
  } else {
    LogError("AddFriend : not successful, technical error");
  }
}

void PlayerProfileOtherPlayerController::ShowMaxBuddiesPopup() {
  auto& popup = *playerProfileScript().maxBuddiesErrorPopupConfig;
  std::string text = Localize("POPUP_ERROR_INVITE_FRIEND_MAX_BUDDIES_DESC");
  text = ReplaceAll(text, MaxBuddiesToken, std::to_string(config->GetInt(MaxBuddiesKey)));
  // The name goes in last: a nickname that happens to contain the limit's token is left as it is.
  popup.BottomText = ReplaceAll(text, "%USER_NAME%", currentPlayerShown ? currentPlayerShown->Name : "");
  popupManager->ShowPopup(popup);
}

// Asks for confirmation, unless this player was reported too recently. The date of the last report
// is kept in the preferences under a key for each player, so reporting one does not hold back
// reporting another.
void PlayerProfileOtherPlayerController::ReportPlayerHandler(const std::string& userId) {
  PlayerProfileScript& view = playerProfileScript();
  const std::string key = fmt::format(ReportedPlayerPlayerPrefKeyFormat, userId);
  if (Prefs().Has(key)) {
    const int64_t now = SecondsNow();
    const std::optional<int64_t> last = ParseInt64(Prefs().GetString(key));
    // With now at 1000, a stored 1061 is replaced by 1000, while 1050 is within the 60 seconds
    // allowed and stays.
    if (!last || *last > now + kClockStepSeconds) {
      // A date that no longer reads, or that a clock set ahead wrote, counts as a report made now, so that the hour
      // runs from here.
      Prefs().SetString(key, std::to_string(now));
      Prefs().Save();
    }
    // A date slightly ahead gives a negative age, such as 1000 - 1050 = -50, and so counts as
    // recent. An unreadable date is refused here as well, having just been replaced.
    if (!last || static_cast<double>(now - *last) <= ReportAbuseMinDelayInSeconds) {
      return popupManager->ShowPopup(*view.reportPlayerAlreadyDonePopupConfig);
    }
  }
  auto& question = *view.confirmReportPlayerPopupConfig;
  // The uid is captured by value because the answer comes after this call has returned. Going back
  // counts as a no.
  question.AddOnAnswer(*this, [this, userId](bool answer) { AnswerReportPlayerHandler(answer, userId); });
  question.AddOnBackFunction(*this, [this, userId] { AnswerReportPlayerHandler(false, userId); }, true);
  popupManager->ShowPopup(question);
}

void PlayerProfileOtherPlayerController::AnswerReportPlayerHandler(bool answer, const std::string& uid) {
  if (answer) ReportPlayerTask(uid).Forget(*this);
}

// Takes the uid by value: the coroutine still needs it after the wait, when a caller's string may
// be gone.
Task<> PlayerProfileOtherPlayerController::ReportPlayerTask(std::string uid) {
  PlayerProfileScript& view = playerProfileScript();
  ShowSpinner(true);
  const auto answer = co_await UnlessCanceled(reportAbuseService_->ReportPlayer(uid, kReportType, Token()));
  ShowSpinner(false);
  if (!answer) co_return;
  // A failed call, an answer that does not parse and a refusal in the answer all end the same way,
  // in the technical error.
  const auto report = answer->IsOk() ? TryReadJson<users::ReportAbuseAnswer>(answer->Value()) : std::nullopt;
  if (!report || !report->s) {
    LogError("Error on ReportPlayer : {0}", uid);
    co_return popupManager->ShowPopup(*view.reportPlayerTechnicalErrorPopupConfig);
  }
  // Written only once the report is accepted, so that a failed one can be tried again at once.
  Prefs().SetString(fmt::format(ReportedPlayerPlayerPrefKeyFormat, uid), std::to_string(SecondsNow()));
  Prefs().Save();
  popupManager->ShowPopup(*view.reportPlayerSuccessPopupConfig);
}

// Whole seconds of the servers' time, rounded down. Stored dates and the ages computed from them
// both use it, which keeps them comparable.
int64_t PlayerProfileOtherPlayerController::SecondsNow() const {
  return std::chrono::floor<std::chrono::seconds>(serverTime_->ServerTime()).time_since_epoch().count();
}

// Publishes the overview instead of drawing it; on failure it only logs, and the club's area is
// left alone.
Task<> PlayerProfileOtherPlayerController::GetClubOverviewTask(int64_t clubId) {
  const auto overview = co_await clubsInfoUpdater_->GetClubOverview(clubId, Token());
  overview.LogIfException();
  if (overview.IsOk()) requestedClubOverviewSetter_->SetRequestedOverview(overview.Value());
}

void PlayerProfileOtherPlayerController::ShowClub(const clubs::ClubOverview& overview) {
  PlayerProfileScript& view = playerProfileScript();
  view.clubsArea->SetActive(true);
  view.clubName->SetText(Localize("PROFILE_CLUB", {{"%CLUB_NAME%", overview.Name}}));
  // Both setters are needed, one to ask for the image and one to give its use back. Where either
  // is absent, the plate stands in for the drawn icon.
  const bool drawn = coatOfArmImageHighRequestSetter_ && coatOfArmDecreaseClubMaterialHighUseSetter_;
  view.clubIconPlate->SetActive(!drawn);
  view.clubIcon->GetNode().SetActive(drawn);
  if (!drawn) return;
  // Copied for the handler below, which runs long after the overview's reference has ended.
  const int64_t clubId = overview.ClubId;
  coatOfArmImageHighRequestSetter_->SetImageRequest({*view.clubIcon, clubId});
  // One use for each club shown, given back once the club's area goes, or the view with it.
  view.clubIcon->BecameDisabled().First().Subscribe(
      *this, [this, clubId](Unit) { coatOfArmDecreaseClubMaterialHighUseSetter_->SetDecreaseId(clubId); });
}

void PlayerProfileRecruitController::InitializeController() {
  playerProfileStream_->Subscribe(*this, [this](const users::PlayerProfile& profile) {
    // Another player's profile is built before it loads: a profile loaded before is the player's own.
    PlayerProfileScript* other = playerProfileOtherScript_->IfBuilt();
    if (!other) return;
    PlayerProfileScript& view = *other;
    // Clears the mark left by a request to the player shown before.
    view.recruitSent->SetActive(false);
    view.buttonRecruit->GetNode().SetActive(profile.UserUid != config_->GetString(PersistentData::UidKey) &&
                                            profile.CanBeRecruitedByClub);
  });
  playerProfileRecruitPlayerStream_->Subscribe(*this, [this](const std::string& uid) {
    sendRecruitUserRequestService_->SendRecruitUserRequest(
        uid, {*this, [this](const std::optional<clubs::SendRecruitUserRequestAnswer>& answer) {
                // Without an answer, the call failed: that is told as the unknown error, and the spinners hide.
                clubs::SendRecruitUserRequestAnswer told;
                // An answer whose status is the enum's zero value is treated like a missing one.
                told.Status = answer && answer->Status != clubs::SendRecruitUserRequestStatus{}
                                  ? answer->Status
                                  : clubs::SendRecruitUserRequestStatus::UnknownError;
                sendRecruitUserAnswerSetter_->SetSendRecruitUserRequestAnswer(told);
              }});
  });
  // Each answer is told on the latest profile shown.
  playerProfileStream_
      ->SwitchMap([this](const users::PlayerProfile& profile) {
        // A new profile replaces the previous inner subscription, so an answer is handled once,
        // not once for each profile loaded so far.
        return sendRecruitUserAnswerStream_->Map(
            [profile](const clubs::SendRecruitUserRequestAnswer& answer) { return std::pair{answer.Status, profile}; });
      })
      .Subscribe(*this, [this](const std::pair<clubs::SendRecruitUserRequestStatus, users::PlayerProfile>& handled) {
        HandleAnswer(handled.first, handled.second);
      });
}

// Any answer takes the recruit button away, until a newly loaded profile decides on it again.
void PlayerProfileRecruitController::HandleAnswer(clubs::SendRecruitUserRequestStatus status,
                                                  const users::PlayerProfile& profile) {
  PlayerProfileScript& view = playerProfileOtherScript_->View();
  view.buttonRecruit->GetNode().SetActive(false);
  if (status == clubs::SendRecruitUserRequestStatus::Success) return view.recruitSent->SetActive(true);
  auto& popup = *popupRecruitClubAnswerFailed_;
  // The text's key ends in the status number: a status of 3 gives the prefix followed by "3". Each
  // failure status thus needs its own localized text.
  popup.BottomText = FailKeyPrefix + std::to_string(static_cast<int>(status));
  // A user not found leaves the name empty, and the popup is still shown.
  const users::UserInformationPtr user = usersInformationService_->GetUserInformation(profile.UserUid);
  popup.SetKeyValueToReplace({{"%USER_NAME%", user ? user->Name : ""}});
  popupManager_->ShowPopup(popup);
}

}  // namespace zedivi::profile
