/*
 * Sends web requests with retries and turns their last exchange into what each caller expects.
 * Exchange holds the loop of tries: it asks FailureOf whether a try failed, lets Report log it,
 * and sets the server clock before it returns. RunRequest builds the callback road on that loop,
 * showing the popup before the callback runs. The result-returning calls hand their work to the
 * injected transport services instead, and ReadAnswer lets callbacks parse a text without an
 * exception reaching them.
 */
#include "web/client.h"

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/io/json.h"
#include "engine/io/text.h"
#include "web/collaborators.h"
#include "web/endpoints.h"
#include "web/transport/observable_http.h"
#include "web/transport/server_time.h"
#include "web/transport/task_http.h"

namespace zedivi::web {

namespace {

/// Why an exchange failed, in the words of the callback road's warnings.
std::optional<std::string> WhyFailed(const HttpExchange& exchange) {
  // The first matching cause is given: a transport error, then an unfinished state, a missing
  // response, and last the response's status.
  const std::string& url = exchange.request.url;
  if (exchange.error) return fmt::format("Webservice Error url : {0} Error : {1}", url, *exchange.error);
  if (exchange.state != HttpState::Finished) return fmt::format("Time out for url \"{0}\"", url);
  if (!exchange.response) return fmt::format("No response \"{0}\"", url);
  if (!exchange.IsSuccess()) return fmt::format("Response not a success for url \"{0}\"", url);
  return std::nullopt;
}

// A road's own test takes precedence over the common one. An engaged optional means failure
// whatever its text, so callers must test its presence and not its content.
std::optional<std::string> FailureOf(const Road& road, const HttpExchange& exchange) {
  if (road.failure) return road.failure(exchange);
  if (road.warns) return WhyFailed(exchange);
  return exchange.IsSuccess() ? std::nullopt : std::optional<std::string>("");
}

// An unnamed road warns alike for each failed try; only a named one sets the last apart as an
// error.
void Report(const Road& road, const std::string& why, bool last) {
  if (road.name.empty()) {
    if (road.warns) LogWarning("{}", why);
  } else if (last) {
    LogError("{} error: {}", road.name, why);
  } else {
    LogWarning("{} Retry after error: {}", road.name, why);
  }
}

}  // namespace

// The parameters are taken by value because the coroutine goes on using them after its caller has
// moved on.
Task<HttpExchange> Exchange(HttpRequest request, Road road, Ref<IServerTimeService> clock, CancellationToken token) {
  for (int tries = 1;; ++tries) {
    const Seconds started = UnscaledTime();
    // The request is not moved into the send, since the next try needs it again.
    HttpExchange exchange = road.send ? co_await road.send(request, token) : co_await SendMonitored(request, token);
    const std::optional<std::string> why = FailureOf(road, exchange);
    // Success, the last allowed try and cancellation all end the loop. With `tries` 3, failures 1
    // and 2 leave this false and failure 3 makes it true.
    const bool last = !why || tries >= road.tries || token.IsCancellationRequested();
    if (why) Report(road, *why, last);
    if (!last && !exchange.response) continue;
    if (!last) {
      // A server that refuses at once is not asked again in the same instant. A try that reached no server, such as
      // a refused connection, costs it nothing and goes on at once.
      const Seconds rest = kTryPause - (UnscaledTime() - started);
      // A try that took 0.2 s is followed by a rest of 0.3 s; one that took 0.7 s by none.
      if (rest > Seconds{0}) co_await UnlessCanceled(DelayUnscaled(rest, token));
      // When the pause was cancelled, control falls through and the failed exchange is returned
      // below.
      if (!token.IsCancellationRequested()) continue;
    }
    // A failed answer reaches the clock only on a road with `clockOnFailure`; without a response
    // there is nothing to set it from.
    if (exchange.response && (!why || road.clockOnFailure)) SetServerTime(clock.Get(), *exchange.response);
    co_return exchange;
  }
}

std::string Endpoint::Url() const { return UrlOf(area, name); }

std::string Endpoint::Url(const AbstractConfigAsset& config) const { return UrlOf(config, area, name); }

Task<Result<std::string>> TaskClient::Get(std::string url, CancellationToken token) {
  return http_->Get(std::move(url), std::move(token));
}

Task<Result<std::string>> TaskClient::Post(Endpoint endpoint, std::string_view body, int tries,
                                           CancellationToken token) {
  return http_->Post(endpoint.Url(), JsonHeader(), ToBytes(body), tries, std::move(token));
}

bool HasError(const HttpExchange& exchange) {
  const std::optional<std::string> why = WhyFailed(exchange);
  if (why) LogWarning("{}", *why);
  return why.has_value();
}

HttpRequest BuildWww(std::string url, const std::string& jsonData) {
  return {.url = std::move(url),
          .method = jsonData.empty() ? "GET" : "POST",
          .headers = WebClient::Header,
          .body = ToBytes(jsonData)};
}

void WebClient::SendRequest(std::string url, const std::string& jsonData, RequestCallback callback,
                            CancellationToken cancellationToken) {
  // Nobody awaits this task, so the callback is the only way its outcome reaches the caller.
  RunRequest(BuildWww(std::move(url), jsonData), std::move(callback), std::move(cancellationToken)).Forget(calls_);
}

void WebClient::Send(Endpoint endpoint, const std::string& body, RequestCallback callback) {
  SendRequest(endpoint.Url(*Config), body, std::move(callback), Token());
}

Task<> WebClient::RunRequest(HttpRequest request, RequestCallback callback, CancellationToken token) {
  const HttpExchange exchange = co_await Exchange(std::move(request), kCallbackRoad, serverTimeService_.Get(), token);
  // After cancellation neither the popup nor the callback runs, even if the last exchange
  // succeeded.
  if (token.IsCancellationRequested()) co_return;
  // The callback below still receives the failed exchange, so it has to check for success itself.
  if (!exchange.IsSuccess()) Guarded([this] { webserviceErrorPopup_->Show(); });
  try {
    callback(exchange);
  } catch (const JsonError& error) {
    // A callback that reads the text itself and meets a body that does not read: it fails as the typed readers do.
    ReportUnreadable(exchange, error);
  }
}

Task<Result<std::string>> WebClient::PostRequestAsync(std::string url, const std::string& jsonData,
                                                      CancellationToken cancellationToken) {
  // The road gives only its number of tries here; the service runs them.
  return taskWWWService_->Post(std::move(url), Header, ToBytes(jsonData), kTaskRoad.tries,
                               std::move(cancellationToken));
}

Task<Result<std::string>> WebClient::Post(Endpoint endpoint, const std::string& body, CancellationToken token) {
  return PostRequestAsync(endpoint.Url(*Config), body, std::move(token));
}

Task<Result<std::string>> WebClient::Post(Endpoint endpoint, const std::string& body, int tries,
                                          CancellationToken token) {
  return taskWWWService_->Post(endpoint.Url(*Config), Header, ToBytes(body), tries, std::move(token));
}

Task<Result<std::string>> WebClient::PostObserved(Endpoint endpoint, std::string body, CancellationToken token) {
  const Observable<std::string> answer = observableWWWService_->Post(endpoint.Url(*Config), Header, ToBytes(body));
  std::optional<std::string> failure;
  try {
    co_return Result<std::string>::Ok(co_await answer.FirstAsync(token));
  } catch (const WebRequestError& error) {
    // Only a WebRequestError becomes a failed result; other exceptions, such as one for
    // cancellation, pass to the awaiting caller. The message is copied because the exception ends
    // with this handler.
    failure = error.what();
  }
  co_return Result<std::string>::Err(Exception(*failure));
}

void WebClient::ReadAnswer(const HttpExchange& request, ErrorAnswer errorAnswer,
                           const Function<void(const std::string&)>& read) {
  const std::string text = request.Text();
  // `IsRead` lets an error status through, such as a 400 whose body is a record, but a missing
  // response fails in either mode.
  if (!request.response || (!request.IsSuccess() && errorAnswer == ErrorAnswer::Fails)) {
    return Log(LogLevel::Error, !text.empty() ? text : request.error.value_or("Unknown error"));
  }
  try {
    read(text);
  } catch (const std::exception& error) {
    // The exception stops here, so a callback made by `Reading` still runs, with an empty record.
    ReportUnreadable(request, error);
  }
}

void WebClient::ReportUnreadable(const HttpExchange& request, const std::exception& error) {
  LogError("Unreadable answer for url \"{}\": {}", request.request.url, error.what());
}

}  // namespace zedivi::web
