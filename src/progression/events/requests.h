#pragma once

#include <cstdint>
#include <string>

// What the events' calls send, written in the server's own form.

namespace zedivi::progression {

struct EventLeaderboardRequest {
  std::string userToken;
  int64_t eventId = 0;
  int platform = 0;

  void Fields(auto& field) { field("userToken", userToken)("eventId", eventId)("platform", platform); }
};

}  // namespace zedivi::progression
