#pragma once

#include <string>
#include <vector>

#include "clubs/shops/boosters_shop.h"
#include "clubs/shops/shop_parts.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/event.h"
#include "lists/row_events.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"

// The boosters shop's products: one view for each booster in sight, its quantity selector, and the list.

namespace zedivi::clubs::shops {

/// A price in the language's format: a money price with up to two decimals and its currency's sign, a chips price
/// as a whole number.
std::string ShopPriceText(double price, shop::PriceType money, const std::string& currencyCode);
/// "- 8%": the discount rounded to the nearest whole number, halves to the even one.
std::string DiscountText(float discount);

/// One booster on sale.
class BoosterProductExposer final : public Component, public lists::IExposeTransform {
 public:
  static constexpr char TitleBooster[] = "CLUB_BOOSTER_SHOP_PRODUCT_TITLE_TYPE_";
  static constexpr char ShortDescBooster[] = "CLUB_BOOSTER_SHOP_PRODUCT_SHORT_DESC_TYPE_";

  /// Shows the booster at its level of quantity 1.
  void SetInfos(ShopBooster booster);
  void QtyLessHandler();
  void QtyMoreHandler();
  void HandleProductClicked();

  std::vector<Ref<Graphic>> colorizedImageList;
  Ref<Text> colorizedIcon;
  Ref<Text> textTopDesc, textBoosterScope, textBoosterDuration, textBoosterPrice, textDiscount, textQty, textQtyLabel;
  Ref<Node> iconBoosterScopeMe, iconBoosterScopeClub, chipIconImage, rootDiscount;
  Ref<ui::KitButton> btnQtyLess, btnQtyMore, btnBuy;

  ShopBooster currentBooster;
  BoosterPriceQuantity* currentQuantity = nullptr;
  Event<ShopBooster> BuyBoosterProduct;
  Event<BoosterQtyVO> BoosterChangeQtyEvent;

 private:
  void OnCreated() override;
  void UpdateQty();
  void UpdatePriceAndDiscount();
  void Move(int step);
};

class BoostersShopManagerList final : public ShopManagerList<BoosterProductExposer, GetBoostersListAnswer::Booster> {};
class BoostersShopDismissableList final : public ShopDismissableList<BoosterProductExposer> {};
/// What the list raises on its product views: a view, the views in sight, a view with its index.
using BoosterExposerEvent = lists::RowEvent<BoosterProductExposer>;
using BoosterExposersEvent = lists::RowsEvent<BoosterProductExposer>;
using BoosterExposerWithIndexEvent = lists::RowIndexEvent<BoosterProductExposer>;
using IBoosterProductRows = lists::IListRows<BoosterProductExposer>;

inline constexpr ShopListShape kBoostersShopList{kBoostersShopRoot, kBoostersShopLimitLeft, 231, 128, 12.5f};
class BoostersShopListController final
    : public ShopListController<BoostersShopManagerList, BoostersShopDismissableList,
                                IAllBoostersSortedListInfoReceivedStream, IWantToGetIAPProductBoostersStream,
                                IBoosterIAPInitCompletedStream, kBoostersShopList> {};

/// Every level change of every product view, of those made and of those to come.
class WantToChangeBoosterQtyStream final : public AbstractHotStream<BoosterQtyVO, IWantToChangeBoosterQtyStream> {
  Observable<BoosterQtyVO> Describe() override;

  /// The shop's product views, once built.
  Inject<Late<IBoosterProductRows>> rows_;
};

/// Shows the no-booster text when a catalogue lists none.
class NoBoosterAvailableTextController final : public AbstractController {
  void InitializeController() override;

  Inject<IGetBoostersListAnswerStream> answers_;
  Inject<Late<Node>> text_{kNoBoosterAvailable};
};

}  // namespace zedivi::clubs::shops
