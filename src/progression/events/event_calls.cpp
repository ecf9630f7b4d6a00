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
  co_return answer.MapSafe([](const std::string& text) {
    progression::EventResultInfo result(Json::Parse(text));
    result.answerText = text;
    return result;
  });
}

void EventCalls::GetEventLeaderboard(int64_t eventId, RequestCallback callback) {
  const auto body = FormBody(R"({{ userToken:"{userToken}", eventId:"{eventId}", platform:{platform} }})",
                             progression::EventLeaderboardRequest{UserToken(), eventId, kPlatform});
  client_->Send(progression::kGetEventLeaderboard, body, std::move(callback));
}

void EventCalls::GetCurrentEventRewards(RequestCallback callback) {
  client_->Send(progression::kGetEventRewards, TokenBody(), std::move(callback));
}

void EventCalls::GetLeaderboard(RequestCallback callback) {
  client_->Send(progression::kGetLeaderboard, TokenBody(), std::move(callback));
}

}  // namespace zedivi::progression
