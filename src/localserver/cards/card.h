/*
 * Defines the ranks, suits and cards of a 32-card deck, with the strength and points of each rank,
 * and declares the helpers that search and filter lists of cards. Ranks and suits are compile-time
 * tables in this header, while the cards are only declared here and defined in a source file. A
 * card's byte joins its suit's high four bits with its rank's low four, and the lookups by byte
 * lead back from such numbers to the shared constants.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Ranks, suits and cards are shared constants. They travel as pointers, compare by identity, and null means "none".

namespace zedivi::localserver {

// The constants are only declared inside the struct, because an array of CardRank needs the
// complete type; their definitions follow further down.
struct CardRank {
  // Picks the rank out of a card's byte: 0x24 & 0x0F = 4, the ten.
  static constexpr uint8_t Mask = 0x0F;
  static constexpr int RankCount = 8;
  static constexpr uint8_t ByteValueSeven = 1, ByteValueEight = 2, ByteValueNine = 3, ByteValueTen = 4,
                           ByteValueJack = 5, ByteValueQueen = 6, ByteValueKing = 7, ByteValueAce = 8;

  static const CardRank *const Seven, *const Eight, *const Nine, *const Ten, *const Jack, *const Queen, *const King,
                                                                                                            *const Ace;
  static const std::array<const CardRank*, RankCount> Values;

  uint8_t ByteValue;
  std::string_view Value;
  /// Order within the trump suit and within any other suit, from 1 (weakest) to 8.
  int TrumpRank, NoTrumpRank;
  // Over the eight ranks the trump scores add up to 62 and the others to 30, so a deck with one
  // trump suit holds 62 + 3 * 30 = 152 points.
  int TrumpScore, NoTrumpScore;
};

struct CardSuit {
  // Picks the suit out of a card's byte: 0x24 & 0xF0 = 0x20, hearts.
  static constexpr uint8_t Mask = 0xF0;
  static constexpr int SuitCount = 4;
  static constexpr uint8_t ByteValueSpade = 0x10, ByteValueHeart = 0x20, ByteValueDiamond = 0x30, ByteValueClub = 0x40;

  static const CardSuit *const Spade, *const Heart, *const Diamond, *const Club;
  /// The order of every loop over suits.
  static const std::array<const CardSuit*, SuitCount> Values;

  /// Messages say "no suit" with 0.
  static constexpr uint8_t ToByte(const CardSuit* suit) { return suit ? suit->ByteValue : 0; }

  uint8_t ByteValue;
  char Suit;
  std::string_view Str;
};

// A copied Card has an address of its own and would match none of the shared cards, so hand on the
// pointer and not the struct.
struct Card {
  static const Card *const S7, *const S8, *const S9, *const S10, *const SJ, *const SQ, *const SK, *const SA;
  static const Card *const C7, *const C8, *const C9, *const C10, *const CJ, *const CQ, *const CK, *const CA;
  static const Card *const D7, *const D8, *const D9, *const D10, *const DJ, *const DQ, *const DK, *const DA;
  static const Card *const H7, *const H8, *const H9, *const H10, *const HJ, *const HQ, *const HK, *const HA;
  /// The order of a new deck and of every complement: spades, clubs, diamonds, hearts, each from seven to ace.
  static const std::array<const Card*, 32> Values;

  /// Such as "10H" or "JS".
  std::string Str() const;

  const CardRank* Rank;
  const CardSuit* Suit;
  // The rank and suit bytes joined, different for each card; the seven of spades is 0x11.
  uint8_t ByteValue;
};

using CardList = std::vector<const Card*>;

namespace card_detail {

// The columns follow the fields: byte, text, trump rank, other rank, trump score, other score. As
// trump, the jack rises from rank 4 and 2 points to rank 8 and 20 points, and the nine from rank 3
// and 0 points to rank 7 and 14. The pointers below pick entries by index, so the rows cannot be
// reordered alone.
inline constexpr CardRank kRanks[] = {
    {CardRank::ByteValueSeven, "7", 1, 1, 0, 0}, {CardRank::ByteValueEight, "8", 2, 2, 0, 0},
    {CardRank::ByteValueNine, "9", 7, 3, 14, 0}, {CardRank::ByteValueTen, "10", 5, 7, 10, 10},
    {CardRank::ByteValueJack, "J", 8, 4, 20, 2}, {CardRank::ByteValueQueen, "Q", 3, 5, 3, 3},
    {CardRank::ByteValueKing, "K", 4, 6, 4, 4},  {CardRank::ByteValueAce, "A", 6, 8, 11, 11}};

inline constexpr CardSuit kSuits[] = {{CardSuit::ByteValueSpade, 'S', "S"},
                                      {CardSuit::ByteValueHeart, 'H', "H"},
                                      {CardSuit::ByteValueDiamond, 'D', "D"},
                                      {CardSuit::ByteValueClub, 'C', "C"}};

}  // namespace card_detail

// Inline makes each table and pointer a single object in the whole program, so a rank has the same
// address in every source file. Comparing by address depends on that.
inline constexpr const CardRank* CardRank::Seven = &card_detail::kRanks[0];
inline constexpr const CardRank* CardRank::Eight = &card_detail::kRanks[1];
inline constexpr const CardRank* CardRank::Nine = &card_detail::kRanks[2];
inline constexpr const CardRank* CardRank::Ten = &card_detail::kRanks[3];
inline constexpr const CardRank* CardRank::Jack = &card_detail::kRanks[4];
inline constexpr const CardRank* CardRank::Queen = &card_detail::kRanks[5];
inline constexpr const CardRank* CardRank::King = &card_detail::kRanks[6];
inline constexpr const CardRank* CardRank::Ace = &card_detail::kRanks[7];
inline constexpr std::array<const CardRank*, 8> CardRank::Values = {Seven, Eight, Nine, Ten, Jack, Queen, King, Ace};

inline constexpr const CardSuit* CardSuit::Spade = &card_detail::kSuits[0];
inline constexpr const CardSuit* CardSuit::Heart = &card_detail::kSuits[1];
inline constexpr const CardSuit* CardSuit::Diamond = &card_detail::kSuits[2];
inline constexpr const CardSuit* CardSuit::Club = &card_detail::kSuits[3];
inline constexpr std::array<const CardSuit*, 4> CardSuit::Values = {Spade, Heart, Diamond, Club};

/// Operations on sets of cards. Every list that they return keeps the order of its source.
namespace Cards {

CardList NewDeck();
// The two overloads accept the arguments in either order; neither may be null.
const Card* GetCard(const CardSuit* suit, const CardRank* rank);
const Card* GetCard(const CardRank* rank, const CardSuit* suit);

const CardSuit* SuitForByte(uint8_t byte);
const CardRank* RankForByte(uint8_t byte);
// Null for a byte that belongs to none of the 32 cards.
const Card* CardForByte(uint8_t byte);
std::vector<uint8_t> ToBytes(const CardList& cards);

bool Contains(const CardList& cards, const Card* card);
bool ContainsSuit(const CardList& cards, const CardSuit* suit);
int CountCardOfSuit(const CardList& cards, const CardSuit* suit);

CardList OfSuit(const CardList& cards, const CardSuit* suit);
CardList NotOfSuit(const CardList& cards, const CardSuit* suit);
// The cards of a full deck that are not in the list; an empty list gives all 32.
CardList Complement(const CardList& cards);
CardList ComplementCardOfSuit(const CardList& cards, const CardSuit* suit);

// Takes the list by value, so erasing changes only this copy, and a temporary can be moved in
// instead of copied.
template <class Test>
CardList Where(CardList cards, Test keep) {
  std::erase_if(cards, [&](const Card* card) { return !keep(card); });
  return cards;
}

}  // namespace Cards

}  // namespace zedivi::localserver
