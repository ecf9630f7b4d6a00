#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "analytics/event_logger.h"
#include "clubs/shops/booster_rows.h"
#include "foundation/config/config_asset.h"
#include "shop/chips/shop_chips.h"
#include "shop/iap/confirm_purchase.h"
#include "shop/iap/iap_records.h"
#include "shop/iap/purchase_start.h"
#include "ui/chips_amount_animator.h"

// Buying a booster: with chips through the clubs' call, or with money through the store.

namespace zedivi::clubs::shops {

inline constexpr char kPopupBuyBoosterSuccess[] = "PopupBuyBoosterSuccess";
inline constexpr char kPopupBuyBoosterFailed[] = "PopupBuyBoosterFailed";

/// A multiplier with up to two decimals, as 1.2 or 1.75, in the language's format.
std::string MultiplierText(float multiplier);
/// The text of a chips purchase's status, or of a store's failure.
std::string BuyBoosterFailureKey(BuyBoosterEnum status);

/// The buy clicks of every product view, from the shop's build on.
class WantToBuyBoosterProductStream final : public AbstractHotStream<ShopBooster, IWantToBuyBoosterProductStream> {
  Observable<ShopBooster> Describe() override;

  Inject<Late<IBoosterProductRows>> rows_;
};

/// Each buy click with the level that its view shows. The table of levels starts again with each catalogue.
class WantToBuyBoosterWithQtyStream final : public AbstractHotStream<BoosterQtyVO, IWantToBuyBoosterWithQtyStream> {
 public:
  static constexpr int DEFAULT_QUANTITY = 1;

 private:
  Observable<BoosterQtyVO> Describe() override;

  using Table = std::map<const IBooster*, BoosterPriceQuantity*>;
  Inject<IGetBoostersListAnswerStream> answers_;
  Inject<IWantToChangeBoosterQtyStream> changes_;
  Inject<IWantToBuyBoosterProductStream> clicks_;
  std::shared_ptr<Table> table_;
};

class WantToBuyChipBoosterProductStream final
    : public AbstractHotStream<BoosterQtyVO, IWantToBuyChipBoosterProductStream> {
  Observable<BoosterQtyVO> Describe() override {
    return clicks_->Filter(
        [](const BoosterQtyVO& click) { return click.Booster->MoneyToUse() == shop::PriceType::Jeton; });
  }

  Inject<IWantToBuyBoosterWithQtyStream> clicks_;
};

class WantToBuyRealMoneyBoosterStream final : public AbstractHotStream<ShopBooster, IWantToBuyRealMoneyBoosterStream> {
  Observable<ShopBooster> Describe() override {
    return clicks_->Filter(
        [](const ShopBooster& booster) { return booster->MoneyToUse() == shop::PriceType::RealMoney; });
  }

  Inject<IWantToBuyBoosterProductStream> clicks_;
};

using IBoosterChipsPurchases = IChipsPurchases<BoosterQtyVO, BuyBoosterAnswer>;
using BoosterChipsPurchase = IBoosterChipsPurchases::Purchase;

/// Sends each chips click with a level at once; the answers come as they arrive. A click without a level, or a call
/// that fails, gives nothing.
class BuyBoosterChipsAnswerStream final
    : public AbstractHotStream<BuyBoosterAnswer, IBuyBoosterChipsAnswerStream, IBoosterChipsPurchases> {
 public:
  const IObservable<BoosterChipsPurchase>& Purchases() const override { return purchases_; }

 private:
  Observable<BuyBoosterAnswer> Describe() override;
  Task<std::optional<BoosterChipsPurchase>> Buy(BoosterQtyVO click, CancellationToken token);

  Subject<BoosterChipsPurchase> purchases_;
  Inject<IWantToBuyChipBoosterProductStream> clicks_;
  Inject<IClubShopsService> service_;
};

class WantToGetIAPProductBoostersStream final
    : public AbstractHotStream<std::vector<int>, IWantToGetIAPProductBoostersStream> {
  Observable<std::vector<int>> Describe() override;

  Inject<IGetBoostersListAnswerStream> answers_;
};

class BoosterTransactionFinishedStream final : public AbstractHotStream<Unit, IBoosterTransactionFinishedStream> {
  Observable<Unit> Describe() override;

  Inject<IObservable<shop::PurchaseFailedProduct>> failures_;
  Inject<IBuyBoosterChipsAnswerStream> answers_;
  Inject<shop::IConfirmedTransactionParametersStream> confirmed_;
};

/// The result popups of both roads, and the chips that a purchase costs.
class BoostersShopBuyProductController final : public AbstractController {
  void InitializeController() override;
  void ShowSuccess(int bonusPercentage, int duration, int type);
  void ShowFailed(const std::string& key, bool toChipsShop = false);

  Inject<IWantToBuyRealMoneyBoosterStream> realMoney_;
  Inject<IBoosterChipsPurchases> chips_;
  Inject<IObservable<shop::PurchaseFailedProduct>> failures_;
  Inject<shop::IConfirmedTransactionParametersStream> confirmed_;
  Inject<AbstractConfigAsset> config_;
  Inject<ui::IChipsAmountAnimator> chipsAmount_;
  Inject<ui::IPopupManager> popups_;
  Inject<shop::IStartPurchase> startPurchase_;
  Inject<ui::PopupConfig> success_{kPopupBuyBoosterSuccess};
  Inject<ui::PopupConfig> failed_{kPopupBuyBoosterFailed};
  Inject<shop::IOpenChipsShop> chipsShop_;
  Inject<analytics::IEventLogger> eventLogger_;
  std::unique_ptr<Lifetime> realMoneyWait_;
};

}  // namespace zedivi::clubs::shops
