#pragma once

#include "engine/core/global.h"

namespace zedivi::inline engine {

struct RunSettings {
  /// Otherwise a window runs no frame while it does not have the focus.
  bool runInBackground = false;
  /// The share of the usual memory that may hold pictures which are no longer on screen.
  float keptPictures = 1;
};

inline RunSettings& TheRunSettings() { return Global<RunSettings>(); }

}  // namespace zedivi::inline engine
