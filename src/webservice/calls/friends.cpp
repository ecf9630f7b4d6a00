/*
 * Passes friend, id lookup, player report and statistics calls to profileCalls_, which must be set
 * beforehand. Callbacks and by-value strings are moved on, and Tasks are returned unawaited.
 */
#include "users/profile_calls.h"
#include "webservice/webservice.h"

namespace zedivi::webservice {

void Webservice::ReplyFriendInvitation(WebCallback<HttpExchange, std::string, bool> callback, const std::string& uid,
                                       bool accept) {
  profileCalls_->ReplyFriendInvitation(std::move(callback), uid, accept);
}

void Webservice::GetUsersIdsWithFbIds(const std::vector<std::string>& fbIds, WebCallback<> callback) {
  profileCalls_->GetUsersIdsWithFbIds(fbIds, std::move(callback));
}

// Takes the callback by const reference, so it is forwarded without a move and the caller keeps
// its own. The text comes from the caller; nothing is requested at this level.
void Webservice::ParseFbIds(const std::string& jsonText, const WebCallback<>& callback) {
  profileCalls_->ParseFbIds(jsonText, callback);
}

Task<Result<std::string>> Webservice::ReportPlayer(std::string uid, users::ReportAbuseType reportAbuseType,
                                                   CancellationToken token) {
  return profileCalls_->ReportPlayer(std::move(uid), reportAbuseType, std::move(token));
}

Task<Result<users::HistoricalStatsJson>> Webservice::GetHistoricalStats(std::string userId, CancellationToken token) {
  return profileCalls_->GetHistoricalStats(std::move(userId), std::move(token));
}

}  // namespace zedivi::webservice
