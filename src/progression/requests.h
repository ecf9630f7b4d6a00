#pragma once

#include <string>
#include <vector>

// What the calls send, written in each server's own form.

namespace zedivi::progression {

struct UsersLeagueIdRequest {
  std::string userToken;
  std::vector<int> uids;
  int platform = 0;

  void Fields(auto& field) { field("userToken", userToken)("uids", uids)("platform", platform); }
};

}  // namespace zedivi::progression
