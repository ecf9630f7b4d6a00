/*
 * Checks what reaches log listeners and when a line is formatted at all. Listeners collect lines
 * for as long as the handle from `ListenToLog` lives, and the tests compare the collected text.
 * Whether printing is on is state shared by the whole process, so the test that turns it off turns
 * it on again.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace zedivi {

TEST(Log, AnExceptionThatLeavesAGuardedCallbackIsLoggedAsAnError) {
  std::vector<LogLine> lines;
  const auto listening = ListenToLog([&](const LogLine& line) { lines.push_back(line); });
  Guarded([] { throw std::runtime_error("boom"); });
  // An assertion that stops the test, since `lines[0]` below would read past the end of an empty
  // vector.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, LogLevel::Error);
  EXPECT_EQ(lines[0].text, "Uncaught exception: boom");
}

TEST(Log, AnExceptionsCausesAreLoggedAfterItsMessage) {
  std::vector<std::string> lines;
  const auto listening = ListenToLog([&](const LogLine& line) { lines.push_back(line.text); });
  std::exception_ptr error;
  try {
    try {
      try {
        throw std::runtime_error("disk full");
      } catch (const std::exception&) {
        // Each catch wraps the exception in flight in a new one, so the outermost message is the
        // last thrown: "cannot save" holds "cannot write", which holds "disk full".
        std::throw_with_nested(std::runtime_error("cannot write"));
      }
    } catch (const std::exception&) {
      std::throw_with_nested(std::runtime_error("cannot save"));
    }
  } catch (const std::exception&) {
    error = std::current_exception();
  }
  LogException(error);
  LogExceptionWithContext(error, "settings");
  LogUncaught(error);
  EXPECT_EQ(lines, (std::vector<std::string>{"Exception: cannot save: cannot write: disk full",
                                             "Exception: cannot save: cannot write: disk full (context: settings)",
                                             "Uncaught exception: cannot save: cannot write: disk full"}));
}

/// Counts its formattings, to tell whether a line was built.
struct Costly {
  int* formatted;
};

}  // namespace zedivi

// A template can't be specialised from inside an unrelated namespace, so `zedivi` is closed before
// this and reopened after it.
template <>
struct fmt::formatter<zedivi::Costly> : fmt::formatter<std::string_view> {
  auto format(const zedivi::Costly& costly, format_context& context) const {
    ++*costly.formatted;
    return fmt::formatter<std::string_view>::format("costly", context);
  }
};

namespace zedivi {

TEST(Log, ALineThatNobodyHearsIsNotFormatted) {
  int formatted = 0;
  const auto write = [&] {
    LogInfo("{}", Costly{&formatted});
    LogWarning("{}", Costly{&formatted});
    LogError("{}", Costly{&formatted});
  };
  // With printing off and no listener, nobody is left to hear a line, and the three calls must
  // leave the count at 0.
  SetLogPrinted(false);
  EXPECT_FALSE(LogHeard());
  write();
  EXPECT_EQ(formatted, 0);

  std::vector<std::string> lines;
  {
    const auto listening = ListenToLog([&](const LogLine& line) { lines.push_back(line.text); });
    EXPECT_TRUE(LogHeard());
    write();
    EXPECT_EQ(formatted, 3);
    EXPECT_EQ(lines, (std::vector<std::string>{"costly", "costly", "costly"}));
  }
  EXPECT_FALSE(LogHeard());
  write();
  EXPECT_EQ(formatted, 3);

  // Later tests in the same process would otherwise run with printing off.
  SetLogPrinted(true);
  EXPECT_TRUE(LogHeard());
}

}  // namespace zedivi
