#pragma once

#include "engine/canvas/layout/layout.h"
#include "engine/scene/component.h"

namespace zedivi::ads {

struct IBannerVisibilityStream;

/// Keeps a strip of a layout free for the advertising banner, while that shows.
class BannerAreaHandlerScript final : public Component {
 public:
  static constexpr float kHeight = 90;

  Ref<Node> root;
  Ref<LayoutElement> layoutElement;

 private:
  void MyInitialize() override;

  Inject<IBannerVisibilityStream> bannerVisibilityStream_;
};

BannerAreaHandlerScript& BuildBannerArea(Node& column);

}  // namespace zedivi::ads
