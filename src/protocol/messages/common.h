/*
 * Signs a client in, opens and closes named channels, and keeps the connection alive.
 * `LoginRequest` is settled by `LogOKResponse` or `LogKOResponse`; after that, each join or exit
 * request gets an OK or KO answer that repeats the channel's name. Liveness is checked from both
 * ends by two separate ping and pong pairs, and errors can likewise be reported in either
 * direction.
 */
#pragma once

// The system channel: signing in to a zone, joining channels, liveness and errors.

#include "protocol/codec/message.h"

namespace zedivi::protocol {

struct BaseProtocol {
  static constexpr int32_t ERROR_SERVER_MESSAGE = Tag(0xC08B0A81);
  static constexpr int32_t ERROR_CLIENT_MESSAGE = Tag(0xC08B0A80);
};

struct ConnectivityProtocol {
  static constexpr int32_t PING_REQUEST = Tag(0x6BC62963);
  static constexpr int32_t LOG_O_K_RESPONSE = Tag(0x0CC9424F);
  static constexpr int32_t LOG_K_O_RESPONSE = Tag(0x0CC941D7);
  static constexpr int32_t JOIN_CHANNEL_O_K_RESPONSE = Tag(0xD9B37B44);
  static constexpr int32_t JOIN_CHANNEL_K_O_RESPONSE = Tag(0xD9B37ACC);
  static constexpr int32_t EXIT_CHANNEL_O_K_RESPONSE = Tag(0x301BD1D0);
  static constexpr int32_t EXIT_CHANNEL_K_O_RESPONSE = Tag(0x301BD158);
  static constexpr int32_t CLIENT_PONG_RESPONSE = Tag(0xF9EA5194);
  static constexpr int32_t LOGIN_REQUEST = Tag(0xB26949D7);
  static constexpr int32_t PONG_RESPONSE = Tag(0x6BC63FE9);
  static constexpr int32_t JOIN_CHANNEL_REQUEST = Tag(0xE330AB68);
  static constexpr int32_t EXIT_CHANNEL_REQUEST = Tag(0x009534F4);
  static constexpr int32_t CLIENT_PING_REQUEST = Tag(0xF9EA3B0E);
};

// `ErrorCode` is not declared here because `Refusal` supplies it; the field list still has to name
// it. `ErrorClientMessage` is the mirror image towards the server and declares its own, since it
// derives from `ToServer`.
struct ErrorServerMessage final : Refusal<BaseProtocol::ERROR_SERVER_MESSAGE> {
  std::string Details;
  ZEDIVI_FIELDS(ErrorCode, Details);
};

struct ErrorClientMessage final : ToServer<BaseProtocol::ERROR_CLIENT_MESSAGE> {
  int32_t ErrorCode = 0;
  std::string Details;
  ZEDIVI_FIELDS(ErrorCode, Details);
};

/// The connection answers it at once; no handler sees it.
struct PingRequest final : FromServer<ConnectivityProtocol::PING_REQUEST> {
  int32_t LastValue = 0;
  ZEDIVI_FIELDS(LastValue);
};

struct LogOKResponse final : FromServer<ConnectivityProtocol::LOG_O_K_RESPONSE> {
  std::string Version;
  int64_t Id = 0;
  std::string Uid;
  ZEDIVI_FIELDS(Version, Id, Uid);
};

struct LogKOResponse final : Refusal<ConnectivityProtocol::LOG_K_O_RESPONSE> {
  ZEDIVI_FIELDS(ErrorCode);
};

/// `ChannelId` is the channel of that name's later messages.
struct JoinChannelOKResponse final : FromServer<ConnectivityProtocol::JOIN_CHANNEL_O_K_RESPONSE> {
  std::string Name;
  int64_t ChannelId = 0;
  ZEDIVI_FIELDS(Name, ChannelId);
};

// `Name` tells which join failed when several are pending. The inherited `ErrorCode` comes second
// in the list here, but first in `ErrorServerMessage`, so the order cannot be assumed from one
// refusal to the next.
struct JoinChannelKOResponse final : Refusal<ConnectivityProtocol::JOIN_CHANNEL_K_O_RESPONSE> {
  std::string Name;
  ZEDIVI_FIELDS(Name, ErrorCode);
};

struct ExitChannelOKResponse final : FromServer<ConnectivityProtocol::EXIT_CHANNEL_O_K_RESPONSE> {
  std::string Name;
  ZEDIVI_FIELDS(Name);
};

struct ExitChannelKOResponse final : Refusal<ConnectivityProtocol::EXIT_CHANNEL_K_O_RESPONSE> {
  std::string Name;
  ZEDIVI_FIELDS(Name, ErrorCode);
};

// Answers `ClientPingRequest`. It has no fields, so it cannot say which of several pings it
// belongs to.
struct ClientPongResponse final : FromServer<ConnectivityProtocol::CLIENT_PONG_RESPONSE> {};

/// The `ClientType` with which this client signs in.
inline constexpr int32_t kClientType = 3;

struct LoginRequest final : ToServer<ConnectivityProtocol::LOGIN_REQUEST> {
  std::string Zone;
  Secret Token;
  // Starts at 0, not at `kClientType`, so whoever builds the request must assign it.
  int32_t ClientType = 0;
  ZEDIVI_FIELDS(Zone, Token, ClientType);
};

// Answers the server's `PingRequest`, not the client's own ping. `LastValue` from that request is
// not sent back.
struct PongResponse final : ToServer<ConnectivityProtocol::PONG_RESPONSE> {};

struct JoinChannelRequest final : ToServer<ConnectivityProtocol::JOIN_CHANNEL_REQUEST> {
  std::string Name;
  ZEDIVI_FIELDS(Name);
};

struct ExitChannelRequest final : ToServer<ConnectivityProtocol::EXIT_CHANNEL_REQUEST> {
  std::string Name;
  ZEDIVI_FIELDS(Name);
};

struct ClientPingRequest final : ToServer<ConnectivityProtocol::CLIENT_PING_REQUEST> {};

}  // namespace zedivi::protocol
