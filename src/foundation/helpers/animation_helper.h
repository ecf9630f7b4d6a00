#pragma once

#include "engine/anim/tween.h"

namespace zedivi::inline foundation {

/// Where a full-width screen or menu lies: on view, or just off one side.
enum class MenuPosition { Middle = 0, Right = 1, Left = 2 };

/// The transitions that the lobby's menus share. A menu opens with its header `top` dropping in and its `content`
/// sliding in from the right. A movement stops when the node that it moves is destroyed.
struct AnimationHelper {
  static constexpr Seconds DefaultDuration{0.5};

  static void SetMenuAnchoredPosition(Node& menu, MenuPosition position = MenuPosition::Middle);
  static void InitBeforeOpen(Node& top, Node& content);
  static void InitBeforeOpen(Node& top, Node& content, Node& arrivingScreen);

  /// One screen pushes the other out, which is then deactivated.
  static TweenSequence GetScreenTransitionSequence(Node& leavingScreen, Node& arrivingScreen, MenuPosition fromPosition,
                                                   Seconds duration = DefaultDuration);
  static TweenSequence GetOpeningSequence(Node& top, Node& content, Seconds duration = DefaultDuration);
  static TweenSequence GetOpeningSequence(Node& top, Node& content, Node& arrivingScreen,
                                          Seconds duration = DefaultDuration);
  static TweenSequence GetClosingSequence(Node& top, Node& content, Seconds duration = DefaultDuration);
  /// Throws `ArgumentOutOfRangeException` for an unknown destination.
  static TweenSequence GetAnimationMoveXMenuSequence(Node& subMenuContainer, MenuPosition destination,
                                                     Seconds duration = DefaultDuration);

  // The same movements, to be awaited. Cancelling jumps to their end.
  static Task<> GetOpeningTask(Node& top, Node& content, Seconds duration = DefaultDuration,
                               CancellationToken token = {});
  static Task<> GetOpeningTask(Node& top, Node& content, Node& arrivingScreen, Seconds duration = DefaultDuration,
                               CancellationToken token = {});
  static Task<> GetClosingTask(Node& top, Node& content, Seconds duration = DefaultDuration,
                               CancellationToken token = {});
  static Task<> GetAnimationMoveXMenuTask(Node& subMenuContainer, MenuPosition destination,
                                          Seconds duration = DefaultDuration, CancellationToken token = {});
};

}  // namespace zedivi::inline foundation
