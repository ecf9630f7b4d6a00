#include <memory>

#include "drive/commands.h"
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
  commands.Add("messages", [heard](const std::string&) {
    return Json::Object({{"messages", std::exchange(*heard, Json::Array())}});
  });
}

}  // namespace zedivi::drive
