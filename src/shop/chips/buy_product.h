#pragma once

#include <memory>
#include <vector>

#include "engine/rx/subject.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/lobby_contracts.h"
#include "foundation/streams/streams.h"
#include "shop/chest/animation.h"
#include "shop/chips/shop_chips.h"
#include "shop/iap/confirm_purchase.h"
#include "shop/iap/purchase_start.h"
#include "shop/shop_records.h"

namespace zedivi::analytics {
struct IEventLogger;
}
namespace zedivi::ui {
struct IPopupManager;
struct PopupConfig;
}  // namespace zedivi::ui

namespace zedivi::shop {

struct IWantToBuyShopChipsProduct : virtual IObservable<std::shared_ptr<ShopProductBase>> {};

struct IWantToBuyChipsProductSetter {
  virtual ~IWantToBuyChipsProductSetter() = default;
  virtual void SetProduct(std::shared_ptr<ShopProductBase> product) = 0;
};

/// The player's wishes to buy a product of the chips shop, from its rows and from the special offer.
class WantToBuyShopChipsProduct final
    : public SubjectStream<std::shared_ptr<ShopProductBase>, IWantToBuyShopChipsProduct, IWantToBuyChipsProductSetter> {
 public:
  void SetProduct(std::shared_ptr<ShopProductBase> product) override { OnNext(product); }
};

/// The balances that the lobby's chips counter should count to.
struct IUpdateChipsAmountFromShopStream : virtual IObservable<int> {};

struct IUpdateChipsAmountFromShopSetter {
  virtual ~IUpdateChipsAmountFromShopSetter() = default;
  virtual void SetNewChipsAmount(int nbChips) = 0;
};

class UpdateChipsAmountFromShopStream final
    : public AbstractHotStream<int, IUpdateChipsAmountFromShopStream, IUpdateChipsAmountFromShopSetter> {
 public:
  void SetNewChipsAmount(int nbChips) override { amounts_.OnNext(nbChips); }

 private:
  Observable<int> Describe() override { return amounts_; }
  Subject<int> amounts_;
};

/// The keys of the lobby's start answer that the shop reads: its special offer.
struct ShopInitLobbyAnswerSection {
  ShopIncentivesJson ProductIncentive;

  void Fields(auto& field) { field("pi", ProductIncentive); }
};

/// Where the chest's coins fly: the top menu's shop button. Bound under this id.
inline constexpr char kShopButtonContainerId[] = "ShopButtonContainer";

/// The lobby's top menu, as the shop sees it.
struct ICanvasLobbyMenuTop {
  virtual ~ICanvasLobbyMenuTop() = default;
  /// The shop button's place, where a purchase's chips fly to.
  virtual Node& ShopButtonContainer() const = 0;
};

/// Buys what the player chose, and shows what each chips purchase brought: the chest for a purchase made now, a
/// popup for one handed back, and the new balance.
class ShopChipsBuyProductController final : public AbstractController {
 public:
  static constexpr Seconds BuyThrottle{1};

 private:
  void InitializeController() override;
  void OnConfirmed(const TransactionParameters& transaction);
  void OnFailed(const PurchaseFailedProduct& failure);
  bool IsShopProduct(int id) const;
  void GiveChips(const TransactionParameters& transaction);
  Task<> PlayChipsAnimation(int nbChips, int chipsGain);

  Inject<IWantToBuyShopChipsProduct> wantToBuyShopChipsProduct_;
  Inject<IConfirmedTransactionParametersStream> confirmedTransactionParametersStream_;
  Inject<IUpdateChipsAmountFromShopSetter> updateChipsAmountFromShopSetter_;
  Inject<IObservable<PurchaseFailedProduct>> purchaseFailedProductStream_;
  Inject<IIAPHelper> iapHelper_;
  Inject<IStartPurchase> startPurchase_;
  Inject<IShopProductReceivedStream> shopProductReceivedStream_;
  Inject<IInitLobbyAnswerStream> initLobbyAnswerStream_;
  Inject<AbstractConfigAsset> config_;
  Inject<ui::PopupConfig> popupBuyShopConfirmed_{kPopupBuyShopConfirmed};
  Inject<ui::PopupConfig> popupBuyMultipassConfirmed_{kPopupBuyMultipassConfirmed};
  Inject<ui::PopupConfig> popupErrorValidationShop_{kPopupErrorValidationShop};
  Inject<ui::IPopupManager> popupManager_;
  Inject<IAnimationController> animationController_;
  Inject<ICanvasLobbyMenuTop> canvasLobbyMenuTopScript_;
  Inject<analytics::IEventLogger> eventLogger_;

  std::vector<std::shared_ptr<ShopProductChips>> shopProductChips_;
  std::vector<std::shared_ptr<ShopProductMultiPass>> shopProductMultiPasses_;
};

/// The chips shop's streams and controllers, and the purchase popups that the other shops share.
struct ShopChipsInstaller {
  /// The popups are made on `owner`, and everything is bound in its context.
  static void InstallBindings(Node& owner);
};

}  // namespace zedivi::shop
