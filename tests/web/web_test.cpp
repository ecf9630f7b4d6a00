/*
 * Builds the world that each web test starts in. The constructor prepares what outlives a scene,
 * namely the kits, the configuration and the project bindings, and then opens the first scene.
 * Open binds the test doubles, applies the test's own bindings and only then creates or resolves
 * the calls, so that these find everything they depend on.
 */
#include "web/web_test.h"

#include "foundation/session/persistent_data.h"
#include "support/stub_users.h"
#include "web/web_installer.h"

namespace zedivi::web {
namespace {

/// A cache that never fetches.
class KnownUsers final : public StubUsers {
  User Record(const std::string& uid) override {
    // A uid keeps its first record: try_emplace leaves an existing entry alone, so changes made to
    // that user are seen by later lookups.
    return users_.try_emplace(uid, users::MakeUserInformation(uid)).first->second;
  }

  std::map<std::string, User> users_;
};

}  // namespace

WebTest::WebTest() {
  kits.Install();
  MainConfig().SetString("BaseWebServiceURL", server.Settings().at("BaseWebServiceURL"));
  MainConfig().SetString("UserToken", "7.secret");
  Scenes().BuildProject([](Node& root) {
    WebInstaller::InstallBindings(root.Context());
    // The error popup's closing reads whether the player has signed in.
    root.Context().Bind<PersistentData>();
  });
  Open();
}

void WebTest::Open(Function<void(Container&)> bind) {
  // Copies bind, so that the loading code does not depend on the parameter's lifetime.
  LoadScene([=, this](Node& root) {
    context = root.Context();
    context->BindInstance<IWebserviceErrorPopup>(popup);
    context->BindInstance<signin::IPartnerCredentials>(partners);
    context->Bind<KnownUsers>();
    if (bind) bind(*context);
    webservice = webservice::AddWebservice(root);
    leagueCalls = AddCalls<progression::LeagueCalls>(root);
    grandSlamCalls = AddCalls<progression::GrandSlamCalls>(root);
    eventCalls = AddCalls<progression::EventCalls>(root);
    adCalls = AddCalls<ads::AdCalls>(root);
    client = context->Resolve<WebClient>();
    clubCalls = context->Resolve<clubs::ClubCalls>();
    shopCalls = context->Resolve<shop::ShopCalls>();
    lobbyCalls = context->Resolve<lobby::LobbyCalls>();
    giftCalls = context->Resolve<social::GiftCalls>();
    competitionCalls = context->Resolve<progression::CompetitionCalls>();
    accountCalls = context->Resolve<signin::AccountCalls>();
    profileCalls = context->Resolve<users::ProfileCalls>();
    gameCalls = context->Resolve<lobby::GameCalls>();
  });
}

}  // namespace zedivi::web
