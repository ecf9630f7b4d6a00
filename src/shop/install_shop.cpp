#include "shop/install_shop.h"

#include "foundation/streams/bindings.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/lobby_contracts.h"
#include "shop/chest/canvas_animation.h"
#include "shop/chips/buy_product.h"
#include "shop/chips/canvas_shop.h"
#include "shop/incentive/popup_shop_incentive.h"
#include "shop/incentive/shop_incentive.h"
#include "ui/chips_amount_animator.h"
#include "ui/kit.h"
#include "ui/popups/popup_config.h"
#include "ui/screen_host.h"

namespace zedivi::shop {
namespace {

/// Opens the shop at each wish of the scene to go there.
class GoToShopController final : public AbstractController {
  void InitializeController() override {
    wishes_->Subscribe(*this, [this](Unit) { shop_->GoToShop(); });
  }

  Inject<IWantToGoToShopStream> wishes_;
  Inject<ChipsShopEntryScript> shop_;
};

/// The sale's tag on the top bar's shop button, shown while a flash sale lasts.
void AddFlashSaleIcon(Node& button) {
  auto& tag = ui::Picture(button, "FlashSale", "shop/sale_tag", TopRight({-10, -10}, {34, 34}));
  tag.GetNode().SetActive(false);
  button.Context().BindInstance(tag).WithId(kVfIcon);
}

/// The special offer: its popup among the others; the top bar's button reaches it through its controller.
void AddShopIncentive(Container& context) {
  auto& popups = context.Resolve<ui::PopupManager>();
  Node& layer = *popups.GetNode().Parent();
  popups.popupShopIncentive = {
      .build = [views = Ref<Node>(layer)]() -> ui::PopupShopIncentive& { return BuildPopupShopIncentive(*views); }};
  // The offer's controller holds its view from the start.
  context.BindInstance(popups.popupShopIncentive);
}

}  // namespace

ui::PopupConfig& AddShopPromotionPopupConfig(Node& owner) {
  auto& config = ui::AddNotice(owner, "", "", ui::TypePopup::ShopPromotion);
  config.HideOnclick = false;
  return config;
}

void InstallLobbyShop(ui::ScreenHost& host) {
  Node& root = host.Root();
  Container& context = root.Context();
  ShopChipsInstaller::InstallBindings(root);
  BuildCanvasAnimationFullScreen(root);

  auto& shop = InstallShop(host);
  shop.built.Connect(
      shop, [&context](CanvasShopScript& built) { context.Resolve<ui::IChipsLabels>().AddLabel(*built.balance); });
  BindController<GoToShopController>(context);
  // The rest of the link's path chooses nothing.
  for (const char* word : {"shop", "classicshop"}) {
    host.Link(word).Connect(shop, [&shop](const std::string&) { shop.GoToShop(); });
  }
  AddFlashSaleIcon(context.Resolve<Node>(kShopButtonContainerId));
  AddShopIncentive(context);
}

}  // namespace zedivi::shop
