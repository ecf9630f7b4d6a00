#pragma once

#include "engine/canvas/text.h"

namespace zedivi::ui {

/// A ruby disc with a count, on the corner of a button.
class BadgeScript final : public Component {
 public:
  /// Hidden at 0, and "99+" beyond that.
  void SetCount(int count);
  /// Hidden unless above 0, with the whole number in the player's format.
  void SetNumber(int number);
  /// Fitted to what its label says, and shown or hidden.
  void SetShown(bool shown);

  Ref<Text> label;

 private:
  void Show(int count, std::string text);
};

/// Over its parent's upper right corner. Hidden at first.
BadgeScript& BuildBadge(Node& parent);

}  // namespace zedivi::ui
