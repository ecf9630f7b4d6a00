#pragma once

#include <string>

namespace zedivi::shell {

/// The answer of "InitStartup", the loading scene's call.
struct InitStartUpAnswer {
  int skinId = 0;
  std::string locVersion;
  /// The base address of everything downloadable.
  std::string resourceUrl;
  /// Chips for linking Facebook.
  int incentiveReward = 0;
  int welcomePack = 0;
  /// 1 pass, 2 warn, 3 update required.
  int versionStatus = 0;
  int ratePlayerCount = 0;
  /// A decimal unsigned number.
  std::string skinVersion;
  bool cmpEnabled = false;
  /// 0 stands for the built-in default product.
  int initShopProductId = 0;
  std::string fbPicUrl;
  int googleIncentiveReward = 0;
  int appleIncentiveReward = 0;
  std::string avatarPackageId;
  std::string framePackageId;
  /// From this many stars on, the rating prompt leads to the store's review; 4 when the answer does not say.
  int msnr = 4;

  int MinStarsNativeRating() const { return msnr; }

  void Fields(auto& field) {
    field("skinId", skinId)("locVersion", locVersion)("resourceUrl", resourceUrl)("incentiveReward", incentiveReward);
    field("welcomePack", welcomePack)("versionStatus", versionStatus)("ratePlayerCount", ratePlayerCount);
    field("skinVersion", skinVersion)("cmpEnabled", cmpEnabled)("initShopProductId", initShopProductId);
    field("fbPicUrl", fbPicUrl)("googleIncentiveReward", googleIncentiveReward);
    field("appleIncentiveReward", appleIncentiveReward)("avatarPackageId", avatarPackageId);
    field("framePackageId", framePackageId)("msnr", msnr);
  }
};

}  // namespace zedivi::shell
