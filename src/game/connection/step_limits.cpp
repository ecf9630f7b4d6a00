/*
 * Starts a countdown when a listed state is entered and cancels it on leaving, so `failed` runs
 * only if a wait outlasts the limit.
 */
#include "game/connection/step_limits.h"

#include "engine/anim/animator.h"
#include "engine/core/frame.h"

namespace zedivi::game {

void LimitStepWaits(Animator& graph, std::initializer_list<const char*> states, Seconds limit, Action failed) {
  for (const char* state : states) {
    graph.OnEnter(state, graph, [&graph, limit, failed] { After(graph.Routines(), limit, failed, Clock::Unscaled); });
    // Stops all of the graph's routines, not just the countdown.
    graph.OnExit(state, graph, [&graph] { graph.StopAllRoutines(); });
  }
}

}  // namespace zedivi::game
