/*
 * Carries a Coinche deal and its auction as typed messages, each bound to a tag through the
 * template argument of its base. The server prompts a seat with one of the `AskFor...Request`
 * messages, the client replies with `SelectContract`, `Pass`, `Coinche` or `Surcoinche`, and a
 * notification reports the move with the seat added. Two tag values serve both a request and its
 * notification, so a tag identifies a message only together with its direction.
 */
#pragma once

// Coinche's deal and auction. Contracts are worth 80 to 160 points by tens, or 250 for the capot.

#include "protocol/codec/message.h"
#include "protocol/messages/joined_room.h"

namespace zedivi::protocol {

struct CoincheProtocol {
  static constexpr int32_t JOIN_GAME_ANSWER = Tag(0x4EE7FE51);
  static constexpr int32_t DISTRIBUTE_CARDS = Tag(0x3D503E4D);
  static constexpr int32_t ASK_FOR_CONTRACT_REQUEST = Tag(0xD290A317);
  static constexpr int32_t ASK_FOR_CONTRACT_OR_COINCHE_REQUEST = Tag(0x641AB7B5);
  static constexpr int32_t ASK_FOR_COINCHE_REQUEST = Tag(0x170595CA);
  static constexpr int32_t ASK_FOR_SURCOINCHE_REQUEST = Tag(0x46B7A8E4);
  static constexpr int32_t PLAYER_SELECTED_CONTRACT_NOTIFICATION = Tag(0xE905D723);
  static constexpr int32_t PASSED_NOTIFICATION = Tag(0x78EB37C5);
  static constexpr int32_t COINCHE_NOTIFICATION = Tag(0x0C1F5FBA);
  static constexpr int32_t SURCOINCHE_NOTIFICATION = Tag(0xEACA58F4);
  static constexpr int32_t SELECTED_CONTRACT_NOTIFICATION = Tag(0x8624BDE2);
  static constexpr int32_t SELECT_CONTRACT = Tag(0x6D795083);
  static constexpr int32_t PASS = Tag(0xD3E7BCA6);
  // Equal to `COINCHE_NOTIFICATION`, just as `SURCOINCHE` below equals its own notification. This
  // works because `FindKind` keeps a separate index for each direction; a lookup by tag alone
  // would confuse the move with its report.
  static constexpr int32_t COINCHE = Tag(0x0C1F5FBA);
  static constexpr int32_t SURCOINCHE = Tag(0xEACA58F4);
};

namespace coinche {

/// A row of this channel's prize tables: the lobby's row, field for field.
using RewardConfig = protocol::RewardConfig;

// The members and the field list both come from `JoinedCoincheRoom`, so a field added there
// changes this message as well.
struct JoinGameAnswer final : FromServer<CoincheProtocol::JOIN_GAME_ANSWER>, JoinedCoincheRoom {};

}  // namespace coinche

/// A seat's whole hand.
struct DistributeCards final : FromServer<CoincheProtocol::DISTRIBUTE_CARDS> {
  Bytes Cards;
  ZEDIVI_FIELDS(Cards);
};

// `PlayerId` is the seat that has to answer.
struct AskForContractRequest final : FromServer<CoincheProtocol::ASK_FOR_CONTRACT_REQUEST> {
  int32_t PlayerId = 0;
  ZEDIVI_FIELDS(PlayerId);
};

struct AskForContractOrCoincheRequest final : FromServer<CoincheProtocol::ASK_FOR_CONTRACT_OR_COINCHE_REQUEST> {
  int32_t PlayerId = 0;
  ZEDIVI_FIELDS(PlayerId);
};

struct AskForCoincheRequest final : FromServer<CoincheProtocol::ASK_FOR_COINCHE_REQUEST> {
  int32_t PlayerId = 0;
  ZEDIVI_FIELDS(PlayerId);
};

struct AskForSurcoincheRequest final : FromServer<CoincheProtocol::ASK_FOR_SURCOINCHE_REQUEST> {
  int32_t PlayerId = 0;
  ZEDIVI_FIELDS(PlayerId);
};

namespace coinche {

/// A bid.
struct PlayerSelectedContractNotification final : FromServer<CoincheProtocol::PLAYER_SELECTED_CONTRACT_NOTIFICATION> {
  int32_t PlayerId = 0;
  uint8_t Suit = 0;
  int32_t Points = 0;
  ZEDIVI_FIELDS(PlayerId, Suit, Points);
};

}  // namespace coinche

struct PassedNotification final : FromServer<CoincheProtocol::PASSED_NOTIFICATION> {
  int32_t PlayerId = 0;
  ZEDIVI_FIELDS(PlayerId);
};

struct CoincheNotification final : FromServer<CoincheProtocol::COINCHE_NOTIFICATION> {
  int32_t PlayerId = 0;
  ZEDIVI_FIELDS(PlayerId);
};

struct SurcoincheNotification final : FromServer<CoincheProtocol::SURCOINCHE_NOTIFICATION> {
  int32_t PlayerId = 0;
  ZEDIVI_FIELDS(PlayerId);
};

namespace coinche {

/// The contract that ends the auction.
struct SelectedContractNotification final : FromServer<CoincheProtocol::SELECTED_CONTRACT_NOTIFICATION> {
  int32_t PlayerId = 0;
  uint8_t Suit = 0;
  int32_t Points = 0;
  // The two flags stay apart from `Points`, which is still the bare contract: a coinched 90 is
  // `Points` 90 with `Coinche` set, not a larger number.
  bool Coinche = false;
  bool Surcoinche = false;
  ZEDIVI_FIELDS(PlayerId, Suit, Points, Coinche, Surcoinche);
};

// No seat is sent with a bid; `PlayerSelectedContractNotification` adds it. The defaults are no
// contract, so set both fields before sending: 80, 90 or 160 are valid `Points`, while 0, 85 and
// 170 are not.
struct SelectContract final : ToServer<CoincheProtocol::SELECT_CONTRACT> {
  uint8_t Suit = 0;
  int32_t Points = 0;
  ZEDIVI_FIELDS(Suit, Points);
};

}  // namespace coinche

// This and the next two moves have no fields, so the tag is all that tells them apart.
struct Pass final : ToServer<CoincheProtocol::PASS> {};

struct Coinche final : ToServer<CoincheProtocol::COINCHE> {};

struct Surcoinche final : ToServer<CoincheProtocol::SURCOINCHE> {};

}  // namespace zedivi::protocol
