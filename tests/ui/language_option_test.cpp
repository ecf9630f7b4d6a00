/*
 * Taps through a change of language, from the option and its question to the restart, and checks
 * the marks that show which language is in use. The first test registers both the loading and the
 * lobby level, because a confirmed switch leaves the lobby for the loading level. The second binds
 * a sign-in stream that it fires by hand.
 */
#include "ui/widgets/language_option.h"

#include "engine/scene/scenes.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/session/const.h"
#include "foundation/streams/streams.h"
#include "player/player.h"
#include "support/engine_test.h"

namespace zedivi::ui {
namespace {

using LanguageOptionTest = EngineTest;

TEST_F(LanguageOptionTest, OnlyAConfirmedSwitchRestartsAndItOutlastsTheRun) {
  Ref<LanguageOptionScript> option;
  Scenes().Register(Const::LevelLoading, "Loading", [](Node&) {});
  // The builder runs when the lobby loads, and option is empty until then.
  Scenes().Register(Const::LevelLobby, "Lobby", [&option](Node& root) {
    BuildPopups(root);
    option = BuildLanguageOption(root, Centered(kButtonSize));
  });
  Scenes().LoadNow(Const::LevelLobby);
  drive::Player player{host};

  player.Tap("Language");
  player.Tap("No");
  player.RunFor(1s);
  EXPECT_EQ(Scenes().CurrentIndex(), Const::LevelLobby);
  EXPECT_TRUE(LocalizationManager::Instance().LanguageIsEnglish());

  // Asked twice, the question switches once.
  player.Tap("Language");
  option->AskToSwitch();
  player.Tap("Yes");
  player.RunFor(1s);
  EXPECT_EQ(Scenes().CurrentIndex(), Const::LevelLoading);
  Restart();
  // Read after the restart, so the choice must have been stored and not merely held by the running
  // game.
  EXPECT_FALSE(LocalizationManager::Instance().LanguageIsEnglish());
}

TEST_F(LanguageOptionTest, TheMarksShowTheLanguageFromTheStartAndAgainAtEachEndOfTheSignIn) {
  SubjectStream<Unit, ILoginOverStream> loginOver;
  Ref<LanguageOptionScript> option;
  LoadScene([&](Node& root) {
    root.Context().BindInstance(loginOver).As<ILoginOverStream>();
    BuildPopups(root);
    option = BuildLanguageOption(root, Centered(kButtonSize));
  });
  Frames();
  EXPECT_EQ(std::pair(option->canvasEN->Alpha(), option->canvasFR->Alpha()), std::pair(1.f, 0.3f));

  LocalizationManager::Instance().ForceLanguage(LocalizationManager::French);
  Frames();
  EXPECT_EQ(option->canvasEN->Alpha(), 1) << "Only the end of a sign-in sets them again";
  loginOver.OnNext(Unit());
  EXPECT_EQ(std::pair(option->canvasEN->Alpha(), option->canvasFR->Alpha()), std::pair(0.3f, 1.f));
}

}  // namespace
}  // namespace zedivi::ui
