#include <fmt/format.h>

#include <span>

#include "engine/io/text.h"
#include "standin/web/web_area.h"

// The commands that set up a scenario. Those about "the player" mean the last to sign in, or, before anyone has,
// whoever signs up from then on.

namespace zedivi::standin {
namespace {

using Words = std::vector<std::string>;

int NumberAt(const Words& words, size_t index) {
  const std::optional<int> number = ParseInt(words.at(index));
  if (!number) throw std::invalid_argument(fmt::format("Bad number {}", words[index]));
  return *number;
}

Account& AccountAt(World& world, const Words& words, size_t index) {
  Account* account = world.Find(NumberAt(words, index));
  if (!account) throw std::invalid_argument(fmt::format("There is no player {}", words[index]));
  return *account;
}

template <class T>
T ChoiceAt(const Words& words, size_t index, const std::map<std::string, T>& choices) {
  return choices.at(words.at(index));
}

/// "KEY VALUE" sets a member of the record, the value being JSON or else plain text. Shows the record.
template <class Record>
Json Edit(Record& record, std::span<const std::string> words) {
  if (words.size() == 1) throw std::out_of_range("A value is missing");
  if (!words.empty()) {
    if (!ToJson(record).Has(words[0])) throw std::invalid_argument(fmt::format("There is no key {}", words[0]));
    const std::string value = Join(words.subspan(1), " ");
    JsonFields::Read(Json::Object({{words[0], Json::TryParseRelaxed(value).value_or(value)}}), record);
  }
  return Json::Object({{"value", ToJson(record)}});
}

}  // namespace

void InstallWorldCommands(StandIn& standIn) {
  World& world = standIn.Shared<World>();
  standIn.OnCommand("startup", "[KEY VALUE]", [&world](const Words& words) { return Edit(world.startUp, words); });
  standIn.OnCommand("lobby", "[KEY VALUE]", [&world](const Words& words) { return Edit(world.lobby, words); });
  standIn.OnCommand("player", "[ID] [KEY VALUE]", [&world](const Words& words) {
    const bool named = !words.empty() && ParseInt(words[0]);
    return Edit(named ? AccountAt(world, words, 0) : world.Me(), std::span(words).subspan(named));
  });
  standIn.OnCommand("admin", "TEXT", [&world, lastId = 0](const Words& words) mutable {
    world.Me().adminMessage = {++lastId, Join(words, " ")};
    return Json();
  });
  standIn.OnCommand("pending", "won|lost [PRIZE]", [&world](const Words& words) {
    const bool won = ChoiceAt<bool>(words, 0, {{"won", true}, {"lost", false}});
    world.LeavePendingResult(world.Me(), won, words.size() > 1 ? NumberAt(words, 1) : 1800);
    return Json();
  });
  standIn.OnCommand("invite", "FROM_ID ROOM_ID ROOM_CONFIG_ID", [&world, lastId = 0](const Words& words) mutable {
    const auto parameters = fmt::format("{};{};;{}", AccountAt(world, words, 0).id, words.at(1), NumberAt(words, 2));
    world.Me().invitations.push_back({1, parameters, fmt::format("invitation-{}", ++lastId), 600});
    return Json();
  });
  standIn.OnCommand("partner", "facebook|google|apple TOKEN ID", [&world](const Words& words) {
    using enum web::UserAccountLinkType;
    const auto partner =
        ChoiceAt<web::UserAccountLinkType>(words, 0, {{"facebook", Facebook}, {"google", Google}, {"apple", Apple}});
    AccountAt(world, words, 2).partners[partner] = words[1];
    return Json();
  });
  standIn.OnCommand("signin", "STATUS_FLAGS [TIMES]", [&world](const Words& words) {
    const int times = std::clamp(words.size() > 1 ? NumberAt(words, 1) : 1, 0, 10000);
    world.forcedSignIns.assign(times, static_cast<web::LoginStatusEnum>(NumberAt(words, 0)));
    return Json();
  });
}

}  // namespace zedivi::standin
