#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/io/json_record.h"
#include "shop/products.h"

namespace zedivi::shop {

enum class PurchaseStatus { Purchased = 1, Cancelled = 2, Initiated = 3, Expired = 4, Error = 99 };

struct ChipsProductRequest {
  std::string userToken;
  bool isClassic = false;
  int platform = 0;
  bool includeStopAds = false;

  void Fields(auto& field) {
    field("userToken", userToken)("isClassic", isClassic)("platform", platform)("includeStopAds", includeStopAds);
  }
};

/// When the shop's special offer shows, and what it offers. Durations are seconds.
struct ShopIncentivesJson {
  int AntiSpamCoolDown = 0;
  int DisplayDuration = 0;
  int CoolDown = 0;
  /// Missing when the answer names none, which is not an empty offer.
  Keyed<std::vector<std::shared_ptr<shop::ShopProductChips>>> Products;
  /// Back from a game, it shows only to a player with fewer chips than this.
  int MaxChipsAmountBackToLobby = 1000;

  void Fields(auto& field) {
    field("ascd", AntiSpamCoolDown)("dd", DisplayDuration)("cd", CoolDown)("pids", Products);
    field("maxcabl", MaxChipsAmountBackToLobby);
  }
};

}  // namespace zedivi::shop
