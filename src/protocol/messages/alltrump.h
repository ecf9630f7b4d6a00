#pragma once

// What the all-trump and no-trump variant uses in place of Coinche's messages of the same names.
// A `ContractSuit` is a suit, or one of the two contract colours.

#include "protocol/codec/message.h"
#include "protocol/messages/joined_room.h"

namespace zedivi::protocol {

struct CoincheAllTrumpNoTrumpProtocol {
  static constexpr int32_t JOIN_GAME_ANSWER = Tag(0x1C0CC3B5);
  static constexpr int32_t PLAYER_SELECTED_CONTRACT_NOTIFICATION = Tag(0xD9A35D87);
  static constexpr int32_t SELECTED_CONTRACT_NOTIFICATION = Tag(0x836FDF46);
  static constexpr int32_t SELECT_CONTRACT = Tag(0xA5257AE7);
};

namespace alltrump {

/// A row of this channel's prize tables: the lobby's row, field for field.
using RewardConfig = protocol::RewardConfig;

struct JoinGameAnswer final : FromServer<CoincheAllTrumpNoTrumpProtocol::JOIN_GAME_ANSWER>, JoinedCoincheRoom {};

struct PlayerSelectedContractNotification final
    : FromServer<CoincheAllTrumpNoTrumpProtocol::PLAYER_SELECTED_CONTRACT_NOTIFICATION> {
  int32_t PlayerId = 0;
  uint8_t ContractSuit = 0;
  int32_t Points = 0;
  ZEDIVI_FIELDS(PlayerId, ContractSuit, Points);
};

struct SelectedContractNotification final : FromServer<CoincheAllTrumpNoTrumpProtocol::SELECTED_CONTRACT_NOTIFICATION> {
  int32_t PlayerId = 0;
  uint8_t ContractSuit = 0;
  int32_t Points = 0;
  bool Coinche = false;
  bool Surcoinche = false;
  ZEDIVI_FIELDS(PlayerId, ContractSuit, Points, Coinche, Surcoinche);
};

struct SelectContract final : ToServer<CoincheAllTrumpNoTrumpProtocol::SELECT_CONTRACT> {
  uint8_t ContractSuit = 0;
  int32_t Points = 0;
  ZEDIVI_FIELDS(ContractSuit, Points);
};

}  // namespace alltrump

}  // namespace zedivi::protocol
