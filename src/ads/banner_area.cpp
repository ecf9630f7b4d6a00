/*
 * Switches the banner's strip of a layout on and off with the visibility stream and holds it at a
 * fixed height.
 */
#include "ads/banner_area.h"

#include "ads/banner_visibility_stream.h"
#include "engine/scene/node.h"
#include "engine/scene/placement.h"

namespace zedivi::ads {

void BannerAreaHandlerScript::MyInitialize() {
  bannerVisibilityStream_->Subscribe(*this, [this](bool visible) { root->SetActive(visible); });
  layoutElement->SetPreferredHeight(kHeight);
  // With the minimum equal to the preferred height, a crowded layout has no room to squeeze the
  // strip.
  layoutElement->SetMinHeight(kHeight);
}

BannerAreaHandlerScript& BuildBannerArea(Node& column) {
  Node& strip = column.AddChild("BannerArea", BottomBand(BannerAreaHandlerScript::kHeight));
  auto& script = strip.Add<BannerAreaHandlerScript>();
  // MyInitialize uses both references, so they must be set before it runs.
  script.root = strip;
  script.layoutElement = strip.Add<LayoutElement>();
  return script;
}

}  // namespace zedivi::ads
