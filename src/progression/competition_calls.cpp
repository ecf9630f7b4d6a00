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
