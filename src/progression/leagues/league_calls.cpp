#include "progression/leagues/league_calls.h"

#include "progression/leagues/endpoints.h"
#include "progression/leagues/requests.h"
#include "web/bodies.h"
#include "web/reading.h"

namespace zedivi::progression {

using namespace web;

namespace {

std::string LeagueBody(users::LeagueId league) {
  if (league == users::LeagueId::None) return TokenBody();
  return FormBody(R"({{ userToken:"{userToken}", leagueId:"{leagueId}", platform:{platform} }})",
                  progression::LeagueRequest{UserToken(), league, kPlatform});
}

Result<progression::League> ReadLeague(const TextResult& answer, users::LeagueType type,
                                       std::optional<progression::League> held) {
  return answer.MapSafe([type, &held](const std::string& text) {
    if (!held) return progression::League(text, type);
    held->Init(text, type);
    return *std::move(held);
  });
}

}  // namespace

Task<Result<progression::League>> LeagueCalls::RequestLeagueFriends(std::optional<progression::League> held,
                                                                    CancellationToken token) {
  const auto body = FormBody(R"({{userToken:"{userToken}", platform:{platform} }})", Signed());
  co_return ReadLeague(co_await client_->Post(progression::kGetFriendsLeagues, body, token), users::LeagueType::FRIENDS,
                       std::move(held));
}

Task<Result<progression::League>> LeagueCalls::RequestLeagueLeaderboard(users::LeagueId lId,
                                                                        std::optional<progression::League> held,
                                                                        CancellationToken token) {
  const auto endpoint =
      lId == users::LeagueId::None ? progression::kGetCurrentLeagueGroup : progression::kGetLeagueLeaderboard;
  const auto answer = co_await client_->Post(endpoint, LeagueBody(lId), token);
  if (answer.IsOk()) LogDebug("League:\n{0}", answer.Value());
  co_return ReadLeague(answer, progression::LeagueTypeOf(lId), std::move(held));
}

Task<Result<progression::League>> LeagueCalls::RequestLeagueResultLeaderboard(users::LeagueId lId,
                                                                              std::optional<progression::League> held,
                                                                              CancellationToken token) {
  const auto endpoint =
      lId == users::LeagueId::None ? progression::kGetLeagueGroupResult : progression::kGetLeagueLeaderboardResult;
  const auto answer = Logged("#Leaderboard# ", co_await client_->Post(endpoint, LeagueBody(lId), token));
  co_return ReadLeague(answer, progression::LeagueTypeOf(lId), std::move(held));
}

void LeagueCalls::GetLeagueSeasonResult(AnswerCallback<Json> callback) {
  client_->Send(progression::kGetLeagueSeasonResult, TokenBody(), Reading(*client_, callback));
}

}  // namespace zedivi::progression
