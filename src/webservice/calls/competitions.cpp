/*
 * Sends the requests for grand slams, leagues, seasons, events and leaderboards. Bodies are text
 * templates whose named placeholders are filled from a request record, or TokenBody() where no
 * further argument is needed. Results leave in three ways: parsed into a record by Read, as raw
 * text in a Result<std::string>, or through a RequestCallback given to Send. The league calls
 * choose endpoint and body by the same test on the league id, so the two have to agree.
 */
#include "engine/io/text.h"
#include "progression/endpoints.h"
#include "progression/requests.h"
#include "users/requests.h"
#include "web/transport/task_http.h"
#include "webservice/calls/reading.h"

namespace zedivi::webservice {

using namespace web;
namespace {

// Doubled braces in the template stand for one literal brace and single ones mark a placeholder.
// With variantId 7 the text ends in "variantId:7 }".
std::string VariantBody(int variantId) {
  return FormBody(R"({{ userToken:"{userToken}", platform:{platform}, variantId:{variantId} }})",
                  progression::VariantRequest{UserToken(), kPlatform, variantId});
}

// For LeagueId::None the body has no leagueId field at all. This matches the callers, which then
// pick an endpoint for the current group instead of a named league.
std::string LeagueBody(users::LeagueId league) {
  if (league == users::LeagueId::None) return TokenBody();
  return FormBody(R"({{ userToken:"{userToken}", leagueId:"{leagueId}", platform:{platform} }})",
                  progression::LeagueRequest{UserToken(), league, kPlatform});
}

}  // namespace

Task<Result<progression::GrandSlamInformation::VariantInfo>> Webservice::GetGrandSlamInfo(int variantId,
                                                                                          CancellationToken token) {
  co_return Read<progression::GrandSlamInformation::VariantInfo>(
      co_await Post(progression::kGetGrandSlamInfo, VariantBody(variantId), token));
}

Task<Result<progression::GrandSlamInformation::UserGamesStatus>> Webservice::GetGrandSlamUserGamesStatus(
    int variantId, CancellationToken token) {
  co_return Read<progression::GrandSlamInformation::UserGamesStatus>(
      co_await Post(progression::kGetGrandSlamUserGamesStatus, VariantBody(variantId), token));
}

Task<Result<progression::GrandSlamUserStatus>> Webservice::GetGrandSlamUserStatus(CancellationToken token) {
  co_return Read<progression::GrandSlamUserStatus>(
      co_await Post(progression::kGetGrandSlamUserStatus, TokenBody(), token));
}

Task<Result<progression::GrandSlamUserStatus>> Webservice::GetGrandSlamUserResult(int slamId, CancellationToken token) {
  // The keys are unquoted, and grandSlamId is written as a bare number while the token sits in
  // quotes.
  const auto body = FormBody(R"({{ userToken:"{userToken}", grandSlamId:{grandSlamId}, platform:{platform} }})",
                             progression::GrandSlamResultRequest{UserToken(), slamId, Platform});
  co_return Read<progression::GrandSlamUserStatus>(co_await Post(progression::kGetGrandSlamUserResult, body, token));
}

Task<Result<progression::GrandSlamLeaderboardSlots>> Webservice::GetGrandSlamLeaderboardStatus(
    int variantId, CancellationToken token) {
  // Placeholders are matched by name, so the template may list variantId before platform although
  // the record is initialised in the other order.
  const auto body = FormBody(R"({{ userToken:"{userToken}", variantId:{variantId}, platform:{platform} }})",
                             progression::VariantRequest{UserToken(), Platform, variantId});
  co_return Read<progression::GrandSlamLeaderboardSlots>(
      co_await Post(progression::kGetGrandSlamLeaderboardStatus, body, token));
}

Task<Result<progression::GrandSlamLeaderboardSlots>> Webservice::GetGrandSlamLeaderboardResult(
    int slamId, int variantId, CancellationToken token) {
  // The parameters arrive as slamId, variantId but the record takes variantId first. Both are int,
  // so the compiler would not notice a swap.
  const auto body = FormBody(
      R"({{ userToken:"{userToken}", variantId:{variantId}, grandSlamId:{grandSlamId}, platform:{platform} }})",
      progression::GrandSlamLeaderboardResultRequest{UserToken(), variantId, slamId, Platform});
  co_return Read<progression::GrandSlamLeaderboardSlots>(
      co_await Post(progression::kGetGrandSlamLeaderboardResult, body, token));
}

Task<Result<progression::GrandSlamSubscribeAnswer>> Webservice::GrandSlamSubscribe(int variantId,
                                                                                   CancellationToken token) {
  co_return Read<progression::GrandSlamSubscribeAnswer>(
      co_await Post(progression::kSubscribe, VariantBody(variantId), token));
}

// Signed() itself supplies the two named fields here. The reply is returned as unparsed text.
Task<Result<std::string>> Webservice::RequestLeagueFriends(CancellationToken token) {
  const auto body = FormBody(R"({{userToken:"{userToken}", platform:{platform} }})", Signed());
  co_return co_await Post(progression::kGetFriendsLeagues, body, token);
}

Task<Result<std::string>> Webservice::RequestLeagueLeaderboard(users::LeagueId lId, CancellationToken token) {
  // None selects the current group endpoint; another value selects the leaderboard of that league.
  // LeagueBody makes the same distinction, so change both together.
  const auto endpoint =
      lId == users::LeagueId::None ? progression::kGetCurrentLeagueGroup : progression::kGetLeagueLeaderboard;
  co_return co_await Post(endpoint, LeagueBody(lId), token);
}

// Works like RequestLeagueLeaderboard but with the pair of result endpoints.
Task<Result<std::string>> Webservice::RequestLeagueResultLeaderboard(users::LeagueId lId, CancellationToken token) {
  const auto endpoint =
      lId == users::LeagueId::None ? progression::kGetLeagueGroupResult : progression::kGetLeagueLeaderboardResult;
  co_return co_await Post(endpoint, LeagueBody(lId), token);
}

// The callback is not wrapped by Reading, so its owner has to parse the reply.
void Webservice::GetLeagueSeasonResult(RequestCallback callback) {
  Send(progression::kGetLeagueSeasonResult, TokenBody(), callback);
}

Task<Result<progression::UsersLeagueJson>> Webservice::GetUsersLeagueId(std::vector<int> uids,
                                                                        CancellationToken token) {
  const auto body = FormBody(R"({{ userToken:"{userToken}", uids:{uids}, platform:{platform} }})",
                             progression::UsersLeagueIdRequest{UserToken(), uids, Platform});
  // Calls the free function with taskWWWService_ and an explicit count argument. The web::
  // qualifier is needed because an unqualified Post would find the class member first.
  co_return Read<progression::UsersLeagueJson>(
      co_await web::Post(*taskWWWService_, progression::kGetUsersLeagueId, body, 1, token));
}

Task<Result<progression::LeagueSeasonJson>> Webservice::GetCurrentSeasonStats(std::string userId,
                                                                              CancellationToken token) {
  // The id is written into the body without quotes, so it goes through BareId first. If that
  // fails, its error is returned and no request is sent.
  const auto id = BareId(userId);
  if (id.IsErr()) co_return Result<progression::LeagueSeasonJson>::Err(id.Error());
  const auto body = FormBody(R"({{ userToken:"{userToken}", userId:{userId}, platform:{platform} }})",
                             users::UserIdRequest{UserToken(), id.Value(), Platform});
  co_return Read<progression::LeagueSeasonJson>(co_await Post(progression::kGetCurrentSeasonStats, body, token));
}

// Hands back the reply text as it came, so parsing and its failures are left to the caller.
Task<Result<std::string>> Webservice::GetEventTopLeaderboard(CancellationToken token) {
  co_return co_await Post(progression::kGetEventTopLeaderboard, TokenBody(), token);
}

Task<Result<std::string>> Webservice::GetEventResult(CancellationToken token) {
  co_return co_await Post(progression::kGetEventResult, TokenBody(), token);
}

void Webservice::GetEventLeaderboard(int64_t eventId, RequestCallback callback) {
  // eventId is a number in C++ but is quoted in the body: 5 is sent as eventId:"5".
  const auto body = FormBody(R"({{ userToken:"{userToken}", eventId:"{eventId}", platform:{platform} }})",
                             progression::EventLeaderboardRequest{UserToken(), eventId, Platform});
  Send(progression::kGetEventLeaderboard, body, callback);
}

void Webservice::GetCurrentEventRewards(RequestCallback callback) {
  Send(progression::kGetEventRewards, TokenBody(), callback);
}

void Webservice::GetLeaderboard(RequestCallback callback) { Send(progression::kGetLeaderboard, TokenBody(), callback); }

}  // namespace zedivi::webservice
