#include "engine/io/text.h"
#include "web/transport/task_http.h"
#include "webservice/calls/reading.h"

namespace zedivi::webservice {

using namespace web;
namespace {

std::string VariantBody(int variantId) {
  return TemplateBody(R"({{ userToken:"{0}", platform:{1}, variantId:{2} }})", UserToken(), kPlatform, variantId);
}

std::string LeagueBody(users::LeagueId league) {
  if (league == users::LeagueId::None) return TokenBody();
  return TemplateBody(R"({{ userToken:"{0}", leagueId:"{1}", platform:{2} }})", UserToken(), league, kPlatform);
}

}  // namespace

Task<Result<progression::GrandSlamInformation::VariantInfo>> Webservice::GetGrandSlamInfo(int variantId,
                                                                                          CancellationToken token) {
  co_return Read<progression::GrandSlamInformation::VariantInfo>(
      co_await Post(area::kGrandSlam, "GetGrandSlamInfo", VariantBody(variantId), token));
}

Task<Result<progression::GrandSlamInformation::UserGamesStatus>> Webservice::GetGrandSlamUserGamesStatus(
    int variantId, CancellationToken token) {
  co_return Read<progression::GrandSlamInformation::UserGamesStatus>(
      co_await Post(area::kGrandSlam, "GetGrandSlamUserGamesStatus", VariantBody(variantId), token));
}

Task<Result<progression::GrandSlamUserStatus>> Webservice::GetGrandSlamUserStatus(CancellationToken token) {
  co_return Read<progression::GrandSlamUserStatus>(
      co_await Post(area::kGrandSlam, "GetGrandSlamUserStatus", TokenBody(), token));
}

Task<Result<progression::GrandSlamUserStatus>> Webservice::GetGrandSlamUserResult(int slamId, CancellationToken token) {
  const auto body =
      TemplateBody(R"({{ userToken:"{0}", grandSlamId:{1}, platform:{2} }})", UserToken(), slamId, Platform);
  co_return Read<progression::GrandSlamUserStatus>(
      co_await Post(area::kGrandSlam, "GetGrandSlamUserResult", body, token));
}

Task<Result<progression::GrandSlamLeaderboardSlots>> Webservice::GetGrandSlamLeaderboardStatus(
    int variantId, CancellationToken token) {
  const auto body =
      TemplateBody(R"({{ userToken:"{0}", variantId:{1}, platform:{2} }})", UserToken(), variantId, Platform);
  co_return Read<progression::GrandSlamLeaderboardSlots>(
      co_await Post(area::kGrandSlam, "GetGrandSlamLeaderboardStatus", body, token));
}

Task<Result<progression::GrandSlamLeaderboardSlots>> Webservice::GetGrandSlamLeaderboardResult(
    int slamId, int variantId, CancellationToken token) {
  const auto body = TemplateBody(R"({{ userToken:"{0}", variantId:{1}, grandSlamId:{2}, platform:{3} }})", UserToken(),
                                 variantId, slamId, Platform);
  co_return Read<progression::GrandSlamLeaderboardSlots>(
      co_await Post(area::kGrandSlam, "GetGrandSlamLeaderboardResult", body, token));
}

Task<Result<progression::GrandSlamSubscribeAnswer>> Webservice::GrandSlamSubscribe(int variantId,
                                                                                   CancellationToken token) {
  co_return Read<progression::GrandSlamSubscribeAnswer>(
      co_await Post(area::kGrandSlam, "Subscribe", VariantBody(variantId), token));
}

Task<Result<std::string>> Webservice::RequestLeagueFriends(CancellationToken token) {
  const auto body = TemplateBody(R"({{userToken:"{0}", platform:{1} }})", UserToken(), Platform);
  co_return co_await Post(area::kLeagues, "GetFriendsLeagues", body, token);
}

Task<Result<std::string>> Webservice::RequestLeagueLeaderboard(users::LeagueId lId, CancellationToken token) {
  const auto name = lId == users::LeagueId::None ? "GetCurrentLeagueGroup" : "GetLeagueLeaderboard";
  co_return co_await Post(area::kLeagues, name, LeagueBody(lId), token);
}

Task<Result<std::string>> Webservice::RequestLeagueResultLeaderboard(users::LeagueId lId, CancellationToken token) {
  const auto name = lId == users::LeagueId::None ? "GetLeagueGroupResult" : "GetLeagueLeaderboardResult";
  co_return co_await Post(area::kLeagues, name, LeagueBody(lId), token);
}

void Webservice::GetLeagueSeasonResult(RequestCallback callback) {
  Send(area::kLeagues, "GetLeagueSeasonResult", TokenBody(), callback);
}

Task<Result<progression::UsersLeagueJson>> Webservice::GetUsersLeagueId(std::vector<int> uids,
                                                                        CancellationToken token) {
  const auto body =
      TemplateBody(R"({{ userToken:"{0}", uids:{1}, platform:{2} }})", UserToken(), ArrayOf(uids), Platform);
  co_return Read<progression::UsersLeagueJson>(
      co_await taskWWWService_->Post(UrlOf(area::kLeagues, "GetUsersLeagueId"), Header(), ToBytes(body), token));
}

Task<Result<progression::LeagueSeasonJson>> Webservice::GetCurrentSeasonStats(std::string userId,
                                                                              CancellationToken token) {
  const auto id = BareId(userId);
  if (id.IsErr()) co_return Result<progression::LeagueSeasonJson>::Err(id.Error());
  const auto body =
      TemplateBody(R"({{ userToken:"{0}", userId:{1}, platform:{2} }})", UserToken(), id.Value(), Platform);
  co_return Read<progression::LeagueSeasonJson>(co_await Post(area::kLeagues, "GetCurrentSeasonStats", body, token));
}

Task<Result<std::string>> Webservice::GetEventTopLeaderboard(CancellationToken token) {
  co_return co_await Post(area::kEvent, "GetEventTopLeaderboard", TokenBody(), token);
}

Task<Result<std::string>> Webservice::GetEventResult(CancellationToken token) {
  co_return co_await Post(area::kEvent, "GetEventResult", TokenBody(), token);
}

void Webservice::GetEventLeaderboard(int64_t eventId, RequestCallback callback) {
  const auto body =
      TemplateBody(R"({{ userToken:"{0}", eventId:"{1}", platform:{2} }})", UserToken(), eventId, Platform);
  Send(area::kEvent, "GetEventLeaderboard", body, callback);
}

void Webservice::GetCurrentEventRewards(RequestCallback callback) {
  Send(area::kEvent, "GetEventRewards", TokenBody(), callback);
}

void Webservice::GetLeaderboard(RequestCallback callback) {
  Send(area::kLobby, "GetLeaderboard", TokenBody(), callback);
}

}  // namespace zedivi::webservice
