// Finding a message's kind, and what follows from it.

#include <fmt/format.h>

#include <unordered_map>

#include "protocol/messages/catalog.h"

namespace zedivi::protocol {
namespace {

using KindsByTag = std::unordered_map<int32_t, const MessageKind*>;

// Stores pointers to the catalog's own entries, so `MessageKinds()` must hand out entries that
// stay in place as long as the index lives. `emplace` does not overwrite: if two kinds of one
// direction had the same tag, the first would be kept and the second could not be found by tag.
KindsByTag IndexKinds(Direction direction) {
  KindsByTag index;
  for (const MessageKind& kind : MessageKinds()) {
    if (kind.direction == direction) index.emplace(kind.tagId, &kind);
  }
  return index;
}

}  // namespace

// Several groups can share an area: `Base` and `Connectivity` both give "Common". There is no
// `default`, so a compiler can warn when a new group is left out; a value that matches no case
// gives an empty view.
std::string_view MessageKind::Area() const {
  switch (group) {
    case MessageGroup::Zedivi: return "Zedivi";
    case MessageGroup::Coinche: return "Coinche";
    case MessageGroup::CoincheAllTrumpNoTrump: return "CoincheAllTrumpNoTrump";
    case MessageGroup::Declaration: return "Declaration";
    case MessageGroup::Chat: return "Chat";
    case MessageGroup::Base:
    case MessageGroup::Connectivity: return "Common";
    case MessageGroup::Game: return "Game";
    case MessageGroup::Idle: return "Idle";
    case MessageGroup::GameServerLobby:
    case MessageGroup::LobbyGame: return "Lobby";
    case MessageGroup::Relationship: return "Relationship";
  }
  return {};
}

const MessageKind* FindKind(Direction direction, int32_t tagId) {
  // Built on the first call and only read afterwards; C++ makes the initialization of such local
  // statics thread-safe.
  static const KindsByTag fromServer = IndexKinds(Direction::FromServer);
  static const KindsByTag toServer = IndexKinds(Direction::ToServer);
  const KindsByTag& index = direction == Direction::FromServer ? fromServer : toServer;
  const auto found = index.find(tagId);
  return found == index.end() ? nullptr : found->second;
}

// A linear scan that returns the first match or null. The area is needed because variants may
// reuse a message name.
const MessageKind* FindKind(Direction direction, std::string_view area, std::string_view name) {
  for (const MessageKind& kind : MessageKinds()) {
    if (kind.direction == direction && kind.name == name && kind.Area() == area) return &kind;
  }
  return nullptr;
}

const MessageKind& KindOf(const IProtocolMessage& message) {
  const MessageKind* kind = FindKind(message.GetDirection(), message.GetTagId());
  // `typeid` yields the dynamic type here. The check matters because the callers pass the message
  // to the kind's own `write` and `toTexts`, which expect exactly that type.
  if (!kind || *kind->type != typeid(message)) {
    throw std::logic_error(fmt::format("The message tagged {} is not in the catalog", message.GetTagId()));
  }
  return *kind;
}

// Returns null for an unknown tag, so callers must check before use.
MessagePtr DecodeFrame(Direction direction, const Frame& frame) {
  const MessageKind* kind = FindKind(direction, frame.tagId);
  if (!kind) return nullptr;
  ByteReader payload(frame.payload);
  std::shared_ptr<IProtocolMessage> message;
  // A kind with `translate` builds its message from the payload itself; the others create an empty
  // one and fill it.
  if (kind->translate) {
    message = kind->translate(payload);
  } else {
    message = kind->create();
    kind->read(*message, payload);
  }
  // The channel is part of the frame, not of the payload, so it is copied separately.
  message->Channel = frame.channel;
  return message;
}

ToServerPtr DecodeRequest(const Frame& frame) {
  // The cast is unchecked and relies on kinds listed as `ToServer` deriving from
  // `IToServerMessage`. A null result stays null.
  return std::static_pointer_cast<const IToServerMessage>(DecodeFrame(Direction::ToServer, frame));
}

Bytes IProtocolMessage::ToByteArray() const {
  Bytes payload;
  KindOf(*this).write(*this, payload);
  return payload;
}

// With fields a and b on channel 7, a request N gives `N{a, b}` and a server message gives
// `N{channel=7,a,b}`.
std::string IProtocolMessage::ToString() const {
  const MessageKind& kind = KindOf(*this);
  const std::vector<std::string> fields = kind.toTexts(*this);
  if (kind.direction == Direction::ToServer) return fmt::format("{}{{{}}}", kind.name, fmt::join(fields, ", "));

  // The local server logs every message that it sends, so this one is built in place.
  std::string text;
  text.reserve(128);
  text.append(kind.name).append("{channel=").append(std::to_string(Channel));
  for (const std::string& field : fields) text.append(",").append(field);
  return std::move(text) + '}';
}

}  // namespace zedivi::protocol
