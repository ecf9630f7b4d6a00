#include "progression/events/event_calls.h"

#include "progression/events/endpoints.h"
#include "progression/events/requests.h"
#include "web/bodies.h"
#include "web/reading.h"

namespace zedivi::progression {

using namespace web;

Task<Result<Json>> EventCalls::GetEventTopLeaderboard(CancellationToken token) {
  co_return Read<Json>(co_await client_->Post(progression::kGetEventTopLeaderboard, TokenBody(), token));
}

Task<Result<progression::EventResultInfo>> EventCalls::GetEventResult(CancellationToken token) {
  const auto answer =
      Logged("#Leaderboard# Event result: ", co_await client_->Post(progression::kGetEventResult, TokenBody(), token));
  co_return answer.MapSafe([](const std::string& text) { return progression::EventResultInfo(Json::Parse(text)); });
}

void EventCalls::GetEventLeaderboard(int64_t eventId, AnswerCallback<Json> callback) {
  const auto body = FormBody(R"({{ userToken:"{userToken}", eventId:"{eventId}", platform:{platform} }})",
                             progression::EventLeaderboardRequest{UserToken(), eventId, kPlatform});
  client_->Send(progression::kGetEventLeaderboard, body, Reading(*client_, callback));
}

void EventCalls::GetCurrentEventRewards(AnswerCallback<Json> callback) {
  client_->Send(progression::kGetEventRewards, TokenBody(), Reading(*client_, callback));
}

void EventCalls::GetLeaderboard(AnswerCallback<Json> callback) {
  client_->Send(progression::kGetLeaderboard, TokenBody(), Reading(*client_, callback));
}

}  // namespace zedivi::progression
