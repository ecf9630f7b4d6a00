#pragma once

#include "engine/canvas/input/pointer.h"
#include "engine/canvas/layout/layout.h"
#include "engine/canvas/text.h"

namespace zedivi::ui {

/// Destroys the node that an event hands it.
class DestroyerScript final : public Component {
 public:
  /// It lasts out the frame.
  void DoDestroyNormal(Node& obj) const;
  /// It stops and leaves the screen within the call.
  void DoDestroyImmediate(Node& obj) const;
};

/// Opens the links of its node's rich text. A link's id is the localization key of an address, or the address itself,
/// so this belongs on authored texts only.
class OpenHyperlinks final : public Component, public IPressHandler {
  void OnCreated() override;
  void OnPointerClick(const PointerEvent& event) override;

  Ref<Text> text_;
};

}  // namespace zedivi::ui
