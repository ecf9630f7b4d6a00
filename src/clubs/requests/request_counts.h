#pragma once

#include "engine/rx/observable.h"

// The requests waiting for an answer: to join the player's club, and the clubs' invitations to the player. Each gives 0
// at every subscription.

namespace zedivi::clubs {

struct INbJoinRequestWaitingStream : virtual IObservable<int> {};
struct INbWaitingRecruitRequestStream : virtual IObservable<int> {};

}  // namespace zedivi::clubs
