#pragma once

#include <memory>
#include <vector>

#include "foundation/components/component_disposable.h"
#include "shop/chips/shop_chips.h"
#include "shop/chips/shop_rows.h"
#include "shop/iap/confirm_purchase.h"
#include "shop/incentive/shop_incentive.h"
#include "ui/screen_host.h"
#include "ui/widgets/spinner.h"
#include "ui/widgets/timer.h"

namespace zedivi::shop {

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
  void HideLoading() override { ShowSpinner(false); }
  bool IsOpen() const { return isOpen_; }

  Ref<Text> flashSalesDesc;
  /// The player's chips, which the lobby's counter writes.
  Ref<Text> balance;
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
  Inject<ui::SpinnerScript> spinnerTopMost_{ui::kSpinnerTopMost};
  Inject<ShopProductList> shopList_;
  Inject<IShopProductReceivedStream> shopProductReceivedStream_;
  Inject<IFlashSalesEndTimeStream> flashSalesEndTimeStream_;
  /// A purchase that changes the catalogue has it asked for again, with the spinner, also while the shop is hidden.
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

/// The chips shop's face in the lobby from its start, bound there as itself, `ICanvasShop` and `IOpenChipsShop`. The
/// shop is built at its first opening, or at a purchase that changes its catalogue before then: the scene keeps the
/// latest confirmed purchase, which the shop built for it hears first.
class ChipsShopEntryScript final : public ComponentDisposable, public ICanvasShop, public IOpenChipsShop {
 public:
  /// Waits a frame, then shows the shop.
  void GoToShop();
  void OpenChipsShop() override { Screen().GetNode().SetActive(true); }
  void HandleQuitClicked() override {
    if (screen) screen->HandleQuitClicked();
  }
  void HideLoading() override {
    if (screen) screen->HideLoading();
  }
  /// Builds the shop if need be.
  CanvasShopScript& Screen();

  ui::LazyPanel panel;
  /// Set as the shop is built.
  Ref<CanvasShopScript> screen;
  /// Raised once the shop is built, before it opens.
  Event<CanvasShopScript&> built;

 private:
  void MyInitialize() override;

  Inject<IConfirmedTransactionParametersStream> confirmedTransactionParametersStream_;
};

/// Each wish of the scene to show the chips shop: the top bar's buttons, a room that the player cannot afford.
struct IWantToGoToShopStream : virtual IObservable<Unit> {};

/// Adds the chips shop as a full-size panel of the lobby, built at its first opening, and binds its entry.
ChipsShopEntryScript& InstallShop(ui::ScreenHost& host);

}  // namespace zedivi::shop
