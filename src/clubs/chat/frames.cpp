/*
 * Converts between the chat's frames and their parts: a type and a JSON body become bytes, and
 * received bytes become a type and a text. That text is parsed only later, in ReadBody.
 */
#include "clubs/chat/frames.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/io/text.h"

namespace zedivi::clubs::chat {

std::string GroupMessageHistory::ToString() const {
  return fmt::format("GroupId: {}, NbMessages: {}", GroupId, Messages.size());
}

std::vector<uint8_t> ClientMessageHelper::CreateByteArrayFromTypeAndMessage(int32_t type, const Json& body) {
  // Unsigned, so that the shifts also work bit by bit for a negative type.
  const auto value = static_cast<uint32_t>(type);
  std::vector<uint8_t> bytes{static_cast<uint8_t>(value >> 24), static_cast<uint8_t>(value >> 16),
                             static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
  const std::string text = body.Dump();
  bytes.insert(bytes.end(), text.begin(), text.end());
  return bytes;
}

std::optional<ServerMessage> ServerMessageHelper::CreateServerMessageFromByteArray(const std::vector<uint8_t>& bytes) {
  if (bytes.size() < 4) {
    LogWarning("Chat: a frame of {} bytes has no type, dropped", bytes.size());
    return std::nullopt;
  }
  // The bytes FF FF FF FD give 0xFFFFFFFD, which is -3 as an int32: GroupMessageNotification. Four
  // bytes alone pass with an empty text.
  const uint32_t value = (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) | bytes[3];
  return ServerMessage{static_cast<ServerMessageType>(static_cast<int32_t>(value)),
                       ToText(std::span(bytes).subspan(4))};
}

std::optional<Json> ReadBody(const ServerMessage& frame) {
  std::optional<Json> body = Json::TryParse(frame.Message);
  // Valid JSON is not enough: an array or a bare number is dropped too.
  if (!body || !body->IsObject()) {
    LogWarning("Chat: the body of a frame of type {} is not a JSON object, dropped",
               static_cast<int32_t>(frame.MessageType));
    return std::nullopt;
  }
  return body;
}

}  // namespace zedivi::clubs::chat
