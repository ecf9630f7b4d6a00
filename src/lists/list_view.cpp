/*
 * Lays out a list's content, slots and fixed points from one pitch along one axis. Slots are
 * children of the content and scroll with it, while the points are children of the window and stay
 * put. The constructor turns on just the scroll axis that the shape asks for.
 */
#include "lists/list_view.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/graphic.h"

namespace zedivi::lists {

ListFrame::ListFrame(Node& window, ListShape shape) : ListFrame(window, shape, window.Add<ScrollView>()) {}

ListFrame::ListFrame(Node& window, ListShape shape, ScrollView& scroll) : window(window), shape(shape), scroll(scroll) {
  scroll.vertical = shape.vertical;
  scroll.horizontal = !shape.vertical;
  scroll.content = window.AddChild("Content", shape.vertical ? TopBand(0) : LeftBand(0));
}

Node& ListFrame::AddSlot(int position) const {
  const float pitch = shape.pitch;
  const Placement band = shape.vertical ? TopBand(pitch, pitch * position) : LeftBand(pitch, pitch * position);
  return scroll.content->AddChild("Slot", band.WithPivot({0.5f, 0.5f}));
}

namespace {

Placement AtStart(const ListShape& shape, float pitches) {
  // The half pitch leads to a row's centre: with a pitch of 80, pitches of -1, 0 and 7 give -40,
  // 40 and 600.
  const float along = (pitches + 0.5f) * shape.pitch;
  return shape.vertical ? TopCenter({0, along}, {}) : MiddleLeft({along, 0}, {});
}

}  // namespace

Node& ListFrame::FromStart(std::string name, float pitches) const {
  return window.AddChild(std::move(name), AtStart(shape, pitches));
}

void ListFrame::MoveFromStart(Node& point, float pitches) const { point.SetPlacement(AtStart(shape, pitches)); }

Node& ListFrame::FromEnd(std::string name, float pitches) const {
  // Counted back from the far edge: with a pitch of 80, 0 gives 40, inside the window, and 1 gives
  // -40, past it.
  const float back = (0.5f - pitches) * shape.pitch;
  return window.AddChild(std::move(name), shape.vertical ? BottomCenter({0, back}, {}) : MiddleRight({back, 0}, {}));
}

}  // namespace zedivi::lists
