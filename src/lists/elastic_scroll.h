#pragma once

#include <vector>

#include "engine/async/task.h"
#include "engine/canvas/screen.h"
#include "engine/canvas/scroll/scroll_bar.h"
#include "engine/canvas/scroll/scroll_view.h"

namespace zedivi::lists {

/// A carousel's scroll bar, which tells how it is handled.
class ElasticScrollBarScript final : public ScrollBar {
 public:
  ElasticScrollBarScript() : ScrollBar(BarDirection::Horizontal) {}

  /// The pointer was released on the bar.
  Event<> ElasticReposition;
  Event<> BeginDrag;

 private:
  void OnPointerUp(const PointerEvent& event) override {
    ScrollBar::OnPointerUp(event);
    ElasticReposition.Invoke();
  }
  void OnBeginDrag(const PointerEvent& event) override {
    ScrollBar::OnBeginDrag(event);
    BeginDrag.Invoke();
  }
};

/// The width of a canvas that follows the screen's height, in its units: the reference's height over the screen's
/// height, times the screen's width. A screen narrower than the reference makes the canvas higher than the reference,
/// and that height counts then, so that the width is still the canvas's.
float VisibleWidth(const Screen& canvasScaler);

/// A horizontal carousel that always comes to rest on a page.
class ElasticScrollScript final : public ScrollView {
 public:
  ElasticScrollScript();

  /// Call it once the content has its width.
  void Init(int nb, int start);
  /// The page must exist.
  void GoToIndex(int index) { LerpToPoint(index); }
  void GoToNearest();
  void GoToNext() { Turn(1); }
  void GoToPrevious() { Turn(-1); }
  void OnScrollBarBeginDrag() const { StartScroll.Invoke(); }
  /// The end of a drag of the bar: the nearest page, without the turn of at least one page that a drag of the content
  /// makes.
  void OnEndDragScrollBar(const PointerEvent& event);
  int CurrentIndex() const { return currentPointIndex_; }

  /// Each is shown while there is a page in its direction. Both may be empty.
  Ref<Node> BtnNext, BtnPrevious;
  /// A drag turns the page once it covers 1 / (pages * Ratio) of the way.
  float Ratio = 4;
  float DistanceBetweenObject = 0;
  /// The canvas's scaler, for a carousel as wide as the canvas: its reference and the screen's size give the width in
  /// sight. Without it, that width is the viewport's, for a carousel narrower than the canvas.
  const Screen* canvasScaler = nullptr;
  Event<> StartScroll;
  /// Raised several times as a glide ends.
  Event<> EndScroll;
  Event<int32_t> PosIndexScroll;

 private:
  static constexpr float LERP_STOP_MARGIN = 0.001f;
  static constexpr float LERP_END_SCROLL = 0.03f;
  static constexpr float ELASTICITY_MULTIPLIER = 100;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  void OnFocus(bool focused) override;
  /// A drag of the content or of the bar begins, with its pointer.
  void Grab(const PointerEvent& event);
  void Settle(bool scrollBar);
  void Turn(int pages);
  int FindNearest(float position) const;
  int FindSuitable(float current, float initial, bool scrollBar) const;
  void LerpToPoint(int index);
  Task<> Glide();
  /// Sets the page's place again on the next frames, until the layout lets it stick.
  Task<> KeepStartPosition();
  void UpdateBtn();
  int LastIndex() const { return std::ssize(possiblePoints_) - 1; }

  /// Where the glide goes.
  float targetH = 0;
  std::vector<float> possiblePoints_;
  int currentPointIndex_ = 0;
  int nbElem = 0;
  float startH_ = 0;
  bool dragging = false;
  Lifetime barListeners_;
};

}  // namespace zedivi::lists
