/*
 * Fills the one message dictionary group by group: each translator's `InitTranslator` calls
 * `RegisterReaders`, which scans the whole catalog for that group's kinds.
 */
#include "protocol/messages/translators.h"

#include "protocol/codec/message_dictionary.h"
#include "protocol/messages/catalog.h"

namespace zedivi::protocol {

void RegisterReaders(MessageGroup group) {
  for (const MessageKind& kind : MessageKinds()) {
    // Kinds without a reader are skipped. `try_emplace` leaves an existing entry alone, so a
    // second run changes nothing, and if two kinds shared a tag the first one registered would
    // win.
    if (kind.group == group && kind.translate) MessageDictionary::AllMessages().try_emplace(kind.tagId, kind.translate);
  }
}

void InitTranslators() {
  ZediviProtocolTranslator::InitTranslator();
  CoincheProtocolTranslator::InitTranslator();
  CoincheAllTrumpNoTrumpProtocolTranslator::InitTranslator();
  DeclarationProtocolTranslator::InitTranslator();
  ChatProtocolTranslator::InitTranslator();
  BaseProtocolTranslator::InitTranslator();
  ConnectivityProtocolTranslator::InitTranslator();
  GameProtocolTranslator::InitTranslator();
  IdleProtocolTranslator::InitTranslator();
  GameServerLobbyProtocolTranslator::InitTranslator();
  LobbyGameProtocolTranslator::InitTranslator();
  RelationshipProtocolTranslator::InitTranslator();
}

}  // namespace zedivi::protocol
