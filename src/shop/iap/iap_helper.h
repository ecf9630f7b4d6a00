#pragma once

#include <string>

#include "engine/di/container.h"
#include "engine/di/inject.h"
#include "foundation/config/config_asset.h"
#include "sdk/store.h"

namespace zedivi::shop {

struct ShopProductBase;

/// The product with which the store starts when the start-up names none.
inline constexpr int kFallbackShopProductId = 1117;

/// Shop product ids as the store knows them, and the store's prices in the shop's records.
struct IIAPHelper {
  virtual ~IIAPHelper() = default;
  virtual std::string GetProductThirdPartyId(int id) = 0;
  /// Throws when what follows the prefix is not a number.
  virtual int GetProductIdFromThirdParty(const std::string& thirdParty) = 0;
  virtual void SetDefaultShopId(int id) = 0;
  /// The product with which the store is started: the start-up's, or 0 offline.
  virtual int GetDefaultShopId() = 0;
  virtual void InitProduct(ShopProductBase& productBase, const sdk::StoreProduct& product) = 0;
};

class IAPHelper final : public Lifetime, public Implements<IIAPHelper> {
 public:
  std::string GetProductThirdPartyId(int id) override;
  int GetProductIdFromThirdParty(const std::string& thirdParty) override;
  void SetDefaultShopId(int id) override { defaultShopId_ = id; }
  int GetDefaultShopId() override { return defaultShopId_; }
  void InitProduct(ShopProductBase& productBase, const sdk::StoreProduct& product) override;

 private:
  Inject<AbstractConfigAsset> config_;
  int defaultShopId_ = 0;
};

/// What lasts for the whole run: the helper, and the purchasing service with its streams.
struct IAPHelperInstallerSO {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::shop
