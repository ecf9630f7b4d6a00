/*
 * Holds the outcomes, states and products that belong to rewarded videos, for the event score and
 * for free products. Except for EarnChipsVideoReward, the records describe themselves to a visitor
 * through Fields, under short wire names. The enumerators carry explicit numbers, so reordering
 * them is harmless but renumbering changes what a received value means.
 */
#pragma once

#include <vector>

namespace zedivi::ads {

enum class BoostStatusEnum { NoBonusSourceAvailable = 1, BonusSourceAvailable = 2 };
enum class BonusSourceType { VideoAd = 1 };

enum class BoostRewardEnum {
  Success = 1,
  UserMaximumClaimReached = 2,
  SourceMaximumClaimReached = 3,
  NoBonusSourceFound = 4,
  UnknownError = 99,
};

/// Whether a video may boost the player's event score.
struct EventScore {
  int Bt = 0;
  int Bp = 0;
  // Starts at 0, which is neither named status, so a record not yet filled in differs from
  // NoBonusSourceAvailable, which is 1.
  BoostStatusEnum Bs{};
  /// The videos left for today.
  int Bsc = 0;

  void Fields(auto& field) { field("bt", Bt)("bp", Bp)("bs", Bs)("bsc", Bsc); }
};

struct BoostRewardAnswer {
  BoostRewardEnum S{};

  void Fields(auto& field) { field("s", S); }
};

enum class VideoAdFreeProductLocationType { CLUB_BOOSTER_SHOP = 1 };

// Has the same names and numbers as BoostRewardEnum but is a separate type, so mixing the two
// needs a cast.
enum class VideoAdFreeProductRewardType {
  Success = 1,
  UserMaximumClaimReached = 2,
  SourceMaximumClaimReached = 3,
  NoBonusSourceFound = 4,
  UnknownError = 99,
};

/// A product given for watching a video.
struct VideoAdFreeProduct {
  VideoAdFreeProductLocationType LocationType{};
  int ProductId = 0;
  int Quantity = 0;

  void Fields(auto& field) { field("lt", LocationType)("pid", ProductId)("q", Quantity); }
};

struct GetVideoAdFreeProductAvailabilityAnswer {
  std::vector<VideoAdFreeProduct> L;

  void Fields(auto& field) { field("l", L); }
};

struct GetVideoAdFreeProductRewardAnswer {
  VideoAdFreeProductRewardType S{};

  void Fields(auto& field) { field("s", S); }
};

/// The chips of a watched movie-ticket video.
struct EarnChipsVideoReward {
  int chipsAmount = 0;
  int chipsBalance = 0;
};

struct DeclineVideoAdFreeProductAnswer {
  bool S = false;

  void Fields(auto& field) { field("s", S); }
};

}  // namespace zedivi::ads
