/*
 * Moves a carousel between evenly spaced pages, each kept as a normalized scroll position. Init
 * computes these points and must run before a page is asked for. A drag of the content or of the
 * bar goes through Grab, which notes where it began, then Settle, which picks the page to rest on.
 * Drags, wheel and page calls all end in LerpToPoint, which starts the one glide and tells the
 * buttons and listeners the new page.
 */
#include "lists/elastic_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace zedivi::lists {

float VisibleWidth(const Screen& canvasScaler) {
  const PictureSize pixels = canvasScaler.Pixels();
  // Without a picture height the ratio cannot be computed, so the canvas's own width stands in.
  if (pixels.height <= 0) return canvasScaler.Size().x;
  const float height = std::max(canvasScaler.ReferenceResolution().y, canvasScaler.Size().y);
  return height / static_cast<float>(pixels.height) * static_cast<float>(pixels.width);
}

ElasticScrollScript::ElasticScrollScript() {
  horizontal = true;
  // Inertia would carry the content on after a release, against the glide that Settle starts.
  vertical = inertia = false;
}

void ElasticScrollScript::Init(int nb, int start) {
  StopAllRoutines();
  // Raised even when the count is then refused, since a running glide has just been stopped either
  // way.
  EndScroll.Invoke();
  if (nb <= 0) return LogError("0 elem to show in Elastic Scroll Script Init");

  // A single page leaves nothing to scroll.
  const float scrollable = content->Size().x - (canvasScaler ? VisibleWidth(*canvasScaler) : Viewport().Size().x);
  nbElem = nb;
  possiblePoints_.clear();
  // Content 3000 wide with 1000 in sight leaves 2000 to scroll, so three pages 1000 apart lie at
  // 0, 0.5 and 1.
  for (int i = 0; i < nb; ++i) possiblePoints_.push_back(scrollable > 0 ? DistanceBetweenObject / scrollable * i : 0);
  currentPointIndex_ = std::clamp(start, 0, LastIndex());
  SetHorizontalPosition(possiblePoints_[currentPointIndex_]);
  if (GetNode().IsActiveInHierarchy()) StartRoutine(KeepStartPosition());
  UpdateBtn();

  barListeners_.Renew();
  if (ScrollBar* bar = HorizontalBar()) {
    bar->onBeginDrag.Connect(barListeners_, [this](const PointerEvent& event) { Grab(event); });
    bar->onEndDrag.Connect(barListeners_, [this](const PointerEvent& event) { OnEndDragScrollBar(event); });
    bar->onClick.Connect(barListeners_, [this](const PointerEvent&) { GoToNearest(); });
  }
}

void ElasticScrollScript::GoToNearest() {
  // With no points, the search would give index 0 and LerpToPoint would throw.
  if (!possiblePoints_.empty()) LerpToPoint(FindNearest(Position().x));
}

void ElasticScrollScript::OnBeginDrag(const PointerEvent& event) { Grab(event); }

void ElasticScrollScript::OnEndDrag(const PointerEvent& event) {
  if (!IsDragging()) return;
  ScrollView::OnEndDrag(event);
  Settle(false);
}

void ElasticScrollScript::OnEndDragScrollBar(const PointerEvent& event) {
  if (!IsDragging()) return;
  ScrollView::OnEndDrag(event);
  Settle(true);
}

// A free movement would leave it between two pages.
void ElasticScrollScript::OnWheel(const PointerEvent& event) {
  const float notches = event.wheel.x - event.wheel.y;
  // One page an event, however large the movement. The current index changes as soon as a glide
  // starts, so quick events add up.
  if (notches != 0 && !IsDragging()) Turn(notches > 0 ? 1 : -1);
}

void ElasticScrollScript::OnFocus(bool focused) {
  if (!focused && dragging) OnEndDrag({});
}

void ElasticScrollScript::Grab(const PointerEvent& event) {
  // A glide still running would pull the content away from the pointer.
  StopAllRoutines();
  StartScroll.Invoke();
  ScrollView::OnBeginDrag(event);
  startH_ = Position().x;
  // A grab in the middle of a glide counts from the page nearest to the content, not from the one
  // the glide was heading for.
  currentPointIndex_ = FindNearest(startH_);
  dragging = true;
}

void ElasticScrollScript::Settle(bool scrollBar) {
  if (!possiblePoints_.empty()) LerpToPoint(FindSuitable(Position().x, startH_, scrollBar));
  dragging = false;
}

void ElasticScrollScript::Turn(int pages) {
  const int index = currentPointIndex_ + pages;
  // Before Init the last index is -1, so each turn is refused here too.
  if (index < 0 || index > LastIndex()) return;
  LerpToPoint(index);
  StartScroll.Invoke();
}

int ElasticScrollScript::FindNearest(float position) const {
  return std::ranges::min_element(possiblePoints_, {}, [&](float point) { return std::abs(point - position); }) -
         possiblePoints_.begin();
}

int ElasticScrollScript::FindSuitable(float current, float initial, bool scrollBar) const {
  // Four pages and a Ratio of 4 give a threshold of 0.0625. With points at 0, 0.33, 0.67 and 1, a
  // content drag from 0.33 to 0.38 stays on page 1, while one to 0.42 goes to page 2 although page
  // 1 is still nearer.
  if (std::abs(initial - current) <= 1.f / static_cast<float>(nbElem) / Ratio) return currentPointIndex_;
  const int nearest = FindNearest(current);
  if (scrollBar) return nearest;
  return initial > current ? std::max(0, std::min(nearest, currentPointIndex_ - 1))
                           : std::min(LastIndex(), std::max(currentPointIndex_ + 1, nearest));
}

void ElasticScrollScript::LerpToPoint(int index) {
  // Throws for a page that does not exist, before the index or the running glide is touched.
  targetH = possiblePoints_.at(index);
  currentPointIndex_ = index;
  StopAllRoutines();
  StartRoutine(Glide());
  UpdateBtn();
}

Task<> ElasticScrollScript::KeepStartPosition() {
  // A layout that never lets the place stick is given up after a few frames, so that the frames come to rest.
  constexpr int kTries = 10;
  constexpr float kStuck = 1e-4f;
  for (int tries = 0; tries < kTries; ++tries) {
    const float point = possiblePoints_[currentPointIndex_];
    if (std::abs(Position().x - point) <= kStuck) co_return;
    SetHorizontalPosition(point);
    co_await NextFrame();
  }
}

Task<> ElasticScrollScript::Glide() {
  for (;;) {
    const float position = Position().x, distance = std::abs(position - targetH);
    if (distance <= LERP_STOP_MARGIN) break;
    if (distance < LERP_END_SCROLL) EndScroll.Invoke();
    // The share of the remaining distance covered in this frame. The cap at 1 keeps a long frame
    // from overshooting the page.
    const float rate = std::clamp<float>(elasticity * ELASTICITY_MULTIPLIER * DeltaTime().count(), 0, 1);
    SetHorizontalPosition(position + (targetH - position) * rate);
    co_await NextFrame();
  }
  // Steps that shrink with the distance may never quite arrive, so the last margin is closed in
  // one go.
  SetHorizontalPosition(targetH);
  EndScroll.Invoke();
}

void ElasticScrollScript::UpdateBtn() {
  if (BtnPrevious) BtnPrevious->SetActive(currentPointIndex_ != 0);
  if (BtnNext) BtnNext->SetActive(currentPointIndex_ < LastIndex());
  // Tells the page that was chosen, while the content may still be on its way there.
  PosIndexScroll.Invoke(currentPointIndex_);
}

}  // namespace zedivi::lists
