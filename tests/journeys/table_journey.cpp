/*
 * Drives a game at the table through the player's taps and the driver's commands, from the start
 * popup to the way back to the lobby. Play goes on until a condition holds, which may be a text on
 * screen, a new message or a playable card. The message checks share messages_, which gathers each
 * reply to the "messages" command, so a later query still finds what an earlier one fetched.
 */
#include "journeys/table_journey.h"

#include "engine/io/text.h"
#include "game/numbers.h"

namespace zedivi {

void TableJourney::SitDown(const std::string& game) {
  Do("goto table " + ToLower(game));
  player().Wait("StartPopup");
}

void TableJourney::Leave() {
  player().Tap("Home");
  player().Frames(20);
  Stage("home");
  player().Tap("Leave");
  // Before the game's start the table is left unasked.
  player().Frames(30);
  if (player().Sees("Leave the table? The game will count as lost.")) {
    Stage("leaving");
    player().Tap("Yes");
  }
  WaitForScene(Const::LevelLobby);
}

void TableJourney::PlayUntil(const std::string& target) {
  table().PlayUntil(target, [&] { return player().Sees(target); });
}

void TableJourney::PlayUntilMessage(const std::string& name) {
  // Counting first keeps an earlier message of that name from ending play at once: with two heard,
  // play stops at the third.
  const size_t before = Messages(name).size();
  table().PlayUntil(name, [&] { return Messages(name).size() > before; });
}

std::vector<Json> TableJourney::Messages(const std::string& name) {
  const Json heard = Do("messages");
  for (const Json& message : heard["messages"].Items()) messages_.push_back(message);
  std::vector<Json> found;
  for (const Json& message : messages_) {
    if (message["name"] == Json(name)) found.push_back(message["fields"]);
  }
  return found;
}

void TableJourney::ForgetMessages() {
  // The reply is dropped on purpose, or messages still waiting would join the emptied list at the
  // next query.
  Do("messages");
  messages_.clear();
}

int TableJourney::CardsIn(const std::string& place) {
  return static_cast<int>(std::ranges::count_if(drive::Sight().InputNodes(), [&](Node* node) {
    return node->Name().View().starts_with(Const::Prefix_CardSprite) &&
           node->Path().find('/' + place + '/') != std::string::npos;
  }));
}

void TableJourney::ExpectTheServersTotals() {
  for (const auto& [label, field] : {std::pair{"Total0", "T1"}, {"Total1", "T2"}}) {
    int total = 0;
    for (const Json& round : Messages("RoundOverNotification")) total += game::MathUtils::Round10(Number(round, field));
    // The slash ends the number, so 16 does not pass for 160; before any round the label must
    // start with "0/".
    EXPECT_THAT(player().Read(label), testing::StartsWith(fmt::format("{}/", total)));
  }
}

void TableJourney::WaitForOwnCard() {
  table().PlayUntil("a card to play", [] { return !drive::TablePlayer::PlayableCards().empty(); });
}

void TableJourney::ExpectAtRest() {
  player().RunFor(3s);
  EXPECT_EQ(net::GameMessenger().CanDequeue(), 0);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(WasLogged("Animations were interrupted"));
  EXPECT_FALSE(WasLogged("OfflineGameMessenger : Message not handled"));
}

}  // namespace zedivi
