#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "game/providers.h"

namespace zedivi::table {

struct ICardColorRepo {
  virtual ~ICardColorRepo() = default;
  /// The sign of a suit or contract colour, in the current language; lined for a dark ground.
  virtual Sprite GetSpriteByColorValue(int cardValue, bool lined) const = 0;
  /// From 0 for spades to 5 for no trump; -1 for anything else.
  virtual int GetIndexByColorValue(int cardValue) const = 0;
};

/// The six signs of one language: the four suits, all trump and no trump.
struct KeySprites {
  std::string Key;
  std::array<Sprite, 6> Sprites;
};

class CardColorRepoScript final : public Component, public Implements<ICardColorRepo> {
 public:
  Sprite GetSpriteByColorValue(int cardValue, bool lined) const override;
  int GetIndexByColorValue(int cardValue) const override;

  /// One set for each language code ("en_US", "fr_FR"), set by the builder.
  std::vector<KeySprites> rawSprites, linedSprites;

 private:
  void MyInitialize() override;

  std::map<int, int> cardIndexValues;
};

/// The repository of the suits' signs, with its signs for each language.
CardColorRepoScript& BuildCardColorRepo(Node& node);

/// The tints of small cards.
struct ICardBackRepo {
  virtual ~ICardBackRepo() = default;
  virtual Color NormalColor() const = 0;
  virtual Color TrumpColor() const = 0;
};

class CardBackRepoScript final : public Component, public Implements<ICardBackRepo> {
 public:
  Color NormalColor() const override { return normalColor; }
  Color TrumpColor() const override { return trumpColor; }

  /// The small cards' backgrounds, plain and trump.
  Color normalColor, trumpColor;
};

struct IPlayerColorRepo {
  virtual ~IPlayerColorRepo() = default;
  virtual Color GetArrowColorBySeatId(int seatId) const = 0;
  virtual Color GetBarColorBySeatId(int seatId) const = 0;
  virtual Color GetContractColorBySeatId(int seatId) const = 0;
};

/// The colours of each server seat, whichever seat the player has at this table.
class PlayerColorRepoScript final : public Component, public Implements<IPlayerColorRepo> {
 public:
  using SeatColors = std::array<Color, 4>;

  /// A seat that is none of the four has the first seat's colours.
  Color GetArrowColorBySeatId(int seatId) const override { return At(bubbleArrowColors, seatId); }
  Color GetBarColorBySeatId(int seatId) const override { return At(barColors, seatId); }
  Color GetContractColorBySeatId(int seatId) const override { return At(contractColors, seatId); }

  /// Each indexed by server seat id.
  SeatColors bubbleArrowColors{}, barColors{}, contractColors{};

 private:
  static const Color& At(const SeatColors& colors, int seatId) {
    return seatId >= 0 && seatId < std::ssize(colors) ? colors[seatId] : colors[0];
  }
};

}  // namespace zedivi::table
