/*
 * Builds requests, sends them and turns each ended try into an `HttpExchange`. `SendMonitored`
 * notes the start, awaits the answer and reports the try before it hands the result on or lets a
 * cancellation through.
 */
#include "web/transport/http_exchange.h"

#include <cmath>

#include "foundation/diagnostics/application_observer.h"

namespace zedivi::web {
namespace {

// Reported in place of a status when a try ends without a response.
constexpr int kStatusWithoutAnswer = 520;

void Report(const HttpRequest& request, Seconds start, const std::optional<HttpResponse>& response,
            const std::string& error) {
  // Past 24 days of running, the milliseconds wrap around.
  const auto wrapped = [](double milliseconds) { return static_cast<int32_t>(static_cast<int64_t>(milliseconds)); };
  // The start is rounded down and the end up, so a short try keeps a visible length: 1.2345 s to
  // 1.2351 s is reported as 1234 to 1236. The end is read here, so the call must follow the try at
  // once.
  ApplicationObserver::LogNetworkRequest(
      request.url, request.method, wrapped(std::floor(start.count() * 1000)),
      wrapped(std::ceil(UnscaledTime().count() * 1000)), response ? static_cast<int32_t>(response->body.size()) : 0,
      static_cast<int32_t>(request.body.size()), response ? response->status : kStatusWithoutAnswer, error);
}

}  // namespace

// `problem` is worked out in the initializer list, before the body moves the response and the
// error out of `result`.
HttpExchange::HttpExchange(HttpRequest sent, HttpResult result)
    : request(std::move(sent)), state(result.state), problem(result.Problem()) {
  response = std::move(result.response);
  // A time-out leaves `error` empty; its text is found in `problem` alone.
  if (state == HttpState::Failed) error = std::move(result.error);
}

HttpRequest CreateGetRequest(std::string url) { return {.url = std::move(url), .timeout = kRequestTimeout}; }

HttpRequest CreatePostRequest(std::string url, HttpHeaders header, std::vector<uint8_t> data) {
  return {.url = std::move(url),
          .method = "POST",
          .headers = std::move(header),
          .body = std::move(data),
          .timeout = kRequestTimeout};
}

Task<HttpExchange> SendMonitored(HttpRequest request, CancellationToken token) {
  const Seconds start = UnscaledTime();
  try {
    HttpResult result = co_await SendHttp(request, token);
    // Must come before the next line, which moves from both the request and the result.
    Report(request, start, result.response, "");
    co_return HttpExchange(std::move(request), std::move(result));
  } catch (const OperationCanceled&) {
    Report(request, start, std::nullopt, "Cancelled");
    // Passed on, so that the awaiting caller sees the cancellation and not a failed exchange.
    throw;
  }
}

}  // namespace zedivi::web
