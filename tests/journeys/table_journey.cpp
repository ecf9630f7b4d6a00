#include "journeys/table_journey.h"

namespace zedivi {

void TableJourney::SitDown(const std::string& game) {
  player().Tap(game);
  player().Wait("StartPopup");
}

void TableJourney::Leave() {
  player().Tap("Home");
  player().Frames(30);
  if (player().Sees("Leave")) {
    Stage("leaving");
    player().Tap("Leave");
  }
  WaitForScene(Const::LevelLobby);
}

void TableJourney::PlayUntil(const std::string& target) {
  table().PlayUntil(target, [&] { return player().Sees(target); });
}

void TableJourney::PlayUntilMessage(const std::string& name) {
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
  Do("messages");
  messages_.clear();
}

int TableJourney::CardsIn(const std::string& place) {
  return static_cast<int>(std::ranges::count_if(drive::Sight().InputNodes(), [&](Node* node) {
    return node->Name().starts_with(Const::Prefix_CardSprite) && node->Path().find('/' + place + '/') != std::string::npos;
  }));
}

void TableJourney::ExpectAtRest() {
  player().RunFor(3s);
  EXPECT_EQ(net::GameMessenger().CanDequeue(), 0);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(WasLogged("Animations were interrupted"));
  EXPECT_FALSE(WasLogged("Message not handled"));
}

}  // namespace zedivi
