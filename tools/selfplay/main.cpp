// zedivi-selfplay: plays whole offline games, as fast as they go.

#include <charconv>
#include <iostream>
#include <optional>

#include "engine/core/log.h"
#include "net/messenger.h"
#include "protocol/messages/message_json.h"
#include "selfplay/selfplay.h"

namespace {

using namespace zedivi;
using protocol::GameVariant;

constexpr const char* kUsage = "usage: zedivi-selfplay --variant zedivi|coinche --games N --seed S [--trace]\n";

struct Options {
  GameVariant variant = GameVariant::Zedivi;
  uint64_t games = 1;
  uint64_t seed = 1;
  bool trace = false;
  bool help = false;
};

// The whole text must be a number: "12x", "-1" and an empty text are refused. "12x" still writes
// 12 to the number, so the caller must drop it on failure.
bool ReadNumber(std::string_view text, uint64_t& number) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc() && end == text.end();
}

std::optional<Options> ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    // Moves the loop's own index on, so the value is not read as a flag. After the last argument
    // it gives an empty text, which the number and variant checks both refuse.
    const auto value = [&]() -> std::string_view { return ++i < argc ? argv[i] : ""; };
    if (flag == "--trace") {
      options.trace = true;
    } else if (flag == "--help") {
      options.help = true;
    } else if (flag == "--games" || flag == "--seed") {
      if (!ReadNumber(value(), flag == "--games" ? options.games : options.seed)) return {};
    } else if (flag == "--variant") {
      const std::string_view name = value();
      if (name != "zedivi" && name != "coinche") return {};
      options.variant = name == "zedivi" ? GameVariant::Zedivi : GameVariant::Coinche;
    } else {
      return {};
    }
  }
  return options;
}

int Play(const Options& options) {
  bool failed = false;
  SetLogPrinted(false);
  // Listens before the table is built, so that errors in its set-up count too. An error does not
  // stop the games, but it makes the exit code 1.
  const Subscription errors = ListenToLog([&](const LogLine& line) {
    if (line.level != LogLevel::Error) return;
    std::cerr << line.text << '\n';
    failed = true;
  });

  selfplay::SelfPlay table(options.variant, options.seed);
  Lifetime tracing;
  if (options.trace) {
    net::MessageTraffic().AddListener(
        tracing, [](const protocol::IProtocolMessage& message) { std::cout << MessageToJson(message).Dump() << '\n'; });
  }
  // Set-up is left out of the time taken.
  const auto start = std::chrono::steady_clock::now();
  for (uint64_t game = 0; game < options.games; ++game) table.PlayGame();
  const Seconds taken = std::chrono::steady_clock::now() - start;
  // Doubled braces print as single ones: 2 games of 17 deals in 1.5 seconds give
  // {"games":2,"deals":17,"seconds":1.500000}.
  std::cout << fmt::format(R"({{"games":{},"deals":{},"seconds":{:.6f}}})", options.games, table.Deals(), taken.count())
            << std::endl;
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ReadOptions(argc, argv);
  if (!options || options->help) {
    (options ? std::cout : std::cerr) << kUsage;
    // Help asked for exits with 0 and bad arguments with 2, which leaves 1 for a run that failed.
    return options ? 0 : 2;
  }
  try {
    return Play(*options);
  } catch (const std::exception& error) {
    std::cerr << "zedivi-selfplay: " << error.what() << '\n';
    return 1;
  }
}
