#pragma once

// Zedivi's deal and bidding, and the play and scoring of every variant. A `PlayerId` is a seat, 0 to 3.

#include "protocol/codec/message.h"
#include "protocol/messages/joined_room.h"

namespace zedivi::protocol {

struct ZediviProtocol {
  static constexpr int32_t JOIN_GAME_ANSWER = Tag(0xE0519F6D);
  static constexpr int32_t DISTRIBUTE_CARDS1 = Tag(0xC66C50A0);
  static constexpr int32_t DISTRIBUTE_CARDS2 = Tag(0xC66C50A1);
  static constexpr int32_t UPDATE_OPEN_PLAYER_NOTIFICATION = Tag(0xD813A1A5);
  static constexpr int32_t ASK_FOR_TRUMP_REQUEST = Tag(0x1C9FEB19);
  static constexpr int32_t ACCEPTED_TRUMP_NOTIFICATION = Tag(0xB4948DA2);
  static constexpr int32_t ASK_FOR_SELECT_TRUMP_REQUEST = Tag(0x1545283D);
  static constexpr int32_t SELECTED_TRUMP_NOTIFICATION = Tag(0x3DBEF32E);
  static constexpr int32_t ASK_FOR_PLAY_CARD_REQUEST = Tag(0x176AAE85);
  static constexpr int32_t PLAYED_CARD_NOTIFICATION = Tag(0x49768774);
  static constexpr int32_t TRICK_OVER_NOTIFICATION = Tag(0x1B601DB6);
  static constexpr int32_t ROUND_OVER_NOTIFICATION = Tag(0x48612A71);
  static constexpr int32_t ZEDIVI_NOTIFICATION = Tag(0x2B93B968);
  static constexpr int32_t REZEDIVI_NOTIFICATION = Tag(0x01FCFD1B);
  static constexpr int32_t GAME_OVER_NOTIFICATION = Tag(0xCA6F5B17);
  static constexpr int32_t NEW_ROUND_NOTIFICATION = Tag(0x8543C2FF);
  static constexpr int32_t ACCEPT_TRUMP = Tag(0x0279BCA1);
  static constexpr int32_t SELECT_TRUMP = Tag(0xE9D8152D);
  static constexpr int32_t PLAY_CARD = Tag(0xA3D86795);
};

namespace classic {

/// A row of this channel's prize tables: the lobby's row, field for field.
using RewardConfig = protocol::RewardConfig;

struct JoinGameAnswer final : FromServer<ZediviProtocol::JOIN_GAME_ANSWER>, JoinedRoom {
  /// Seconds on the timer of the seat to act; 0 or less for no timer.
  int32_t PlayerTimeout = 0;
  ZEDIVI_FIELDS(GameType, RoomId, StartDelay, GameCost, WinRewards, LoseRewards, ChipsBalance, MaxIdleTurn,
                PointsByHand, PlayerTimeout, TimeoutScoreDisplay, HiddenFace, ChatEnabled, InviteAllowed,
                MinPlayerCount, MaxPlayerCount, ProDayType, IsGrandSlam, DeclarationSettlementTimeout);
};

}  // namespace classic

/// A seat's first five cards, and the turned card.
struct DistributeCards1 final : FromServer<ZediviProtocol::DISTRIBUTE_CARDS1> {
  Bytes Cards;
  uint8_t Trump = 0;
  ZEDIVI_FIELDS(Cards, Trump);
};

/// The rest of a seat's hand; the taker's ends with the turned card.
struct DistributeCards2 final : FromServer<ZediviProtocol::DISTRIBUTE_CARDS2> {
  Bytes Cards;
  ZEDIVI_FIELDS(Cards);
};

/// The seat that speaks first and leads the first trick.
struct UpdateOpenPlayerNotification final : FromServer<ZediviProtocol::UPDATE_OPEN_PLAYER_NOTIFICATION> {
  int32_t PlayerId = 0;
  ZEDIVI_FIELDS(PlayerId);
};

struct AskForTrumpRequest final : FromServer<ZediviProtocol::ASK_FOR_TRUMP_REQUEST> {
  int32_t PlayerId = 0;
  ZEDIVI_FIELDS(PlayerId);
};

struct AcceptedTrumpNotification final : FromServer<ZediviProtocol::ACCEPTED_TRUMP_NOTIFICATION> {
  int32_t PlayerId = 0;
  bool Value = false;
  ZEDIVI_FIELDS(PlayerId, Value);
};

struct AskForSelectTrumpRequest final : FromServer<ZediviProtocol::ASK_FOR_SELECT_TRUMP_REQUEST> {
  int32_t PlayerId = 0;
  ZEDIVI_FIELDS(PlayerId);
};

/// A `Suit` of 0 is a pass.
struct SelectedTrumpNotification final : FromServer<ZediviProtocol::SELECTED_TRUMP_NOTIFICATION> {
  int32_t PlayerId = 0;
  uint8_t Suit = 0;
  ZEDIVI_FIELDS(PlayerId, Suit);
};

/// `Cards` are those that the seat may play.
struct AskForPlayCardRequest final : FromServer<ZediviProtocol::ASK_FOR_PLAY_CARD_REQUEST> {
  int32_t PlayerId = 0;
  Bytes Cards;
  ZEDIVI_FIELDS(PlayerId, Cards);
};

struct PlayedCardNotification final : FromServer<ZediviProtocol::PLAYED_CARD_NOTIFICATION> {
  int32_t PlayerId = 0;
  uint8_t Card = 0;
  ZEDIVI_FIELDS(PlayerId, Card);
};

struct TrickOverNotification final : FromServer<ZediviProtocol::TRICK_OVER_NOTIFICATION> {
  int32_t Score = 0;
  int32_t PlayerId = 0;
  ZEDIVI_FIELDS(Score, PlayerId);
};

/// `T1` is the score of seats 0 and 2, `T2` that of seats 1 and 3.
struct RoundOverNotification final : FromServer<ZediviProtocol::ROUND_OVER_NOTIFICATION> {
  bool Success = false;
  bool Capot = false;
  int32_t T1 = 0;
  int32_t T2 = 0;
  ZEDIVI_FIELDS(Success, Capot, T1, T2);
};

/// The seat is about to play the first of the king and queen of trump.
struct ZediviNotification final : FromServer<ZediviProtocol::ZEDIVI_NOTIFICATION> {
  int32_t PlayerId = 0;
  ZEDIVI_FIELDS(PlayerId);
};

/// And now the second.
struct RezediviNotification final : FromServer<ZediviProtocol::REZEDIVI_NOTIFICATION> {
  int32_t PlayerId = 0;
  ZEDIVI_FIELDS(PlayerId);
};

/// `Success` when the receiver's team won.
struct GameOverNotification final : FromServer<ZediviProtocol::GAME_OVER_NOTIFICATION> {
  bool Success = false;
  ZEDIVI_FIELDS(Success);
};

struct NewRoundNotification final : FromServer<ZediviProtocol::NEW_ROUND_NOTIFICATION> {};

struct AcceptTrump final : ToServer<ZediviProtocol::ACCEPT_TRUMP> {
  bool Value = false;
  ZEDIVI_FIELDS(Value);
};

/// A `Color` of 0 is a pass.
struct SelectTrump final : ToServer<ZediviProtocol::SELECT_TRUMP> {
  uint8_t Color = 0;
  ZEDIVI_FIELDS(Color);
};

struct PlayCard final : ToServer<ZediviProtocol::PLAY_CARD> {
  uint8_t Card = 0;
  ZEDIVI_FIELDS(Card);
};

}  // namespace zedivi::protocol
