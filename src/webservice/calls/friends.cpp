#include "users/users_information_service.h"
#include "web/records/loose_json.h"
#include "web/transport/http_exchange.h"
#include "webservice/calls/reading.h"

namespace zedivi::webservice {

using namespace web;
namespace {

std::string AddFriendBody(const std::string& uid, int64_t gameRequestId) {
  return TemplateBody(R"({{ userToken:"{0}", uid:"{1}", gameRequestId:{2}, platform:{3} }})", UserToken(), uid,
                      gameRequestId, kPlatform);
}

std::string RemoveFriendBody(const std::string& uid) {
  return TemplateBody(R"({{ userToken:"{0}", uid:"{1}", platform:{2} }})", UserToken(), uid, kPlatform);
}

}  // namespace

void Webservice::GetFriends(RequestCallback callback) { Send(area::kLobby, "GetFriends", TokenBody(), callback); }

Task<Result<users::FriendsJson>> Webservice::GetFriendsAsync(CancellationToken token) {
  co_return Read<users::FriendsJson>(co_await Post(area::kLobby, "GetFriends", TokenBody(), token));
}

void Webservice::AddFriend(RequestCallback callback, const std::string& uid, int64_t gameRequestId) {
  Send(area::kLobby, "AddFriend", AddFriendBody(uid, gameRequestId), callback);
}

Task<Result<users::AddFriendJson>> Webservice::AddFriendAsync(std::string uid, int64_t gameRequestId,
                                                              CancellationToken token) {
  co_return Read<users::AddFriendJson>(
      co_await Post(area::kLobby, "AddFriend", AddFriendBody(uid, gameRequestId), token));
}

void Webservice::RemoveFriend(RequestCallback callback, const std::string& uid) {
  LogDebug("RemoveFriend! {}", uid);
  Send(area::kLobby, "RemoveFriend", RemoveFriendBody(uid), callback);
}

Task<Result<bool>> Webservice::RemoveFriendAsync(std::string uid, CancellationToken token) {
  co_return (co_await Post(area::kLobby, "RemoveFriend", RemoveFriendBody(uid), token))
      .Map([](const std::string& text) { return text == "true"; });
}

void Webservice::ReplyFriendInvitation(WebCallback<HttpExchange, std::string, bool> callback, const std::string& uid,
                                       bool accept) {
  const auto body = TemplateBody(R"({{ userToken: "{0}", uId: "{1}", accept: {2}, platform:{3} }})", UserToken(), uid,
                                 accept, Platform);
  Send(area::kLobby, "ReplyFriendInvitation", body,
       {*this, [=](const HttpExchange& request) { callback(request, uid, accept); }});
}

void Webservice::GetUsersIdsWithFbIds(const std::vector<std::string>& fbIds, WebCallback<> callback) {
  const auto body =
      TemplateBody(R"({{ userToken:"{0}", fbids:{1}, platform:{2} }})", UserToken(), ArrayOf(fbIds), Platform);
  Send(area::kLobby, "GetIdsFromFbIds", body, {*this, [this, callback](const HttpExchange& request) {
                                                 ParseFbIds(request.IsSuccess() ? request.Text() : "", callback);
                                               }});
}

void Webservice::ParseFbIds(const std::string& jsonText, const WebCallback<>& callback) {
  const Json answer = Json::TryParse(jsonText).value_or(Json());
  for (const Json& user : answer["u"].Items()) {
    if (user.IsObject())
      usersInformationService_->GetUserInformation(TextOf(user["uid"]))->SetFbId(TextOf(user["fbid"]));
  }
  callback();
}

Task<Result<std::string>> Webservice::ReportPlayer(std::string uid, users::ReportAbuseType reportAbuseType,
                                                   CancellationToken token) {
  const auto id = BareId(uid);
  if (id.IsErr()) co_return TextResult::Err(id.Error());
  LogDebug("ReportPlayer! {}", uid);
  const auto body = TemplateBody(R"({{ userToken:"{0}", userId:{1}, type:{2}, platform:{3} }})", UserToken(),
                                 id.Value(), reportAbuseType, Platform);
  co_return co_await Post(area::kProfile, "ReportAbuse", body, token);
}

Task<Result<users::HistoricalStatsJson>> Webservice::GetHistoricalStats(std::string userId, CancellationToken token) {
  const auto id = BareId(userId);
  if (id.IsErr()) co_return Result<users::HistoricalStatsJson>::Err(id.Error());
  const auto body =
      TemplateBody(R"({{ userToken:"{0}",userId:{1}, platform:{2} }})", UserToken(), id.Value(), Platform);
  co_return Read<users::HistoricalStatsJson>(co_await Post(area::kLobby, "GetHistoricalStats", body, token));
}

void Webservice::GetTransactionHistory(RequestCallback callback) {
  Send(area::kLobby, "GetTransactionHistory", WriteJson(Signed()), callback);
}

void Webservice::GetUserAchievements(RequestCallback callback) {
  const auto body = TemplateBody(R"({{ userToken: "{0}", platform:{1} }})", UserToken(), Platform);
  Send(area::kLobby, "GetUserAchievements", body, callback);
}

}  // namespace zedivi::webservice
