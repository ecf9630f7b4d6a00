#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/time.h"

namespace zedivi::inline engine {

/// The steps of a frame, in order. `Fixed` runs once for each fixed step that is due.
enum class Phase {
  Input,
  Fixed,
  Posted,
  Start,
  Update,
  Timers,
  Animators,
  LateUpdate,
  Layout,
  Draw,
  EndOfFrame,
  Destroy
};

/// Calls back in that phase of every frame, in order of subscription.
Subscription OnPhase(Phase phase, Action callback);
void OnPhase(Phase phase, Lifetime& owner, Action callback);

/// Calls back once, the next time that the phase begins.
Subscription AtNext(Phase phase, Action callback);

/// Calls back once, among the next posted work.
void Post(Lifetime& owner, Action callback);

/// Calls back once the time has passed, and never within the run of timers that asked for it.
Subscription After(Seconds delay, Action callback, Clock clock = Clock::Game);
void After(Lifetime& owner, Seconds delay, Action callback, Clock clock = Clock::Game);

/// Calls back with the timers, that many frames from now (at least one).
Subscription AfterFrames(int frames, Action callback);

/// Says that work moves on from frame to frame, and wants a frame within that much unscaled time (the next one, by
/// default). The host waits for input or for the earliest timer once a frame ends with nothing asked for.
void RequestFrame(Seconds within = {});
/// Whether the next frame is already asked for, which spares the work of finding out whether to ask.
bool NextFrameRequested();

/// Says that something visible has changed; a frame without it draws nothing.
void RequestRedraw();
/// For the renderer: whether a redraw was asked since it last asked.
bool TakeRedrawRequest();

}  // namespace zedivi::inline engine
