/*
 * Bodies of the calls about the event score boost and the free video products. Each Fields method
 * hands a visitor the wire name and a reference to the member, and the chained calls need a
 * visitor that returns something callable in the same way. The quoted names are the wire format: a
 * member can be renamed freely, a string cannot.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ads/rewarded_video_records.h"

// What the calls send, written in each server's own form.

namespace zedivi::ads {

struct BoostRewardRequest {
  std::string userToken;
  int platform = 0;
  std::string adNetwork;

  void Fields(auto& field) { field("userToken", userToken)("platform", platform)("adNetwork", adNetwork); }
};

struct DeclineEventScoreBonusRequest {
  std::string userToken;
  // Starts at 0, which no BonusSourceType names (VideoAd is 1), so the sender has to choose one.
  BonusSourceType bonusSourceType{};

  void Fields(auto& field) { field("userToken", userToken)("bonusSourceType", bonusSourceType); }
};

struct VideoAdFreeProductAvailabilityRequest {
  std::string userToken;
  // One call may ask about several locations, while the reward and decline requests name a single
  // one.
  std::vector<VideoAdFreeProductLocationType> locationTypes;

  void Fields(auto& field) { field("userToken", userToken)("locationTypes", locationTypes); }
};

struct VideoAdFreeProductRewardRequest {
  std::string userToken;
  VideoAdFreeProductLocationType locationType{};
  int platform = 0;
  std::string adNetwork;

  void Fields(auto& field) {
    field("userToken", userToken)("locationType", locationType)("platform", platform)("adNetwork", adNetwork);
  }
};

struct DeclineVideoAdFreeProductRequest {
  std::string userToken;
  VideoAdFreeProductLocationType locationType{};
  int platform = 0;

  void Fields(auto& field) { field("userToken", userToken)("locationType", locationType)("platform", platform); }
};

}  // namespace zedivi::ads
