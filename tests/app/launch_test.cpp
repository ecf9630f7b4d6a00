#include <gmock/gmock.h>

#include "app/launch.h"
#include "engine/io/files.h"
#include "support/engine_test.h"

namespace zedivi::app {
namespace {

TEST(LaunchTest, ASecondGameOnTheSameDataSaysThatTheGameIsOpenAndEnds) {
  const TemporaryFolder home;
  const FolderLock first(home.Path());
  ASSERT_EQ(first.GetState(), FolderLock::State::Held);
  bool started = false;
  testing::internal::CaptureStderr();
  const int status =
      Launch({"--home", home.Path().string()}, [&](Application&, const LaunchOptions&) { started = true; });
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("the game is already open"));
  EXPECT_EQ(status, 1);
  EXPECT_FALSE(started);
  EXPECT_THAT(ListFiles(home.Path()), testing::ElementsAre(home.Path() / "instance.lock"));
}

}  // namespace
}  // namespace zedivi::app
