/*
 * Keeps a table from packed id to game type, filled with the three built-in variants and extended
 * by Register. Lookups hand out pointers to the stored objects, so those objects must never move
 * or be destroyed while the program uses them.
 */
#include "protocol/model/game_type.h"

#include <list>

namespace zedivi::protocol {
namespace {

constexpr GameType Describe(int32_t gameId, int32_t variantId, const char* name) {
  // The game takes the upper 16 bits and the variant the lower 16: game 3880 with variant 2 gives
  // 3880 * 65536 + 2 = 254279682. The mask stops a negative variant from overwriting the game's
  // bits.
  return {gameId << 16 | (variantId & 0xFFFF), gameId, variantId, name};
}

constexpr GameType kClassic = Describe(GameType::GameIdZedivi, GameType::VariantIdZediviClassic, "ZediviClassic");
constexpr GameType kCoinche = Describe(GameType::GameIdZedivi, GameType::VariantIdZediviCoinche, "ZediviCoinche");
constexpr GameType kAllTrump = Describe(GameType::GameIdZedivi, GameType::VariantIdZediviAllTrumpNoTrumpDeclaration,
                                        "ZediviAllTrumpNoTrumpDeclaration");

std::map<int32_t, const GameType*>& Table() {
  // Built on the first call, so a Register made during another file's static initialisation
  // already finds the built-in entries.
  static std::map<int32_t, const GameType*> table{
      {kClassic.Id, &kClassic}, {kCoinche.Id, &kCoinche}, {kAllTrump.Id, &kAllTrump}};
  return table;
}

}  // namespace

// With constinit these pointers are set before any dynamic initialisation runs, so other static
// objects can read them in their constructors.
constinit const GameType* const GameType::ZediviClassic = &kClassic;
constinit const GameType* const GameType::ZediviCoinche = &kCoinche;
constinit const GameType* const GameType::ZediviAllTrumpNoTrumpDeclaration = &kAllTrump;

const GameType* GameType::Register(int32_t gameId, int32_t variantId, const char* name) {
  // A list never moves its elements as it grows, whereas a vector could leave the table with
  // dangling pointers.
  static std::list<GameType> registered;
  const GameType& type = registered.emplace_back(Describe(gameId, variantId, name));
  // On a duplicate id only the table entry changes; the earlier object stays in the list, so
  // pointers to it remain valid.
  return Table()[type.Id] = &type;
}

const std::map<int32_t, const GameType*>& GameType::GameTypes() { return Table(); }

const GameType* GameType::FromId(int32_t id) {
  const auto found = GameTypes().find(id);
  return found == GameTypes().end() ? nullptr : found->second;
}

}  // namespace zedivi::protocol
