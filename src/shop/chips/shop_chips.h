#pragma once

#include <type_traits>
#include <vector>

#include "engine/rx/stream_face.h"
#include "engine/rx/subject.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "shop/iap/iap_helper.h"
#include "shop/iap/iap_manager.h"
#include "shop/popup_ids.h"
#include "shop/products.h"
#include "shop/purchase_services.h"

namespace zedivi::inline engine {
class Image;
}
namespace zedivi::ui {
struct IPopupManager;
struct PopupConfig;
}  // namespace zedivi::ui

namespace zedivi::shop {

/// The id of every flash sale's icon of the lobby.
inline constexpr char kVfIcon[] = "VfIcon";

struct IWantToRequestShopProductStream : virtual IObservable<bool> {};

struct IWantToRequestShopSetter {
  virtual ~IWantToRequestShopSetter() = default;
  virtual void RequestShop(bool classic) = 0;
};

class WantToRequestShopProductStream final
    : public AbstractHotStream<bool, IWantToRequestShopProductStream, IWantToRequestShopSetter> {
 public:
  void RequestShop(bool classic) override { requests_.OnNext(classic); }

 private:
  Observable<bool> Describe() override { return requests_; }
  Subject<bool> requests_;
};

/// The priced catalogue, after each load. It is always the same object, which the next load overwrites.
struct IShopProductReceivedStream : virtual IObservable<ShopInfos> {};
/// The flash sale's end, on the unscaled clock: the current one at once, then each one set.
struct IFlashSalesEndTimeStream : virtual IObservable<float> {};

struct IFlashSalesEndTimeSetter {
  virtual ~IFlashSalesEndTimeSetter() = default;
  virtual void SetEndTimeFlashSales(float endTime) = 0;
};

struct IShopChips {
  virtual ~IShopChips() = default;
  virtual const shop::ShopInfos& ShopInfos() const = 0;
};

/// What the catalogue needs of the shop's screen.
struct ICanvasShop {
  virtual ~ICanvasShop() = default;
  /// Closes the shop where it is shown.
  virtual void HandleQuitClicked() = 0;
  /// Hides the spinner of a catalogue that will not come.
  virtual void HideLoading() = 0;
};

/// Opens the chips shop at once; the lobby binds it.
struct IOpenChipsShop {
  virtual ~IOpenChipsShop() = default;
  virtual void OpenChipsShop() = 0;
};

/// Loads the chips catalogue, has the store register and price it, and publishes it sorted. It also shows the lobby's
/// flash-sale icons until the sale ends.
class ShopChipsController final : public AbstractController,
                                  public StreamFace<IShopProductReceivedStream>,
                                  public StreamFace<IFlashSalesEndTimeStream>,
                                  public IFlashSalesEndTimeSetter,
                                  public IShopChips {
 public:
  using DeclaredInterfaces =
      TypeList<IShopProductReceivedStream, IFlashSalesEndTimeStream, IFlashSalesEndTimeSetter, IShopChips>;

  ShopChipsController() { paramsShop_.ResetForRequest(false); }

  void SetEndTimeFlashSales(float endTime) override { flashSalesEnd_.SetAndNotify(endTime); }
  const shop::ShopInfos& ShopInfos() const override { return paramsShop_; }

  void Dispose() override;

 private:
  rx_detail::Source FaceSource(std::type_identity<IShopProductReceivedStream>) const override {
    return shopUpdate_.Untyped();
  }
  /// The current end at once, then each one set.
  rx_detail::Source FaceSource(std::type_identity<IFlashSalesEndTimeStream>) const override {
    return flashSalesEnd_.Untyped();
  }

  void InitializeController() override;
  Task<> GetChipsTask(bool classic);
  /// A catalogue that could not be had: the spinner goes, the notice shows when `notice` is set, and a shown shop
  /// closes.
  void NotReceived(bool notice);
  void AddPartnerProductInfo();
  template <class Product>
  void InitProductList(std::vector<std::shared_ptr<Product>>& products);
  Task<> FlashSalesTask(float endTime);

  Inject<IWantToRequestShopProductStream> wantToRequestShopProductStream_;
  Inject<IChipsProductsService> webservice_;
  Inject<IIAPManager> iapManager_;
  Inject<IIAPHelper> iapHelper_;
  Inject<AbstractConfigAsset> config_;
  InjectAll<Image> vfIcons_{kVfIcon};
  InjectOptional<ICanvasShop> canvasShopScript_;
  Inject<ui::PopupConfig> popupShopNotReceived_{kPopupShopNotReceived};
  Inject<ui::IPopupManager> popupManager_;

  shop::ShopInfos paramsShop_;
  Subject<shop::ShopInfos> shopUpdate_;
  Property<float> flashSalesEnd_{0};
  bool isDisposed_ = false;
  Lifetime chipsToken_;
  Lifetime flashSalesToken_;
};

}  // namespace zedivi::shop
