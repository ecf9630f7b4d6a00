/*
 * Leads a client from the list of rooms to a seat, in two stages. In the lobby, it fetches the
 * room configurations, then creates or joins a room or learns of a game still running, and the
 * answer tells it which game server to contact. On that server it sends `JoinRoomRequest`,
 * `JoinPrivateRoomRequest` or `ReJoinRoomRequest` with the identifiers and secrets from the first
 * stage. The two stages use similar names, so check the protocol struct in the base before
 * handling a message.
 */
#pragma once

// Choosing a room in the lobby zone, then taking a seat in it on its game server.
// A `GameServer` is a host, a colon and a port.

#include <optional>

#include "protocol/codec/message.h"
#include "protocol/messages/room_config.h"

namespace zedivi::protocol {

struct LobbyGameProtocol {
  static constexpr int32_t GAME_ROOMS_CONFIG_REQUEST = Tag(0x87B4BD07);
  static constexpr int32_t GAME_ROOMS_CONFIG_REQUEST2 = Tag(0x6EE2E40B);
  static constexpr int32_t GAME_ROOMS_CONFIG_REQUEST3 = Tag(0x6EE2E40C);
  static constexpr int32_t GAME_ROOMS_CONFIG_REQUEST4 = Tag(0x6EE2E40D);
  static constexpr int32_t GAME_ROOMS_CONFIG_REQUEST5 = Tag(0x6EE2E40E);
  static constexpr int32_t GAME_ROOMS_CONFIG_ANSWER = Tag(0x84C54646);
  static constexpr int32_t GAME_ROOMS_CONFIG_ANSWER2 = Tag(0x13E382AC);
  static constexpr int32_t GAME_ROOMS_CONFIG_ANSWER3 = Tag(0x13E382AD);
  static constexpr int32_t GAME_ROOMS_CONFIG_ANSWER4 = Tag(0x13E382AE);
  static constexpr int32_t GAME_ROOMS_CONFIG_ANSWER5 = Tag(0x13E382AF);
  static constexpr int32_t CREATE_PRIVATE_GAME_ROOM_REQUEST = Tag(0x1C980D54);
  static constexpr int32_t CREATE_PRIVATE_GAME_ROOM_O_K = Tag(0x56CA1230);
  static constexpr int32_t CREATE_PRIVATE_GAME_ROOM_K_O = Tag(0x56CA11B8);
  static constexpr int32_t JOIN_GAME_ROOM_REQUEST = Tag(0x123176B8);
  static constexpr int32_t JOIN_GAME_ROOM_O_K = Tag(0x7263D3F3);
  static constexpr int32_t JOIN_GAME_ROOM_K_O = Tag(0x7263D37B);
  static constexpr int32_t JOIN_PRIVATE_GAME_ROOM_REQUEST = Tag(0x451F0449);
  static constexpr int32_t JOIN_PRIVATE_GAME_ROOM_O_K = Tag(0xFA064FC2);
  static constexpr int32_t JOIN_PRIVATE_GAME_ROOM_K_O = Tag(0xFA064F4A);
  static constexpr int32_t ASK_FOR_ON_GOING_GAME = Tag(0x1A31539D);
  static constexpr int32_t NO_ON_GOING_GAME_ANSWER = Tag(0x9BF61BAA);
  static constexpr int32_t YES_ON_GOING_GAME_ANSWER = Tag(0x15BE4484);
  static constexpr int32_t ON_GOING_GAME_PROPOSAL_RESPONSE = Tag(0x3C91C4C0);
};

// The second stage, spoken with the game server. `MessageKind::Area` puts it under "Lobby"
// together with the first, so a message name must not occur in both for the same direction.
struct GameServerLobbyProtocol {
  static constexpr int32_t JOIN_ROOM_REQUEST = Tag(0xCA927C23);
  static constexpr int32_t JOIN_PRIVATE_ROOM_REQUEST = Tag(0xDD52AFED);
  static constexpr int32_t RE_JOIN_ROOM_REQUEST = Tag(0x1ECFDF30);
  static constexpr int32_t JOIN_PRIVATE_ROOM_K_O_RESPONSE = Tag(0x4EF14972);
  static constexpr int32_t JOIN_ROOM_K_O = Tag(0x5929D730);
  static constexpr int32_t RE_JOIN_ROOM_K_O = Tag(0x11140003);
};

// The five requests are all empty: the tag alone selects the generation. Each has an answer with
// its own row type, from `GameRoomConfig` to `GameRoomConfig5`, so an answer must be handled by
// the matching type.
struct GameRoomsConfigRequest final : ToServer<LobbyGameProtocol::GAME_ROOMS_CONFIG_REQUEST> {};

struct GameRoomsConfigRequest2 final : ToServer<LobbyGameProtocol::GAME_ROOMS_CONFIG_REQUEST2> {};

struct GameRoomsConfigRequest3 final : ToServer<LobbyGameProtocol::GAME_ROOMS_CONFIG_REQUEST3> {};

struct GameRoomsConfigRequest4 final : ToServer<LobbyGameProtocol::GAME_ROOMS_CONFIG_REQUEST4> {};

struct GameRoomsConfigRequest5 final : ToServer<LobbyGameProtocol::GAME_ROOMS_CONFIG_REQUEST5> {};

struct GameRoomsConfigAnswer final : FromServer<LobbyGameProtocol::GAME_ROOMS_CONFIG_ANSWER> {
  std::vector<GameRoomConfig> Rooms;
  ZEDIVI_FIELDS(Rooms);
};

struct GameRoomsConfigAnswer2 final : FromServer<LobbyGameProtocol::GAME_ROOMS_CONFIG_ANSWER2> {
  std::vector<GameRoomConfig2> Rooms;
  ZEDIVI_FIELDS(Rooms);
};

struct GameRoomsConfigAnswer3 final : FromServer<LobbyGameProtocol::GAME_ROOMS_CONFIG_ANSWER3> {
  std::vector<GameRoomConfig3> Rooms;
  ZEDIVI_FIELDS(Rooms);
};

struct GameRoomsConfigAnswer4 final : FromServer<LobbyGameProtocol::GAME_ROOMS_CONFIG_ANSWER4> {
  std::vector<GameRoomConfig4> Rooms;
  ZEDIVI_FIELDS(Rooms);
};

struct GameRoomsConfigAnswer5 final : FromServer<LobbyGameProtocol::GAME_ROOMS_CONFIG_ANSWER5> {
  std::vector<GameRoomConfig5> Rooms;
  ZEDIVI_FIELDS(Rooms);
};

struct CreatePrivateGameRoomRequest final : ToServer<LobbyGameProtocol::CREATE_PRIVATE_GAME_ROOM_REQUEST> {
  int32_t GameRoomConfigId = 0;
  // Comes back in `CreatePrivateGameRoomOK` and `CreatePrivateGameRoomKO`, so an answer can be
  // matched to its request. Use a different value for each pending request, or two answers for the
  // same configuration look alike.
  std::string RequestUid;
  ZEDIVI_FIELDS(GameRoomConfigId, RequestUid);
};

struct CreatePrivateGameRoomOK final : FromServer<LobbyGameProtocol::CREATE_PRIVATE_GAME_ROOM_O_K> {
  int32_t GameRoomConfigId = 0;
  std::string RoomId;
  std::string GameServer;
  // Goes into the field of the same name in `JoinPrivateRoomRequest` when the creator enters the
  // room.
  Secret RoomSecret;
  std::string RequestUid;
  ZEDIVI_FIELDS(GameRoomConfigId, RoomId, GameServer, RoomSecret, RequestUid);
};

// `ErrorCode` leads the list here, but stands between `RoomId` and `RequestUid` in
// `JoinPrivateGameRoomKO`.
struct CreatePrivateGameRoomKO final : Refusal<LobbyGameProtocol::CREATE_PRIVATE_GAME_ROOM_K_O> {
  std::string RequestUid;
  ZEDIVI_FIELDS(ErrorCode, RequestUid);
};

// Asks for a public room by configuration. The OK answer names a server but no room, and
// `JoinRoomRequest` accordingly sends only the configuration id.
struct JoinGameRoomRequest final : ToServer<LobbyGameProtocol::JOIN_GAME_ROOM_REQUEST> {
  int32_t GameRoomConfigId = 0;
  std::string RequestUid;
  ZEDIVI_FIELDS(GameRoomConfigId, RequestUid);
};

/// Only the offline lobby leaves `GameServer` absent, which stands for the lobby's own server.
struct JoinGameRoomOK final : FromServer<LobbyGameProtocol::JOIN_GAME_ROOM_O_K> {
  int32_t GameRoomConfigId = 0;
  // Test it before reading: absent and empty are different states, and only an absent value stands
  // for the current server.
  std::optional<std::string> GameServer;
  std::string RequestUid;
  ZEDIVI_FIELDS(GameRoomConfigId, GameServer, RequestUid);
};

struct JoinGameRoomKO final : Refusal<LobbyGameProtocol::JOIN_GAME_ROOM_K_O> {
  std::string RequestUid;
  ZEDIVI_FIELDS(ErrorCode, RequestUid);
};

// Sends only the room's id; its configuration and server come back in `JoinPrivateGameRoomOK`, so
// the client need not know them beforehand.
struct JoinPrivateGameRoomRequest final : ToServer<LobbyGameProtocol::JOIN_PRIVATE_GAME_ROOM_REQUEST> {
  std::string RoomId;
  std::string RequestUid;
  ZEDIVI_FIELDS(RoomId, RequestUid);
};

struct JoinPrivateGameRoomOK final : FromServer<LobbyGameProtocol::JOIN_PRIVATE_GAME_ROOM_O_K> {
  int32_t GameRoomConfigId = 0;
  std::string RoomId;
  std::string GameServer;
  // A different secret from the creator's `RoomSecret`, and carried in a field of its own in
  // `JoinPrivateRoomRequest`.
  Secret RoomReservationSecret;
  std::string RequestUid;
  ZEDIVI_FIELDS(GameRoomConfigId, RoomId, GameServer, RoomReservationSecret, RequestUid);
};

struct JoinPrivateGameRoomKO final : Refusal<LobbyGameProtocol::JOIN_PRIVATE_GAME_ROOM_K_O> {
  std::string RoomId;
  std::string RequestUid;
  ZEDIVI_FIELDS(RoomId, ErrorCode, RequestUid);
};

// Answered by `NoOnGoingGameAnswer` or `YesOnGoingGameAnswer`. None of the three has a
// `RequestUid`, so answers to overlapping questions could not be told apart.
struct AskForOnGoingGame final : ToServer<LobbyGameProtocol::ASK_FOR_ON_GOING_GAME> {};

struct NoOnGoingGameAnswer final : FromServer<LobbyGameProtocol::NO_ON_GOING_GAME_ANSWER> {};

// Holds what a return to the game takes: the server to contact, and the two ids that
// `ReJoinRoomRequest` sends there.
struct YesOnGoingGameAnswer final : FromServer<LobbyGameProtocol::YES_ON_GOING_GAME_ANSWER> {
  int32_t GameRoomConfigId = 0;
  std::string RoomId;
  std::string GameServer;
  std::string GamePlayUUID;
  ZEDIVI_FIELDS(GameRoomConfigId, RoomId, GameServer, GamePlayUUID);
};

struct OnGoingGameProposalResponse final : ToServer<LobbyGameProtocol::ON_GOING_GAME_PROPOSAL_RESPONSE> {
  // Copied from `YesOnGoingGameAnswer`, so the decision applies to the game that was offered.
  std::string GamePlayUUID;
  // False by default, so a response that leaves it unset declines the game.
  bool Accept = false;
  ZEDIVI_FIELDS(GamePlayUUID, Accept);
};

// The game server accepts these three with the `JoinGameAnswer` of the room's variant.

struct JoinRoomRequest final : ToServer<GameServerLobbyProtocol::JOIN_ROOM_REQUEST> {
  int32_t GameRoomConfigId = 0;
  ZEDIVI_FIELDS(GameRoomConfigId);
};

struct JoinPrivateRoomRequest final : ToServer<GameServerLobbyProtocol::JOIN_PRIVATE_ROOM_REQUEST> {
  int32_t GameRoomConfigId = 0;
  std::string RoomId;
  // The lobby hands out one secret or the other: `RoomSecret` to the creator of the room,
  // `RoomReservationSecret` to a player who joins it.
  Secret RoomSecret;
  Secret RoomReservationSecret;
  ZEDIVI_FIELDS(GameRoomConfigId, RoomId, RoomSecret, RoomReservationSecret);
};

struct ReJoinRoomRequest final : ToServer<GameServerLobbyProtocol::RE_JOIN_ROOM_REQUEST> {
  int32_t GameRoomConfigId = 0;
  std::string RoomId;
  ZEDIVI_FIELDS(GameRoomConfigId, RoomId);
};

struct JoinPrivateRoomKOResponse final : Refusal<GameServerLobbyProtocol::JOIN_PRIVATE_ROOM_K_O_RESPONSE> {
  std::string RoomId;
  ZEDIVI_FIELDS(RoomId, ErrorCode);
};

struct JoinRoomKO final : Refusal<GameServerLobbyProtocol::JOIN_ROOM_K_O> {
  int32_t GameRoomConfigId = 0;
  ZEDIVI_FIELDS(GameRoomConfigId, ErrorCode);
};

// Lists the room before the configuration, the reverse of `ReJoinRoomRequest`, so one field list
// cannot be copied to the other.
struct ReJoinRoomKO final : Refusal<GameServerLobbyProtocol::RE_JOIN_ROOM_K_O> {
  std::string RoomId;
  int32_t GameRoomConfigId = 0;
  ZEDIVI_FIELDS(RoomId, GameRoomConfigId, ErrorCode);
};

}  // namespace zedivi::protocol
