/*
 * Checks that a watcher calls back when a watched socket can be read or written, using a connected
 * pair: a byte written at one end makes the other readable. The calls come from another thread
 * while the test sleeps, so the counter is atomic.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/io/network_loop.h"

namespace zedivi {
namespace {

using namespace std::chrono_literals;

class SocketWatcherTest : public testing::Test {
 protected:
  SocketWatcherTest() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0); }
  ~SocketWatcherTest() override {
    close(ends[0]);
    close(ends[1]);
  }

  /// Whether `ready` has been called by then, and how often.
  int CallsAfter(std::chrono::milliseconds wait) {
    std::this_thread::sleep_for(wait);
    return calls.load();
  }

  int ends[2];
  std::atomic<int> calls = 0;
  // Declared after `calls`, so the counter that the callback raises is made before it and
  // destroyed after it.
  SocketWatcher watcher{[this] { ++calls; }};
};

TEST_F(SocketWatcherTest, CallsOnceWhenAWatchedSocketIsReady) {
  // `false` waits for something to read, `true` for room to write.
  watcher.Watch({{ends[0], false}});
  EXPECT_EQ(CallsAfter(50ms), 0) << "nothing to read yet";
  ASSERT_EQ(write(ends[1], "x", 1), 1);
  for (int tries = 0; calls == 0 && tries < 200; ++tries) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(CallsAfter(50ms), 1) << "once, though the byte is still unread";

  watcher.Watch({{ends[0], false}});
  EXPECT_EQ(CallsAfter(100ms), 2) << "given again, at once, since it is still readable";
  watcher.Watch({{ends[1], true}});
  EXPECT_EQ(CallsAfter(100ms), 3) << "room to write";
}

TEST_F(SocketWatcherTest, SocketsGivenAnewOrNoneReplaceTheOld) {
  watcher.Watch({{ends[0], false}});
  watcher.Watch({{ends[1], false}});
  // Makes `ends[0]` readable, which the second call replaced by `ends[1]`.
  ASSERT_EQ(write(ends[1], "x", 1), 1);
  EXPECT_EQ(CallsAfter(100ms), 0) << "the first socket is no longer watched";
  watcher.Watch({});
  ASSERT_EQ(write(ends[0], "x", 1), 1);
  EXPECT_EQ(CallsAfter(100ms), 0) << "nothing is watched";
}

}  // namespace
}  // namespace zedivi
