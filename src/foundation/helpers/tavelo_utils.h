#pragma once

#include "engine/canvas/text.h"

namespace zedivi::inline foundation {

struct TaveloUtils {
  /// What another text would take in a label, with its style and at its present size.
  static Vec2 GetPreferredTextfieldSize(const Text& textField, const std::string& newText) {
    return textField.Measure(newText);
  }
};

}  // namespace zedivi::inline foundation
