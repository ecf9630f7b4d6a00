#pragma once

#include "engine/core/global.h"

namespace zedivi::inline foundation {

/// The least number of stars that leads to the store's review, held for the whole run: the start-up answer of the
/// loading scene sets it, the rating prompt of the lobby reads it, and a restart keeps it.
class GameRatingShare {
 public:
  static void SetMinStarToShare(int msnr) { Global<Value>()._minStarToShare = msnr; }
  static int MinStarToShare() { return Global<Value>()._minStarToShare; }

 private:
  struct Value {
    /// Without an online start-up, it stays at 5.
    int _minStarToShare = 5;
  };
};

}  // namespace zedivi::inline foundation
