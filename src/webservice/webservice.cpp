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
  client_->SendRequest(std::move(url), jsonData, std::move(callback), std::move(cancellationToken));
}

Task<Result<std::string>> Webservice::PostRequestAsync(std::string url, const std::string& jsonData,
                                                       CancellationToken cancellationToken) {
  return client_->PostRequestAsync(std::move(url), jsonData, std::move(cancellationToken));
}

Webservice& AddWebservice(Node& root) {
  root.Context().BindInstance(root.Add<WebClient>());
  root.Context().BindInstance(root.Add<clubs::ClubCalls>());
  root.Context().BindInstance(root.Add<shop::ShopCalls>());
  root.Context().BindInstance(root.Add<lobby::LobbyCalls>());
  root.Context().BindInstance(root.Add<social::GiftCalls>());
  root.Context().BindInstance(root.Add<progression::CompetitionCalls>());
  root.Context().BindInstance(root.Add<signin::AccountCalls>());
  root.Context().BindInstance(root.Add<users::ProfileCalls>());
  root.Context().BindInstance(root.Add<lobby::GameCalls>());
  root.Context().BindInstance(root.Add<ads::AdCalls>());
  auto& webservice = root.Add<Webservice>();
  root.Context().BindInstance(webservice);
  return webservice;
}

}  // namespace zedivi::webservice
