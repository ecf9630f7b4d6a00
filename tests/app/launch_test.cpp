/*
 * Checks a refused start from both ends. Launch, given a home it cannot lock, must return 1
 * without calling the start callback, and its two callbacks note what was called. The window from
 * BuildStartProblem must then show the reason and ask to quit on OK.
 */
#include <gmock/gmock.h>

#include "app/launch.h"
#include "engine/core/application.h"
#include "engine/io/files.h"
#include "engine/scene/scenes.h"
#include "player/player.h"
#include "support/engine_test.h"

namespace zedivi::app {
namespace {

using testing::HasSubstr;

// The lock is held by another game, or cannot be had at all: either way the game does not start, and says why on the
// terminal and in a window.
TEST(LaunchTest, AGameThatCannotHoldItsDataAloneSaysWhyAndEnds) {
  const struct {
    bool held;
    const char *printed, *shown;
  } kCases[] = {
      {true, "the game is already open", "START_ALREADY_OPEN"},
      {false, "Could not open", "START_DATA_UNUSABLE"},
  };
  for (const auto& [held, printed, shown] : kCases) {
    SCOPED_TRACE(printed);
    const TemporaryFolder home;
    std::optional<FolderLock> first;
    // Either first takes the lock and keeps it until the round ends, or a folder stands where the
    // lock file would go, so it cannot be opened. The void cast gives both branches one type.
    held ? void(first.emplace(home.Path())) : MakeFolder(home.Path() / "instance.lock");
    bool started = false;
    std::vector<std::string> told;
    testing::internal::CaptureStderr();
    const int status = Launch(
        {"--home", home.Path().string()}, [&](Application&, const LaunchOptions&) { started = true; }, "zedivi",
        [&](std::string_view key, const std::filesystem::path& folder) { told = {std::string(key), folder.string()}; });
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(printed));
    EXPECT_EQ(status, 1);
    EXPECT_FALSE(started);
    EXPECT_THAT(told, testing::ElementsAre(shown, home.Path().string()));
    // Each also passes on an empty list, so this holds whether or not ListFiles names folders.
    EXPECT_THAT(ListFiles(home.Path()), testing::Each(home.Path() / "instance.lock")) << "a game wrote in its data";
  }
}

using StartProblemWindow = EngineTest;

TEST_F(StartProblemWindow, SaysWhyAndClosesOnItsButton) {
  drive::Player player{host};
  Scenes().Register(0, "StartProblem",
                    [](Node& root) { BuildStartProblem(root, "START_DATA_UNUSABLE", "/home/camille/zedivi"); });
  Scenes().LoadNow(0);
  player.Wait("Zedivi cannot start: its data folder /home/camille/zedivi cannot be used.");
  // Checked before the tap, so that the quit can only come from the button.
  EXPECT_FALSE(application->QuitRequested());
  player.Tap("OK");
  EXPECT_TRUE(application->QuitRequested());
}

}  // namespace
}  // namespace zedivi::app
