#pragma once

#include <cstdint>

namespace zedivi::inline foundation {

/// `MUSIC_LOSE` and `MUSIC_WIN` obey the music preference; all the others, `MUSIC` too, the sound-effect one.
enum class ESounds : int32_t {
  MUSIC = 0,
  MUSIC_LOSE = 1,
  MUSIC_WIN = 2,
  FX_COUPE = 3,        // the deck is cut
  FX_EMPOCHE_WIN = 4,  // the player wins a trick
  FX_EMPOCHE = 5,      // somebody else wins a trick
  FX_PASSE = 6,        // a pass
  FX_PREND = 7,        // a take, a bid, a coinche
  FX_REZEDIVI = 8,     // Zedivi or Rezedivi is announced
  FX_TIMER_END = 9,    // a seat's time ran out
  FX_TIMER_LOOP = 10,  // each of a countdown's last three seconds
  FX_DONNE = 11,       // a card is dealt
  FX_POSE = 12,        // a card is played
  FX_CLICK = 13,
};

}  // namespace zedivi::inline foundation
