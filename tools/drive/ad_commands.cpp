/*
 * Scripts and reports the simulated ad network through the single command "ad". With no arguments
 * the command turns the network's recorded state into JSON; otherwise it reads a verb, a format
 * and an outcome, and appends that outcome to the network's own list for the format. Words that it
 * cannot read raise `BadArguments`, which `Commands::Run` answers with the usage.
 */
#include <sstream>

#include "drive/commands.h"
#include "standin/kits/simulated_kits.h"

namespace zedivi::drive {
namespace {

sdk::NetworkFormat FormatOf(const std::string& word) {
  if (word == "interstitial") return sdk::NetworkFormat::Interstitial;
  if (word == "rewarded") return sdk::NetworkFormat::Rewarded;
  throw BadArguments();
}

Json Describe(const standin::SimulatedAdNetwork& network) {
  Json formats = Json::Object();
  // The counts are of loads and shows that were asked for. The outcomes scripted with "ad load"
  // and "ad show" are not part of the report.
  for (const auto& [format, state] : network.formats) {
    formats.Set(format == sdk::NetworkFormat::Interstitial ? "interstitial"
                : format == sdk::NetworkFormat::Rewarded   ? "rewarded"
                                                           : "other",
                Json::Object({{"loads", state.loadsAsked}, {"shows", state.showsAsked}}));
  }
  Json units = Json::Array();
  for (const auto& unit : network.lastStart.adUnits) units.Append(unit);
  Json data = Json::Array();
  for (const auto& each : network.customData) data.Append(each);
  Json extra = Json::Object();
  for (const auto& [unit, values] : network.extraParameters) {
    Json pairs = Json::Object();
    for (const auto& [key, value] : values) pairs.Set(key, value);
    extra.Set(unit, pairs);
  }
  return Json::Object({{"starts", network.starts},
                       {"sdkKey", network.lastStart.sdkKey},
                       {"adUnits", units},
                       {"userId", network.userId},
                       {"formats", formats},
                       {"customData", data},
                       {"extra", extra},
                       {"showing", network.IsShowing()}});
}

}  // namespace

void AddAdCommands(Commands& commands) {
  Driver& driver = commands.driver;
  commands.Add("ad [load|show interstitial|rewarded OUTCOME]", [&](const std::string& arguments) {
    // Fetched at each call, not when the command is added: `Kits` throws when the driver is
    // offline or has the desktop's kits, and `Run` then answers with that error.
    auto& network = *driver.Kits().ads;
    std::istringstream words(arguments);
    std::string verb, format, outcome;
    // Words that are missing stay empty: "ad" alone leaves `verb` empty and gets the report, while
    // "ad load" leaves `format` empty, which `FormatOf` refuses.
    words >> verb >> format >> outcome;
    if (verb.empty()) return Json::Object({{"ads", Describe(network)}});
    // The format is read before the verb is checked. Indexing makes the format's entry if there is
    // none yet, so it shows in later reports.
    auto& state = network.formats[FormatOf(format)];
    using standin::AdLoad;
    using standin::AdShow;
    if (verb == "load") {
      const std::map<std::string, AdLoad> loads{
          {"loads", AdLoad::Loads}, {"fails", AdLoad::Fails}, {"stalls", AdLoad::Stalls}};
      if (!loads.contains(outcome)) throw BadArguments();
      // Outcomes add up: "ad load rewarded fails" and then "ad load rewarded loads" leave Fails
      // before Loads in the list.
      state.loads.push_back(loads.at(outcome));
    } else if (verb == "show") {
      const std::map<std::string, AdShow> shows{{"completes", AdShow::Completes},
                                                {"skipped", AdShow::IsSkipped},
                                                {"fails", AdShow::FailsToDisplay},
                                                {"unreported", AdShow::CloseUnreported},
                                                {"never", AdShow::NeverDisplays}};
      if (!shows.contains(outcome)) throw BadArguments();
      state.shows.push_back(shows.at(outcome));
    } else {
      throw BadArguments();
    }
    return Json::Object();
  });
}

}  // namespace zedivi::drive
