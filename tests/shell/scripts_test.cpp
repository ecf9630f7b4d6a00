/*
 * Runs the shell's scripts inside a test engine and watches their effects on nodes, settings,
 * scenes and the screen. Most tests prepare the configuration or screen first and then call
 * Started, which puts the script on a fresh node and runs frames so that it has started before
 * anything is checked. Time moves only through Frames and RunFor, so delays are exact and cost no
 * real waiting.
 */
#include "animbind/canvas_tutorial_controller.h"
#include "engine/canvas/screen.h"
#include "engine/core/application.h"
#include "engine/core/run_settings.h"
#include "engine/di/container.h"
#include "foundation/config/config_asset.h"
#include "shell/application_scripts.h"
#include "shell/info_panels.h"
#include "shell/loading/loading_scripts.h"
#include "shell/lobby_loading_text.h"
#include "shell/scene_hooks.h"
#include "shell/scene_loaders.h"
#include "support/engine_test.h"
#include "support/stub_partners.h"
#include "ui/popups/popup_config.h"
#include "users/users_installer.h"
#include "web/web_installer.h"

namespace zedivi::shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ShellScriptsTest : public EngineTest {
 protected:
  /// On a new node of the scene, and started.
  template <class Script, class... Args>
  Script& Started(Args... args) {
    // Keeps a scene that the test has already set up; a scene is loaded here just when there is
    // none.
    if (!Scenes().Root()) LoadScene();
    auto& script = Instantiate([&]() -> Script& { return Scenes().Root()->AddChild("Thing").Add<Script>(args...); });
    Frames();
    return script;
  }

  // Reads the node's own switch, not the state it inherits from its parents.
  static bool Shows(const Component& script) { return script.GetNode().IsActiveSelf(); }
};

TEST_F(ShellScriptsTest, TheQualityIsTheLowestThatHoldsTheScreen) {
  // Both sides must fit: 512 by 384 still gets the quarter, and one more row moves it up to the
  // half. The fractions are exact in binary, so comparing floats for equality works.
  const std::tuple<PictureSize, const char*, float> cases[] = {
      {{256, 192}, "Fastest-eighth", 0.125f}, {{512, 384}, "Fastest-quarter", 0.25f},
      {{512, 385}, "Fastest-half", 0.5f},     {{1024, 768}, "Fastest-half", 0.5f},
      {{1025, 768}, "Fastest-full", 1},       {{1024, 769}, "Fastest-full", 1}};
  for (const auto& [size, name, keptPictures] : cases) {
    TheScreen().Resize(size);
    EXPECT_EQ(Started<QualityManagerScript>().Quality(), name);
    EXPECT_EQ(TheRunSettings().keptPictures, keptPictures);
  }
}

TEST_F(ShellScriptsTest, TheFramesSlowBehindOtherWindows) {
  Started<SetTargetFPSScript>();
  // Focus is lost first and then regained, which shows that the rate goes back up to 60. No frame
  // runs in between, so the change must take effect at once.
  for (const auto& [focused, rate] : {std::pair{false, 5}, {true, 60}}) {
    Application::Current().SetFocused(focused);
    EXPECT_EQ(Application::Current().targetFrameRate, rate);
  }
}

TEST_F(ShellScriptsTest, SettingsHideNodes) {
  for (const bool online : {false, true}) {
    MainConfig().SetBool("OnlineMode", online);
    EXPECT_EQ(Shows(Started<DesactivateIfOfflineScript>()), online);
    EXPECT_EQ(Shows(Started<DeActivateOnConfigParameterScript>("OnlineMode")), !online);
    // The second argument turns the rule round: the node is hidden while the setting is false.
    EXPECT_EQ(Shows(Started<DeActivateOnConfigParameterScript>("OnlineMode", true)), online);
  }

  MainConfig().SetBool("Maintenance", true);
  const auto& panel = Started<MaintenanceInfoPanelScript>();
  EXPECT_TRUE(Shows(panel));
  // Switching maintenance off hides the panel, and switching it on again does not bring it back.
  for (const bool maintenance : {false, true}) {
    MainConfig().SetBool("Maintenance", maintenance);
    Frames();
    EXPECT_FALSE(Shows(panel));
  }
}

