#pragma once

#include "engine/canvas/text.h"
#include "engine/scene/node.h"

namespace zedivi::ui {

/// The spinner over everything, its node's name and the id under which each scene binds it.
inline constexpr char kSpinnerTopMost[] = "SpinnerTopMost";
/// The lobby's spinner over the rooms, its node's name and its id.
inline constexpr char kRoomsSpinner[] = "Spinner";

/// The waiting sign, with an optional caption.
class SpinnerScript final : public Component {
 public:
  /// Outputs of the components that drive a spinner, to be wired to the two operations below.
  using SpinnerEvent = Event<bool>;
  using SpinnerTextEvent = Event<bool, std::string>;

  void ShowSpinner(bool active) { ShowTextSpinner(active, {}); }
  void ShowTextSpinner(bool active, const std::string& textKey);

  Ref<Text> textSpinner;
};

/// A ring that turns for as long as it is active.
Node& BuildTurningRing(Node& parent, const Placement& placement);
/// Hidden at first. It veils its parent and stops the pointer.
SpinnerScript& BuildSpinner(Node& parent, std::string name);

}  // namespace zedivi::ui
