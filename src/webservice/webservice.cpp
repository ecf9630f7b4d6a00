/*
 * Ties the closing of the web's error popup to leaving or signing out, asks for players' leagues,
 * and assembles a scene's web client with its groups of calls. AddWebservice does the assembly on
 * a root node; MyInitialize then connects the popup, whose closing ends in OnErrorPopupClosed.
 */
#include "webservice/webservice.h"

#include "clubs/club_calls.h"
#include "engine/core/log.h"
#include "engine/di/container.h"
#include "engine/io/text.h"
#include "engine/scene/node.h"
#include "game/quit_game_provider.h"
#include "lobby/game_calls.h"
#include "lobby/lobby_calls.h"
#include "progression/competition_calls.h"
#include "progression/endpoints.h"
#include "progression/requests.h"
#include "shop/shop_calls.h"
#include "signin/account_calls.h"
#include "signin/change_login.h"
#include "social/gift_calls.h"
#include "users/profile_calls.h"
#include "web/bodies.h"
#include "web/client.h"
#include "web/collaborators.h"
#include "web/reading.h"
#include "web/transport/server_time.h"
#include "web/transport/task_http.h"

namespace zedivi::webservice {

using namespace web;
void Webservice::MyInitialize() {
  webserviceErrorPopup_->SetCloseHandler(*this, [this] { OnErrorPopupClosed(); });
}

void Webservice::OnErrorPopupClosed() {
  // Both controllers are injected optionally. The quit provider is asked first, so when both are
  // bound there is no sign-out, and when neither is bound closing the popup does nothing more.
  if (quitGameProvider_) {
    quitGameProvider_->UIQuitClicked();
  } else if (changeLoginController_) {
    changeLoginController_->Disconnect();
  }
}

Task<Result<progression::UsersLeagueJson>> Webservice::GetUsersLeagueId(std::vector<int> uids,
                                                                        CancellationToken cancellationToken) {
  const auto body = web::FormBody(R"({{ userToken:"{userToken}", uids:{uids}, platform:{platform} }})",
                                  progression::UsersLeagueIdRequest{web::UserToken(), uids, Platform});
  // The 1 asks for a single try, where MaxTryWebservice is 3, so a caller that wants another has
  // to ask again.
  co_return web::Read<progression::UsersLeagueJson>(
      co_await taskClient_->Post(progression::kGetUsersLeagueId, body, 1, cancellationToken));
}

Webservice& AddWebservice(Node& root) {
  // The client is bound first, so that it is in the context before the groups that post through it
  // are added.
  root.Context().BindInstance(root.Add<WebClient>());
  AddCalls<clubs::ClubCalls>(root);
  AddCalls<shop::ShopCalls>(root);
  AddCalls<lobby::LobbyCalls>(root);
  AddCalls<social::GiftCalls>(root);
  AddCalls<progression::CompetitionCalls>(root);
  AddCalls<signin::AccountCalls>(root);
  AddCalls<users::ProfileCalls>(root);
  AddCalls<lobby::GameCalls>(root);
  auto& webservice = root.Add<Webservice>();
  root.Context().BindInstance(webservice);
  return webservice;
}

}  // namespace zedivi::webservice
