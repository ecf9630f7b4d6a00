#include "users/endpoints.h"
#include "users/requests.h"
#include "users/users_information_service.h"
#include "web/records/loose_json.h"
#include "web/transport/http_exchange.h"
#include "webservice/calls/reading.h"

namespace zedivi::webservice {

using namespace web;

void Webservice::ReplyFriendInvitation(WebCallback<HttpExchange, std::string, bool> callback, const std::string& uid,
                                       bool accept) {
  const auto body = FormBody(R"({{ userToken: "{userToken}", uId: "{uId}", accept: {accept}, platform:{platform} }})",
                             users::ReplyFriendInvitationRequest{UserToken(), uid, accept, Platform});
  Send(users::kReplyFriendInvitation, body,
       {*this, [=](const HttpExchange& request) { callback(request, uid, accept); }});
}

void Webservice::GetUsersIdsWithFbIds(const std::vector<std::string>& fbIds, WebCallback<> callback) {
  const auto body = FormBody(R"({{ userToken:"{userToken}", fbids:{fbids}, platform:{platform} }})",
                             users::FacebookIdsRequest{UserToken(), fbIds, Platform});
  Send(users::kGetIdsFromFbIds, body, {*this, [this, callback](const HttpExchange& request) {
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
  const auto body = FormBody(R"({{ userToken:"{userToken}", userId:{userId}, type:{type}, platform:{platform} }})",
                             users::ReportAbuseRequest{UserToken(), id.Value(), reportAbuseType, Platform});
  co_return co_await Post(users::kReportAbuse, body, token);
}

Task<Result<users::HistoricalStatsJson>> Webservice::GetHistoricalStats(std::string userId, CancellationToken token) {
  const auto id = BareId(userId);
  if (id.IsErr()) co_return Result<users::HistoricalStatsJson>::Err(id.Error());
  const auto body = FormBody(R"({{ userToken:"{userToken}",userId:{userId}, platform:{platform} }})",
                             users::UserIdRequest{UserToken(), id.Value(), Platform});
  co_return Read<users::HistoricalStatsJson>(co_await Post(users::kGetHistoricalStats, body, token));
}

}  // namespace zedivi::webservice
