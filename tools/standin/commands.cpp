#include <fmt/format.h>

#include "engine/io/text.h"
#include "standin/stand_in.h"

namespace zedivi::standin {
namespace {

using Words = std::vector<std::string>;

// A missing word throws `std::out_of_range` from `at`, which `Command` answers with the usage; a
// word that is no number throws with a text of its own. The limit of 1e9 lets callers cast the
// result to int.
double NumberAt(const Words& words, size_t index) {
  const std::optional<double> number = ParseDouble(words.at(index));
  if (!number || *number < 0 || *number > 1e9) throw std::invalid_argument(fmt::format("Bad number {}", words[index]));
  return *number;
}

Fault FaultOf(FaultKind kind, const Words& words) {
  Fault fault{kind};
  // The words here no longer hold the command itself: "fail login 2 503" arrives as login, 2, 503
  // and gives two failures with status 503. Without the later words the defaults of `Fault` stay.
  if (words.size() > 1) fault.times = words[1] == "always" ? Fault::kLasting : static_cast<int>(NumberAt(words, 1));
  if (words.size() > 2 && kind == FaultKind::Fail) fault.status = static_cast<int>(NumberAt(words, 2));
  if (words.size() > 2 && kind == FaultKind::Stall) fault.duration = Seconds(NumberAt(words, 2));
  return fault;
}

Json JsonOf(const LoggedCall& call) {
  // A path without a slash is its own name: `rfind` then gives npos, and npos + 1 wraps round to
  // 0.
  Json json = Json::Object({{"time", call.time.count()},
                            {"kind", call.kind},
                            {"name", call.path.substr(call.path.rfind('/') + 1)},
                            {"path", call.path}});
  if (!call.body.IsNull()) json.Set("body", call.body);
  if (call.fault) json.Set("fault", NameOf(*call.fault));
  return json;
}

}  // namespace

void StandIn::OnCommand(std::string word, std::string usage, CommandHandler handler) {
  // Registering a word again replaces its earlier handler. The trim removes the space left behind
  // by an empty usage.
  commands_[word] = {Trim(word + " " + usage), std::move(handler)};
}

Json StandIn::Command(std::string_view line) {
  const auto refuse = [](std::string error) { return Json::Object({{"ok", false}, {"error", std::move(error)}}); };
  Words words = Split(Trim(line), ' ');
  // Repeated spaces would otherwise leave empty words and shift the arguments.
  std::erase(words, "");
  const auto command = commands_.find(words.empty() ? "help" : words.front());
  if (command == commands_.end()) return refuse(fmt::format("Unknown stand-in command {}; try help", words.front()));
  if (!words.empty()) words.erase(words.begin());
  try {
    Json answer = Json::Object({{"ok", true}});
    const Json members = command->second.handler(words);
    for (const Json::Member& member : members.Members()) answer.Set(member.key, member.value);
    return answer;
  } catch (const std::out_of_range&) {
    // This must be caught ahead of `std::exception`, its base class. Handlers fetch their required
    // arguments with `at`, so they need no count of their own.
    return refuse("Usage: " + command->second.usage);
  } catch (const std::exception& error) {
    return refuse(error.what());
  }
}

void StandIn::AddOwnCommands() {
  using enum FaultKind;
  for (const FaultKind kind : {Fail, Stall, Garbage, Split, Drop, Cut, Trickle}) {
    const std::string detail = kind == Fail ? " [STATUS]" : kind == Stall ? " [SECONDS]" : "";
    OnCommand(std::string(NameOf(kind)), "TARGET|* [TIMES|always]" + detail, [this, kind](const Words& words) {
      faults.Inject(words.at(0), FaultOf(kind, words));
      return Json();
    });
  }
  OnCommand("chaos", "CHANCE [SEED]", [this](const Words& words) {
    // Without a seed the generator restarts from the one in the options, so repeating the command
    // repeats the sequence. A chance of 0 stops random faults but leaves the injected ones.
    faults.InjectAtRandom(NumberAt(words, 0), words.size() > 1 ? NumberAt(words, 1) : options_.seed);
    return Json();
  });
  OnCommand("clear", "", [this](const Words&) {
    faults.Clear();
    return Json();
  });
  OnCommand("answer", "CALL TEXT", [this](const Words& words) {
    const std::string& name = words.at(0);
    // `at(0)` has thrown by now if there was no name, so the subspan is valid. The text is
    // rejoined with single spaces, whatever spacing was typed.
    OnCall(name, [text = Join(std::span(words).subspan(1), " ")](const Call&) { return Reply::OfText(text); });
    return Json();
  });
  OnCommand("calls", "[NAME]", [this](const Words& words) {
    Json calls = Json::Array();
    for (const LoggedCall& call : Calls(words.empty() ? "" : words[0])) calls.Append(JsonOf(call));
    return Json::Object({{"calls", calls}});
  });
  OnCommand("forget", "", [this](const Words&) {
    ForgetCalls();
    return Json();
  });
  OnCommand("settings", "", [this](const Words&) {
    Json settings = Json::Object();
    for (const auto& [key, value] : settings_) settings.Set(key, value);
    return Json::Object({{"settings", settings}});
  });
  OnCommand("help", "", [this](const Words&) {
    Json usages = Json::Array();
    for (const auto& [word, command] : commands_) usages.Append(command.usage);
    return Json::Object({{"commands", usages}});
  });
}

}  // namespace zedivi::standin
