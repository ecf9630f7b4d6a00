/*
 * Slides full-width menus by moving their anchors, and headers by moving their anchored position.
 * A `MenuPosition` becomes a left anchor, and the right one is always 1 more, so a menu keeps its
 * width wherever it lies. The functions either place nodes at once, build a sequence, or return a
 * task that waits for the movement. The plain opening has no placing step, so `InitBeforeOpen` has
 * to come before it.
 */
#include "foundation/helpers/animation_helper.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "foundation/result/exception.h"

namespace zedivi::inline foundation {
namespace {

using enum MenuPosition;

// Anchors count in widths of the parent, whose span is 0 to 1. `Left` therefore covers -1 to 0 and
// `Right` covers 1 to 2, both just out of view.
float LeftAnchorOf(MenuPosition position) {
  switch (position) {
    case Left: return -1;
    case Middle: return 0;
    case Right: return 1;
  }
  // Reached only by a value outside the enum, such as a cast integer.
  throw ArgumentOutOfRangeException("destination", std::to_string(static_cast<int>(position)),
                                    "Animation move menu destination unknown");
}

Tween Slide(Node& menu, MenuPosition to, Seconds duration) {
  const float left = LeftAnchorOf(to);
  return TweenAnchors(menu, menu, {left, 0}, {left + 1, 1}, duration);
}

// The header's hidden place. Opening starts from it and closing returns to it, with a zero offset
// as the place on view.
Vec2 Raised(const Node& top) { return {0, top.ExtraSize().y}; }

TweenSequence AppendOpening(const TweenSequence& sequence, Node& top, Node& content, Seconds duration) {
  // `Join` runs the header's move alongside the slide instead of after it.
  return sequence.Append(Slide(content, Middle, duration)).Join(TweenAnchoredPosition(top, top, {}, duration));
}

}  // namespace

void AnimationHelper::SetMenuAnchoredPosition(Node& menu, MenuPosition position) {
  const float left = LeftAnchorOf(position);
  menu.SetAnchors({left, 0}, {left + 1, 1});
}

void AnimationHelper::InitBeforeOpen(Node& top, Node& content) {
  top.SetAnchoredPosition(Raised(top));
  SetMenuAnchoredPosition(content, Right);
}

void AnimationHelper::InitBeforeOpen(Node& top, Node& content, Node& arrivingScreen) {
  // Placed before it is activated, so that the screen does not appear where it last lay.
  SetMenuAnchoredPosition(arrivingScreen, Middle);
  arrivingScreen.SetActive(true);
  InitBeforeOpen(top, content);
}

TweenSequence AnimationHelper::GetScreenTransitionSequence(Node& leavingScreen, Node& arrivingScreen,
                                                           MenuPosition fromPosition, Seconds duration) {
  // From `Left`, the arriving screen goes from -1 to 0 while the leaving one goes from 0 to 1. Any
  // other value than the two sides starts the arriving screen in the middle and leaves the other
  // unmoved, though still deactivated at the end.
  const bool fromASide = fromPosition == Left || fromPosition == Right;
  const TweenSequence sequence(arrivingScreen);
  // Done as a step of the sequence, so building the sequence does not yet move or show the screen.
  sequence.AppendCallback([&arrivingScreen, start = fromASide ? fromPosition : Middle] {
    SetMenuAnchoredPosition(arrivingScreen, start);
    arrivingScreen.SetActive(true);
  });
  sequence.Append(Slide(arrivingScreen, Middle, duration));
  if (fromASide) {
    sequence.Join(Slide(leavingScreen, fromPosition == Left ? Right : Left, duration));
  } else {
    LogWarning("Incorrect parameter for sequence transition menu => Position \"{}\"",
               fromPosition == Middle ? "Middle" : std::to_string(static_cast<int>(fromPosition)));
  }
  // The sequence is tied to the arriving screen, so the leaving one may be destroyed before the
  // end; hence the `Ref` and the check.
  return sequence.AppendCallback([leaving = Ref<Node>(leavingScreen)] {
    if (leaving) leaving->SetActive(false);
  });
}

TweenSequence AnimationHelper::GetOpeningSequence(Node& top, Node& content, Seconds duration) {
  return AppendOpening(TweenSequence(content), top, content, duration);
}

TweenSequence AnimationHelper::GetOpeningSequence(Node& top, Node& content, Node& arrivingScreen, Seconds duration) {
  // Placement is the first step of the sequence here, whereas the matching `GetOpeningTask` places
  // the nodes as soon as it is called.
  const auto prepare = [header = Ref<Node>(top), &content, screen = Ref<Node>(arrivingScreen)] {
    InitBeforeOpen(*header, content, *screen);
  };
  return AppendOpening(TweenSequence(content).AppendCallback(prepare), top, content, duration);
}

// The opening in reverse. The content ends off the right side but stays active.
TweenSequence AnimationHelper::GetClosingSequence(Node& top, Node& content, Seconds duration) {
  return TweenSequence(content)
      .Append(Slide(content, Right, duration))
      .Join(TweenAnchoredPosition(top, top, Raised(top), duration));
}

TweenSequence AnimationHelper::GetAnimationMoveXMenuSequence(Node& subMenuContainer, MenuPosition destination,
                                                             Seconds duration) {
  // An unknown destination throws here, before any sequence exists.
  const Tween slide = Slide(subMenuContainer, destination, duration);
  return TweenSequence(subMenuContainer).Append(slide);
}

Task<> AnimationHelper::GetOpeningTask(Node& top, Node& content, Seconds duration, CancellationToken token) {
  return GetOpeningSequence(top, content, duration).Wait(std::move(token), OnCancel::JumpToEnd);
}

Task<> AnimationHelper::GetOpeningTask(Node& top, Node& content, Node& arrivingScreen, Seconds duration,
                                       CancellationToken token) {
  InitBeforeOpen(top, content, arrivingScreen);
  return GetOpeningTask(top, content, duration, std::move(token));
}

Task<> AnimationHelper::GetClosingTask(Node& top, Node& content, Seconds duration, CancellationToken token) {
  return GetClosingSequence(top, content, duration).Wait(std::move(token), OnCancel::JumpToEnd);
}

Task<> AnimationHelper::GetAnimationMoveXMenuTask(Node& subMenuContainer, MenuPosition destination, Seconds duration,
                                                  CancellationToken token) {
  // This is not a coroutine, so an unknown destination throws at the call and not at the await.
  return Slide(subMenuContainer, destination, duration).Wait(std::move(token), OnCancel::JumpToEnd);
}

}  // namespace zedivi::inline foundation
