#pragma once

#include <memory>
#include <unordered_map>

#include "protocol/codec/byte_converter.h"
#include "protocol/codec/message.h"

namespace zedivi::protocol {

/// Reads one kind of message from its payload.
using ProtocolMessageDelegate = std::shared_ptr<IFromServerMessage> (*)(ByteReader& payload);

/// The readers of what the server sends, by tag. The translators of messages/translators.h fill it.
class MessageDictionary {
 public:
  static std::unordered_map<int32_t, ProtocolMessageDelegate>& AllMessages();

  /// The message, still on channel 0. An unknown tag is logged and gives null; a reader's error passes through.
  static std::shared_ptr<IFromServerMessage> GetMessage(int32_t tagId, ByteReader& payload);
};

}  // namespace zedivi::protocol
