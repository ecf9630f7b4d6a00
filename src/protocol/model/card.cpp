/*
 * Holds the fixed tables of suits and ranks, and takes a card's byte apart to find its entry in
 * each. The high four bits are looked up in `ColorsDictionary`, the low four in `RankDictionary`;
 * a miss gives null, which the card's scores and text turn into 0 or an empty string. The named
 * pointers refer to the same entries as the dictionaries, which is why comparing addresses works.
 */
#include "protocol/model/card.h"

#include <fmt/format.h>

namespace zedivi::protocol {
namespace {

// The second column is only a starting value: `SortValue` is mutable, so a write through any
// pointer to a colour is seen wherever that colour is used.
constinit const CardColor kColors[] = {
    {16, 60, "spade"}, {32, 0, "heart"},     {48, 40, "diamond"},
    {64, 20, "club"},  {80, 80, "allTrump"}, {96, 100, "noTrump"},
};

// Value, plain and trump order, plain and trump points, key.
constexpr CardRank kRanks[] = {
    {1, 1, 1, 0, 0, "CARDS_SEVEN"}, {2, 2, 2, 0, 0, "CARDS_HEIGHT"}, {3, 3, 7, 0, 14, "CARDS_NINE"},
    {4, 7, 5, 10, 10, "CARDS_TEN"}, {5, 4, 8, 2, 20, "CARDS_JACK"},  {6, 5, 3, 3, 3, "CARDS_QUEEN"},
    {7, 6, 4, 4, 4, "CARDS_KING"},  {8, 8, 6, 11, 11, "CARDS_AS"},
};

template <class Entry, size_t kCount>
std::map<int32_t, const Entry*> ByValue(const Entry (&entries)[kCount]) {
  std::map<int32_t, const Entry*> table;
  // The map keeps addresses, so the entries must outlive it, as the two static tables do. If two
  // entries had the same value, the later would win.
  for (const Entry& entry : entries) table[entry.Value] = &entry;
  return table;
}

template <class Entry>
const Entry* Find(const std::map<int32_t, const Entry*>& table, int32_t value) {
  const auto found = table.find(value);
  return found == table.end() ? nullptr : found->second;
}

}  // namespace

constinit const CardColor* const CardColor::ColorSpade = &kColors[0];
constinit const CardColor* const CardColor::ColorHeart = &kColors[1];
constinit const CardColor* const CardColor::ColorDiamond = &kColors[2];
constinit const CardColor* const CardColor::ColorClub = &kColors[3];
constinit const CardColor* const CardColor::ColorAllTrump = &kColors[4];
constinit const CardColor* const CardColor::ColorNoTrump = &kColors[5];
constinit const std::array<const CardColor*, 6> CardColor::ColorsArray = {&kColors[0], &kColors[1], &kColors[2],
                                                                          &kColors[3], &kColors[4], &kColors[5]};
constinit const std::array<const CardColor*, 4> CardColor::ZediviColorsArray = {&kColors[0], &kColors[1], &kColors[2],
                                                                                &kColors[3]};

const std::map<int32_t, const CardColor*>& CardColor::ColorsDictionary() {
  static const auto table = ByValue(kColors);
  return table;
}

// Card 37 is 0x25: 37 & 0xF0 is 32, heart, and 37 & 0x0F is 5, the jack. The unset id -1 gives 240
// and 15, which neither table has, so both lookups return null.
const CardColor* CardColor::GetColorByCardId(int32_t card) { return GetColorByColorValue(card & kMask); }

const CardColor* CardColor::GetColorByColorValue(int32_t value) { return Find(ColorsDictionary(), value); }

std::string CardColor::ToString() const { return fmt::format("[CardColor] token: \"{}\"", Token); }

constinit const CardRank* const CardRank::Value7 = &kRanks[0];
constinit const CardRank* const CardRank::Value8 = &kRanks[1];
constinit const CardRank* const CardRank::Value9 = &kRanks[2];
constinit const CardRank* const CardRank::Value10 = &kRanks[3];
constinit const CardRank* const CardRank::ValueJack = &kRanks[4];
constinit const CardRank* const CardRank::ValueQueen = &kRanks[5];
constinit const CardRank* const CardRank::ValueKing = &kRanks[6];
constinit const CardRank* const CardRank::ValueAs = &kRanks[7];

const std::map<int32_t, const CardRank*>& CardRank::RankDictionary() {
  static const auto table = ByValue(kRanks);
  return table;
}

const CardRank* CardRank::GetRankByCardId(int32_t card) { return Find(RankDictionary(), card & kMask); }

std::string CardRank::ToString() const { return fmt::format("[CardRank] token:{}", TokenText(Token)); }

int32_t Card::GetScoreValue(const IIsTrumpResolver& trump) const {
  const CardRank* rank = Rank();
  if (!rank) return 0;
  // The jack is worth 20 as trump and 2 otherwise, the nine 14 and 0.
  return IsTrump(trump) ? rank->TrumpPoints : rank->Points;
}

int32_t Card::Strength(const IIsTrumpResolver& trump) const {
  const CardRank* rank = Rank();
  if (!rank) return 0;
  // As trump the nine (7) beats the ace (6); in a plain suit the ten (7) comes just below the ace
  // (8).
  return IsTrump(trump) ? rank->TrumpSortValue : rank->SortValue;
}

std::string Card::ToString() const {
  return fmt::format("[CardModel: Id={0}, Rank={1}, Color={2}]", id, Rank() ? Rank()->ToString() : "",
                     Color() ? Color()->ToString() : "");
}

}  // namespace zedivi::protocol
