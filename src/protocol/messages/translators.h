#pragma once

namespace zedivi::protocol {

/// The groups of messages that each have a class of tags and a translator.
enum class MessageGroup {
  Zedivi,
  Coinche,
  CoincheAllTrumpNoTrump,
  Declaration,
  Chat,
  Base,
  Connectivity,
  Game,
  Idle,
  GameServerLobby,
  LobbyGame,
  Relationship
};

/// Enters the group's readers in the `MessageDictionary`. A tag that has a reader keeps it.
void RegisterReaders(MessageGroup group);

template <MessageGroup kGroup>
struct ProtocolTranslator {
  static void InitTranslator() { RegisterReaders(kGroup); }
};

using ZediviProtocolTranslator = ProtocolTranslator<MessageGroup::Zedivi>;
using CoincheProtocolTranslator = ProtocolTranslator<MessageGroup::Coinche>;
using CoincheAllTrumpNoTrumpProtocolTranslator = ProtocolTranslator<MessageGroup::CoincheAllTrumpNoTrump>;
using DeclarationProtocolTranslator = ProtocolTranslator<MessageGroup::Declaration>;
using ChatProtocolTranslator = ProtocolTranslator<MessageGroup::Chat>;
using BaseProtocolTranslator = ProtocolTranslator<MessageGroup::Base>;
using ConnectivityProtocolTranslator = ProtocolTranslator<MessageGroup::Connectivity>;
using GameProtocolTranslator = ProtocolTranslator<MessageGroup::Game>;
using IdleProtocolTranslator = ProtocolTranslator<MessageGroup::Idle>;
using GameServerLobbyProtocolTranslator = ProtocolTranslator<MessageGroup::GameServerLobby>;
using LobbyGameProtocolTranslator = ProtocolTranslator<MessageGroup::LobbyGame>;
using RelationshipProtocolTranslator = ProtocolTranslator<MessageGroup::Relationship>;

/// Runs all twelve, in the order above.
void InitTranslators();

}  // namespace zedivi::protocol
