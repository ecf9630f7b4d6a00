// zedivi-drive: the whole game with no window. Reads a command on each line, and answers each with one line of JSON.

#include <cstdio>
#include <iostream>

#include "drive/commands.h"
#include "engine/io/text.h"
#include "standin/stand_in.h"

namespace zedivi::drive {
namespace {

constexpr const char* kUsage =
    "Usage: zedivi-drive [--online] [--desktop-kits] [--realtime] [--seed N] [--home DIR] [--size WxH]\n"
    "                    [--locale en_US|fr_FR] [--config FILE] [--set KEY=VALUE] [--store FILE] [LINK]\n"
    "Reads commands on its input (try \"help\").\n";

PictureSize ParseSize(const std::string& text) {
  const auto sides = Split(text, 'x');
  const auto side = [&](size_t index) {
    const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
    if (pixels < 1 || pixels > 8192) throw std::invalid_argument("--size takes WxH, as in 1280x720");
    return pixels;
  };
  return {side(0), side(1)};
}

DriveOptions ParseOptions(const std::vector<std::string>& arguments) {
  DriveOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    const auto value = [&] {
      if (++i == arguments.size()) throw std::invalid_argument(flag + " needs a value");
      return arguments[i];
    };
    if (flag == "--online") {
      options.online = true;
    } else if (flag == "--desktop-kits") {
      // The kits of the game itself, which answer "not available", in place of the simulated ones.
      options.desktopKits = true;
    } else if (flag == "--realtime") {
      options.realtime = true;
    } else if (flag == "--store") {
      options.storeFile = value();
    } else if (flag == "--seed") {
      const auto seed = ParseInt64(value());
      if (!seed) throw std::invalid_argument("--seed takes a number");
      options.seed = *seed;
    } else if (flag == "--home") {
      options.home = value();
    } else if (flag == "--size") {
      options.size = ParseSize(value());
    } else if (flag == "--locale") {
      options.locale = value();
      if (options.locale != "en_US" && options.locale != "fr_FR")
        throw std::invalid_argument("--locale takes en_US or fr_FR");
    } else if (flag == "--config") {
      options.launch.config.files.emplace_back(value());
    } else if (flag == "--set") {
      options.launch.config.assignments.push_back(value());
    } else if (!flag.starts_with('-') && flag.find("://") != flag.npos) {
      options.launch.link = flag;
    } else {
      throw std::invalid_argument("unknown option " + flag + " (try --help)");
    }
  }
  return options;
}

int Run(const std::vector<std::string>& arguments) {
  if (std::ranges::count(arguments, "--help") > 0) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  SetLogPrinted(std::getenv("ZEDIVI_LOG") != nullptr);
  try {
    Driver driver(ParseOptions(arguments));
    // A player who taps through finds what the world offers a member, the club's free product included; the
    // journeys start from the quieter world and set up each offer that they meet.
    if (driver.Options().online) driver.StandIn().Command(standin::kOnlineWorld);
    Commands commands(driver);
    driver.Start();
    for (std::string line; std::getline(std::cin, line);) {
      if (!IsBlank(line)) std::cout << commands.Run(line).Dump() << std::endl;
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "zedivi-drive: {}\n", error.what());
    return 2;
  }
}

}  // namespace
}  // namespace zedivi::drive

int main(int argc, char** argv) { return zedivi::drive::Run({argv + 1, argv + argc}); }
