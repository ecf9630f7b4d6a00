#include "app/lobby_parts.h"
#include "foundation/streams/bindings.h"
#include "shop/chest/canvas_animation.h"
#include "shop/chips/buy_product.h"
#include "shop/chips/canvas_shop.h"
#include "ui/kit.h"

namespace zedivi::app {
namespace {

/// The special offer that each answer of the lobby's start brings.
class ShopIncentivesStream final : public AbstractBasicStream<shop::ShopIncentivesJson, shop::IShopIncentivesStream> {
  Observable<shop::ShopIncentivesJson> Describe() override {
    return initLobbyAnswerStream_->Map([](const lobby::InitLobby& answer) { return answer.ProductIncentive; });
  }

  Inject<lobby::IInitLobbyAnswerStream> initLobbyAnswerStream_;
};

/// The sale's tag on a button of the top menu, shown while a flash sale lasts.
void AddFlashSaleIcon(Node& button) {
  auto& tag = ui::Picture(button, "FlashSale", "shop/sale_tag", TopRight({-10, -10}, {34, 34}));
  tag.GetNode().SetActive(false);
  button.Context().BindInstance(tag).WithId("VfIcon");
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
  const auto open = [&shop] { shop.GoToShopTask(shop.Token()).Forget(shop); };
  auto& menu = *parts.top.menu;
  menu.goToShop.Connect(shop, open);
  parts.logic->GoToShop.Connect(shop, open);
  AddFlashSaleIcon(*menu.shopButton);
}

}  // namespace zedivi::app
