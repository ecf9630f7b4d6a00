// zedivi-standin: serves until it is interrupted, after printing on one line the flags that point the game at it.

#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "standin/stand_in.h"

namespace zedivi::standin {
namespace {

constexpr int kTurnMilliseconds = 5;
constexpr const char* kUsage =
    "Usage: zedivi-standin [--port N] [--seed N]\n"
    "Prints the --set flags for a client, then reads commands on its input (try \"help\").\n";

// Set by the signal handler and tested by Serve before each turn, so an interrupt ends the loop
// and lets the destructors run.
volatile std::sig_atomic_t interrupted = 0;

class ServerHost final : public Host {
 public:
  using Host::Host;
  void OpenUrl(const std::string&) override {}
};

void PrintLine(const std::string& line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

void Serve(StandInOptions options) {
  ServerHost host({.assetFolder = DefaultAssetFolder(), .seed = options.seed});
  StandIn standIn(host, options);
  Application application(host);
  NetworkLoop::JoinFrame();

  std::vector<std::string> flags;
  for (const auto& [key, value] : standIn.Settings()) flags.push_back(fmt::format("--set {}={}", key, value));
  PrintLine(Join(flags, " "));

  std::string typed;
  // Once the input has ended its descriptor is negative, and polling it only sleeps.
  for (pollfd input{STDIN_FILENO, POLLIN}; !interrupted; application.RunFrame()) {
    // Waits at most 5 ms for input. `continue` still runs the frame, which is the loop's
    // increment, and a signal that cuts the wait short is noticed right after it.
    if (poll(&input, 1, kTurnMilliseconds) <= 0) continue;
    char block[1024];
    const ssize_t count = read(input.fd, block, sizeof block);
    if (count <= 0) input.fd = -1;
    // A failed read gives -1, which would turn into a huge size; nothing is appended instead.
    typed.append(block, std::max<ssize_t>(count, 0));
    // After a read of "help", a line end and "fa", "help" is run and "fa" waits in `typed` for the
    // rest of its line.
    for (size_t end; (end = typed.find('\n')) != typed.npos; typed.erase(0, end + 1)) {
      PrintLine(standIn.Command(typed.substr(0, end)).Dump());
    }
  }
}

int Run(std::vector<std::string> arguments) {
  StandInOptions options;
  for (size_t i = 0; i < arguments.size(); i += 2) {
    // A missing value, or one that is no number, becomes -1, which both options refuse. "--port
    // 70000" is refused too, being above 65535.
    const int number = i + 1 < arguments.size() ? ParseInt(arguments[i + 1]).value_or(-1) : -1;
    if (arguments[i] == "--port" && std::in_range<uint16_t>(number)) {
      options.httpPort = number;
    } else if (arguments[i] == "--seed" && number >= 0) {
      options.seed = number;
    } else {
      const bool asked = arguments[i] == "--help";
      std::fputs(kUsage, asked ? stdout : stderr);
      return asked ? 0 : 2;
    }
  }
  for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { interrupted = 1; });
  try {
    Serve(options);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "zedivi-standin: {}\n", error.what());
    return 1;
  }
}

}  // namespace
}  // namespace zedivi::standin

int main(int argc, char** argv) { return zedivi::standin::Run({argv + 1, argv + argc}); }
