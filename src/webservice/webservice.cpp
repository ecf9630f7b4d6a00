#include "webservice/webservice.h"

#include "engine/core/log.h"
#include "engine/di/container.h"
#include "engine/io/text.h"
#include "engine/scene/node.h"
#include "game/quit_game_provider.h"
#include "signin/change_login.h"
#include "web/client.h"
#include "web/collaborators.h"
#include "web/transport/server_time.h"
#include "web/transport/task_http.h"

namespace zedivi::webservice {

using namespace web;
namespace {

/// This road keeps the HTTP client's own, longer time-outs.
HttpRequest BuildWww(std::string url, const std::string& jsonData) {
  return {.url = std::move(url),
          .method = jsonData.empty() ? "GET" : "POST",
          .headers = JsonHeader(),
          .body = ToBytes(jsonData)};
}

}  // namespace

void Webservice::MyInitialize() {
  webserviceErrorPopup_->SetCloseHandler(*this, [this] { OnErrorPopupClosed(); });
}

void Webservice::OnErrorPopupClosed() {
  if (quitGameProvider_) {
    quitGameProvider_->UIQuitClicked();
  } else if (changeLoginController_) {
    changeLoginController_->Disconnect();
  }
}

void Webservice::SendRequest(std::string url, const std::string& jsonData, RequestCallback callback,
                             CancellationToken cancellationToken) {
  RunRequest(BuildWww(std::move(url), jsonData), std::move(callback), std::move(cancellationToken)).Forget(calls_);
}

Task<> Webservice::RunRequest(HttpRequest request, RequestCallback callback, CancellationToken token) {
  const HttpExchange exchange = co_await Exchange(std::move(request), kCallbackRoad, serverTimeService_.Get(), token);
  if (token.IsCancellationRequested()) co_return;
  if (!exchange.IsSuccess()) Guarded([this] { webserviceErrorPopup_->Show(); });
  callback(exchange);
}

Task<Result<std::string>> Webservice::PostRequestAsync(std::string url, const std::string& jsonData,
                                                       CancellationToken cancellationToken) {
  return taskWWWService_->Post(std::move(url), Header(), ToBytes(jsonData), MaxTryWebservice,
                               std::move(cancellationToken));
}

void Webservice::Send(Endpoint endpoint, const std::string& body, RequestCallback callback) {
  SendRequest(endpoint.Url(), body, std::move(callback), Token());
}

Task<Result<std::string>> Webservice::Post(Endpoint endpoint, const std::string& body, CancellationToken token) {
  return PostRequestAsync(endpoint.Url(), body, std::move(token));
}

void Webservice::ReadAnswer(const HttpExchange& request, ErrorAnswer errorAnswer,
                            const Function<void(const std::string&)>& read) {
  const std::string text = request.Text();
  if (!request.response || (!request.IsSuccess() && errorAnswer == ErrorAnswer::Fails)) {
    return Log(LogLevel::Error, !text.empty() ? text : request.error.value_or("Unknown error"));
  }
  try {
    read(text);
  } catch (const std::exception& error) {
    LogError("Unreadable answer for url \"{}\": {}", request.request.url, error.what());
    // The call has failed after all. It is not tried again, since the server has acted on it.
    if (request.IsSuccess()) Guarded([this] { webserviceErrorPopup_->Show(); });
  }
}

Webservice& AddWebservice(Node& root) {
  auto& webservice = root.Add<Webservice>();
  root.Context().BindInstance(webservice);
  return webservice;
}

}  // namespace zedivi::webservice
