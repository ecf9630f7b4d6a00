#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace zedivi {

TEST(Log, AnExceptionThatLeavesAGuardedCallbackIsLoggedAsAnError) {
  std::vector<LogLine> lines;
  const auto listening = ListenToLog([&](const LogLine& line) { lines.push_back(line); });
  Guarded([] { throw std::runtime_error("boom"); });
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, LogLevel::Error);
  EXPECT_EQ(lines[0].text, "Uncaught exception: boom");
}

}  // namespace zedivi
