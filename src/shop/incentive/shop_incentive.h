#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/config/config_asset.h"
#include "foundation/streams/controller.h"
#include "shop/chips/buy_product.h"
#include "shop/iap/iap_helper.h"
#include "shop/iap/iap_manager.h"
#include "shop/iap/purchase_start.h"
#include "shop/iap_initialized.h"
#include "ui/popups/popup_manager.h"
#include "ui/widgets/spinner.h"
#include "ui/widgets/timer.h"

namespace zedivi::ui {
struct IPopupManager;
struct PopupConfig;
}  // namespace zedivi::ui

namespace zedivi::shop {

/// The id of the special offer's popup.
inline constexpr char kShopPromotionPopupConfig[] = "ShopPromotionPopupConfig";

class PopupShopIncentive;

/// The special offer's time left: positive while it runs, 0 as it ends, negative with no offer (-1 when its products
/// are not ready, down to minus the cool-down while it cools down).
struct ShopIncentiveTimeLeft {
  float TimeLeft = 0;
};

struct IWantToShowShopIncentiveSetter {
  virtual ~IWantToShowShopIncentiveSetter() = default;
  /// Shows the offer if it runs, is ready, and did not show too recently; with `chipsCondition`, only to a player
  /// with fewer chips than its limit. True when the popup manager has it.
  virtual bool RequestShowShopIncentivePopup(bool chipsCondition) = 0;
  /// From the top menu's button: only the offer's window counts.
  virtual void ShowShopIncentiveFromButton() = 0;
};

struct IShopIncentiveTimeLeftStream : virtual IObservable<ShopIncentiveTimeLeft> {};

inline constexpr char kShopIncentiveFirstTimeShowKey[] = "ShopIncentive_FirstTimeShow";
inline constexpr char kShopIncentiveLastTimeShowKey[] = "ShopIncentive_LastTimeShow";

/// The special offer of one or two packs for a limited time: when it may show, its popup's life, and its time left.
class PopupShopIncentiveController final
    : public AbstractController,
      public Implements<IWantToShowShopIncentiveSetter, IShopIncentiveTimeLeftStream> {
 public:
  /// The stored moments' form, in UTC.
  static constexpr char kDateFormat[] = "dd/MM/yyyy HH:mm:ss";

  bool RequestShowShopIncentivePopup(bool chipsCondition) override;
  void ShowShopIncentiveFromButton() override;
  rx_detail::Source Untyped() const override { return shopIncentiveTimeLeftSubject_.Untyped(); }
  void Dispose() override;

 private:
  struct Window {
    float timeLeft = 0;
    bool opensNew = false;
  };

  void InitializeController() override;
  Task<> InitializeOffer();
  void EndInitActions();
  /// The device's UTC time, in whole seconds as the stored moments are.
  static std::chrono::sys_seconds Now();
  Window TimeLeft(std::chrono::sys_seconds now) const;
  void UpdateTimeLeft(float timeLeft);
  void ShowPopup(const Window& window);
  PopupShopIncentive& View();
  Task<> PopupLife();
  Task<> HidePopupTask();

  Inject<ui::PopupConfig> popupConfig_{kShopPromotionPopupConfig};
  Inject<ui::IPopupManager> popupManager_;
  Inject<IInitLobbyAnswerStream> initLobbyAnswerStream_;
  Inject<ui::PopupManager::LateView<ui::PopupShopIncentive>> popupShopIncentive_;
  Inject<IIAPManager> iapManager_;
  Inject<IIAPHelper> iapHelper_;
  Inject<IObservable<IAPInitializedInfo>> iapInitializedStream_;
  Inject<IWantToBuyChipsProductSetter> wantToBuyChipsProductSetter_;
  Inject<IStartPurchaseStream> startPurchaseStream_;
  Inject<IConfirmedTransactionParametersStream> confirmedTransactionParametersStream_;
  Inject<IObservable<PurchaseFailedProduct>> purchaseFailedProductStream_;
  Inject<IObservable<DeferredPurchase>> deferredPurchaseStream_;
  Inject<ui::SpinnerScript> spinnerTopMost_{ui::kSpinnerTopMost};
  Inject<AbstractConfigAsset> config_;

  bool success_ = false;
  std::vector<std::shared_ptr<ShopProductChips>> shopProductChips_;
  ShopIncentivesJson configIncentiveJson_;
  bool isDisposed_ = false;
  Lifetime checkTimeToken_;
  Subject<ShopIncentiveTimeLeft> shopIncentiveTimeLeftSubject_;
};

/// The lobby's popups: the special offer's controller.
struct PopupsInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::shop
