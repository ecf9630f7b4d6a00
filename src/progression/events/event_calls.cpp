/*
 * Sends the events' requests through the injected web client, nearly all with a body that holds
 * just the user's token. The top leaderboard and the result come back as awaitable tasks that a
 * token can cancel; the other calls hand their answer to a callback and offer no cancellation
 * here.
 */
#include "progression/events/event_calls.h"

#include "progression/events/endpoints.h"
#include "progression/events/requests.h"
#include "web/bodies.h"

namespace zedivi::progression {

using namespace web;

Task<Result<std::string>> EventCalls::GetEventTopLeaderboard(CancellationToken token) {
  return client_->Post(progression::kGetEventTopLeaderboard, TokenBody(), std::move(token));
}

Task<Result<std::string>> EventCalls::GetEventResult(CancellationToken token) {
  return client_->Post(progression::kGetEventResult, TokenBody(), std::move(token));
}

void EventCalls::GetEventLeaderboard(int64_t eventId, RequestCallback callback) {
  // The doubled braces are literal ones for the formatter; the single ones are filled from the
  // request's fields.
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
