#include "users/profile_calls.h"

#include "foundation/helpers/json_helper.h"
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

std::string AddFriendBody(const std::string& uid, int64_t gameRequestId) {
  return FormBody(R"({{ userToken:"{userToken}", uid:"{uid}", gameRequestId:{gameRequestId}, platform:{platform} }})",
                  users::AddFriendRequest{UserToken(), uid, gameRequestId, kPlatform});
}

std::string RemoveFriendBody(const std::string& uid) {
  return FormBody(R"({{ userToken:"{userToken}", uid:"{uid}", platform:{platform} }})",
                  users::RemoveFriendRequest{UserToken(), uid, kPlatform});
}

}  // namespace

void ProfileCalls::GetUserAchievements(AnswerCallback<std::vector<GetUserAchievementsItem>> callback) {
  const auto body = FormBody(R"({{ userToken: "{userToken}", platform:{platform} }})", Signed());
  client_->Send(users::kGetUserAchievements, body,
                Reading(*client_, callback, WebClient::ErrorAnswer::Fails, [](const std::string& text) {
                  return JsonHelper::DeserializeFromArray<GetUserAchievementsItem>(text);
                }));
}

void ProfileCalls::GetFriends(AnswerCallback<users::FriendsJson> callback) {
  client_->Send(users::kGetFriends, TokenBody(), Reading(*client_, callback));
}

Task<Result<users::FriendsJson>> ProfileCalls::GetFriendsAsync(CancellationToken token) {
  co_return Read<users::FriendsJson>(co_await client_->Post(users::kGetFriends, TokenBody(), token));
}

void ProfileCalls::AddFriend(AnswerCallback<users::AddFriendJson> callback, const std::string& uid,
                             int64_t gameRequestId) {
  const AnswerCallback<users::AddFriendJson> added{*this, [this, callback](const auto& answer) {
                                                     FriendListChangedIf(answer && answer->Success);
                                                     callback(answer);
                                                   }};
  client_->Send(users::kAddFriend, AddFriendBody(uid, gameRequestId), Reading(*client_, added));
}

Task<Result<users::AddFriendJson>> ProfileCalls::AddFriendAsync(std::string uid, int64_t gameRequestId,
                                                                CancellationToken token) {
  auto answer =
      Read<users::AddFriendJson>(co_await client_->Post(users::kAddFriend, AddFriendBody(uid, gameRequestId), token));
  FriendListChangedIf(answer.IsOk() && answer.Value().Success);
  co_return answer;
}

void ProfileCalls::RemoveFriend(AnswerCallback<bool> callback, const std::string& uid) {
  LogDebug("RemoveFriend! {}", uid);
  const AnswerCallback<bool> removed{*this, [this, callback](const std::optional<bool>& answer) {
                                       FriendListChangedIf(answer.value_or(false));
                                       callback(answer);
                                     }};
  client_->Send(users::kRemoveFriend, RemoveFriendBody(uid),
                Reading(*client_, removed, WebClient::ErrorAnswer::Fails,
                        [](const std::string& text) { return text == "true"; }));
}

Task<Result<bool>> ProfileCalls::RemoveFriendAsync(std::string uid, CancellationToken token) {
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
  const AnswerOrErrorCallback<ReplyFriendInvitationAnswer> replied{
      *this, [=, this](const Answer<ReplyFriendInvitationAnswer>& answer) {
        FriendListChangedIf(accept && answer.record && answer.record->Success);
        callback(answer, uid, accept);
      }};
  client_->Send(kReplyFriendInvitation, body, Answering(*client_, replied));
}

void ProfileCalls::GetUsersIdsWithFbIds(const std::vector<std::string>& fbIds, WebCallback<> callback) {
  const auto body = FormBody(R"({{ userToken:"{userToken}", fbids:{fbids}, platform:{platform} }})",
                             FacebookIdsRequest{UserToken(), fbIds, kPlatform});
  client_->Send(kGetIdsFromFbIds, body, {*this, [this, callback](const HttpExchange& request) {
                                           ParseFbIds(request.IsSuccess() ? request.Text() : "", callback);
                                         }});
}

void ProfileCalls::ParseFbIds(const std::string& jsonText, const WebCallback<>& callback) {
  const Json answer = Json::TryParse(jsonText).value_or(Json());
  for (const Json& user : answer["u"].Items()) {
    if (user.IsObject())
      usersInformationService_->GetUserInformation(TextOf(user["uid"]))->SetFbId(TextOf(user["fbid"]));
  }
  callback();
}

Task<Result<ReportAbuseAnswer>> ProfileCalls::ReportPlayer(std::string uid, ReportAbuseType reportAbuseType,
                                                           CancellationToken token) {
  const auto id = BareId(uid);
  if (id.IsErr()) co_return Result<ReportAbuseAnswer>::Err(id.Error());
  LogDebug("ReportPlayer! {}", uid);
  const auto body = FormBody(R"({{ userToken:"{userToken}", userId:{userId}, type:{type}, platform:{platform} }})",
                             ReportAbuseRequest{UserToken(), id.Value(), reportAbuseType, kPlatform});
  co_return Read<ReportAbuseAnswer>(co_await client_->Post(kReportAbuse, body, token));
}

Task<Result<HistoricalStatsJson>> ProfileCalls::GetHistoricalStats(std::string userId, CancellationToken token) {
  const auto id = BareId(userId);
  if (id.IsErr()) co_return Result<HistoricalStatsJson>::Err(id.Error());
  const auto body = FormBody(R"({{ userToken:"{userToken}",userId:{userId}, platform:{platform} }})",
                             UserIdRequest{UserToken(), id.Value(), kPlatform});
  co_return Read<HistoricalStatsJson>(co_await client_->Post(kGetHistoricalStats, body, token));
}

}  // namespace zedivi::users
