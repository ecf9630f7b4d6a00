/*
 * Holds the bodies of the Grand Slam's requests. Fields pairs each member with its key, so
 * renaming a member leaves what is sent unchanged, while editing a key changes it.
 */
#pragma once

#include <string>

// What the Grand Slam's calls send, written in the server's own form.

namespace zedivi::progression {

struct VariantRequest {
  std::string userToken;
  int platform = 0;
  int variantId = 0;

  void Fields(auto& field) { field("userToken", userToken)("platform", platform)("variantId", variantId); }
};

// Carries no variant: the past slam's id alone selects the result.
struct GrandSlamResultRequest {
  std::string userToken;
  int grandSlamId = 0;
  int platform = 0;

  void Fields(auto& field) { field("userToken", userToken)("grandSlamId", grandSlamId)("platform", platform); }
};

struct GrandSlamLeaderboardResultRequest {
  std::string userToken;
  int variantId = 0;
  int grandSlamId = 0;
  int platform = 0;

  void Fields(auto& field) {
    field("userToken", userToken)("variantId", variantId)("grandSlamId", grandSlamId)("platform", platform);
  }
};

}  // namespace zedivi::progression
