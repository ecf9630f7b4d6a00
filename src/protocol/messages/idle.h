/*
 * Warns a user who has stopped playing, tells the room about it, and runs a vote on whether that
 * user stays. `IdleVote` casts a ballot, `IdleVoteUpdate` gives the running count and
 * `IdleVoteResult` the decision.
 */
#pragma once

// Users who stop playing, and the vote on keeping them.

#include "protocol/codec/message.h"

namespace zedivi::protocol {

struct IdleProtocol {
  static constexpr int32_t IDLE_WARNING = Tag(0x1171CDB4);
  static constexpr int32_t IDLE_NOTIFICATION = Tag(0xD2E579D3);
  static constexpr int32_t IDLE_VOTE_UPDATE = Tag(0x038B2B3B);
  static constexpr int32_t IDLE_VOTE_RESULT = Tag(0xFDD8BA8F);
  static constexpr int32_t USER_BECOME_IDLE = Tag(0x604DC85A);
  static constexpr int32_t USER_BECOME_ACTIVE = Tag(0x764BFE0C);
  static constexpr int32_t IDLE_VOTE = Tag(0xE975ABD2);
};

// The only message here without a `Uid`, so it has to concern the client that receives it.
struct IdleWarning final : FromServer<IdleProtocol::IDLE_WARNING> {};

struct IdleNotification final : FromServer<IdleProtocol::IDLE_NOTIFICATION> {
  std::string Uid;
  ZEDIVI_FIELDS(Uid);
};

struct IdleVoteUpdate final : FromServer<IdleProtocol::IDLE_VOTE_UPDATE> {
  std::string Uid;
  int32_t SaveCount = 0;
  int32_t KickCount = 0;
  // Sent ready-made, so the client need not know how many votes saving a user takes.
  int32_t RemainingToSaveCount = 0;
  ZEDIVI_FIELDS(Uid, SaveCount, KickCount, RemainingToSaveCount);
};

struct IdleVoteResult final : FromServer<IdleProtocol::IDLE_VOTE_RESULT> {
  std::string Uid;
  bool Result = false;
  ZEDIVI_FIELDS(Uid, Result);
};

struct UserBecomeIdle final : FromServer<IdleProtocol::USER_BECOME_IDLE> {
  std::string Uid;
  ZEDIVI_FIELDS(Uid);
};

struct UserBecomeActive final : FromServer<IdleProtocol::USER_BECOME_ACTIVE> {
  std::string Uid;
  ZEDIVI_FIELDS(Uid);
};

// `Uid` is the user being voted on. The voter is not named in the message.
struct IdleVote final : ToServer<IdleProtocol::IDLE_VOTE> {
  std::string Uid;
  bool Result = false;
  ZEDIVI_FIELDS(Uid, Result);
};

}  // namespace zedivi::protocol
