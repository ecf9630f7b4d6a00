#include "progression/competition_calls.h"

#include "engine/io/text.h"
#include "progression/endpoints.h"
#include "progression/requests.h"
#include "users/requests.h"
#include "web/bodies.h"
#include "web/client.h"
#include "web/reading.h"

namespace zedivi::progression {

using namespace web;

namespace {

std::string VariantBody(int variantId) {
  return FormBody(R"({{ userToken:"{userToken}", platform:{platform}, variantId:{variantId} }})",
                  progression::VariantRequest{UserToken(), kPlatform, variantId});
}

}  // namespace

Task<Result<progression::GrandSlamInformation::VariantInfo>> CompetitionCalls::GetGrandSlamInfo(
    int variantId, CancellationToken token) {
  co_return Read<progression::GrandSlamInformation::VariantInfo>(
      co_await client_->Post(progression::kGetGrandSlamInfo, VariantBody(variantId), token));
}

Task<Result<progression::GrandSlamInformation::UserGamesStatus>> CompetitionCalls::GetGrandSlamUserGamesStatus(
    int variantId, CancellationToken token) {
  co_return Read<progression::GrandSlamInformation::UserGamesStatus>(
      co_await client_->Post(progression::kGetGrandSlamUserGamesStatus, VariantBody(variantId), token));
}

Task<Result<progression::GrandSlamUserStatus>> CompetitionCalls::GetGrandSlamUserStatus(CancellationToken token) {
  co_return Read<progression::GrandSlamUserStatus>(
      co_await client_->Post(progression::kGetGrandSlamUserStatus, TokenBody(), token));
}

Task<Result<progression::GrandSlamUserStatus>> CompetitionCalls::GetGrandSlamUserResult(int slamId,
                                                                                        CancellationToken token) {
  const auto body = FormBody(R"({{ userToken:"{userToken}", grandSlamId:{grandSlamId}, platform:{platform} }})",
                             progression::GrandSlamResultRequest{UserToken(), slamId, kPlatform});
  co_return Read<progression::GrandSlamUserStatus>(
      co_await client_->Post(progression::kGetGrandSlamUserResult, body, token));
}

Task<Result<progression::GrandSlamLeaderboardSlots>> CompetitionCalls::GetGrandSlamLeaderboardStatus(
    int variantId, CancellationToken token) {
  const auto body = FormBody(R"({{ userToken:"{userToken}", variantId:{variantId}, platform:{platform} }})",
                             progression::VariantRequest{UserToken(), kPlatform, variantId});
  co_return Read<progression::GrandSlamLeaderboardSlots>(
      co_await client_->Post(progression::kGetGrandSlamLeaderboardStatus, body, token));
}

Task<Result<progression::GrandSlamLeaderboardSlots>> CompetitionCalls::GetGrandSlamLeaderboardResult(
    int slamId, int variantId, CancellationToken token) {
  const auto body = FormBody(
      R"({{ userToken:"{userToken}", variantId:{variantId}, grandSlamId:{grandSlamId}, platform:{platform} }})",
      progression::GrandSlamLeaderboardResultRequest{UserToken(), variantId, slamId, kPlatform});
  co_return Read<progression::GrandSlamLeaderboardSlots>(
      co_await client_->Post(progression::kGetGrandSlamLeaderboardResult, body, token));
}

Task<Result<progression::GrandSlamSubscribeAnswer>> CompetitionCalls::GrandSlamSubscribe(int variantId,
                                                                                         CancellationToken token) {
  co_return Read<progression::GrandSlamSubscribeAnswer>(
      co_await client_->Post(progression::kSubscribe, VariantBody(variantId), token));
}

Task<Result<progression::UsersLeagueJson>> CompetitionCalls::GetUsersLeagueId(std::vector<int> uids,
                                                                              CancellationToken token) {
  const auto body = FormBody(R"({{ userToken:"{userToken}", uids:{uids}, platform:{platform} }})",
                             progression::UsersLeagueIdRequest{UserToken(), uids, kPlatform});
  co_return Read<progression::UsersLeagueJson>(
      co_await taskClient_->Post(progression::kGetUsersLeagueId, body, 1, token));
}

Task<Result<progression::LeagueSeasonJson>> CompetitionCalls::GetCurrentSeasonStats(std::string userId,
                                                                                    CancellationToken token) {
  const auto id = BareId(userId);
  if (id.IsErr()) co_return Result<progression::LeagueSeasonJson>::Err(id.Error());
  const auto body = FormBody(R"({{ userToken:"{userToken}", userId:{userId}, platform:{platform} }})",
                             users::UserIdRequest{UserToken(), id.Value(), kPlatform});
  co_return Read<progression::LeagueSeasonJson>(
      co_await client_->Post(progression::kGetCurrentSeasonStats, body, token));
}

Task<Result<Json>> CompetitionCalls::GetEventTopLeaderboard(CancellationToken token) {
  co_return Read<Json>(co_await client_->Post(progression::kGetEventTopLeaderboard, TokenBody(), token));
}

Task<Result<progression::EventResultInfo>> CompetitionCalls::GetEventResult(CancellationToken token) {
  const auto answer =
      Logged("#Leaderboard# Event result: ", co_await client_->Post(progression::kGetEventResult, TokenBody(), token));
  co_return answer.MapSafe([](const std::string& text) { return progression::EventResultInfo(Json::Parse(text)); });
}

void CompetitionCalls::GetEventLeaderboard(int64_t eventId, AnswerCallback<Json> callback) {
  const auto body = FormBody(R"({{ userToken:"{userToken}", eventId:"{eventId}", platform:{platform} }})",
                             progression::EventLeaderboardRequest{UserToken(), eventId, kPlatform});
  client_->Send(progression::kGetEventLeaderboard, body, Reading(*client_, callback));
}

void CompetitionCalls::GetCurrentEventRewards(AnswerCallback<Json> callback) {
  client_->Send(progression::kGetEventRewards, TokenBody(), Reading(*client_, callback));
}

void CompetitionCalls::GetLeaderboard(AnswerCallback<Json> callback) {
  client_->Send(progression::kGetLeaderboard, TokenBody(), Reading(*client_, callback));
}

}  // namespace zedivi::progression
