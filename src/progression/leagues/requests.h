#pragma once

#include <string>

#include "users/league_id.h"

// What the leagues' calls send, written in the server's own form.

namespace zedivi::progression {

struct LeagueRequest {
  std::string userToken;
  users::LeagueId leagueId{};
  int platform = 0;

  void Fields(auto& field) { field("userToken", userToken)("leagueId", leagueId)("platform", platform); }
};

}  // namespace zedivi::progression
