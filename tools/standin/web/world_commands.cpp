/*
 * Turns typed words into direct changes of the shared World, which the web calls then read.
 * Nothing is kept here but two running id counters, one for admin messages and one for
 * invitations, and a handler with nothing to show answers with a default Json.
 */
#include "standin/command_words.h"
#include "standin/web/web_area.h"

// The commands that set up a scenario. Those about "the player" mean the last to sign in, or, before anyone has,
// whoever signs up from then on.

namespace zedivi::standin {

void InstallWorldCommands(StandIn& standIn) {
  World& world = standIn.Shared<World>();
  standIn.OnCommand("startup", "[KEY VALUE]", [&world](const Words& words) { return Edit(world.startUp, words); });
  standIn.OnCommand("lobby", "[KEY VALUE]", [&world](const Words& words) { return Edit(world.lobby, words); });
  standIn.OnCommand("player", "[ID] [KEY VALUE]", [&world](const Words& words) {
    // A first word that parses as a number picks the account, and `named` then counts as 1 in
    // subspan and drops that word: "1003 chips 50" edits account 1003, "chips 50" edits Me().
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
    // The third field stays empty: "1001 7 301" gives "1001;7;;301".
    const auto parameters = fmt::format("{};{};;{}", AccountAt(world, words, 0).id, words.at(1), NumberAt(words, 2));
    world.Me().invitations.push_back({1, parameters, fmt::format("invitation-{}", ++lastId), 600});
    return Json();
  });
  standIn.OnCommand("partner", "facebook|google|apple TOKEN ID", [&world](const Words& words) {
    using enum signin::UserAccountLinkType;
    const auto partner =
        ChoiceAt<signin::UserAccountLinkType>(words, 0, {{"facebook", Facebook}, {"google", Google}, {"apple", Apple}});
    AccountAt(world, words, 2).partners[partner] = words[1];
    return Json();
  });
  standIn.OnCommand("signin", "STATUS_FLAGS [TIMES]", [&world](const Words& words) {
    // The clamp keeps a negative count from turning into a huge size in assign, which replaces the
    // list: TIMES 0 clears it.
    const int times = std::clamp(words.size() > 1 ? NumberAt(words, 1) : 1, 0, 10000);
    world.forcedSignIns.assign(times, static_cast<signin::LoginStatusEnum>(NumberAt(words, 0)));
    return Json();
  });
}

}  // namespace zedivi::standin
