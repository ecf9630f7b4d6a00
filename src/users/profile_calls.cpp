/*
 * Builds the body of each profile and friends call, sends it through the web client, and hands
 * back either the finished request or a result read from its text. Calls that can alter the friend
 * list look at the answer first and publish FriendListChanged through FriendListChangedIf, before
 * the caller hears of the outcome. The callback and the awaited form of a call share one body
 * builder, so both send the same fields. The Facebook call instead updates the users held by the
 * information service.
 */
#include "users/profile_calls.h"

#include "users/endpoints.h"
#include "users/requests.h"
#include "users/users_information_service.h"
#include "web/bodies.h"
#include "web/reading.h"
#include "web/records/loose_json.h"
#include "web/transport/http_exchange.h"

namespace zedivi::users {

using namespace web;

namespace {

// The placeholders have the spelling of the keys in the request's Fields, and the doubled braces
// stand for literal ones. The record is filled by position, so its members must keep their order.
// The uid goes inside quotes and may be any text, while gameRequestId goes in as a bare number.
std::string AddFriendBody(const std::string& uid, int64_t gameRequestId) {
  return FormBody(R"({{ userToken:"{userToken}", uid:"{uid}", gameRequestId:{gameRequestId}, platform:{platform} }})",
                  users::AddFriendRequest{UserToken(), uid, gameRequestId, kPlatform});
}

std::string RemoveFriendBody(const std::string& uid) {
  return FormBody(R"({{ userToken:"{userToken}", uid:"{uid}", platform:{platform} }})",
                  users::RemoveFriendRequest{UserToken(), uid, kPlatform});
}

}  // namespace

void ProfileCalls::GetUserAchievements(RequestCallback callback) {
  const auto body = FormBody(R"({{ userToken: "{userToken}", platform:{platform} }})", Signed());
  client_->Send(users::kGetUserAchievements, body, std::move(callback));
}

void ProfileCalls::GetFriends(RequestCallback callBack) {
  client_->Send(users::kGetFriends, TokenBody(), std::move(callBack));
}

Task<Result<users::FriendsJson>> ProfileCalls::GetFriendsAsync(CancellationToken token) {
  co_return Read<users::FriendsJson>(co_await client_->Post(users::kGetFriends, TokenBody(), token));
}

void ProfileCalls::AddFriend(RequestCallback callBack, const std::string& uid, int64_t gameRequestId) {
  // Wraps the caller's callback so that the answer is checked on the way. A failed request, a text
  // that does not read and an answer without Success all leave the friend list unannounced, yet
  // the caller still gets the request.
  const RequestCallback added{
      *this, [this, callBack](const HttpExchange& request) {
        const auto answer = request.IsSuccess() ? TryReadJson<users::AddFriendJson>(request.Text()) : std::nullopt;
        FriendListChangedIf(answer && answer->Success);
        callBack(request);
      }};
  client_->Send(users::kAddFriend, AddFriendBody(uid, gameRequestId), added);
}

Task<Result<users::AddFriendJson>> ProfileCalls::AddFriendAsync(std::string uid, int64_t gameRequestId,
                                                                CancellationToken token) {
  auto answer =
      Read<users::AddFriendJson>(co_await client_->Post(users::kAddFriend, AddFriendBody(uid, gameRequestId), token));
  // Published before the return, so listeners have heard of the new friend by the time the
  // awaiting caller resumes.
  FriendListChangedIf(answer.IsOk() && answer.Value().Success);
  co_return answer;
}

void ProfileCalls::RemoveFriend(RequestCallback callBack, const std::string& uid) {
  LogDebug("RemoveFriend! {}", uid);
  const RequestCallback removed{*this, [this, callBack](const HttpExchange& request) {
                                  // The whole text must equal true: a JSON object, or the word
                                  // with a space after it, counts as not removed.
                                  FriendListChangedIf(request.IsSuccess() && request.Text() == "true");
                                  callBack(request);
                                }};
  client_->Send(users::kRemoveFriend, RemoveFriendBody(uid), removed);
}

Task<Result<bool>> ProfileCalls::RemoveFriendAsync(std::string uid, CancellationToken token) {
  // Map turns only the text of a successful call into a bool. An error stays an error, which lets
  // the caller tell a failed call from a refused removal, the latter being Ok with false.
  auto removed =
      (co_await client_->Post(users::kRemoveFriend, RemoveFriendBody(uid), token)).Map([](const std::string& text) {
        return text == "true";
      });
  FriendListChangedIf(removed.IsOk() && removed.Value());
  co_return removed;
}

void ProfileCalls::ReplyFriendInvitation(FriendInvitationReplyCallback callback, const std::string& uid, bool accept) {
  const auto body = FormBody(R"({{ userToken: "{userToken}", uId: "{uId}", accept: {accept}, platform:{platform} }})",
                             ReplyFriendInvitationRequest{UserToken(), uid, accept, kPlatform});
  // Captures by copy, because uid is a reference and the caller's string may be gone when the
  // answer comes.
  const RequestCallback replied{*this, [=, this](const HttpExchange& request) {
                                  const auto answer = request.IsSuccess()
                                                          ? TryReadJson<ReplyFriendInvitationAnswer>(request.Text())
                                                          : std::nullopt;
                                  // Declining adds nobody, so a successful refusal does not
                                  // announce a change.
                                  FriendListChangedIf(accept && answer && answer->Success);
                                  callback(request, uid, accept);
                                }};
  client_->Send(kReplyFriendInvitation, body, replied);
}

void ProfileCalls::GetUsersIdsWithFbIds(const std::vector<std::string>& fbIds, WebCallback<> callback) {
  const auto body = FormBody(R"({{ userToken:"{userToken}", fbids:{fbids}, platform:{platform} }})",
                             FacebookIdsRequest{UserToken(), fbIds, kPlatform});
  // A failed request is passed on as empty text, not dropped, so that ParseFbIds still reaches the
  // caller's callback.
  client_->Send(kGetIdsFromFbIds, body, {*this, [this, callback](const HttpExchange& request) {
                                           ParseFbIds(request.IsSuccess() ? request.Text() : "", callback);
                                         }});
}

void ProfileCalls::ParseFbIds(const std::string& jsonText, const WebCallback<>& callback) {
  // Text that does not parse is replaced by a default Json, so a bad answer ends in the callback
  // too.
  const Json answer = Json::TryParse(jsonText).value_or(Json());
  std::vector<std::string> uids;
  for (const Json& user : answer["u"].Items()) {
    if (user.IsObject()) uids.push_back(TextOf(user["uid"]));
  }
  // The first pass gathered the uids so that the users are fetched in one call. The second matches
  // by uid, not by position, so the fetched list may be shorter or in another order: for 12 and 15
  // asked and only 15 returned, just 15 gets its Facebook id.
  if (!uids.empty()) {
    const std::vector<UserInformationPtr> users = usersInformationService_->GetUsersInformation(uids);
    for (const Json& user : answer["u"].Items()) {
      if (!user.IsObject()) continue;
      const std::string uid = TextOf(user["uid"]);
      const auto found = std::ranges::find_if(users, [&](const UserInformationPtr& each) { return each->UId == uid; });
      if (found != users.end()) (*found)->SetFbId(TextOf(user["fbid"]));
    }
  }
  callback();
}

Task<Result<std::string>> ProfileCalls::ReportPlayer(std::string uid, ReportAbuseType reportAbuseType,
                                                     CancellationToken token) {
  // The body carries userId without quotes, so the text must first become a number. The friend
  // calls quote their uid and skip this step.
  const auto id = BareId(uid);
  if (id.IsErr()) co_return Result<std::string>::Err(id.Error());
  LogDebug("ReportPlayer! {}", uid);
  const auto body = FormBody(R"({{ userToken:"{userToken}", userId:{userId}, type:{type}, platform:{platform} }})",
                             ReportAbuseRequest{UserToken(), id.Value(), reportAbuseType, kPlatform});
  co_return co_await client_->Post(kReportAbuse, body, token);
}

Task<Result<HistoricalStatsJson>> ProfileCalls::GetHistoricalStats(std::string userId, CancellationToken token) {
  const auto id = BareId(userId);
  // The error is wrapped again because the id's result holds another type than the one returned
  // here.
  if (id.IsErr()) co_return Result<HistoricalStatsJson>::Err(id.Error());
  const auto body = FormBody(R"({{ userToken:"{userToken}",userId:{userId}, platform:{platform} }})",
                             UserIdRequest{UserToken(), id.Value(), kPlatform});
  co_return Read<HistoricalStatsJson>(co_await client_->Post(kGetHistoricalStats, body, token));
}

}  // namespace zedivi::users
