#include "clubs/shops/shops_installer.h"

#include "clubs/shops/booster_infos.h"
#include "clubs/shops/booster_purchase.h"
#include "clubs/shops/booster_rows.h"
#include "clubs/shops/licence_shop.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"
#include "ui/popups/popup_config.h"

namespace zedivi::clubs::shops {
namespace {

using LicenceShopReads = PanelReads<IMaxMemberCountStream>;
using BoosterInfosReads =
    PanelReads<IClubsConfigStream, IMyClubOverviewActiveBoostersStream, IMyClubOverviewBoosterShortestTimeLeftStream,
               IMyClubBoosterCumulativeMultiplierStream>;

}  // namespace

void ClubsBoostersShopInstallerSO::InstallBindings(Container& container) {
  AddOutlet<IWantToOpenBoostersShopStream>(container);
  // Heard from the lobby's start: by the spinner, the ads and the clubs screen's closing.
  AddOutlet<IBoostersListFailedStream>(container);
  AddOutlet<IBuyBoosterChipsAnswerStream>(container);
  AddOutlet<IAllBoostersListInfoReceivedStream>(container);
  AddOutlet<IBoosterShopClosedWithoutPurchaseStream>(container);
}

void BoostersShopCanvasInstaller::InstallBindings(Container& container) {
  BindController<BoostersShopAnimatorControllerController>(container);
  BindController<BoostersShopListController>(container);
  BindController<GetBoostersListAnswerStream>(container);
  BindStream<BoostersListFailedStream>(container);
  FeedOutlet<IBoostersListFailedStream>(container);
  BindController<NoBoosterAvailableTextController>(container);
  BindStream<WantToGetIAPProductBoostersStream>(container);
  BindStream<BoostersShopClosesStream>(container);
  BindStream<WantToCloseBoostersShopStream>(container);
  BindStream<BuyBoosterChipsAnswerStream>(container);
  FeedOutlet<IBuyBoosterChipsAnswerStream>(container);
  BindStream<WantToBuyBoosterProductStream>(container);
  BindStream<WantToBuyChipBoosterProductStream>(container);
  BindStream<WantToBuyRealMoneyBoosterStream>(container);
  BindStream<AllBoostersListInfoReceivedStream>(container);
  FeedOutlet<IAllBoostersListInfoReceivedStream>(container);
  BindStream<AllBoostersSortedListInfoReceivedStream>(container);
  BindStream<BoosterTransactionFinishedStream>(container);
  BindController<BoostersShopBuyProductController>(container);
  BindStream<BoosterShopClosedWithoutPurchaseStream>(container);
  FeedOutlet<IBoosterShopClosedWithoutPurchaseStream>(container);
  BindStream<WantToChangeBoosterQtyStream>(container);
  BindStream<WantToBuyBoosterWithQtyStream>(container);
}

void ClubsLicencePackShopInstallerSO::InstallBindings(Container& container) const {
  container.BindInstance(popupBuyLicencePackSuccess).WithId(kPopupBuyLicencePackSuccess);
  container.BindInstance(popupBuyLicencePackFailed).WithId(kPopupBuyLicencePackFailed);
  AddOutlet<IWantToOpenLicencePackShopStream>(container);
  // Heard from the lobby's start: by the spinner and the clubs screen's closing.
  AddOutlet<ILicencePackListFailedStream>(container);
  AddOutlet<IBuyLicencePackAnswerStream>(container);
  AddOutlet<IAllLicencePackListInfoReceivedStream>(container);
  LicenceShopReads::Keep(container);
}

ClubsLicencePackShopInstallerSO AddClubsLicencePackShopInstallerSO(Node& owner) {
  return {.popupBuyLicencePackSuccess = ui::AddNotice(owner, "CLUB_BUY_LICENCEPACK_SUCCESS_POPUP_TITLE", ""),
          .popupBuyLicencePackFailed = ui::AddNotice(owner, "CLUB_BUY_LICENCEPACK_FAILED_POPUP_TITLE", "")};
}

void LicencePackShopCanvasInstaller::InstallBindings(Container& container) {
  LicenceShopReads::Read(container);
  BindController<LicencePackShopAnimatorControllerController>(container);
  BindController<LicencePackShopListController>(container);
  BindController<GetLicencePackListAnswerStream>(container);
  BindStream<LicencePackListFailedStream>(container);
  FeedOutlet<ILicencePackListFailedStream>(container);
  BindStream<WantToGetIAPProductLicencesStream>(container);
  BindStream<WantToCloseLicencePackShopStream>(container);
  BindStream<BuyLicencePackAnswerStream>(container);
  FeedOutlet<IBuyLicencePackAnswerStream>(container);
  BindStream<WantToBuyLicencePackProductStream>(container);
  BindStream<WantToBuyChipLicencePackStream>(container);
  BindStream<WantToBuyRealMoneyLicencePackStream>(container);
  BindStream<AllLicencePackListInfoReceivedStream>(container);
  FeedOutlet<IAllLicencePackListInfoReceivedStream>(container);
  BindStream<LicencePackTransactionFinishedStream>(container);
  BindStream<WantToInitLicencePurchaseAnswerStream>(container);
  BindController<LicencePackShopBuyProductController>(container);
  BindController<MaximumMemberCountDescriptionTextController>(container);
  BindController<NoLicencePackAvailableTextController>(container);
}

void ClubsBoostersInfosInstallerSO::InstallBindings(Container& container) {
  AddOutlet<IBoosterInfosOpenClickStream>(container);
  AddOutlet<IBoosterInfosShopClickStream>(container);
  BoosterInfosReads::Keep(container);
}

void BoosterInfosCanvasInstaller::InstallBindings(Container& container) {
  BoosterInfosReads::Read(container);
  BindController<CanvasBoostersInfosController>(container);
  BindStream<CanvasBoosterInfosOpenStream>(container);
  BindController<BoosterInfosShopButtonController>(container);
  BindStream<BoosterInfosShopClickStream>(container);
  FeedOutlet<IBoosterInfosShopClickStream>(container);
}

void ShopOpenersInstaller::InstallBindings(Container& container) {
  BindController<BoosterShopOpenButtonController>(container);
  BindStream<WantToOpenBoostersShopStream>(container);
  FeedOutlet<IWantToOpenBoostersShopStream>(container);
  BindStream<WantToOpenLicencePackShopStream>(container);
  FeedOutlet<IWantToOpenLicencePackShopStream>(container);
  BindStream<BoosterInfosOpenClickStream>(container);
  FeedOutlet<IBoosterInfosOpenClickStream>(container);
}

}  // namespace zedivi::clubs::shops
