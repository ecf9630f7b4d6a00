/*
 * Adds the commands that play the game and tell which messages went by. Each start of the driver
 * connects a listener that stores messages as JSON in a record shared with the "messages" command,
 * which hands them over and empties it. The commands have to be added before the driver starts, or
 * the first application goes unheard.
 */
#include <deque>
#include <memory>

#include "drive/commands.h"
#include "drive/table_player.h"
#include "net/messenger.h"
#include "protocol/messages/message_json.h"

namespace zedivi::drive {
namespace {

/// The newest game messages kept between two reads; older ones are only counted.
constexpr size_t kMessageWindow = 2'000;

struct Heard {
  std::deque<Json> messages;
  size_t dropped = 0;
};

}  // namespace

void AddGameCommands(Commands& commands) {
  const auto heard = std::make_shared<Heard>();
  commands.driver.starting.Connect(commands, [&commands, heard] {
    net::MessageTraffic().Connect(commands, [heard](const protocol::IProtocolMessage& message) {
      // With 2,000 messages kept, the next one pushes out the oldest and `dropped` becomes 1.
      if (heard->messages.size() == kMessageWindow) {
        heard->messages.pop_front();
        ++heard->dropped;
      }
      heard->messages.push_back(protocol::MessageToJson(message));
    });
  });
  commands.AddAction("play", [&commands](const std::string&) { TablePlayer(commands.driver.GetPlayer()).PlayGame(); });
  commands.Add("turn", [&commands](const std::string&) {
    Player& player = commands.driver.GetPlayer();
    const std::string tapped =
        TablePlayer(player).TakeTurn("the game's result", [&] { return player.Sees("GameOver"); });
    // An empty result from `TakeTurn` is answered as a null "tapped", so the member is there
    // either way.
    return Json::Object({{"tapped", tapped.empty() ? Json() : Json(tapped)}});
  });
  commands.Add(fmt::format("messages  (the game messages sent and dispatched since last asked: the newest {}, and "
                           "how many older ones were dropped)",
                           kMessageWindow),
               [heard](const std::string&) {
                 Json messages = Json::Array();
                 // The messages are moved out, which is fine because the whole record is reset
                 // before the answer is returned.
                 for (Json& message : heard->messages) messages.Append(std::move(message));
                 Json answer = Json::Object({{"messages", std::move(messages)}});
                 if (heard->dropped > 0) answer.Set("dropped", static_cast<int64_t>(heard->dropped));
                 *heard = {};
                 return answer;
               });
}

}  // namespace zedivi::drive
