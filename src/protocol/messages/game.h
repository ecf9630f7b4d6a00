/*
 * Follows a game room from filling its seats to the statistics at the end. Users arrive and leave
 * through `PlayerIn` and `PlayerOut`, `RoomStatus` lists those seated, and `NewNpcNotification`
 * puts computer players in seats. Once a start is possible the client may send `StartGameRequest`,
 * and `ReadyNotification` then paces the steps of play. Pauses, waits for a user, kicks and resets
 * interrupt this course, and `EndGameStatsNotification` reports the outcome. Users are named by a
 * string id and seats by a number, so a receiver has to keep the mapping between them.
 */
#pragma once

// The life of a game room: seats, the start, readiness, and the statistics of a finished game.

#include "protocol/codec/message.h"

namespace zedivi::protocol {

struct GameProtocol {
  static constexpr int32_t START_GAME = Tag(0x14A9339E);
  static constexpr int32_t STARTING_GAME = Tag(0x728FE7E8);
  static constexpr int32_t START_GAME_K_O = Tag(0x8F2ACD82);
  static constexpr int32_t PLAYER_IN = Tag(0x53BE127C);
  static constexpr int32_t PLAYER_OUT = Tag(0x240454D7);
  static constexpr int32_t ROOM_STATUS = Tag(0x16D941C3);
  static constexpr int32_t CAN_START_GAME_NOTIFICATION = Tag(0xBE46551A);
  static constexpr int32_t CAN_START_GAME_DELAY_NOTIFICATION = Tag(0x79B29489);
  static constexpr int32_t WAIT_FOR_PLAYER_NOTIFICATION = Tag(0x1060863F);
  static constexpr int32_t NEW_NPC_NOTIFICATION = Tag(0xEF89F137);
  static constexpr int32_t END_GAME_STATS_NOTIFICATION = Tag(0x8C5BF4C8);
  static constexpr int32_t END_GAME_STATS_ERROR_NOTIFICATION = Tag(0xAC47AA20);
  static constexpr int32_t UNLOCK_ACHIEVEMENT = Tag(0x2BAECB75);
  static constexpr int32_t ROOM_LATENCY_STATUS = Tag(0x2DEAE39F);
  static constexpr int32_t PAUSE_GAME = Tag(0xC503AB32);
  static constexpr int32_t RESUME_GAME = Tag(0xBE61FED5);
  static constexpr int32_t WAIT_FOR_USER = Tag(0xF6F816A9);
  static constexpr int32_t WAIT_FOR_USER_EXPIRED = Tag(0xC4B9083C);
  static constexpr int32_t KICK_USER_NOTIFICATION = Tag(0x71AD1452);
  static constexpr int32_t RESET_GAME_NOTIFICATION = Tag(0x0C344E0B);
  static constexpr int32_t RESET_GAME_K_O_NOTIFICATION = Tag(0xD05900AF);
  // Same value as `START_GAME`: the client's request to start and the server's announcement of a
  // round differ only in direction, which is why lookups take both.
  static constexpr int32_t START_GAME_REQUEST = Tag(0x14A9339E);
  static constexpr int32_t READY_NOTIFICATION = Tag(0x07F22ECD);
  static constexpr int32_t EXIT_REQUEST = Tag(0x8C9F16B4);
  static constexpr int32_t KICK_USER_REQUEST = Tag(0xECAEA2C8);
  static constexpr int32_t IN_GAME_ACTIVE = Tag(0x08936033);
  static constexpr int32_t IN_GAME_INACTIVE = Tag(0x9568A658);
};

namespace room {

/// A seated user.
struct Player {
  std::string UserId;
  int32_t PlayerIndex = 0;
  ZEDIVI_RECORD(Player, UserId, PlayerIndex);
};

}  // namespace room

// Keyed by user id alone; finding the seat takes the `PlayerIndex` from `PlayerIn` or
// `RoomStatus`.
struct PlayerLatency {
  std::string UserId;
  int32_t Latency = 0;
  ZEDIVI_RECORD(PlayerLatency, UserId, Latency);
};

// The user's half of the final table. Only this record has `ChipsEarned`; `NpcEndGameItem` has a
// name and an avatar instead, because a computer player has no user id through which to look them
// up.
struct UserEndGameItem {
  bool Win = false;
  int32_t TeamId = 0;
  // Places the record at its seat. The results are split by kind of player, so a position in
  // either list is not a seat number.
  int32_t PlayerIndex = 0;
  int32_t Score = 0;
  std::string UserId;
  int32_t ChipsEarned = 0;
  ZEDIVI_RECORD(UserEndGameItem, Win, TeamId, PlayerIndex, Score, UserId, ChipsEarned);
};

struct NpcEndGameItem {
  bool Win = false;
  int32_t TeamId = 0;
  int32_t PlayerIndex = 0;
  int32_t Score = 0;
  std::string AvatarUrl;
  std::string UserName;
  ZEDIVI_RECORD(NpcEndGameItem, Win, TeamId, PlayerIndex, Score, AvatarUrl, UserName);
};

/// A round begins.
struct StartGame final : FromServer<GameProtocol::START_GAME> {};

/// Every seat is filled and the game is about to begin.
struct StartingGame final : FromServer<GameProtocol::STARTING_GAME> {};

// Refuses a start. The code is its only content, and it comes from `Refusal`.
struct StartGameKO final : Refusal<GameProtocol::START_GAME_K_O> {
  ZEDIVI_FIELDS(ErrorCode);
};

struct PlayerIn final : FromServer<GameProtocol::PLAYER_IN> {
  std::string Uid;
  int32_t PlayerIndex = 0;
  ZEDIVI_FIELDS(Uid, PlayerIndex);
};

// Gives no seat number, so the receiver must find the seat by `Uid` from what it stored earlier,
// and do so before it forgets the user.
struct PlayerOut final : FromServer<GameProtocol::PLAYER_OUT> {
  std::string Uid;
  int32_t Reason = 0;
  ZEDIVI_FIELDS(Uid, Reason);
};

// Entries hold a user id and a seat, with no name or avatar. Computer players are described by
// `NewNpcNotification` instead.
struct RoomStatus final : FromServer<GameProtocol::ROOM_STATUS> {
  std::vector<room::Player> Players;
  ZEDIVI_FIELDS(Players);
};

struct CanStartGameNotification final : FromServer<GameProtocol::CAN_START_GAME_NOTIFICATION> {};

/// The game may be started after `StartDelay` seconds.
struct CanStartGameDelayNotification final : FromServer<GameProtocol::CAN_START_GAME_DELAY_NOTIFICATION> {
  int32_t StartDelay = 0;
  ZEDIVI_FIELDS(StartDelay);
};

struct WaitForPlayerNotification final : FromServer<GameProtocol::WAIT_FOR_PLAYER_NOTIFICATION> {};

/// A computer player takes the seat `PlayerId`; `AvatarId` is its id in the catalogue.
struct NewNpcNotification final : FromServer<GameProtocol::NEW_NPC_NOTIFICATION> {
  std::string Username;
  std::string AvatarUrl;
  int32_t AvatarId = 0;
  // A seat number despite its name, comparable with `PlayerIndex` elsewhere in this file and not
  // with `AvatarId` or a user id.
  int32_t PlayerId = 0;
  ZEDIVI_FIELDS(Username, AvatarUrl, AvatarId, PlayerId);
};

/// The two lists together hold one record for each seat.
struct EndGameStatsNotification final : FromServer<GameProtocol::END_GAME_STATS_NOTIFICATION> {
  // One balance for the whole message, whereas `ChipsEarned` is given for each user.
  int32_t ChipsBalance = 0;
  std::vector<NpcEndGameItem> NpcEndGameItems;
  std::vector<UserEndGameItem> UserEndGameItems;
  int32_t EventScore = 0;
  int32_t EventScoreBonusPercent = 0;
  ZEDIVI_FIELDS(ChipsBalance, NpcEndGameItems, UserEndGameItems, EventScore, EventScoreBonusPercent);
};

// Derives from `FromServer` and not from `Refusal`, so unlike the KO messages it has no
// `ErrorCode` to show.
struct EndGameStatsErrorNotification final : FromServer<GameProtocol::END_GAME_STATS_ERROR_NOTIFICATION> {};

struct UnlockAchievement final : FromServer<GameProtocol::UNLOCK_ACHIEVEMENT> {
  std::string Uid;
  int32_t AchievementId = 0;
  ZEDIVI_FIELDS(Uid, AchievementId);
};

struct RoomLatencyStatus final : FromServer<GameProtocol::ROOM_LATENCY_STATUS> {
  std::vector<PlayerLatency> PlayerLatencies;
  ZEDIVI_FIELDS(PlayerLatencies);
};

struct PauseGame final : FromServer<GameProtocol::PAUSE_GAME> {};

struct ResumeGame final : FromServer<GameProtocol::RESUME_GAME> {};

// Opens a wait for one user. `WaitForUserExpired` names the same `Uid` when the time runs out, so
// waits for different users can be told apart.
struct WaitForUser final : FromServer<GameProtocol::WAIT_FOR_USER> {
  std::string Uid;
  int32_t Timeout = 0;
  ZEDIVI_FIELDS(Uid, Timeout);
};

struct WaitForUserExpired final : FromServer<GameProtocol::WAIT_FOR_USER_EXPIRED> {
  std::string Uid;
  ZEDIVI_FIELDS(Uid);
};

struct KickUserNotification final : FromServer<GameProtocol::KICK_USER_NOTIFICATION> {
  std::string Uid;
  ZEDIVI_FIELDS(Uid);
};

/// The room goes back to waiting for a new game.
struct ResetGameNotification final : FromServer<GameProtocol::RESET_GAME_NOTIFICATION> {};

// The counterpart of `ResetGameNotification`: the reset was refused.
struct ResetGameKONotification final : Refusal<GameProtocol::RESET_GAME_K_O_NOTIFICATION> {
  ZEDIVI_FIELDS(ErrorCode);
};

struct StartGameRequest final : ToServer<GameProtocol::START_GAME_REQUEST> {};

/// The client is ready for the game's next step.
struct ReadyNotification final : ToServer<GameProtocol::READY_NOTIFICATION> {};

// Names nobody because it concerns the sender; `KickUserRequest` needs a `Uid` because it concerns
// someone else.
struct ExitRequest final : ToServer<GameProtocol::EXIT_REQUEST> {};

struct KickUserRequest final : ToServer<GameProtocol::KICK_USER_REQUEST> {
  std::string Uid;
  ZEDIVI_FIELDS(Uid);
};

// Activity is reported by two empty messages and not by one with a flag, so a handler has to
// register for both.
struct InGameActive final : ToServer<GameProtocol::IN_GAME_ACTIVE> {};

struct InGameInactive final : ToServer<GameProtocol::IN_GAME_INACTIVE> {};

}  // namespace zedivi::protocol
