#pragma once

#include "engine/anim/tween.h"
#include "engine/canvas/scroll/scroll_view.h"
#include "engine/canvas/text.h"

namespace zedivi::ui {

/// A bubble that slides along a horizontal list while it moves, with the number of the element in sight.
class SignalPosBulle final : public Component {
 public:
  /// With none, the bubble never shows.
  void ReceiveNbElem(int nb) { nbElem_ = nb; }
  void ReposBulle();
  void UpdateColor(float currentAlpha);

  /// Siblings: the bubble is placed by its anchors, between those of the area.
  Ref<Node> infoPos, scrollTransform;
  Ref<ScrollView> scroll;
  Ref<Text> text;
  Ref<Graphic> toModifieColor;
  /// How long it stays after the last movement.
  Seconds visibleTime{1};
  Seconds animationTime{0.2};

 private:
  void OnCreated() override { UpdateColor(0); }
  void OnDisabled() override;
  void OnUpdate() override;
  void Fade(bool visible);

  int nbElem_ = 0;
  Seconds startVisible_{};
  float oldRatio_ = 0;
  bool currentlyVisible_ = false;
  Tween fade_;
};

/// A band in `parent`, along which the bubble follows the list.
SignalPosBulle& BuildPageBubble(Node& parent, ScrollView& list, const Placement& band);

}  // namespace zedivi::ui
