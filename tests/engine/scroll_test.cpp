/*
 * Drives a scroll view and its bar with pushed input events and reads back how far the content has
 * moved. Every event is followed by a frame, so drags gain speed as real ones do. The content can
 * scroll by 1000 - 400 = 600 units: 0 shows its top and 600 its bottom.
 */
#include "engine/canvas/graphic.h"
#include "engine/canvas/input/input.h"
#include "engine/canvas/scroll/scroll_view.h"
#include "engine/core/frame.h"
#include "support/engine_test.h"

namespace zedivi {
namespace {

using Kind = InputEvent::Kind;

/// 1000 units of content in a view of 400, with a bar on its right.
class ScrollTest : public EngineTest {
 protected:
  ScrollTest() {
    LoadScene([this](Node& root) {
      Node& viewport = root.AddChild("View", BottomLeft({}, {200, 400}));
      viewport.Add<HitArea>();
      view = viewport.Add<ScrollView>();
      view->content = viewport.AddChild("Content", TopBand(1000));
      Node& track = root.AddChild("Bar", BottomLeft({200, 0}, {20, 400}));
      track.Add<HitArea>();
      bar = track.Add<ScrollBar>();
      bar->handle = track.AddChild("Handle");
      view->SetVerticalBar(bar.Get());
    });
    Frames();
  }

  void Send(Kind kind, Vec2 position, Vec2 wheel = {}) {
    TheInput().Push({kind, position, wheel});
    Frames();
  }
  /// Presses, and moves in ten steps without letting go.
  void Pull(Vec2 from, float distance) {
    Send(Kind::Down, from);
    for (int step = 1; step <= 10; ++step) Send(Kind::Move, from + Vec2{0, distance * step / 10});
  }
  // Lets go where the pointer last was, so the release adds no movement.
  void Release() { Send(Kind::Up, TheInput().PointerPosition()); }
  float Scrolled() const { return view->content->AnchoredPosition().y; }

  Ref<ScrollView> view;
  Ref<ScrollBar> bar;
};

TEST_F(ScrollTest, FlingOvershootsSpringsBackAndRests) {
  Pull({100, 50}, 300);
  EXPECT_NEAR(Scrolled(), 300, 0.01);
  Release();
  float furthest = 0;
  view->onValueChanged.Connect(owner, [&] { furthest = std::max(furthest, Scrolled()); });
  RunFor(3s);
  EXPECT_GT(furthest, 610);
  EXPECT_NEAR(Scrolled(), 600, 0.01);
  EXPECT_NEAR(bar->Value(), 0, 1e-4);

  furthest = 0;
  // Clears any request left from the motion, so that the check sees only what the three resting
  // frames ask for.
  TakeRedrawRequest();
  Frames(3);
  EXPECT_FALSE(TakeRedrawRequest());
  EXPECT_EQ(furthest, 0);
}

TEST_F(ScrollTest, PullPastTheTopFollowsTheMovement) {
  const std::tuple<ScrollMovement, float, float> cases[] = {
      {ScrollMovement::Clamped, 0, 0}, {ScrollMovement::Elastic, -86.3f, 0}, {ScrollMovement::Free, -200, -200}};
  for (const auto& [movement, held, released] : cases) {
    view->movement = movement;
    Pull({100, 350}, -200);
    // Holding still lets the pull settle, and the release then starts no fling. `Free` has to be
    // the last case: it stays at -200, while the others return to 0, where the next pull begins.
    Frames(60);
    EXPECT_NEAR(Scrolled(), held, 0.1);
    Release();
    RunFor(2s);
    EXPECT_NEAR(Scrolled(), released, 0.1);
  }
}

TEST_F(ScrollTest, ShiftDoesNotDisturbADrag) {
  Pull({100, 50}, 200);
  view->ShiftContent({0, 100});
  // The drag left the pointer at 250 and the content at 200. The shift makes that 300, and ten
  // more units of movement make 310 instead of undoing the shift.
  Send(Kind::Move, {100, 260});
  EXPECT_NEAR(Scrolled(), 310, 0.01);
}

TEST_F(ScrollTest, WheelAndBarMoveItWithinItsEnds) {
  Send(Kind::Wheel, {100, 100}, {0, -2});
  EXPECT_NEAR(Scrolled(), 128, 0.01);
  // Five notches back from 128 would pass the top, so the scroll stops at 0.
  Send(Kind::Wheel, {100, 100}, {0, 5});
  EXPECT_NEAR(Scrolled(), 0, 0.01);
  // The handle covers the visible share of its track: 400 * 400 / 1000.
  EXPECT_NEAR(bar->handle->Size().y, 160, 0.01);

  // The handle has 400 - 160 = 240 units to travel, so 120 of them scroll half of the 600.
  Pull({210, 390}, -120);
  Release();
  EXPECT_NEAR(Scrolled(), 300, 0.01);
  // Presses the track below the handle, which now covers 120 to 280, and the view goes to its end.
  Send(Kind::Down, {210, 5});
  Release();
  EXPECT_NEAR(Scrolled(), 600, 0.01);

  view->hidesIdleBars = true;
  // Content shorter than the view leaves nothing to scroll, so the position returns to 0 and the
  // idle bar is switched off.
  view->content->SetSize({200, 100});
  RunFor(2s);
  EXPECT_NEAR(Scrolled(), 0, 0.01);
  EXPECT_FALSE(bar->GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace zedivi
