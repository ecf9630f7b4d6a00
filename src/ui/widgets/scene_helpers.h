#pragma once

#include "engine/canvas/input/pointer.h"
#include "engine/canvas/layout/layout.h"
#include "engine/canvas/text.h"

namespace zedivi::ads {
struct IBannerVisibilityStream;
}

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

/// Keeps a strip of a layout free for the advertising banner, while that shows.
class BannerAreaHandlerScript final : public Component {
 public:
  static constexpr float kHeight = 90;

  Ref<Node> root;
  Ref<LayoutElement> layoutElement;

 private:
  void MyInitialize() override;

  Inject<ads::IBannerVisibilityStream> bannerVisibilityStream_;
};

BannerAreaHandlerScript& BuildBannerArea(Node& column);

}  // namespace zedivi::ui
