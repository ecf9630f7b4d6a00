/*
 * Turns a line of text into a JSON answer. The first word picks a handler from a map that the
 * constructor fills, and the handler gets the rest of the line. What it returns is merged into an
 * answer that starts with "ok", and its exceptions become failures that carry the driver's seed.
 */
#include "drive/commands.h"

#include "engine/io/text.h"
#include "standin/stand_in.h"

namespace zedivi::drive {
namespace {

/// With the seed that, with the same commands from the start, replays it.
Json Failure(const std::string& error, uint64_t seed) {
  return Json::Object({{"ok", false}, {"error", error}, {"seed", seed}});
}

}  // namespace

Commands::Commands(Driver& driver) : driver(driver) {
  AddInputCommands(*this);
  AddInspectionCommands(*this);
  AddGameCommands(*this);
  AddAdCommands(*this);
  AddGotoCommand(*this);

  Add("standin ...", [&driver](const std::string& arguments) { return driver.StandIn().Command(arguments); });
  Add("help", [this](const std::string&) {
    Json usages = Json::Array();
    for (const auto& [word, command] : commands_) usages.Append(command.usage);
    return Json::Object({{"commands", usages}});
  });
}

void Commands::Add(std::string usage, Handler handler) {
  // A usage with no space, such as "turn", is its own word, since `substr` then takes the whole
  // string. The word is copied before `usage` is moved. Adding a word again replaces its command.
  const std::string word = usage.substr(0, usage.find(' '));
  commands_[word] = {std::move(usage), std::move(handler)};
}

void Commands::AddAction(std::string usage, Function<void(const std::string&)> action) {
  Add(std::move(usage), [action](const std::string& arguments) {
    action(arguments);
    return Json();
  });
}

Json Commands::Run(const std::string& line) {
  const std::string trimmed = Trim(line);
  const std::string word = trimmed.substr(0, trimmed.find_first_of(" \t"));
  const auto command = commands_.find(word);
  if (command == commands_.end())
    return Failure("Unknown command \"" + word + "\" (try \"help\")", driver.Options().seed);
  try {
    // "ad load rewarded fails" gives the word "ad" and the arguments "load rewarded fails". For a
    // lone word, `substr` starts at the very end and gives an empty string.
    const Json result = command->second.handler(Trim(trimmed.substr(word.size())));
    Json answer = Json::Object({{"ok", true}});
    for (const auto& [key, value] : result.Members()) answer.Set(key, value);
    return answer;
  } catch (const BadArguments&) {
    // `BadArguments` does not derive from `std::exception`, so the handler below would not catch
    // it.
    return Failure("Usage: " + command->second.usage, driver.Options().seed);
  } catch (const std::exception& error) {
    return Failure(error.what(), driver.Options().seed);
  }
}

}  // namespace zedivi::drive
