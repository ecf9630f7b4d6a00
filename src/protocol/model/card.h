#pragma once

// A card is one byte: its suit's value plus its rank's. Colours and ranks are fixed instances, compared by address;
// null stands for none.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace zedivi::protocol {

class Player;

/// A token's text in the player's language, for the text forms. The localization, which sits above the cards,
/// defines it.
std::string TokenText(std::string_view token);

class IIsTrumpResolver {
 public:
  virtual ~IIsTrumpResolver() = default;

  /// Takes a card or a suit value; only the suit's bits count.
  virtual bool IsTrump(int32_t card) const = 0;
};

/// One of the four suits, or the colour of an all-trump or no-trump contract.
struct CardColor {
  static constexpr int32_t kMask = 0xF0;
  static constexpr int32_t MinColor = 16;
  static constexpr int32_t MaxColor = 64;
  static constexpr int32_t IncrementColor = 16;

  // The weights that make red and black alternate in a hand.
  static constexpr int32_t SortValueBaseHeart = 1;
  static constexpr int32_t SortValueBaseClub = 2;
  static constexpr int32_t SortValueBaseDiamond = 3;
  static constexpr int32_t SortValueBaseSpade = 4;
  static constexpr int32_t SortValue3ColorsSpadeNoClub = 2;
  static constexpr int32_t SortValue3ColorsHeartNoDiamond = 3;

  static const CardColor* const ColorSpade;
  static const CardColor* const ColorHeart;
  static const CardColor* const ColorDiamond;
  static const CardColor* const ColorClub;
  static const CardColor* const ColorAllTrump;
  static const CardColor* const ColorNoTrump;
  static const std::array<const CardColor*, 6> ColorsArray;
  static const std::array<const CardColor*, 4> ZediviColorsArray;

  static const std::map<int32_t, const CardColor*>& ColorsDictionary();
  static const CardColor* GetColorByCardId(int32_t card);
  static const CardColor* GetColorByColorValue(int32_t value);

  std::string ToString() const;

  int32_t Value;
  /// The display weight, which the table writes before it orders a hand.
  mutable int32_t SortValue;
  std::string_view Token;
};

struct CardRank {
  static constexpr int32_t kMask = 0x0F;
  static constexpr int32_t MinRank = 1;
  static constexpr int32_t MaxRank = 8;
  static constexpr int32_t IncrementRank = 1;

  static const CardRank* const Value7;
  static const CardRank* const Value8;
  static const CardRank* const Value9;
  static const CardRank* const Value10;
  static const CardRank* const ValueJack;
  static const CardRank* const ValueQueen;
  static const CardRank* const ValueKing;
  static const CardRank* const ValueAs;

  static const std::map<int32_t, const CardRank*>& RankDictionary();
  static const CardRank* GetRankByCardId(int32_t card);

  std::string ToString() const;

  int32_t Value;
  int32_t SortValue;
  int32_t TrumpSortValue;
  int32_t Points;
  int32_t TrumpPoints;
  /// The localization key of the rank's name.
  std::string_view Token;
};

struct Card {
  int32_t Id() const { return id; }
  void SetId(int32_t value) { id = value; }

  const CardRank* Rank() const { return CardRank::GetRankByCardId(id); }
  void SetRank(const CardRank* rank) { id = rank->Value + (id & CardColor::kMask); }

  const CardColor* Color() const { return CardColor::GetColorByCardId(id); }
  void SetColor(const CardColor* color) { id = color->Value + (id & CardRank::kMask); }

  bool IsTrump(const IIsTrumpResolver& trump) const { return trump.IsTrump(id & CardColor::kMask); }

  /// The card's points; 0 without a rank.
  int32_t GetScoreValue(const IIsTrumpResolver& trump) const;

  /// The card's place within its suit, from 1 for the weakest; 0 without a rank.
  int32_t Strength(const IIsTrumpResolver& trump) const;

  std::string ToString() const;

  /// The card's byte; -1 when it is not set.
  int32_t id = -1;
  bool visible = false;
  Ref<Player> Owner;
};

}  // namespace zedivi::protocol
