/*
 * Forwards the profile and friend requests to profileCalls_. Friends can be listed, added and
 * removed either through a callback or through a task. The callback forms take the uid by
 * reference, while the task forms own it and move it on, so it does not depend on the caller's
 * string while the task runs.
 */
#include "users/profile_calls.h"
#include "webservice/webservice.h"

namespace zedivi::webservice {

void Webservice::GetTransactionHistory(RequestCallback callback) {
  return profileCalls_->GetTransactionHistory(std::move(callback));
}

void Webservice::GetUserAchievements(RequestCallback callback) {
  return profileCalls_->GetUserAchievements(std::move(callback));
}

void Webservice::GetFriends(RequestCallback callback) { return profileCalls_->GetFriends(std::move(callback)); }

Task<Result<users::FriendsJson>> Webservice::GetFriendsAsync(CancellationToken cancellationToken) {
  return profileCalls_->GetFriendsAsync(std::move(cancellationToken));
}

// The callback comes first here, while AddFriendAsync starts with the uid and ends with the token.
void Webservice::AddFriend(RequestCallback callback, const std::string& uid, int64_t gameRequestId) {
  return profileCalls_->AddFriend(std::move(callback), uid, gameRequestId);
}

Task<Result<users::AddFriendJson>> Webservice::AddFriendAsync(std::string uid, int64_t gameRequestId,
                                                              CancellationToken cancellationToken) {
  return profileCalls_->AddFriendAsync(std::move(uid), gameRequestId, std::move(cancellationToken));
}

void Webservice::RemoveFriend(RequestCallback callback, const std::string& uid) {
  return profileCalls_->RemoveFriend(std::move(callback), uid);
}

// The bool sits inside the Result, so a caller has two things to check: that the request
// succeeded, and then the value it carries.
Task<Result<bool>> Webservice::RemoveFriendAsync(std::string uid, CancellationToken cancellationToken) {
  return profileCalls_->RemoveFriendAsync(std::move(uid), std::move(cancellationToken));
}

}  // namespace zedivi::webservice
