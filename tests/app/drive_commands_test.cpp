/*
 * Feeds text lines to one Commands over one Driver and checks the JSON answers: ok for lines it
 * can carry out, an error with the seed for the others, then the log and the restart after a quit.
 * The steps share the driver's state, so their order matters.
 */
#include <gmock/gmock.h>

#include "drive/commands.h"

namespace zedivi::drive {
namespace {

TEST(DriveCommandsTest, AnswersEachLineAndRestartsAGameThatQuits) {
  SetLogPrinted(false);
  Driver driver({.seed = 7, .size = {800, 360}});
  Commands commands(driver);
  driver.Start();

  for (const char* line : {"frames 2", " click  1 2 ", "drag 1 2 30 40", "type a", "focus off", "focus on", "help"}) {
    EXPECT_EQ(commands.Run(line)["ok"], Json(true)) << line;
  }
  for (const char* line : {"frames", "frames -1", "click 1", "click a b", "focus", "tap", "dance", "standin help"}) {
    const Json answer = commands.Run(line);
    EXPECT_TRUE(answer["error"].IsText()) << line;
    EXPECT_EQ(answer["seed"], Json(7)) << line;
  }
  EXPECT_EQ(commands.Run("screen")["scene"], Json(0));

  // Empties the log first, so that the answer below holds this one warning alone.
  driver.TakeLog();
  LogWarning("Low on chips");
  EXPECT_EQ(commands.Run("log").Dump(), R"({"ok":true,"lines":[{"level":"warning","text":"Low on chips"}]})");
  // A run that nobody reads keeps only the newest lines, and says how many went.
  for (size_t line = 0; line < Driver::kLogWindow + 2; ++line) LogWarning("Line {}", line);
  const Json window = commands.Run("log");
  EXPECT_EQ(window["lines"].Size(), Driver::kLogWindow);
  EXPECT_EQ(window["lines"][0]["text"].ToText(), "Line 2");
  EXPECT_EQ(window["dropped"], Json(2));
  EXPECT_EQ(commands.Run("log").Dump(), R"({"ok":true,"lines":[]})");

  Application::Current().Quit();
  // The quit is acted on once frames run; the 2 counts Start() above as well.
  commands.Run("frames 1");
  EXPECT_EQ(driver.Starts(), 2);
  EXPECT_FALSE(Application::Current().QuitRequested());
}

}  // namespace
}  // namespace zedivi::drive
