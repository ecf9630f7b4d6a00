#pragma once

#include <memory>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/canvas/image.h"
#include "engine/canvas/shape.h"
#include "engine/canvas/text.h"
#include "lists/item_async_list.h"
#include "shop/products.h"
#include "ui/kit.h"

namespace zedivi::inline engine {
class Container;
}
namespace zedivi::inline foundation {
class SoundManagerScript;
}

namespace zedivi::animbind {
class ShopProductReceiver;
}

namespace zedivi::shop {

struct IWantToBuyChipsProductSetter;

/// One product of the chips shop: a pack of chips, or the end of advertisements.
class ShopProductExposer final : public Component, public lists::IGetRootRectTransform {
 public:
  Node& RootRectTransform() const override { return *root; }
  /// Fills the row from the product, unless it already shows one of that id: a catalogue loaded again leaves its rows
  /// as they are.
  void SetProduct(std::shared_ptr<ShopProductBase> product, bool flashSales);
  /// Ends at the next click of the buy button.
  Task<> OnClickAsync(CancellationToken token);
  /// A punch of `mainContainer`'s scale; a cancellation ends it at once.
  Task<> PlayClickAnimation(CancellationToken token);
  int ProductId() const { return currentProduct_ ? currentProduct_->Id : 0; }
  const std::shared_ptr<ShopProductBase>& Product() const { return currentProduct_; }

  Sprite stopAdsFrSprite, stopAdsEnSprite;
  std::vector<Sprite> chipsSprites;
  Gradient stopAdsBackgroundColor, classicBackgroundColor, npuBackgroundColor;
  Gradient npuOfferColor, superOfferOfferColor, popularOfferColor;
  ui::ButtonLook priceNormalColor = ui::ButtonLook::Primary, priceStopAdsColor = ui::ButtonLook::Primary;
  Vec2 mainStopAdsSize, mainNormalSize;
  Ref<Node> root, mainContainer;
  Ref<Shape> backgroundImage, offerImage;
  Ref<Image> mainImage;
  Ref<Text> priceText, chipsAmount, chipsName, offerText, freeText;
  Ref<Node> offerContainer, freeContainer;
  Ref<ui::KitButton> buttonShop;
  /// The graph of `mainContainer`, which follows the buy button's looks.
  Ref<animbind::ShopProductReceiver> receiver;

 private:
  void MyInitialize() override;
  void SetChips(const ShopProductChips& product);
  void SetStopAds();
  void OnDestroyed() override { currentProduct_.reset(); }

  std::shared_ptr<ShopProductBase> currentProduct_;
};

/// The rows of the chips shop, the end of advertisements first.
class ShopProductList final
    : public lists::ItemAsyncList<ShopProductExposer, std::shared_ptr<ShopProductBase>, int, bool> {
 public:
  bool FlashSalesOnGoing = false;

 private:
  void PrepareRepopulateListConfig(const int&, const std::vector<std::shared_ptr<ShopProductBase>>&) override {}
  void CallUpdateViewFunction(Holder& view, CancellationToken token) override {
    StartUpdate(view.ItemIndex, *view.Exposer, FlashSalesOnGoing, token);
  }
};

/// Makes the function that fills a row and buys its product at each tap.
class UpdateIemViewFromItemModelAsyncFunc : public Lifetime {
 public:
  ShopProductList::UpdateFunc Create();

 private:
  /// One filling of a row: it buys the row's product at each tap, until the row is filled again.
  static Task<> Fill(Ref<ShopProductExposer> row, std::shared_ptr<ShopProductBase> product, bool flashSales,
                     CancellationToken token, Ref<UpdateIemViewFromItemModelAsyncFunc> self);

  Inject<IWantToBuyChipsProductSetter> wantToBuyChipsProductSetter_;
  InjectOptional<SoundManagerScript> soundManagerScript_;
};

/// The list's row functions, for the list alone. `rowTemplate` builds one row.
struct ShopListInstaller {
  static void InstallBindings(Container& container, lists::ViewTemplate rowTemplate);
};

/// A row of the chips shop, with its look.
Node& BuildShopProductRow(Node& parent);

}  // namespace zedivi::shop
