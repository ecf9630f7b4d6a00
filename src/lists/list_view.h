#pragma once

#include "lists/dismiss_scroll.h"
#include "lists/list_bounds.h"
#include "lists/recycling_list.h"
#include "lists/simple_list.h"

namespace zedivi::lists {

struct ListShape {
  bool vertical = true;
  /// From one view to the next, the gap included.
  int pitch = 80;
  /// Two more than the window can show.
  int views = 8;
  /// The list builds its views itself, as many as its window shows and two more, at its first start and as the
  /// window widens; `views` is then left aside.
  bool fitted = false;
};

/// The nodes of a list whose views are teleported. It runs down, or to the right.
struct ListFrame {
  ListFrame(Node& window, ListShape shape);
  /// With a scroll view of its own kind, on `window`.
  ListFrame(Node& window, ListShape shape, ScrollView& scroll);
  /// A place for the view at that position.
  Node& AddSlot(int position) const;
  /// A fixed point, that many pitches on from the centre of the first or of the last row in sight.
  Node& FromStart(std::string name, float pitches) const;
  Node& FromEnd(std::string name, float pitches) const;
  /// Moves a point made by `FromStart`.
  void MoveFromStart(Node& point, float pitches) const;

  Node& window;
  ListShape shape;
  ScrollView& scroll;
};

template <class Scroll, class Manager>
struct AssembledList {
  Scroll& views;
  Manager& models;
  ListFrame frame;
};

/// Builds a list out of a view side and a model side, with all the wiring that their kinds call for. `buildView` fills
/// a slot and gives its script. A model side that sizes the content itself, by its `sizeElem`, takes a scroll view of
/// the kind `View` and needs no bounds.
template <class Scroll, class Manager, class View = ScrollView, class BuildView>
AssembledList<Scroll, Manager> AssembleList(Node& parent, std::string name, const Placement& placement, ListShape shape,
                                            BuildView buildView) {
  Node& window = AddListWindow(parent, std::move(name), placement);
  const ListFrame frame(window, shape, window.Add<View>());
  auto& views = frame.window.Add<Scroll>();
  auto& models = frame.window.Add<Manager>();
  views.teleportFirst = frame.FromStart("TeleportFirst", -1);
  if (shape.fitted) {
    views.teleportLast = frame.FromStart("TeleportLast", 1);
    views.pitch = static_cast<float>(shape.pitch);
    views.vertical = shape.vertical;
    // The last end stays one pitch past the last view's place.
    views.buildView = [frame, buildView, &views](int position) mutable -> auto& {
      Node& slot = frame.AddSlot(position);
      auto& view = buildView(slot);
      view.ExposedTransform = slot;
      frame.MoveFromStart(*views.teleportLast, static_cast<float>(position));
      return view;
    };
    views.OnAppended.Connect(models, &Manager::AppendView);
  } else {
    for (int i = 0; i < shape.views; ++i) {
      Node& slot = frame.AddSlot(i);
      views.items.emplace_back(buildView(slot))->ExposedTransform = slot;
    }
    views.teleportLast = frame.FromStart("TeleportLast", shape.views - 1);
  }
  views.OnInitialized.Connect(models, &Manager::InitializeCollection);
  views.OnRepositionedLast.Connect(models, &Manager::SetNextItem);
  views.OnRepositionedFirst.Connect(models, &Manager::SetPrevItem);
  frame.scroll.onValueChanged.Connect(views, &Scroll::CheckForRepositionning);

  if constexpr (requires { models.sizeElem; }) {
    models.scrollRect = static_cast<View&>(frame.scroll);
    models.sizeElem = shape.pitch;
    frame.scroll.movement = ScrollMovement::Free;
  } else if constexpr (requires { models.heightElem; }) {
    models.panel = frame.scroll.content;
    models.scrollRect = frame.scroll;
    models.heightElem = shape.pitch;
  } else if constexpr (requires { models.widthElem; }) {
    models.scroll = frame.scroll;
    models.scrollTransform = frame.scroll.content;
    models.widthElem = shape.pitch;
  } else if constexpr (requires { models.HeightElem; }) {
    models.Panel = frame.scroll.content;
    models.ScrollRect = frame.scroll;
    models.HeightElem = shape.pitch;
  } else if constexpr (requires { models.OnFirstRepositioned; }) {
    using Bounds = AdaptScrollRectToRepositionnedElementsScript;
    auto& bounds = frame.window.Add<Bounds>();
    bounds.scrollRect = frame.scroll;
    bounds.scrollRectTransform = frame.scroll.Viewport();
    // The bounds count from the bottom, and a vertical list from the top.
    const bool flip = shape.vertical;
    (flip ? bounds.lastReposition : bounds.firstReposition) = frame.FromStart("Start", 0);
    (flip ? bounds.firstReposition : bounds.lastReposition) = frame.FromEnd("End", 0);
    models.OnFirstRepositioned.Connect(bounds, flip ? &Bounds::LastDetected : &Bounds::FirstDetected);
    models.OnNotFirstRepositioned.Connect(bounds, flip ? &Bounds::ReleaseLast : &Bounds::ReleaseFirst);
    models.OnLastRepositioned.Connect(bounds, flip ? &Bounds::FirstDetected : &Bounds::LastDetected);
    models.OnNotLastRepositioned.Connect(bounds, flip ? &Bounds::ReleaseFirst : &Bounds::ReleaseLast);
  } else {
    frame.scroll.movement = ScrollMovement::Free;
  }

  if constexpr (requires { views.OnMustConvert; }) {
    views.animationSpeed = shape.pitch * 12;
    views.addAnimation = views.dismissAnimation = true;
    views.animationEntrancePoint = frame.FromEnd("Entrance", 1);
    views.OnMustConvert.Connect(models, &Manager::MustConvert);
    views.OnDismissedAtPosition.Connect(models, &Manager::DismissVisible);
    views.OnSelected.Connect(models, &Manager::SelectVisibleItem);
    models.OnItemAddedAtPosition.Connect(views, &Scroll::FakeAdd);
    models.OnItemChangedAtPosition.Connect(views, &Scroll::FakeChange);
  }
  return {views, models, frame};
}

/// Adds a "Pinned" slot over a list. Fill it, then call `ReceiveCurrentUserAndManager`.
template <class T, class Model, class List>
PermanentExposerScript<T, Model>& AddPinnedEntry(const List& list) {
  using Script = PermanentExposerScript<T, Model>;
  const ListFrame& frame = list.frame;
  auto& pinned = frame.window.Add<Script>();
  pinned.exposedTransform = frame.AddSlot(0);
  pinned.exposedTransform->SetName("Pinned");
  pinned.exposedTransform->SetParent(frame.window);
  pinned.firstPosition = frame.FromStart("PinFirst", 0);
  pinned.secondPosition = frame.FromEnd("PinLast", 0);
  list.views.OnInitialized.Connect(pinned, &Script::OnInitializeCollection);
  frame.scroll.onValueChanged.Connect(pinned, &Script::OnScrollMove);
  return pinned;
}

}  // namespace zedivi::lists
