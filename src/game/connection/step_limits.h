#pragma once

#include <initializer_list>

#include "engine/core/function.h"
#include "engine/core/time.h"

namespace zedivi::inline engine {
class Animator;
}

namespace zedivi::game {

/// A server that answers the pings but leaves a step of a handshake unanswered has failed all the same: once `graph`
/// has stayed `limit` of unscaled time in one of `states`, `failed` runs. Leaving the state forgets the wait.
void LimitStepWaits(Animator& graph, std::initializer_list<const char*> states, Seconds limit, Action failed);

}  // namespace zedivi::game
