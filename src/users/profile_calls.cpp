#include "users/profile_calls.h"

#include "users/endpoints.h"
#include "users/requests.h"
#include "web/bodies.h"
#include "web/reading.h"

namespace zedivi::users {

using namespace web;

namespace {

std::string AddFriendBody(const std::string& uid, int64_t gameRequestId) {
  return FormBody(R"({{ userToken:"{userToken}", uid:"{uid}", gameRequestId:{gameRequestId}, platform:{platform} }})",
                  users::AddFriendRequest{UserToken(), uid, gameRequestId, kPlatform});
}

std::string RemoveFriendBody(const std::string& uid) {
  return FormBody(R"({{ userToken:"{userToken}", uid:"{uid}", platform:{platform} }})",
                  users::RemoveFriendRequest{UserToken(), uid, kPlatform});
}

}  // namespace

void ProfileCalls::GetTransactionHistory(RequestCallback callback) {
  client_->Send(users::kGetTransactionHistory, WriteJson(Signed()), callback);
}

void ProfileCalls::GetUserAchievements(RequestCallback callback) {
  const auto body = FormBody(R"({{ userToken: "{userToken}", platform:{platform} }})", Signed());
  client_->Send(users::kGetUserAchievements, body, callback);
}

void ProfileCalls::GetFriends(RequestCallback callback) { client_->Send(users::kGetFriends, TokenBody(), callback); }

Task<Result<users::FriendsJson>> ProfileCalls::GetFriendsAsync(CancellationToken token) {
  co_return Read<users::FriendsJson>(co_await client_->Post(users::kGetFriends, TokenBody(), token));
}

void ProfileCalls::AddFriend(RequestCallback callback, const std::string& uid, int64_t gameRequestId) {
  client_->Send(users::kAddFriend, AddFriendBody(uid, gameRequestId), callback);
}

Task<Result<users::AddFriendJson>> ProfileCalls::AddFriendAsync(std::string uid, int64_t gameRequestId,
                                                                CancellationToken token) {
  co_return Read<users::AddFriendJson>(
      co_await client_->Post(users::kAddFriend, AddFriendBody(uid, gameRequestId), token));
}

void ProfileCalls::RemoveFriend(RequestCallback callback, const std::string& uid) {
  LogDebug("RemoveFriend! {}", uid);
  client_->Send(users::kRemoveFriend, RemoveFriendBody(uid), callback);
}

Task<Result<bool>> ProfileCalls::RemoveFriendAsync(std::string uid, CancellationToken token) {
  co_return (co_await client_->Post(users::kRemoveFriend, RemoveFriendBody(uid), token))
      .Map([](const std::string& text) { return text == "true"; });
}

}  // namespace zedivi::users
