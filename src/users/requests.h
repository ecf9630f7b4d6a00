/*
 * Defines one plain record for each kind of request body, with the user token first and the
 * platform last. Fields gives each member the key that a body template names in its placeholder,
 * so a renamed key must be changed in the template too. The calls fill these records by position:
 * swapping two strings such as userToken and uid would still compile, and send each in the other's
 * place.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "users/friends_records.h"

// What the calls send, written in each server's own form.

namespace zedivi::users {

struct AddFriendRequest {
  std::string userToken;
  std::string uid;
  int64_t gameRequestId = 0;
  int platform = 0;

  void Fields(auto& field) {
    field("userToken", userToken)("uid", uid)("gameRequestId", gameRequestId)("platform", platform);
  }
};

struct RemoveFriendRequest {
  std::string userToken;
  std::string uid;
  int platform = 0;

  void Fields(auto& field) { field("userToken", userToken)("uid", uid)("platform", platform); }
};

struct ReplyFriendInvitationRequest {
  // The key is spelled uId here, unlike the uid of the add and remove requests.
  std::string userToken;
  std::string uId;
  bool accept = false;
  int platform = 0;

  void Fields(auto& field) { field("userToken", userToken)("uId", uId)("accept", accept)("platform", platform); }
};

struct FacebookIdsRequest {
  std::string userToken;
  std::vector<std::string> fbids;
  int platform = 0;

  void Fields(auto& field) { field("userToken", userToken)("fbids", fbids)("platform", platform); }
};

struct ReportAbuseRequest {
  std::string userToken;
  // A number, unlike the text uid of the friend requests, so the caller converts the id before
  // filling the record.
  int64_t userId = 0;
  ReportAbuseType type{};
  int platform = 0;

  void Fields(auto& field) { field("userToken", userToken)("userId", userId)("type", type)("platform", platform); }
};

/// A request about one player, by id.
struct UserIdRequest {
  std::string userToken;
  int64_t userId = 0;
  int platform = 0;

  void Fields(auto& field) { field("userToken", userToken)("userId", userId)("platform", platform); }
};

struct UserProfileRequest {
  std::string userToken;
  int64_t uid = 0;
  int platform = 0;

  void Fields(auto& field) { field("userToken", userToken)("uid", uid)("platform", platform); }
};

}  // namespace zedivi::users
