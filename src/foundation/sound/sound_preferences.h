#pragma once

#include "engine/rx/observable.h"

// The player's two sound settings. A subscriber gets the current value at once, then each change.

namespace zedivi::inline foundation {

struct IUpdateMusicPreferenceController : virtual IObservable<bool> {
  virtual bool Value() const = 0;
  /// Whether it holds a value: always, from its construction on.
  virtual bool HasValue() const = 0;
};

struct IUpdateSoundEffectsPreferenceController : virtual IObservable<bool> {
  virtual bool Value() const = 0;
  /// Whether it holds a value: always, from its construction on.
  virtual bool HasValue() const = 0;
};

}  // namespace zedivi::inline foundation
