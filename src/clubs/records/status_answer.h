#pragma once

#include <cstdint>

#include "web/records/user_token.h"

// The shapes that many of the clubs' requests and answers share.

namespace zedivi::clubs {

/// An answer that is only a status. Without one it holds 0, which no status has.
template <class T>
struct StatusAnswer {
  T Status{};

  void Fields(auto& field) { field("s", Status); }
};

struct RequestAboutUser : web::BuilderServiceUserToken {
  int userId = 0;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("userId", userId);
  }
};

struct RequestAboutClub : web::BuilderServiceUserToken {
  int64_t ClubId = 0;

  void Fields(auto& field) {
    BuilderServiceUserToken::Fields(field);
    field("clubId", ClubId);
  }
};

}  // namespace zedivi::clubs
