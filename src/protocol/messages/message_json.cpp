/*
 * Turns a message into JSON and back through its catalog entry, so one pair of functions serves
 * messages of different kinds. Direction, area and name together pick the entry when reading; they
 * are the same three that writing puts down, so what one side writes the other can look up.
 */
#include "protocol/messages/message_json.h"

#include <fmt/format.h>

#include "protocol/messages/catalog.h"

namespace zedivi::protocol {

Json MessageToJson(const IProtocolMessage& message, Secrets secrets) {
  const MessageKind& kind = KindOf(message);
  Json json = Json::Object({{"dir", kind.direction == Direction::FromServer ? "from" : "to"},
                            {"area", kind.Area()},
                            {"name", kind.name},
                            {"channel", message.Channel}});
  json.Set("fields", kind.toJson(message, secrets));
  return json;
}

MessagePtr MessageFromJson(const Json& json) {
  const std::string& dir = json.At("dir").AsText();
  const std::string& area = json.At("area").AsText();
  const std::string& name = json.At("name").AsText();
  const auto direction = ParseDirection(dir);
  // An unknown direction skips the lookup and ends in the same error as an unknown name.
  const MessageKind* kind = direction ? FindKind(*direction, area, name) : nullptr;
  if (!kind) throw JsonError(fmt::format("No message {}.{} goes {} the server", area, name, dir));

  auto message = kind->create();
  // Without the key, the channel stays as `create` left it.
  if (const Json* channel = json.Find("channel")) message->Channel = channel->AsInt64();
  if (const Json* fields = json.Find("fields")) kind->fromJson(*message, *fields);
  return message;
}

std::optional<Direction> ParseDirection(std::string_view word) {
  if (word == "from") return Direction::FromServer;
  if (word == "to") return Direction::ToServer;
  return std::nullopt;
}

}  // namespace zedivi::protocol
