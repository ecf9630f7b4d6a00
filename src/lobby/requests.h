/*
 * Holds the bodies of the lobby's calls as plain structs, whose `Fields` passes the members to a
 * visitor under their wire names. The calls are chained, so the visitor has to return something
 * callable with the next pair. A new member is not visited until it is added to `Fields` too.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/model/game_type.h"

// What the calls send, written in each server's own form.

namespace zedivi::lobby {

struct ValidateTutorialDisplayRequest {
  std::string userToken;
  protocol::GameVariant variantId{};

  void Fields(auto& field) { field("userToken", userToken)("variantId", variantId); }
};

struct MissionCompletedRequest {
  std::string userToken;
  std::string id;
  int64_t missionType = 0;
  int platform = 0;

  void Fields(auto& field) {
    field("userToken", userToken)("id", id)("missionType", missionType)("platform", platform);
  }
};

struct AdminMessageRequest {
  std::string userToken;
  int messageId = 0;
  int platform = 0;

  void Fields(auto& field) { field("userToken", userToken)("messageId", messageId)("platform", platform); }
};

struct DiaryReadRequest {
  std::string userToken;
  std::vector<std::string> notificationIds;
  int platform = 0;

  void Fields(auto& field) { field("userToken", userToken)("notificationIds", notificationIds)("platform", platform); }
};

}  // namespace zedivi::lobby
