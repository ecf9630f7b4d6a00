#pragma once

#include "engine/rx/observable.h"

// What the club chat and the journal have that the player has not read. Each gives 0 at every subscription.

namespace zedivi::clubs {

struct IChatNbUnreadStream : virtual IObservable<int> {};
struct IDiaryNbUnreadStream : virtual IObservable<int> {};

}  // namespace zedivi::clubs
