/*
 * Turns the command line into a running window and each outcome into an exit status. Launch parses
 * the arguments, prints an answer for help or version, checks the configuration and takes the
 * folder lock, and only then builds the host and the application and calls the start callback. Bad
 * input travels as exceptions to the handlers at the end of Launch, while a lock that is not held
 * is reported on stderr and through the tell callback. The lock is declared before the host and
 * the application, so it is released after both are destroyed.
 */
#include "app/launch.h"

#include <cstdio>
#include <stdexcept>

#include "engine/assets/sprite.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/host/window_host.h"
#include "engine/io/files.h"
#include "foundation/platform/version.h"

namespace zedivi::app {
namespace {

constexpr const char* kUsage = R"(Usage: zedivi [OPTION]... [LINK]
Play Zedivi and Coinche.

  --config FILE     read settings from FILE, over the shipped ones
  --set KEY=VALUE   change one setting
  --home DIR        keep the player's data in DIR
  --version         print the version
  --help            print this help
)";

// A type of its own, so that Launch can answer it with status 2 where other runtime errors get 1.
struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An answer that is not empty ends the launch with status 0. An empty home keeps the data folder
// of the desktop settings.
struct CommandLine {
  LaunchOptions options;
  std::filesystem::path home;
  /// What to print instead of playing.
  std::string answer;
};

// Reads from left to right. Files and assignments add up in the order given, while a later --home
// replaces an earlier one. Help and version return at once, so "--help --bad" prints the help, but
// "--bad --help" throws.
CommandLine Parse(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // Moves the loop's own index, so the loop then steps past the value. With three arguments and
    // "--home" last, i goes from 2 to 3, equals the size, and the throw comes before arguments[3]
    // is read.
    const auto value = [&] {
      ++i;
      if (i == arguments.size() || arguments[i].empty()) throw UsageError(argument + " needs a value");
      return arguments[i];
    };
    if (argument == "--help" || argument == "-h") return {.answer = kUsage};
    if (argument == "--version") return {.answer = "zedivi " + ApplicationVersion() + "\n"};
    if (argument == "--config") {
      line.options.config.files.emplace_back(value());
    } else if (argument == "--set") {
      line.options.config.assignments.push_back(value());
    } else if (argument == "--home") {
      // Resolved against the working directory now, so a later change of directory does not move
      // the folder.
      line.home = std::filesystem::absolute(value());
    } else if (argument.starts_with('-')) {
      // A lone "-" ends up here too.
      throw UsageError("unknown option " + argument + " (try --help)");
    } else if (argument.find("://") == argument.npos || !line.options.link.empty()) {
      // A link must contain "://", and only one is taken: a second one is refused even if it is
      // well formed.
      throw UsageError("unexpected argument " + argument + " (try --help)");
    } else {
      line.options.link = argument;
    }
  }
  // The overloads with an error code do not throw. A home that is empty, does not exist yet or
  // cannot be examined passes this check; only an existing path that is not a folder is refused.
  std::error_code unknown;
  if (exists(line.home, unknown) && !is_directory(line.home, unknown)) {
    throw UsageError(line.home.string() + " is not a folder");
  }
  return line;
}

int Refuse(const std::exception& error, int status) {
  fmt::print(stderr, "zedivi: {}\n", error.what());
  return status;
}

}  // namespace

int Launch(const std::vector<std::string>& arguments, const Function<void(Application&, const LaunchOptions&)>& start,
           const std::string& dataFolderName, const StartProblem& tell) {
  try {
    const CommandLine line = Parse(arguments);
    if (!line.answer.empty()) {
      std::fputs(line.answer.c_str(), stdout);
      return 0;
    }
    // Read once here so that a bad file is refused before a window opens.
    LoadShippedConfig(line.options.config);

    HostSettings settings = DesktopSettings(dataFolderName);
    // Has to come before the lock, which is taken on this very folder.
    if (!line.home.empty()) settings.dataFolder = line.home;
    // One game at a time on a data folder: a second would write over the first one's preferences and saves, and
    // make a guest of its own. A lock that cannot be had keeps the game closed as well.
    const FolderLock lock(settings.dataFolder);
    if (lock.GetState() != FolderLock::State::Held) {
      const bool taken = lock.GetState() == FolderLock::State::Taken;
      const std::string problem =
          taken ? fmt::format("the game is already open on this computer ({} is in use)", settings.dataFolder.string())
                : fmt::format("{}; the game does not start, as it cannot tell whether it is already open",
                              lock.Problem());
      fmt::print(stderr, "zedivi: {}\n", problem);
      tell(taken ? "START_ALREADY_OPEN" : "START_DATA_UNUSABLE", settings.dataFolder);
      return 1;
    }
    // Runs only with the lock held, so that it does not remove the drafts of a game that is still
    // open on the folder.
    RemoveStaleDrafts(settings.dataFolder);
    // The settings are moved away here, so whatever needs the data folder has to come earlier.
    WindowHost host(std::move(settings), "Zedivi");
    Application application(host);
    host.SetIcon(LoadSprite("logo/window_icon").ReadPixels());
    host.Run(application, [&] { start(application, line.options); });
    return 0;
  } catch (const UsageError& error) {
    // The specific handlers stand before the one for std::exception, which would otherwise catch a
    // UsageError first and return 1.
    return Refuse(error, 2);
  } catch (const ConfigError& error) {
    return Refuse(error, 2);
  } catch (const std::exception& error) {
    return Refuse(error, 1);
  }
}

}  // namespace zedivi::app
