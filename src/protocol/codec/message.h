#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "protocol/codec/fields.h"

namespace zedivi::protocol {

struct ProtocolMessageConsts {
  static constexpr int64_t SYSTEM_CHANNEL_ID = 0;
};

/// Tags are unique within one direction only.
enum class Direction { FromServer, ToServer };

/// A tag is written as an unsigned pattern and travels as a signed number.
constexpr int32_t Tag(uint32_t bits) { return static_cast<int32_t>(bits); }

class IProtocolMessage {
 public:
  virtual ~IProtocolMessage() = default;

  virtual int32_t GetTagId() const = 0;
  virtual Direction GetDirection() const = 0;

  /// The form for log lines; it leaves secrets out.
  virtual std::string ToString() const;

  /// The payload, without the frame's header.
  virtual Bytes ToByteArray() const;

  /// This message as its own class, or null when it is of another.
  template <class Message>
  const Message* As() const {
    return dynamic_cast<const Message*>(this);
  }

  /// Travels in the frame's header.
  int64_t Channel = ProtocolMessageConsts::SYSTEM_CHANNEL_ID;
};

class IFromServerMessage : public IProtocolMessage {
 public:
  static constexpr Direction kDirection = Direction::FromServer;
  Direction GetDirection() const final { return kDirection; }
};

class IToServerMessage : public IProtocolMessage {
 public:
  static constexpr Direction kDirection = Direction::ToServer;
  Direction GetDirection() const final { return kDirection; }
};

/// A refusal by the server.
class IErrorMessage : public IFromServerMessage {
 public:
  int32_t ErrorCode = 0;
};

/// For a nested record that encodes itself; those of the protocol use `ZEDIVI_RECORD` instead.
class IMessageItem {
 public:
  virtual ~IMessageItem() = default;
  virtual Bytes ToByteArray() const = 0;
};

using MessagePtr = std::shared_ptr<const IProtocolMessage>;
using FromServerPtr = std::shared_ptr<const IFromServerMessage>;
using ToServerPtr = std::shared_ptr<const IToServerMessage>;

template <class Interface, int32_t kTag>
class Tagged : public Interface {
 public:
  static constexpr int32_t kTagId = kTag;
  int32_t GetTagId() const final { return kTag; }
};

template <int32_t kTag>
using FromServer = Tagged<IFromServerMessage, kTag>;
template <int32_t kTag>
using Refusal = Tagged<IErrorMessage, kTag>;
template <int32_t kTag>
using ToServer = Tagged<IToServerMessage, kTag>;

/// A message from all its fields in wire order, or from none: `MakeMessage<PlayerIn>("42", 3)`.
template <class Message, class... Values>
std::shared_ptr<Message> MakeMessage(Values&&... values) {
  auto message = std::make_shared<Message>();
  if constexpr (sizeof...(Values) > 0) {
    message->VisitFields([&]<class... Fields>(Fields&... fields) {
      static_assert(sizeof...(Fields) == sizeof...(Values), "give every field, in wire order");
      static_assert((std::is_convertible_v<Values, Fields> && ...), "a value does not suit its field");
      ((fields = std::forward<Values>(values)), ...);
    });
  }
  return message;
}

/// The same, on a channel: `MakeMessageOn<PlayCard>(channel, 0x25)`.
template <class Message, class... Values>
std::shared_ptr<Message> MakeMessageOn(int64_t channel, Values&&... values) {
  auto message = MakeMessage<Message>(std::forward<Values>(values)...);
  message->Channel = channel;
  return message;
}

}  // namespace zedivi::protocol
