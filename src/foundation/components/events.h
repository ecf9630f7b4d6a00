#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace zedivi::inline engine {
class Json;
}
namespace zedivi::protocol {
struct GameRoomConfig5;
}

// The outputs that view builders wire from one component to another.

namespace zedivi::inline foundation {

using IntEvent = Event<int32_t>;
using IntIntEvent = Event<int32_t, int32_t>;
using FloatEvent = Event<float>;
using BoolEvent = Event<bool>;
using StringEvent = Event<std::string>;
using CharEvent = Event<char>;
using SelectRoomConfigEvent = Event<protocol::GameRoomConfig5, int32_t>;

// Requests, which their listener answers through the callback.
using CallBackEvent = Event<Action>;
using ActionBoolEvent = Event<Function<void(bool)>>;
using ActionListObjectEvent = Event<Function<void(const std::vector<Json>&)>>;
using StringActionStringBoolEvent = Event<std::string, Function<void(const std::string&, bool)>>;

/// The listener calls the first callback as its action starts, and the second as it ends.
using InitAndFinishEvent = Event<Action, Action>;

}  // namespace zedivi::inline foundation
