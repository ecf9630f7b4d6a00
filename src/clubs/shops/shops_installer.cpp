#include "clubs/shops/shops_installer.h"

#include "clubs/shops/booster_infos.h"
#include "clubs/shops/booster_purchase.h"
#include "clubs/shops/booster_rows.h"
#include "clubs/shops/licence_shop.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs::shops {

void ClubsBoostersShopInstallerSO::InstallBindings(Container& container) {
  BindController<BoostersShopAnimatorControllerController>(container);
  BindController<BoostersShopListController>(container);
  BindController<GetBoostersListAnswerStream>(container);
  BindStream<BoostersListFailedStream>(container);
  BindController<NoBoosterAvailableTextController>(container);
  BindController<BoosterShopOpenButtonController>(container);
  BindStream<WantToGetIAPProductBoostersStream>(container);
  BindStream<BoostersShopClosesStream>(container);
  BindStream<WantToCloseBoostersShopStream>(container);
  BindStream<WantToOpenBoostersShopStream>(container);
  BindController<BoosterChipsPurchaseStream>(container);
  BindStream<BuyBoosterChipsAnswerStream>(container);
  BindStream<WantToBuyBoosterProductStream>(container);
  BindStream<WantToBuyChipBoosterProductStream>(container);
  BindStream<WantToBuyRealMoneyBoosterStream>(container);
  BindStream<AllBoostersListInfoReceivedStream>(container);
  BindStream<AllBoostersSortedListInfoReceivedStream>(container);
  BindStream<BoosterTransactionFinishedStream>(container);
  BindController<BoostersShopBuyProductController>(container);
  BindStream<BoosterShopClosedWithoutPurchaseStream>(container);
  BindStream<WantToChangeBoosterQtyStream>(container);
  BindStream<WantToBuyBoosterWithQtyStream>(container);
  BindStream<BuyBoosterCloseClubsCanvasStream>(container);
}

void ClubsLicencePackShopInstallerSO::InstallBindings(Container& container) {
  BindController<LicencePackShopAnimatorControllerController>(container);
  BindController<LicencePackShopListController>(container);
  BindController<GetLicencePackListAnswerStream>(container);
  BindStream<LicencePackListFailedStream>(container);
  BindStream<WantToGetIAPProductLicencesStream>(container);
  BindStream<WantToCloseLicencePackShopStream>(container);
  BindStream<WantToOpenLicencePackShopStream>(container);
  BindController<LicenceChipsPurchaseStream>(container);
  BindStream<BuyLicencePackAnswerStream>(container);
  BindStream<WantToBuyLicencePackProductStream>(container);
  BindStream<WantToBuyChipLicencePackStream>(container);
  BindStream<WantToBuyRealMoneyLicencePackStream>(container);
  BindStream<AllLicencePackListInfoReceivedStream>(container);
  BindStream<LicencePackTransactionFinishedStream>(container);
  BindController<WantToInitLicencePurchaseAnswerStream>(container);
  BindController<LicencePackShopBuyProductController>(container);
  BindController<MaximumMemberCountDescriptionTextController>(container);
  BindController<NoLicencePackAvailableTextController>(container);
  BindStream<BuyLicencePackCloseClubsCanvasStream>(container);
}

void ClubsBoostersInfosInstallerSO::InstallBindings(Container& container) {
  BindStream<BoosterInfosOpenClickStream>(container);
  AddOutlet<IBoosterInfosShopClickStream>(container);
  KeepLatest<IClubsConfigStream>(container);
  KeepLatest<IMyClubOverviewActiveBoostersStream>(container);
  KeepLatest<IMyClubOverviewBoosterShortestTimeLeftStream>(container);
  KeepLatest<IMyClubBoosterCumulativeMultiplierStream>(container);
}

void InstallBoosterInfosCanvas(Container& container) {
  ReadLatest<IClubsConfigStream>(container);
  ReadLatest<IMyClubOverviewActiveBoostersStream>(container);
  ReadLatest<IMyClubOverviewBoosterShortestTimeLeftStream>(container);
  ReadLatest<IMyClubBoosterCumulativeMultiplierStream>(container);
  BindController<CanvasBoostersInfosController>(container);
  BindStream<CanvasBoosterInfosOpenStream>(container);
  BindController<BoosterInfosShopButtonController>(container);
  BindStream<BoosterInfosShopClickStream>(container);
  FeedOutlet<IBoosterInfosShopClickStream>(container);
}

}  // namespace zedivi::clubs::shops
