#include "web/client.h"

#include "engine/core/log.h"
#include "engine/io/text.h"
#include "web/endpoints.h"
#include "web/transport/server_time.h"
#include "web/transport/task_http.h"

namespace zedivi::web {

Task<HttpExchange> Exchange(HttpRequest request, Road road, Ref<IServerTimeService> clock, CancellationToken token) {
  for (int tries = 1;; ++tries) {
    HttpExchange exchange = co_await SendMonitored(request, token);
    const bool failed = road.warns ? HasError(exchange) : !exchange.IsSuccess();
    const bool last = !failed || tries >= road.tries || token.IsCancellationRequested();
    if (!last) continue;
    if (exchange.response && (!failed || road.clockOnFailure)) SetServerTime(clock.Get(), *exchange.response);
    co_return exchange;
  }
}

std::string Endpoint::Url() const { return UrlOf(area, name); }

Task<Result<std::string>> Post(ITaskWWWService& http, Endpoint endpoint, std::string_view body, int tries,
                               CancellationToken token) {
  return http.Post(endpoint.Url(), JsonHeader(), ToBytes(body), tries, std::move(token));
}

bool HasError(const HttpExchange& exchange) {
  const std::string& url = exchange.request.url;
  if (exchange.IsSuccess()) return false;
  if (exchange.error) {
    LogWarning("Webservice Error url : {0} Error : {1}", url, *exchange.error);
  } else if (exchange.state != HttpState::Finished) {
    LogWarning("Time out for url \"{0}\"", url);
  } else {
    LogWarning("Response not a success for url \"{0}\"", url);
  }
  return true;
}

}  // namespace zedivi::web
