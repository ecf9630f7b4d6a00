/*
 * Builds the 32 cards once at compile time and answers card lookups with pointers into that one
 * table, which is what makes comparing cards by address work. A second table, indexed by card
 * byte, turns bytes back into cards. The list functions build new vectors of these pointers and
 * leave their arguments untouched. The named constants point at fixed positions in the table, so
 * the building order, those positions and Card::Values must change together.
 */
#include "localserver/cards/card.h"

#include <algorithm>
#include <bitset>

namespace zedivi::localserver {
namespace {

// A card's index is eight times its suit's place in the loop plus its rank's place: the ten of
// hearts is at 3 * 8 + 3 = 27.
constexpr std::array<Card, 32> kCards = [] {
  std::array<Card, 32> cards{};
  auto next = cards.begin();
  // The suits are listed by hand because CardSuit::Values has hearts second; looping over that
  // would put the seven of hearts at index 8, where C7 points.
  for (const CardSuit* suit : {CardSuit::Spade, CardSuit::Club, CardSuit::Diamond, CardSuit::Heart}) {
    for (const CardRank* rank : CardRank::Values) {
      *next++ = {rank, suit, static_cast<uint8_t>(rank->ByteValue | suit->ByteValue)};
    }
  }
  return cards;
}();

// Bytes that name no card stay null, such as 0x00 or 0x19.
constexpr std::array<const Card*, 256> kCardsByByte = [] {
  std::array<const Card*, 256> cards{};
  for (const Card& card : kCards) cards[card.ByteValue] = &card;
  return cards;
}();

}  // namespace

constexpr const Card *const Card::S7 = &kCards[0], *const Card::S8 = &kCards[1], *const Card::S9 = &kCards[2],
                            *const Card::S10 = &kCards[3], *const Card::SJ = &kCards[4], *const Card::SQ = &kCards[5],
                            *const Card::SK = &kCards[6], *const Card::SA = &kCards[7];
constexpr const Card *const Card::C7 = &kCards[8], *const Card::C8 = &kCards[9], *const Card::C9 = &kCards[10],
                            *const Card::C10 = &kCards[11], *const Card::CJ = &kCards[12],
                            *const Card::CQ = &kCards[13], *const Card::CK = &kCards[14], *const Card::CA = &kCards[15];
constexpr const Card *const Card::D7 = &kCards[16], *const Card::D8 = &kCards[17], *const Card::D9 = &kCards[18],
                            *const Card::D10 = &kCards[19], *const Card::DJ = &kCards[20],
                            *const Card::DQ = &kCards[21], *const Card::DK = &kCards[22], *const Card::DA = &kCards[23];
constexpr const Card *const Card::H7 = &kCards[24], *const Card::H8 = &kCards[25], *const Card::H9 = &kCards[26],
                            *const Card::H10 = &kCards[27], *const Card::HJ = &kCards[28],
                            *const Card::HQ = &kCards[29], *const Card::HK = &kCards[30], *const Card::HA = &kCards[31];

constinit const std::array<const Card*, 32> Card::Values = {S7,  S8, S9, S10, SJ, SQ,  SK, SA, C7,  C8, C9,
                                                            C10, CJ, CQ, CK,  CA, D7,  D8, D9, D10, DJ, DQ,
                                                            DK,  DA, H7, H8,  H9, H10, HJ, HQ, HK,  HA};

std::string Card::Str() const { return std::string(Rank->Value) + Suit->Suit; }

namespace Cards {

CardList NewDeck() { return {Card::Values.begin(), Card::Values.end()}; }

const Card* GetCard(const CardSuit* suit, const CardRank* rank) {
  // The suit fills the high four bits and the rank the low four, so hearts 0x20 and ten 0x04 give
  // 0x24. Neither argument may be null.
  return CardForByte(suit->ByteValue | rank->ByteValue);
}

const Card* GetCard(const CardRank* rank, const CardSuit* suit) { return GetCard(suit, rank); }

const CardSuit* SuitForByte(uint8_t byte) {
  // The whole byte must equal a suit's value: 0x20 finds hearts, but a card's byte such as 0x24
  // finds nothing unless CardSuit::Mask is applied first.
  const auto found = std::ranges::find(CardSuit::Values, byte, &CardSuit::ByteValue);
  return found == CardSuit::Values.end() ? nullptr : *found;
}

const CardRank* RankForByte(uint8_t byte) {
  const auto found = std::ranges::find(CardRank::Values, byte, &CardRank::ByteValue);
  return found == CardRank::Values.end() ? nullptr : *found;
}

// A uint8_t cannot exceed 255, so the index always falls inside the table.
const Card* CardForByte(uint8_t byte) { return kCardsByByte[byte]; }

std::vector<uint8_t> ToBytes(const CardList& cards) {
  std::vector<uint8_t> bytes(cards.size());
  std::ranges::transform(cards, bytes.begin(), &Card::ByteValue);
  return bytes;
}

bool Contains(const CardList& cards, const Card* card) { return std::ranges::find(cards, card) != cards.end(); }

bool ContainsSuit(const CardList& cards, const CardSuit* suit) {
  return std::ranges::find(cards, suit, &Card::Suit) != cards.end();
}

int CountCardOfSuit(const CardList& cards, const CardSuit* suit) {
  return static_cast<int>(std::ranges::count(cards, suit, &Card::Suit));
}

CardList OfSuit(const CardList& cards, const CardSuit* suit) {
  return Where(cards, [suit](const Card* card) { return card->Suit == suit; });
}

CardList NotOfSuit(const CardList& cards, const CardSuit* suit) {
  return Where(cards, [suit](const Card* card) { return card->Suit != suit; });
}

CardList Complement(const CardList& cards) {
  // One flag per possible byte lets a single pass over the deck do the filtering, and a card given
  // twice counts once. Eight different cards leave 24.
  std::bitset<kCardsByByte.size()> given;
  for (const Card* card : cards) given[card->ByteValue] = true;
  return Where(NewDeck(), [&](const Card* card) { return !given[card->ByteValue]; });
}

CardList ComplementCardOfSuit(const CardList& cards, const CardSuit* suit) { return OfSuit(Complement(cards), suit); }

}  // namespace Cards

}  // namespace zedivi::localserver
