/*
 * Shows the toast for friends who came online, from the arrival of an id to the closing of the
 * view. Each announcement first takes a new token, which cancels the toast before it, then loads
 * the names, sets the text, opens the animator and waits for a reason to close. A single friend
 * also gets an avatar, kept up to date by a task that runs beside the toast under the same token.
 */
#include "social/friend_online/friend_online_toast.h"

#include "animbind/friend_online_notification_canvas_animation_controller.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "foundation/localization/localize.h"
#include "social/friend_online/friend_online.h"
#include "users/settings.h"

namespace zedivi::social {
namespace {

// A user who could not be found counts as one with an empty name.
std::string NameOf(const users::UserInformationPtr& user) { return user ? user->Name : ""; }

}  // namespace

void FriendOnlineNotificationController::InitializeController() {
  singleNotificationStream_->Subscribe(
      *this, [this](const std::string& uid) { SingleUserNotification(uid, NewToken()).Forget(*this); });
  bufferedNotificationStream_->Subscribe(*this, [this](const std::vector<std::string>& ids) {
    // Checked before NewToken, so an empty list leaves the current toast alone.
    if (ids.empty()) return;
    // A group of one takes the single path, which has the avatar and the wording for one friend.
    if (ids.size() == 1) return SingleUserNotification(ids.front(), NewToken()).Forget(*this);
    BufferedUsersNotification(ids, NewToken()).Forget(*this);
  });
}

CancellationToken FriendOnlineNotificationController::NewToken() {
  StopCurrent();
  // Derived from the controller's own token, so the end of the controller cancels the toast as
  // well.
  currentToken_.emplace(Token());
  return currentToken_->Token();
}

void FriendOnlineNotificationController::StopCurrent() {
  if (!currentToken_) return;
  currentToken_->Cancel();
  currentToken_.reset();
}

Task<> FriendOnlineNotificationController::SingleUserNotification(std::string uid, CancellationToken token) {
  // Started without waiting, so picture and name load side by side.
  SetAvatar(uid, token).Forget(*this);
  const auto user = co_await usersInformationService_->GetUserInformationTask(uid, token);
  friendOnlineNotificationTransform_->SetActive(true);
  friendOnlineNotificationText_->SetText(GetNotificationTextFromUserName(NameOf(user)));
  animatorControllerReceiver_->OpenedSet(true);
  co_await WaitForCloseTask(token);
  // Cancels the toast's own token, which ends the loop in SetAvatar; without this it would go on
  // listening for the friend's picture after the toast.
  StopCurrent();
  animatorControllerReceiver_->OpenedSet(false);
}

Task<> FriendOnlineNotificationController::BufferedUsersNotification(std::vector<std::string> ids,
                                                                     CancellationToken token) {
  // Turned off for a group; SingleUserNotification turns it on again.
  friendOnlineNotificationTransform_->SetActive(false);
  const auto users = co_await usersInformationService_->GetUsersInformationTask(ids, token);
  friendOnlineNotificationText_->SetText(GetNotificationTextFromUserNames(users));
  animatorControllerReceiver_->OpenedSet(true);
  co_await WaitForCloseTask(token);
  StopCurrent();
  animatorControllerReceiver_->OpenedSet(false);
}

Task<> FriendOnlineNotificationController::SetAvatar(std::string uid, CancellationToken token) {
  // A friend whose picture the cache lacks is fetched; the update below shows it.
  if (const auto info = usersAvatarService_->GetUserAvatarInfo(uid)) {
    friendOnlineNotificationImage_->SetAvatarInfo(*info);
  } else {
    usersAvatarService_->GetUserAvatarTask(uid, token).Forget(*this);
  }
  // Keeps following the updates after the first picture, so a later one for the same friend
  // replaces it while the toast lasts.
  while (!token.IsCancellationRequested()) {
    const auto info = co_await avatarUpdateStream_
                          ->Filter([uid](const users::AvatarSpriteInfoPtr& each) { return each && each->Uid == uid; })
                          .FirstAsync(token);
    friendOnlineNotificationImage_->SetAvatarInfo(*info);
  }
}

// Returns at the first of three events: the player's option goes off, the button is clicked, or
// the display time runs out. The source of its own lets the final Cancel stop the two waits that
// lost without cancelling the whole toast.
Task<> FriendOnlineNotificationController::WaitForCloseTask(CancellationToken token) {
  CancellationSource close(token);
  co_await WhenAny(acceptFriendOnlineNotificationStream_->Filter([](bool on) { return !on; }).FirstAsync(close.Token()),
                   button_->Clicked().NextAsync(close.Token()), Delay(Seconds(displayDelay_), close.Token()));
  close.Cancel();
}

std::string FriendOnlineNotificationController::GetNotificationTextFromUserName(const std::string& userName) {
  // Without a name there is no text at all, rather than a sentence with a gap.
  if (userName.empty()) return "";
  return Localize("FRIEND_ONLINE_NOTIFICATION_TEXT", {{"%USER_NAME%", userName}});
}

std::string FriendOnlineNotificationController::GetNotificationTextFromUserNames(
    const std::vector<users::UserInformationPtr>& users) {
  const size_t count = users.size();
  if (count == 0) {
    LogError("0 Users found in Notification Names, this should not happen");
    return "";
  }
  if (count == 1) {
    LogError("1 Users found in Notification Names, this should not happen");
    return GetNotificationTextFromUserName(NameOf(users.front()));
  }
  // Two, three and four users have a key each, and from five on they share one. Six users give the
  // shared key, three names and an others count of 3.
  const std::string key = count >= 5 ? "FRIENDS_ONLINE_NOTIFICATION_TEXT_USER_COUNT_5_OR_MORE"
                                     : fmt::format("FRIENDS_ONLINE_NOTIFICATION_TEXT_USER_COUNT_{}", count);
  // The first two entries exist because smaller counts returned above; the third needs its check.
  // The cast keeps the subtraction signed, so two users give -1 and not a huge unsigned number.
  return Localize(key, {{"%USER_NAME1%", NameOf(users[0])},
                        {"%USER_NAME2%", NameOf(users[1])},
                        {"%USER_NAME3%", count > 2 ? NameOf(users[2]) : ""},
                        {"%OTHERS_COUNT%", std::to_string(static_cast<int>(count) - 3)}});
}

}  // namespace zedivi::social
