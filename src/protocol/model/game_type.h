#pragma once

#include <cstdint>
#include <map>
#include <string_view>

namespace zedivi::protocol {

enum class GameVariant { Zedivi = 1, Coinche = 2, AllTrumpNoTrumpDeclaration = 6 };

/// A game and its variant. Instances last for ever and are compared by address; null stands for none.
class GameType {
 public:
  static constexpr int32_t GameIdZedivi = 3880;
  static constexpr int32_t VariantIdZediviClassic = 1;
  static constexpr int32_t VariantIdZediviCoinche = 2;
  static constexpr int32_t VariantIdZediviAllTrumpNoTrumpDeclaration = 6;

  static const GameType* const ZediviClassic;
  static const GameType* const ZediviCoinche;
  static const GameType* const ZediviAllTrumpNoTrumpDeclaration;

  /// Makes a game type and enters it in the table, in place of any with the same id. `name` is a literal.
  static const GameType* Register(int32_t gameId, int32_t variantId, const char* name);

  static const std::map<int32_t, const GameType*>& GameTypes();

  /// Null when the id is unknown.
  static const GameType* FromId(int32_t id);

  static constexpr int32_t GetVariant(int32_t variantId) { return variantId; }

  GameVariant Variant() const { return static_cast<GameVariant>(VariantId); }

  /// The value on the wire.
  int32_t Id;
  int32_t GameId;
  int32_t VariantId;
  std::string_view Name;
};

}  // namespace zedivi::protocol
