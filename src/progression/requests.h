#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "users/league_id.h"

// What the calls send, written in each server's own form.

namespace zedivi::progression {

struct UsersLeagueIdRequest {
  std::string userToken;
  std::vector<int> uids;
  int platform = 0;

  void Fields(auto& field) { field("userToken", userToken)("uids", uids)("platform", platform); }
};

}  // namespace zedivi::progression
