/*
 * Checks that the lobby's flash-sale icons show until the end time that was set last, and hide
 * when it passes. The fixture gives the catalogue's controller a service that fails and popups
 * that do nothing, so only the end time acts on the icons. Both icons are checked together, since
 * the controller has to handle each image bound under the same id.
 */
#include "engine/canvas/image.h"
#include "engine/scene/node.h"
#include "foundation/streams/bindings.h"
#include "shop/chips/shop_chips.h"
#include "support/engine_test.h"
#include "ui/popups/popup_config.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::shop {
namespace {

struct NoCatalogue final : Lifetime, Implements<IChipsProductsService> {
  // Answers with an error value instead of throwing, so the controller takes its ordinary path for
  // a failed load.
  Task<Result<std::string>> GetChipsProducts(bool, CancellationToken) override {
    co_return Result<std::string>::Err(Exception("no catalogue"));
  }
};

struct NoPopups final : Lifetime, Implements<ui::IPopupManager> {
  void ShowPopup(ui::PopupConfig&) override {}
  void CancelPopup(ui::PopupConfig&) override {}
  bool IsPopupWaitingOrShowing(const ui::PopupConfig&) const override { return false; }
  bool IsPopupShowing(const ui::PopupConfig&) const override { return false; }
  bool PopupOpen() const override { return false; }
  void BackFromCurrentPopup() override {}
  Task<ui::PopupAnswer> Ask(ui::PopupConfig&, CancellationToken) override { co_return ui::PopupAnswer::Closed; }
};

/// The lobby's flash-sale icons, with the catalogue's controller and nothing to load.
class FlashSale : public EngineTest {
 protected:
  FlashSale() {
    LoadScene([this](Node& root) {
      Container& context = root.Context();
      context.BindInstance(MainConfig());
      IAPHelperInstallerSO::InstallBindings(context);
      context.Bind<NoCatalogue>();
      context.Bind<NoPopups>();
      context.BindInstance(popup).WithId(kPopupShopNotReceived);
      BindStream<WantToRequestShopProductStream>(context);
      BindController<ShopChipsController>(context);
      // Goes through pointers to the two fields, so each is set to its new node.
      for (Node** icon : {&first, &second}) {
        *icon = &root.AddChild("VfIcon");
        context.BindInstance((*icon)->Add<Image>()).WithId("VfIcon");
      }
      scene = &context;
    });
  }

  // The setter takes a moment, not a duration, so the wait is added to the unscaled clock: 30 s
  // asked at 10 s gives 40.
  void EndIn(Seconds time) {
    scene->Resolve<IFlashSalesEndTimeSetter>().SetEndTimeFlashSales(
        static_cast<float>((UnscaledTime() + time).count()));
  }
  bool Shown() const { return first->IsActiveSelf() && second->IsActiveSelf(); }
  // Not the opposite of Shown: when just one icon is visible, both are false and either check
  // fails.
  bool Hidden() const { return !first->IsActiveSelf() && !second->IsActiveSelf(); }

  ui::PopupConfig popup;
  Node* first = nullptr;
  Node* second = nullptr;
  Container* scene = nullptr;
};

TEST_F(FlashSale, TheIconsShowUntilTheLatestEndSet) {
  EXPECT_TRUE(Hidden());
  EndIn(30s);
  EXPECT_TRUE(Shown());
  RunFor(10s);
  // A new end replaces the earlier wait, whether it comes later or sooner.
  EndIn(90s);
  RunFor(30s);
  EXPECT_TRUE(Shown());
  // At 40 s the end moves from 100 to 60, so the icons still show at 59 and are gone at 61.
  EndIn(20s);
  RunFor(19s);
  EXPECT_TRUE(Shown());
  RunFor(2s);
  EXPECT_TRUE(Hidden());

  EndIn(60s);
  RunFor(50s);
  // An end already past hides the icons at once, with no time run.
  EndIn(-1s);
  EXPECT_TRUE(Hidden());
}

}  // namespace
}  // namespace zedivi::shop
