/*
 * Turns the leaderboard's questions into web calls: each method picks an endpoint, builds a body
 * and hands the answer on unread. The league id decides both the endpoint and the shape of the
 * body, so the two choices have to stay in step.
 */
#include "progression/leagues/league_calls.h"

#include "progression/leagues/endpoints.h"
#include "progression/leagues/requests.h"
#include "web/bodies.h"

namespace zedivi::progression {

using namespace web;

namespace {

// `None` sends the plain token body, with no `leagueId` at all, rather than an id of zero.
std::string LeagueBody(users::LeagueId league) {
  if (league == users::LeagueId::None) return TokenBody();
  return FormBody(R"({{ userToken:"{userToken}", leagueId:"{leagueId}", platform:{platform} }})",
                  progression::LeagueRequest{UserToken(), league, kPlatform});
}

}  // namespace

Task<Result<std::string>> LeagueCalls::RequestLeagueFriends(CancellationToken token) {
  const auto body = FormBody(R"({{userToken:"{userToken}", platform:{platform} }})", Signed());
  return client_->Post(progression::kGetFriendsLeagues, body, std::move(token));
}

Task<Result<std::string>> LeagueCalls::RequestLeagueLeaderboard(users::LeagueId lId, CancellationToken token) {
  // `None` goes to `GetCurrentLeagueGroup`; Bronze goes to `GetLeagueLeaderboard`, with its id in
  // the body.
  const auto endpoint =
      lId == users::LeagueId::None ? progression::kGetCurrentLeagueGroup : progression::kGetLeagueLeaderboard;
  return client_->Post(endpoint, LeagueBody(lId), std::move(token));
}

Task<Result<std::string>> LeagueCalls::RequestLeagueResultLeaderboard(users::LeagueId lId, CancellationToken token) {
  const auto endpoint =
      lId == users::LeagueId::None ? progression::kGetLeagueGroupResult : progression::kGetLeagueLeaderboardResult;
  return client_->Post(endpoint, LeagueBody(lId), std::move(token));
}

void LeagueCalls::GetLeagueSeasonResult(RequestCallback callback) {
  client_->Send(progression::kGetLeagueSeasonResult, TokenBody(), std::move(callback));
}

}  // namespace zedivi::progression
