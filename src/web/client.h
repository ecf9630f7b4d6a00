#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/function.h"
#include "engine/core/ref.h"
#include "engine/di/container.h"
#include "engine/di/inject.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "foundation/config/config_asset.h"
#include "foundation/result/result.h"
#include "web/endpoints.h"
#include "web/transport/http_exchange.h"
#include "web/web_callback.h"

// The one loop of tries under every web call. The roads differ only in the `Road` that they give it, and in what they
// make of its last exchange: a result, an observable's value, or a callback after the error popup.

namespace zedivi::web {

struct IServerTimeService;
struct IObservableWWWService;
struct ITaskWWWService;
struct IWebserviceErrorPopup;

/// A call of the web services as data: the setting that holds its area's path, and its name.
struct Endpoint {
  std::string_view area;
  std::string_view name;

  std::string Url() const;
  std::string Url(const AbstractConfigAsset& config) const;
};

/// The least time from the start of a try that a server answered to the start of the next.
inline constexpr Seconds kTryPause{0.5};

/// How a call is tried.
struct Road {
  /// At least one try is made; each next one starts `kTryPause` after one that a server answered, or as it fails if
  /// it took longer, and at once after one that reached no server.
  int tries = 1;
  /// Each failed try writes why to the log.
  bool warns = false;
  /// The server clock hears the last answer even when it failed, and not only a success.
  bool clockOnFailure = false;
  /// What the log calls the request, as "WebRequest Get (url)". A road that names it reports why each failed try
  /// failed under that name: as a warning while tries remain, as an error after the last.
  std::string name;
  /// Why a try failed, or nothing when it succeeded. Without it a try fails when its answer is not a success, and a
  /// road that warns says why as `HasError` does.
  Function<std::optional<std::string>(const HttpExchange&)> failure;
  /// Makes one try. Without it the request is sent once and reported to the monitoring.
  Function<Task<HttpExchange>(const HttpRequest&, CancellationToken)> send;
};

/// Failures become results; only a success sets the clock.
inline const Road kTaskRoad{.tries = 3};
/// Each failure is logged, and the last answer sets the clock whatever it says. The caller shows the error popup.
inline const Road kCallbackRoad{.tries = 3, .warns = true, .clockOnFailure = true};

/// Gives the first successful exchange, or the last failed one. A token cancelled during a try throws; one cancelled
/// between two tries, or during the pause, stops them, and the failed exchange is given.
Task<HttpExchange> Exchange(HttpRequest request, Road road, Ref<IServerTimeService> clock, CancellationToken token);

/// The task road for what has no scene's `WebClient`: the loading scene and the game's own services. It is bound in
/// the project beside the transport.
class TaskClient final {
 public:
  /// One try, and the answer's text or the failure.
  Task<Result<std::string>> Get(std::string url, CancellationToken token);
  /// A body posted to an endpoint, with `tries` tries, and the answer's text or the last failure.
  Task<Result<std::string>> Post(Endpoint endpoint, std::string_view body, int tries, CancellationToken token);

 private:
  Inject<ITaskWWWService> http_;
};

/// Whether a finished try failed, logging why.
bool HasError(const HttpExchange& exchange);

/// One request of the callback road: a GET when the body is empty, else a POST. It keeps the HTTP client's own, longer
/// time-outs.
HttpRequest BuildWww(std::string url, const std::string& jsonData);

/// The one client of the web services, in each scene that calls them. A call goes one of two roads:
/// - the task road ends with a result, shows no popup, and throws when its token is cancelled;
/// - the callback road shows the error popup when its last try fails, and then still calls back, exactly once, unless
///   the scene has ended. A callback that cannot read the answer's JSON is only logged, as an unreadable answer is.
class WebClient final : public Component {
 public:
  /// Whether the text of an answer with an error status is still read as the record.
  enum class ErrorAnswer { Fails, IsRead };

  /// The callback road, with the requests of `BuildWww`.
  void SendRequest(std::string url, const std::string& jsonData, RequestCallback callback,
                   CancellationToken cancellationToken);
  void Send(Endpoint endpoint, const std::string& body, RequestCallback callback);
  /// The task road.
  Task<Result<std::string>> PostRequestAsync(std::string url, const std::string& jsonData,
                                             CancellationToken cancellationToken);
  Task<Result<std::string>> Post(Endpoint endpoint, const std::string& body, CancellationToken token);
  /// With that many tries: one for a call that the server must not receive twice.
  Task<Result<std::string>> Post(Endpoint endpoint, const std::string& body, int tries, CancellationToken token);
  /// The observable road: one try through `IObservableWWWService`, whose failure is logged under the request's name.
  /// It ends as the task road does.
  Task<Result<std::string>> PostObserved(Endpoint endpoint, std::string body, CancellationToken token);

  /// Runs `read` on the text of a callback road's answer when there is one to read, and logs what went wrong. An answer
  /// that cannot be read is not tried again, since the server has acted on it.
  void ReadAnswer(const HttpExchange& request, ErrorAnswer errorAnswer, const Function<void(const std::string&)>& read);

  /// Sent by every call.
  static inline const HttpHeaders& Header = JsonHeader();
  /// Where the calls' addresses are read.
  AbstractConfigAsset* Config = &MainConfig();

 private:
  Task<> RunRequest(HttpRequest request, RequestCallback callback, CancellationToken token);
  /// Logs why; the popup is only for a call whose tries have failed.
  void ReportUnreadable(const HttpExchange& request, const std::exception& error);

  Inject<IWebserviceErrorPopup> webserviceErrorPopup_;
  Inject<ITaskWWWService> taskWWWService_;
  Inject<IObservableWWWService> observableWWWService_;
  Inject<IServerTimeService> serverTimeService_;
  /// Outlasts the component's own lifetime, so that the calls under way hear of its end and report it.
  Lifetime calls_;
};

/// Adds a feature's calls component to the scene's root, bound in its context under each interface that the component
/// declares with `Implements<...>`: its feature's `Install...` adds it, or `AddWebservice` for the calls that every
/// scene shares.
template <class Calls>
Calls& AddCalls(Node& root) {
  auto& calls = root.Add<Calls>();
  root.Context().BindInstance(calls);
  return calls;
}

}  // namespace zedivi::web