TEST_F(ShellScriptsTest, OnlyAMarkedNodeOutlivesItsScene) {
  // A Ref turns false once its component is destroyed, so it can be tested after the scene change,
  // where a plain reference could not.
  const Ref<Component> kept = Started<DontDestroyOnLoadScript>(), lost = Started<EmptyBehaviour>();
  LoadScene();
  EXPECT_TRUE(kept && kept->IsActiveAndEnabled());
  EXPECT_FALSE(lost);
}

// The limit runs from the latest start; once past it the popup shows once, and every later stop withdraws it.
TEST_F(ShellScriptsTest, TheLoadingsTimeOutShowsItsPopupOncePastTheLimitFromTheLatestStart) {
  MainConfig().SetFloat("LoadingWarningTimeout", 1);
  auto& timeout = Started<LoadingTimeoutScript>();
  timeout.popupConfig = ui::AddNotice(timeout.GetNode(), "TITLE", "DESC");
  int shown = 0, hidden = 0;
  timeout.EShowPopup.Connect(timeout, [&](ui::PopupConfig&) { ++shown; });
  timeout.EHidePopup.Connect(timeout, [&](ui::PopupConfig&) { ++hidden; });

  timeout.StartTimer();
  RunFor(0.7s);
  // Restarts the clock: 1.4 seconds have passed since the first start by the next check, but just
  // 0.7 since this one, below the limit of 1.
  timeout.StartTimer();
  RunFor(0.7s);
  EXPECT_EQ(shown, 0);
  // Stopping before the limit cancels the popup and, as none was shown, sends no request to hide
  // it.
  timeout.StopTimer();
  RunFor(2s);
  EXPECT_EQ(shown + hidden, 0);

  timeout.StartTimer();
  RunFor(1.1s);
  EXPECT_EQ(shown, 1);
  RunFor(2s);
  EXPECT_EQ(shown, 1);
  timeout.StopTimer();
  timeout.StopTimer();
  EXPECT_EQ(hidden, 2);
}

TEST_F(ShellScriptsTest, TheLoadingLineCountsRetries) {
  Node& root = LoadScene([](Node& root) { root.Add<LobbyLoadingTextScript>()._loadingText = root.Add<Text>("Hello"); });
  // The script publishes its text in the configuration under this key, and the test fetches it
  // there as another user would.
  const auto line = MainConfig().GetObject<Ref<Text>>("LobbyLoadingText");
  root.Get<LobbyLoadingTextScript>()->OnConnexionAttempt(1);
  EXPECT_EQ(line->GetText(), "Hello");
  // The first attempt is not a retry and leaves the line alone; the number appears from the second
  // on.
  root.Get<LobbyLoadingTextScript>()->OnConnexionAttempt(2);
  EXPECT_THAT(line->GetText(), HasSubstr("2"));
}

TEST_F(ShellScriptsTest, ASceneCanForgetThePlayersItKnew) {
  // The services are bound in the project before Started loads a scene, as the script under test
  // has to reach the same users service that is resolved below.
  Scenes().BuildProject([](Node& root) {
    root.Context().BindInstance(MainConfig());
    web::WebInstaller::InstallBindings(root.Context());
    root.Context().Bind<StubPartners>().WithoutSelf();
    users::UsersDataInstaller::InstallBindings(root.Context());
  });
  auto& players = Scenes().Project().Resolve<users::IUsersInformationService>();
  const auto known = users::MakeUserInformation("42");
  players.SetUserInformation(known);
  // Without this the last check would mean little, because a service that stored nothing would
  // pass it too.
  ASSERT_EQ(players.GetUserInformation("42"), known);
  Started<UnloadUserInfoAndAvatarScript>();
  EXPECT_NE(players.GetUserInformation("42"), known);
}

