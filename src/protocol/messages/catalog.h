#pragma once

// Every kind of message in both directions, for whoever handles messages without knowing their classes.

#include <span>
#include <string_view>
#include <typeinfo>

#include "protocol/codec/frame.h"
#include "protocol/codec/message_dictionary.h"
#include "protocol/messages/translators.h"

namespace zedivi::inline engine {
class Json;
}

namespace zedivi::protocol {

struct MessageKind {
  /// With the area, the name identifies a kind.
  std::string_view Area() const;

  MessageGroup group;
  std::string_view name;
  Direction direction;
  int32_t tagId;
  const std::type_info* type;
  std::shared_ptr<IProtocolMessage> (*create)();
  /// The reader, for a kind that the server sends.
  ProtocolMessageDelegate translate;

  // The forms of a message's fields. The message must be of this kind.
  /// For a kind that the client sends; the server's are read by `translate`.
  void (*read)(IProtocolMessage&, ByteReader&);
  void (*write)(const IProtocolMessage&, Bytes&);
  std::vector<std::string> (*toTexts)(const IProtocolMessage&);
  Json (*toJson)(const IProtocolMessage&, Secrets);
  void (*fromJson)(IProtocolMessage&, const Json&);
};

std::span<const MessageKind> MessageKinds();

/// Null when there is no such kind.
const MessageKind* FindKind(Direction direction, int32_t tagId);
const MessageKind* FindKind(Direction direction, std::string_view area, std::string_view name);

/// Throws `std::logic_error` for a class that is not in the catalog.
const MessageKind& KindOf(const IProtocolMessage& message);

/// The frame's message, on the frame's channel; null for an unknown tag. Throws `MessageParserException`.
MessagePtr DecodeFrame(Direction direction, const Frame& frame);

/// The same for the server's side of a connection.
ToServerPtr DecodeRequest(const Frame& frame);

}  // namespace zedivi::protocol
