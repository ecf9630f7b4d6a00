#pragma once

#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "foundation/result/result.h"
#include "web/transport/http_exchange.h"

// The one loop of tries under every web call. The roads differ only in the `Road` that they give it, and in what they
// make of its last exchange: a result, an observable's value, or a callback after the error popup.

namespace zedivi::web {

struct IServerTimeService;
struct ITaskWWWService;

/// A call of the web services as data: the setting that holds its area's path, and its name.
struct Endpoint {
  std::string_view area;
  std::string_view name;

  std::string Url() const;
};

/// How a call is tried.
struct Road {
  /// At least one try is made; each next one follows at once.
  int tries = 1;
  /// Each failed try writes why to the log.
  bool warns = false;
  /// The server clock hears the last answer even when it failed, and not only a success.
  bool clockOnFailure = false;
};

/// Failures become results; only a success sets the clock.
inline constexpr Road kTaskRoad{.tries = 3};
/// Each failure is logged, and the last answer sets the clock whatever it says. The caller shows the error popup.
inline constexpr Road kCallbackRoad{.tries = 3, .warns = true, .clockOnFailure = true};

/// Gives the first successful exchange, or the last failed one. A token cancelled during a try throws; one cancelled
/// between two tries stops them, and the failed exchange is given.
Task<HttpExchange> Exchange(HttpRequest request, Road road, Ref<IServerTimeService> clock, CancellationToken token);

/// A body posted to an endpoint on the task road, with `tries` tries, and the answer's text or the last failure.
Task<Result<std::string>> Post(ITaskWWWService& http, Endpoint endpoint, std::string_view body, int tries,
                               CancellationToken token);

/// Whether a finished try failed, logging why.
bool HasError(const HttpExchange& exchange);

}  // namespace zedivi::web