TEST_F(ShellScriptsTest, ScenesFollowByDelayAndByState) {
  Ref<OfflineInfoPanelScript> panel;
  Scenes().Register(0, "First", [](Node& root) { root.Add<LoadNextSceneAfterDelayScript>(2s); });
  Scenes().Register(1, "Second", [&](Node& root) {
    root.AddChild("Safe").AddChild("Sheet");
    panel = root.Add<OfflineInfoPanelScript>();
    panel->OfflinePanelAnimator = animbind::AddAnimator<animbind::CanvasTutorialController>(root).receiver->animator;
    panel->ButtonClickedParameterValue = "Open";
    // SceneKey names a setting, not a scene: "NextScene" is looked up in the configuration and
    // leads to "Third".
    panel->OfflinePanelAnimator->AddBehaviour<LoadSceneAsyncBehaviour>("Open").SceneKey = "NextScene";
  });
  Scenes().Register(2, "Third", [](Node& root) { root.Add<LoadNextSceneAfterDelayScript>(0s); });
  MainConfig().SetString("NextScene", "Third");

  Scenes().LoadNow(0);
  RunFor(1.9s);
  EXPECT_EQ(Scenes().CurrentIndex(), 0);
  RunFor(1s);
  // Stops the test if the second scene did not come, as panel is filled in by that scene's builder
  // and is used next.
  ASSERT_EQ(Scenes().CurrentIndex(), 1);
  // The click sets the animator on its way to the "Open" state, whose behaviour then loads the
  // third scene.
  panel->SetButtonClicked();
  RunFor(1s);
  Started<TestLoadingScript>().GotoLobby();
  Frames(2);
  EXPECT_EQ(Scenes().CurrentIndex(), 2);
  // The third scene has a delay of zero and at once asks for a scene 3 that is not registered;
  // GotoLobby then names another unknown one. Both are logged and the current scene stays.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no scene 3"), HasSubstr("TestLobbyScene")));
}

TEST_F(ShellScriptsTest, TheTableKeepsTheScreenAwakeAndEachSceneWritesItsSleepOnlyWhenItChanges) {
  Scenes().BuildProject([](Node& root) { SceneLoaderInstaller::InstallBindings(root.Context()); });
  for (int index : {0, 1, 2}) Scenes().Register(index, "Scene", [](Node&) {});
  auto& unloaded = Scenes().Project().Resolve<ISceneUnloadedController>();
  EXPECT_EQ(unloaded.LastSceneUnloaded(), -1);
  // Scene 2 is the one that keeps the screen awake. Entering it writes true, loading it again
  // writes nothing, and leaving it for 1 writes false; moves between 0 and 1 write nothing.
  for (int index : {0, 1, 2, 2, 1, 0}) {
    Scenes().LoadNow(index);
    Frames();
  }
  EXPECT_THAT(host.screenAwakeWrites, ElementsAre(true, false));
  // The last move was from 1 to 0, so 1 is the scene unloaded last; before any load the value is
  // -1.
  EXPECT_EQ(unloaded.LastSceneUnloaded(), 1);
}

TEST(PlatformSpecificInstaller, RunsTheAndroidListsInTheirOrderOnTheContextItIsGiven) {
  std::vector<std::string> ran;
  // The name is copied into the installer, which outlives the call to mark, while ran is shared by
  // reference to record the order.
  const auto mark = [&ran](std::string name) { return [&ran, name](Container&) { ran.push_back(name); }; };
  PlatformSpecificInstaller installer;
  installer.iOSSpecificAssetInstallers = {mark("ios")};
  installer.webGLSpecificComponentInstallers = {mark("web")};
  // Set before the asset list on purpose of the check: assets must still be installed ahead of
  // components, and within a list the given order holds.
  installer.androidSpecificComponentInstallers = {mark("component 1"), mark("component 2")};
  installer.androidSpecificAssetInstallers = {mark("asset")};
  Container container;
  installer.InstallBindings(container);
  EXPECT_THAT(ran, ElementsAre("asset", "component 1", "component 2"));
}

}  // namespace
}  // namespace zedivi::shell
