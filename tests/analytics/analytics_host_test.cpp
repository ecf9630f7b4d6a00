#include "analytics/analytics_host.h"

#include "analytics/task_helper.h"

#include <thread>

#include "support/engine_test.h"

namespace zedivi::analytics {
namespace {

struct Host : EngineTest {
  std::vector<std::pair<LogLevel, std::string>> LinesSince(size_t from) const {
    std::vector<std::pair<LogLevel, std::string>> lines;
    for (size_t i = from; i < logged.size(); ++i) lines.emplace_back(logged[i].level, logged[i].text);
    return lines;
  }
};

// Whatever the order in which the threads queue them, a frame writes information, then errors, then exceptions.
TEST_F(Host, LinesFromAnotherThreadAreWrittenAtTheNextFrameInformationErrorsThenExceptions) {
  AnalyticsHost& host = AnalyticsHost::GetInstance();
  EXPECT_EQ(&AnalyticsHost::GetInstance(), &host);
  Frames();
  const size_t before = logged.size();
  std::thread worker([&host] {
    host.LogException(std::make_exception_ptr(std::runtime_error("disk full")), "[Quillo] - cannot write");
    host.LogError("[Quillo] - one");
    host.Log(std::vector<std::string>{"first", "second"});
    host.LogError(std::vector<std::string>{"[Quillo] - two"});
  });
  worker.join();
  EXPECT_EQ(logged.size(), before);

  Frames();
  const auto lines = LinesSince(before);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], std::pair(LogLevel::Info, std::string("first")));
  EXPECT_EQ(lines[1], std::pair(LogLevel::Info, std::string("second")));
  EXPECT_EQ(lines[2], std::pair(LogLevel::Error, std::string("[Quillo] - one")));
  EXPECT_EQ(lines[3], std::pair(LogLevel::Error, std::string("[Quillo] - two")));
  EXPECT_EQ(lines[4], std::pair(LogLevel::Error, std::string("[Quillo] - cannot write")));
  EXPECT_THAT(lines[5].second, testing::HasSubstr("disk full"));
  TakeErrors();

  // Written once: the next frame has nothing more to say.
  const size_t after = logged.size();
  Frames();
  EXPECT_EQ(logged.size(), after);
}

// A loop's step that throws is logged through the attached host, and the loop goes on; with no host, the lines are
// lost.
TEST_F(Host, AStepThatThrowsIsLoggedThroughTheAttachedHostAndTheLoopGoesOn) {
  int steps = 0;
  TaskHelper::RunLoopTask(std::chrono::milliseconds(500), owner, [&](int) -> Task<> {
    ++steps;
    throw std::runtime_error("disk full");
  });
  RunFor(1200ms);
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(WasLogged("RunLoopTask"));

  LogHelper::Attach(AnalyticsHost::GetInstance());
  const size_t before = logged.size();
  RunFor(500ms);
  EXPECT_EQ(steps, 3);
  const auto lines = LinesSince(before);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::pair(LogLevel::Error, std::string("RunLoopTask - uncaught exception")));
  EXPECT_THAT(lines[1].second, testing::HasSubstr("disk full"));
  TakeErrors();
}

}  // namespace
}  // namespace zedivi::analytics
