#pragma once

#include <memory>
#include <vector>

#include "foundation/components/component_disposable.h"
#include "shop/chips/shop_chips.h"
#include "shop/chips/shop_rows.h"
#include "shop/iap/confirm_purchase.h"
#include "shop/incentive/shop_incentive.h"
#include "ui/widgets/spinner.h"
#include "ui/widgets/timer.h"

namespace zedivi::ui {
class ScreenHost;
class FullscreenPopupScript;
}  // namespace zedivi::ui

namespace zedivi::shop {

/// The root of the chips shop is bound under this id: activating it opens the shop.
inline constexpr char kCanvasShopRootId[] = "CanvasShop/Root";

/// The lobby's chips shop: its products in a list, and during a flash sale a strip that counts down. Each opening asks
/// for a fresh catalogue, and the first one slides the screen in.
class CanvasShopScript final : public ComponentDisposable, public ICanvasShop {
 public:
  static constexpr char LoadingSpinnerKey[] = "SHOP_POPUP_LOADING";
  static constexpr char FlashSalesKey[] = "SHOP_POPUP_FLASH_SALES";
  static constexpr Seconds AnimationDuration{0.3};

  /// Waits a frame, then shows the shop.
  Task<> GoToShopTask(CancellationToken token);
  void HandleQuitClicked() override;
  void Quit();
  bool IsShown() const override { return IsActiveAndEnabled(); }
  void HideLoading() override { ShowSpinner(false); }
  bool IsOpen() const { return isOpen_; }

  Ref<Text> flashSalesDesc;
  Ref<ui::TimerScript> timer;
  Ref<Node> flashSalesContainer, top, main, bottom;
  Ref<ui::KitButton> quitButton;

 private:
  void MyInitialize() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnQuit() override { exitGame_ = true; }
  void HandleShopReceived(const ShopInfos& catalogue);
  void InitFlashSale(float endTime);
  void ShowSpinner(bool show);
  Task<> Opening();
  Task<> Closing();

  Inject<IWantToRequestShopSetter> wantToRequestShopSetter_;
  InjectOptional<IWantToShowShopIncentiveSetter> wantToShowShopIncentiveSetter_;
  Inject<ui::SpinnerScript> spinnerTopMost_{"SpinnerTopMost"};
  Inject<ShopProductList> shopList_{"ShopProductList"};
  Inject<IShopProductReceivedStream> shopProductReceivedStream_;
  Inject<IFlashSalesEndTimeStream> flashSalesEndTimeStream_;
  Inject<IConfirmedTransactionParametersStream> confirmedTransactionParametersStream_;

  std::vector<std::shared_ptr<ShopProductBase>> allProducts_;
  float flashSalesEnd_ = 0;
  bool flashSales_ = false;
  bool isOpen_ = false;
  bool showingSpinner_ = false;
  bool purchaseDone_ = false;
  bool exitGame_ = false;
  bool closing_ = false;
  bool reopenAfterClosing_ = false;
  Lifetime slides_;
};

/// Builds the chips shop as a full-size panel of the lobby, inactive, and binds it and its list.
CanvasShopScript& InstallShop(ui::ScreenHost& host);

}  // namespace zedivi::shop
