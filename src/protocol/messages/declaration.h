/*
 * Offers a seat its possible declarations, collects a yes or no, and then settles which
 * announcements count. `AskForPlayCardOrDeclareRequest` opens the exchange, `Declare` or
 * `SkipDeclare` answers it, and `DeclarationNotification` reports an announcement. The settlement
 * then takes one of four forms: no declaration, a best one, a draw or a cancellation. The last
 * three carry the announced declarations in full, and the round's result keeps declaration points
 * apart from the others.
 */
#pragma once

// Announcing sequences and squares, and settling them between the teams.

#include "protocol/codec/message.h"

namespace zedivi::protocol {

struct DeclarationProtocol {
  static constexpr int32_t ASK_FOR_PLAY_CARD_OR_DECLARE_REQUEST = Tag(0x8C53C68A);
  static constexpr int32_t DECLARATION_NOTIFICATION = Tag(0xED511F57);
  static constexpr int32_t DECLARATION_SETTLEMENT_NO_DECLARATION_NOTIFICATION = Tag(0xBDD6B74F);
  static constexpr int32_t DECLARATION_SETTLEMENT_NOTIFICATION = Tag(0x9CA8F040);
  static constexpr int32_t DECLARATION_SETTLEMENT_DRAW_NOTIFICATION = Tag(0xA437F924);
  static constexpr int32_t DECLARATION_SETTLEMENT_CANCELLED_NOTIFICATION = Tag(0x04A59D27);
  static constexpr int32_t ROUND_OVER_WITH_DECLARATION_NOTIFICATION = Tag(0x19B98C4B);
  static constexpr int32_t DECLARE = Tag(0xA175C55C);
  static constexpr int32_t SKIP_DECLARE = Tag(0x342CD1DD);
};

/// The values of a `Declaration` field: a run of three, four or five, or four of a rank.
enum class DeclarationType { Tierce = 1, Quads = 2, Quint = 3, Square = 4 };

/// A declaration that a seat may announce. The low four bits of `Rank` name its highest card.
struct DeclarationItem {
  // Holds the number of a `DeclarationType`, which is a scoped enum, so comparing the two takes a
  // cast. `Quads` (2) is the run of four; four cards of one rank are `Square` (4).
  uint8_t Declaration = 0;
  // Mask before comparing cards: a `Rank` of 0x17 gives 0x17 & 0x0F = 7. The whole byte is not the
  // rank number when higher bits are set.
  uint8_t Rank = 0;
  uint8_t Suit = 0;
  int32_t Points = 0;
  Bytes Cards;
  ZEDIVI_RECORD(DeclarationItem, Declaration, Rank, Suit, Points, Cards);
};

/// An announced declaration; it counts when `Validated`.
struct DeclarationSettlementItem {
  int32_t PlayerId = 0;
  uint8_t Declaration = 0;
  uint8_t Rank = 0;
  uint8_t Suit = 0;
  int32_t Points = 0;
  Bytes Cards;
  // False until set, so an item filled in without this field reads as one that does not count.
  bool Validated = false;
  ZEDIVI_RECORD(DeclarationSettlementItem, PlayerId, Declaration, Rank, Suit, Points, Cards, Validated);
};

struct AskForPlayCardOrDeclareRequest final : FromServer<DeclarationProtocol::ASK_FOR_PLAY_CARD_OR_DECLARE_REQUEST> {
  int32_t PlayerId = 0;
  Bytes Cards;
  uint8_t AvailableDeclaration = 0;
  std::vector<DeclarationItem> Declarations;
  ZEDIVI_FIELDS(PlayerId, Cards, AvailableDeclaration, Declarations);
};

// Tells who announced and which type, but not the rank, suit, points or cards. Those details have
// to wait for the `DeclarationSettlementItem` of the settlement.
struct DeclarationNotification final : FromServer<DeclarationProtocol::DECLARATION_NOTIFICATION> {
  int32_t PlayerId = 0;
  uint8_t Declaration = 0;
  ZEDIVI_FIELDS(PlayerId, Declaration);
};

struct DeclarationSettlementNoDeclarationNotification final
    : FromServer<DeclarationProtocol::DECLARATION_SETTLEMENT_NO_DECLARATION_NOTIFICATION> {};

/// The declarations of the best one's team count.
struct DeclarationSettlementNotification final : FromServer<DeclarationProtocol::DECLARATION_SETTLEMENT_NOTIFICATION> {
  DeclarationSettlementItem BestDeclaration;
  int32_t ValidatedDeclarationsPoints = 0;
  std::vector<DeclarationSettlementItem> DeclarationSettlements;
  ZEDIVI_FIELDS(BestDeclaration, ValidatedDeclarationsPoints, DeclarationSettlements);
};

// Two declarations share first place here, so there are two best items and, unlike in
// `DeclarationSettlementNotification`, no total of validated points.
struct DeclarationSettlementDrawNotification final
    : FromServer<DeclarationProtocol::DECLARATION_SETTLEMENT_DRAW_NOTIFICATION> {
  DeclarationSettlementItem BestDeclaration1;
  DeclarationSettlementItem BestDeclaration2;
  std::vector<DeclarationSettlementItem> DeclarationSettlements;
  ZEDIVI_FIELDS(BestDeclaration1, BestDeclaration2, DeclarationSettlements);
};

struct DeclarationSettlementCancelledNotification final
    : FromServer<DeclarationProtocol::DECLARATION_SETTLEMENT_CANCELLED_NOTIFICATION> {
  DeclarationSettlementItem CancelDeclaration;
  std::vector<DeclarationSettlementItem> DeclarationSettlements;
  ZEDIVI_FIELDS(CancelDeclaration, DeclarationSettlements);
};

struct RoundOverWithDeclarationNotification final
    : FromServer<DeclarationProtocol::ROUND_OVER_WITH_DECLARATION_NOTIFICATION> {
  bool Success = false;
  bool Capot = false;
  int32_t ScoreTeam1 = 0;
  int32_t ScoreTeam2 = 0;
  int32_t RoundPointsTeam1 = 0;
  int32_t RoundPointsTeam2 = 0;
  // Kept apart from `RoundPointsTeam1` and `RoundPointsTeam2`, so a display can show both parts of
  // a round.
  int32_t DeclarationPointsTeam1 = 0;
  int32_t DeclarationPointsTeam2 = 0;
  ZEDIVI_FIELDS(Success, Capot, ScoreTeam1, ScoreTeam2, RoundPointsTeam1, RoundPointsTeam2, DeclarationPointsTeam1,
                DeclarationPointsTeam2);
};

// Has no fields, so a seat cannot pick out one entry of the `Declarations` it was offered.
struct Declare final : ToServer<DeclarationProtocol::DECLARE> {};

struct SkipDeclare final : ToServer<DeclarationProtocol::SKIP_DECLARE> {};

}  // namespace zedivi::protocol
