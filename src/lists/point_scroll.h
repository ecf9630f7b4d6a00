#pragma once

#include <vector>

#include "engine/anim/tween.h"
#include "engine/canvas/graphic.h"
#include "engine/scene/node.h"

namespace zedivi::lists {

/// The dot of one page.
class PointScrollScript final : public Component {
 public:
  void SetSelected(bool selected);
  void AddButtonCallBack(int indexCallback, Lifetime& owner, Function<void(int)> callback);
  void ClickHandler() const { callBackButtonClick_.Invoke(indexPoint_); }

  Ref<Graphic> image;
  Color colorSelected, colorNotSelected;
  Seconds timeCrossFadeColor{0.2};

 protected:
  /// Removes every callback.
  void Destroy() { callBackButtonClick_.RemoveAllListeners(); }

 private:
  void OnDestroyed() override { Destroy(); }

  int indexPoint_ = 0;
  Event<int> callBackButtonClick_;
  Tween fade_;
};

/// A centred row of dots, one for each page.
class PointScrollBarScript final : public Component {
 public:
  void InitAll(int nbPoint, int firstSelected);
  void SetSelected(int indexSelected);

  Function<PointScrollScript&(Node& row)> templateCirclePattern;
  float distanceBetweenPoint = 0;
  Event<int32_t> GoToIndexEvent;

 private:
  /// The dots' callback.
  void GoToIndex(int newIndex) { GoToIndexEvent.Invoke(newIndex); }

  std::vector<Ref<PointScrollScript>> allPoint_;
};

/// "Dots", whose children are "Dot0", "Dot1"... Give it a fixed size: it grows as wide as its dots.
PointScrollBarScript& BuildPageDots(Node& parent, const Placement& placement);

}  // namespace zedivi::lists
