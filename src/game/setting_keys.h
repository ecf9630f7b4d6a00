#pragma once

// The keys of the settings and preferences that only the game reads or writes.

namespace zedivi::game {

inline constexpr char kLastGameSuccessKey[] = "LastGameSuccess";
inline constexpr char kPlayedGamesKey[] = "PlayedGames";

}  // namespace zedivi::game
