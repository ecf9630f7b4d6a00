#include <memory>

#include "drive/commands.h"
#include "drive/table_player.h"
#include "net/messenger.h"
#include "protocol/messages/message_json.h"

namespace zedivi::drive {

void AddGameCommands(Commands& commands) {
  const auto heard = std::make_shared<Json>(Json::Array());
  commands.driver.starting.Connect(commands, [&commands, heard] {
    net::MessageTraffic().Connect(commands, [heard](const protocol::IProtocolMessage& message) {
      heard->Append(protocol::MessageToJson(message));
    });
  });
  commands.AddAction("play", [&commands](const std::string&) { TablePlayer(commands.driver.GetPlayer()).PlayGame(); });
  commands.Add("turn", [&commands](const std::string&) {
    Player& player = commands.driver.GetPlayer();
    const std::string tapped =
        TablePlayer(player).TakeTurn("the game's result", [&] { return player.Sees("GameOver"); });
    return Json::Object({{"tapped", tapped.empty() ? Json() : Json(tapped)}});
  });
  commands.Add("messages", [heard](const std::string&) {
    return Json::Object({{"messages", std::exchange(*heard, Json::Array())}});
  });
}

}  // namespace zedivi::drive
