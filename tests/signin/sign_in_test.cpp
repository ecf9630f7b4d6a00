/*
 * Builds a small application around the sign-in. Start() installs the project's services and loads
 * a loading scene, which resets the session and posts the load of the lobby; the lobby builds the
 * sign-in and joins its manager's events to the screens. These builders also keep the counters
 * that tests rely on: `restarts` grows with each loading scene, and `loginEnds` returns to zero
 * there and in each new lobby.
 */
#include "signin/sign_in_test.h"
#include "app/project_installers.h"

#include <utility>

#include "analytics/event_logger.h"
#include "engine/core/global.h"
#include "foundation/config/config_asset.h"
#include "foundation/session/const.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/bindings.h"
#include "signin/facebook/facebook_wrapper.h"
#include "signin/login_streams.h"
#include "signin/partners/google_wrapper.h"
#include "ui/back_button.h"
#include "ui/kit.h"
#include "users/avatars/users_avatar_service.h"
#include "users/users_information_service.h"
#include "users/users_installer.h"
#include "web/web_installer.h"
#include "webservice/webservice.h"

namespace zedivi::signin {
namespace {

// Keeps one screen active at a time and is also the source of NavigationToFacebookLogin. The flags
// live on the lobby's root, so they start false with each new lobby, whose screens are not built
// yet either.
struct Navigation final : Component, Subject<NavigationToFacebookLogin> {
  // A null screen hides the current one and shows nothing. Asking for the screen already shown
  // does not switch it off and on.
  void To(Node* screen) {
    if (current && current.Get() != screen) current->SetActive(false);
    current = screen;
    if (screen) screen->SetActive(true);
  }

  Ref<Node> current;
  bool partnerScreenBuilt = false;
  bool firstLoginBuilt = false;
  bool switchAccountBuilt = false;
};

}  // namespace

void SignInTest::Start() {
  Restart();
  // The kits go in before the project is built, so its services find the simulated ones.
  if (simulatesKits) kits.Install();
  Scenes().BuildProject([](Node& root) {
    Container& project = root.Context();
    app::AbstractConfigInstaller{.config = &MainConfig(),
                                 .facebookWrapperAPI = &Global<FacebookWrapperAPI>(),
                                 .googleWrapperAPI = &Global<GoogleWrapperAPI>()}
        .InstallBindings(project);
    project.Bind<PersistentData>();
    web::WebInstaller::InstallBindings(project);
    app::ProjectMiscInstaller{}.InstallBindings(project);
    users::UsersDataInstaller::InstallBindings(project);
    InstallSignIn(root);
  });
  Scenes().Register(Const::LevelLoading, "Loading", [this](Node& root) { BuildLoading(root); });
  Scenes().Register(Const::LevelLobby, "Lobby", [this](Node& root) { BuildLobby(root); });
  Scenes().LoadNow(Const::LevelLoading);
  // The first loading scene has counted itself by now; the reset makes the count cover only later
  // returns to it.
  restarts = 0;
  Frames(2);
}

void SignInTest::BuildLoading(Node& root) {
  ++restarts;
  loginEnds = 0;
  auto& config = MainConfig();
  // ResetAll must come first, or it would wipe the values set below.
  config.ResetAll();
  config.SetString("BaseWebServiceURL", server.Settings().at("BaseWebServiceURL"));
  config.SetBool("ConnectionAvailable", online);
  config.SetInt("Google_IncentiveChipsAmount", 2500);
  Container& project = Scenes().Project();
  // The project's services outlive the scenes, so each restart has to empty them by hand.
  project.Resolve<PersistentData>().Reset();
  project.Resolve<users::IUsersInformationService>().UnloadAllUsersInfo();
  project.Resolve<users::IUsersAvatarService>().UnloadAllAvatar();
  Post(root, [] { Scenes().Load(Const::LevelLobby); });
}

void SignInTest::BuildLobby(Node& root) {
  loginEnds = 0;
  root.AddChild("Hall").Add<Image>(LoadSprite("lobby/hall"));
  auto& popups = ui::BuildPopups(root);
  ui::BuildBackKey(root, popups, "COMMON_LEAVE");
  webservice::AddWebservice(root);
  auto& navigation = root.Add<Navigation>();
  root.Context().BindInstance<IObservable<NavigationToFacebookLogin>>(navigation);
  // The sign-in's streams, as the lobby's installer binds them.
  BindStream<WebServiceLoginSucceededStream>(root.Context());
  BindStream<LoginOverStream>(root.Context());
  BindStream<IsInstallStream>(root.Context());
  PartnerLoginInstaller::InstallBindings(root.Context());

  // The handlers below run after this function has returned, so they copy `signIn`; `navigation`
  // may be held by reference because it belongs to the root.
  const SignIn signIn = BuildSignIn(root, popups);
  auto& manager = signIn.manager;
  // Built as the lobby's host builds them, at their first showing.
  const auto build = [](bool& built, Node& screen, const Function<void(Node&)>& builder) {
    // The flag is set before the building starts, so an event raised meanwhile cannot build the
    // screen twice.
    if (std::exchange(built, true)) return;
    Instantiate([&] {
      screen.AddContext();
      builder(screen);
    });
  };
  manager.ShowFacebookCanvasLoginEvent.Connect(root, [&navigation, signIn, build] {
    build(navigation.partnerScreenBuilt, signIn.partnerScreen, signIn.buildPartnerScreen);
    navigation.To(&signIn.partnerScreen);
    // Sent last, so that what the screen subscribed while being built hears its first showing too.
    navigation.OnNext({});
  });
  manager.ShowFirstConnectionPopupEvent.Connect(root, [&navigation, signIn, build] {
    build(navigation.firstLoginBuilt, signIn.firstLoginPopup, signIn.buildFirstLoginPopup);
    navigation.To(&signIn.firstLoginPopup);
  });
  manager.ShowLoginChangeAccountConfirmationPopupEvent.Connect(root, [&navigation, signIn, build] {
    build(navigation.switchAccountBuilt, signIn.switchAccountConfirmation, [&navigation, signIn](Node& canvas) {
      // Connected inside the builder, which runs once; connecting at each showing would add a
      // handler every time.
      signIn.buildSwitchAccountConfirmation(canvas).answered.Connect(canvas, [&navigation] { navigation.To(nullptr); });
    });
    navigation.To(&signIn.switchAccountConfirmation);
  });
  manager.AtLoginEnd.Connect(root, [this] { ++loginEnds; });
}

void SignInTest::ChooseGuest() {
  player.Tap("Guest");
  // Without kits no warning about partners appears, so there is no second button to tap.
  if (simulatesKits) player.Tap("StayGuest");
}

void SignInTest::StartAsGuest() {
  Start();
  ChooseGuest();
  player.Tap("Collect");
  AwaitLobby();
}

void SignInTest::AwaitLobby() {
  // Returns at once if the count is already above zero. After an action that restarts, a test must
  // first wait for something from the new sign-in.
  player.WaitUntil("the end of the sign-in", [this] { return loginEnds > 0; });
}

Json SignInTest::LastBody(std::string_view call) const {
  const auto calls = server.Calls(call);
  // With no such call it gives a default Json, so the caller's comparison fails instead of back()
  // being used on an empty list.
  return calls.empty() ? Json() : calls.back().body;
}

}  // namespace zedivi::signin
