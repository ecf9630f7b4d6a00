#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>

#include "engine/async/waits.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace zedivi {

/// A folder that is removed with all its files.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// An application on a virtual clock, with a fresh data folder. A logged error that the test does not take fails it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  /// Over the package files of that folder in place of the shipped ones.
  explicit EngineTest(const std::filesystem::path& assetFolder);
  ~EngineTest() override;
  /// Ends the application, while the members of a derived fixture still exist.
  void TearDown() override;

  void Frames(int count = 1);
  void RunFor(Seconds time);
  /// False when the time ran out first.
  [[nodiscard]] bool RunUntil(const Function<bool()>& condition, Seconds limit = 60s);

  /// Runs frames until the task is done, and gives its result or throws its error.
  template <class T>
  T Await(Task<T> task, Seconds limit = 120s) {
    EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }, limit)) << "The task never ended";
    return task.TakeResult();
  }

  /// Replaces the scene with the one that `build` makes, and gives its root.
  Node& LoadScene(SceneBuilder build = [](Node&) {});
  /// Ends the application and starts another on the same data folder.
  void Restart();

  /// The errors logged since last asked.
  std::vector<std::string> TakeErrors();
  bool WasLogged(std::string_view text) const;

  TemporaryFolder home;
  VirtualHost host;
  std::vector<LogLine> logged;
  std::unique_ptr<Application> application;
  /// Ends just before the application.
  Lifetime owner;

 private:
  std::vector<std::string> errors_;
  Subscription listening_;
};

}  // namespace zedivi
