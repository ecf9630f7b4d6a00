#include "app/lobby_parts.h"
#include "foundation/streams/bindings.h"
#include "lobby/links/deeplink_manager.h"
#include "lobby/menus/chips_amount_controller.h"
#include "shop/chest/canvas_animation.h"
#include "shop/chips/buy_product.h"
#include "shop/chips/canvas_shop.h"
#include "shop/incentive/popup_shop_incentive.h"
#include "shop/incentive/shop_incentive.h"
#include "ui/kit.h"
#include "ui/popups/popup_config.h"

namespace zedivi::app {
namespace {

/// The special offer that each answer of the lobby's start brings.
class ShopIncentivesStream final : public AbstractBasicStream<shop::ShopIncentivesJson, shop::IShopIncentivesStream> {
  Observable<shop::ShopIncentivesJson> Describe() override {
    return initLobbyAnswerStream_->Map([](const lobby::InitLobby& answer) { return answer.ProductIncentive; });
  }

  Inject<lobby::IInitLobbyAnswerStream> initLobbyAnswerStream_;
};

/// Shows the special offer's button while the offer runs, with its countdown, and opens the offer from it.
class ShopIncentiveButton final : public Component {
 public:
  Ref<lobby::CanvasLobbyMenuTopScript> menu;

 private:
  void MyInitialize() override {
    auto& top = *menu;
    timeLeft_->Subscribe(*this, [&top](const shop::ShopIncentiveTimeLeft& left) {
      top.shopIncentiveButton->SetActive(left.TimeLeft > 0);
      if (left.TimeLeft > 0) {
        top.shopIncentiveTimer->Initialize(Seconds(left.TimeLeft), UnscaledTime());
      }
    });
    top.showShopIncentive.Connect(*this, [this] { setter_->ShowShopIncentiveFromButton(); });
  }

  Inject<shop::IShopIncentiveTimeLeftStream> timeLeft_;
  Inject<shop::IWantToShowShopIncentiveSetter> setter_;
};

/// The sale's tag on a button of the top menu, shown while a flash sale lasts.
void AddFlashSaleIcon(Node& button) {
  auto& tag = ui::Picture(button, "FlashSale", "shop/sale_tag", TopRight({-10, -10}, {34, 34}));
  tag.GetNode().SetActive(false);
  button.Context().BindInstance(tag).WithId("VfIcon");
}

/// The special offer: its popup among the others, and its button in the top menu while it runs.
void AddShopIncentive(LobbyParts& parts) {
  Node& layer = *parts.popups->GetNode().Parent();
  // Built the first time that the offer shows.
  parts.popups->AddView({ui::TypePopup::ShopPromotion}, [views = Ref<Node>(layer)]() -> ui::IPopupBase& {
    return shop::BuildPopupShopIncentive(*views);
  });
  auto& config = ui::AddNotice(layer, "", "", ui::TypePopup::ShopPromotion);
  config.HideOnclick = false;
  Container& context = parts.root.Context();
  context.BindInstance(config).WithId("ShopPromotionPopupConfig");
  BindController<shop::PopupShopIncentiveController>(context);

  auto& menu = *parts.top.menu;
  auto& button = menu.GetNode().Add<ShopIncentiveButton>();
  button.menu = menu;
}

}  // namespace

void AddShop(LobbyParts& parts) {
  Node& root = parts.root;
  Container& context = root.Context();
  shop::ShopChipsInstaller::InstallBindings(root);
  BindStream<ShopIncentivesStream>(context);
  shop::CanvasAnimationFullScreenInstaller::InstallBindings(context);
  shop::BuildCanvasAnimationFullScreen(root);

  auto& shop = shop::InstallShop(*parts.host);
  shop.built.Connect(shop, [&context](shop::CanvasShopScript& built) {
    context.Resolve<lobby::ChipsAmountController>().AddLabel(*built.balance);
  });
  const auto open = [&shop] { shop.GoToShop(); };
  auto& menu = *parts.top.menu;
  menu.goToShop.Connect(shop, open);
  parts.logic->GoToShop.Connect(shop, open);
  root.Context().Resolve<lobby::DeeplinkManagerScript>().showShop.Connect(shop, open);
  AddFlashSaleIcon(*menu.shopButton);
  AddShopIncentive(parts);
}

}  // namespace zedivi::app
