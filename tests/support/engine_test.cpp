/*
 * Runs the application on a virtual clock that Frames moves on, one step before each frame, and
 * listens to the log beside it. The waits are built on Frames. Logged errors gather until
 * TakeErrors empties them, and those left over when the fixture is destroyed fail the test.
 */
#include "support/engine_test.h"

#include <cstdlib>

namespace zedivi {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zedivi-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

EngineTest::EngineTest() : EngineTest(DefaultAssetFolder()) {}

EngineTest::EngineTest(const std::filesystem::path& assetFolder)
    : host({.dataFolder = home.Path(), .assetFolder = assetFolder}) {
  SetLogPrinted(std::getenv("ZEDIVI_LOG") != nullptr);
  listening_ = ListenToLog([this](const LogLine& line) {
    logged.push_back(line);
    if (line.level == LogLevel::Error) errors_.push_back(line.text);
  });
  application = std::make_unique<Application>(host);
}

EngineTest::~EngineTest() {
  // Ends the application before the check, so that errors logged while it shuts down count too.
  EngineTest::TearDown();
  EXPECT_THAT(errors_, testing::IsEmpty()) << "Unexpected errors were logged";
}

void EngineTest::TearDown() {
  owner.End();
  application.reset();
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    host.Advance(VirtualHost::kFrame);
    application->RunFrame();
  }
}

// Rounds up to whole frames. The small subtraction absorbs floating-point noise: a quotient of
// 3.0000001 gives 3 frames, not 4.
void EngineTest::RunFor(Seconds time) { Frames(static_cast<int>(std::ceil(time / VirtualHost::kFrame - 1e-6))); }

bool EngineTest::RunUntil(const Function<bool()>& condition, Seconds limit) {
  // The condition is tested before the clock, so one that already holds succeeds without running a
  // frame, even with a limit of zero.
  for (const Seconds end = host.Now() + limit; !condition(); Frames()) {
    if (host.Now() >= end) return false;
  }
  return true;
}

Node& EngineTest::LoadScene(SceneBuilder build) {
  constexpr int kTestScene = 100;
  Scenes().Register(kTestScene, "Test", std::move(build));
  Scenes().LoadNow(kTestScene);
  return *Scenes().Root();
}

void EngineTest::Restart() {
  owner.Renew();
  application.reset();
  application = std::make_unique<Application>(host);
}

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(errors_, {}); }

bool EngineTest::WasLogged(std::string_view text) const {
  return std::ranges::any_of(logged, [&](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

}  // namespace zedivi
