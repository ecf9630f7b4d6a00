/*
 * Registers in the container what the two club shops and the boosters information need before
 * their canvases exist. Views are bound as Late slots, which the canvas builders in shops_view.cpp
 * later fill by resolving the same type and id. Controllers and streams are bound after the slots
 * and can therefore be created while the views are still absent. The two Add functions make the
 * purchase popups first, because a shop installer holds references to them and binds them as ready
 * instances.
 */
#include "clubs/shops/shops_installer.h"

#include "clubs/shops/booster_infos.h"
#include "clubs/shops/booster_purchase.h"
#include "clubs/shops/booster_rows.h"
#include "clubs/shops/licence_shop.h"
#include "foundation/streams/bindings.h"
#include "foundation/streams/panel_streams.h"
#include "ui/popups/popup_config.h"

namespace zedivi::clubs::shops {
// The method is const because it only reads the two popup references. An id bound here must match
// the one the canvas builder resolves, otherwise the slot stays unfilled.
void ClubsBoostersShopInstallerSO::InstallBindings(Container& container) const {
  container.BindInstance(popupBuyBoosterSuccess).WithId(kPopupBuyBoosterSuccess);
  container.BindInstance(popupBuyBoosterFailed).WithId(kPopupBuyBoosterFailed);
  // The views of the shop's canvas and of the clubs screen, given by their builds.
  container.Bind<Late<ui::FullscreenPopupScript>>().WithId(kBoostersShopRoot);
  // This has the same type as the slot above, so only the id tells them apart.
  // BuildBoostersShopCanvas puts the same popup script into both.
  container.Bind<Late<ui::FullscreenPopupScript>>().WithId(kBoostersShopFullScreen);
  container.Bind<Late<ui::IBaseButton>>().WithId(kBoostersShopClose);
  // These two slots carry no id, as their types are specific to this canvas. Both are filled from
  // one animator binding.
  container.Bind<Late<animbind::CanvasBoostersShopControllerReceiver>>();
  container.Bind<Late<animbind::CanvasBoostersShopControllerDispatcher>>();
  // The manager type comes first here and the view type second, the reverse of AddShopList in the
  // view code. The two ids name the slots for the shop's root and for the node that limits its
  // list.
  BindLateShopList<BoostersShopManagerList, BoostersShopDismissableList>(container, kBoostersShopRoot,
                                                                         kBoostersShopLimitLeft);
  container.Bind<Late<IBoosterProductRows>>();
  container.Bind<Late<Node>>().WithId(kNoBoosterAvailable);
  // This button and the three slots after it lie outside the canvas: BuildBoostersShopCanvas sets
  // none of them.
  container.Bind<Late<ui::IBaseButton>>().WithId(kMyClubBoostersButton);
  container.Bind<Late<ui::IBaseButton>>().WithId(kJournalCurrentBooster);
  container.Bind<Late<Node>>().WithId(kHeaderElementBuy);
  container.Bind<Late<Node>>().WithId(kHeaderElementBooster);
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
}

// The fields are initialised in their declared order, so the success popup is made before the
// failure one. The installer keeps references only, so both popups must outlive it.
ClubsBoostersShopInstallerSO AddClubsBoostersShopInstallerSO(Node& owner) {
  return {.popupBuyBoosterSuccess = ui::AddNotice(owner, "CLUB_BUY_BOOSTER_SUCCESS_POPUP_TITLE", ""),
          .popupBuyBoosterFailed = ui::AddNotice(owner, "CLUB_BUY_BOOSTER_FAILED_POPUP_TITLE", "")};
}

void ClubsLicencePackShopInstallerSO::InstallBindings(Container& container) const {
  container.BindInstance(popupBuyLicencePackSuccess).WithId(kPopupBuyLicencePackSuccess);
  container.BindInstance(popupBuyLicencePackFailed).WithId(kPopupBuyLicencePackFailed);
  // The views of the shop's canvas, of the members section and of the join requests, given by their builds.
  container.Bind<Late<ui::FullscreenPopupScript>>().WithId(kLicenceShopRoot);
  container.Bind<Late<ui::IBaseButton>>().WithId(kLicenceShopClose);
  container.Bind<Late<animbind::CanvasLicencePackShopControllerReceiver>>();
  container.Bind<Late<animbind::CanvasLicencePackShopControllerDispatcher>>();
  BindLateShopList<LicencePackShopManagerList, LicencePackShopDismissableList>(container, kLicenceShopRoot,
                                                                               kLicenceShopLimitLeft);
  container.Bind<Late<ILicencePackProductRows>>();
  // The node is a message that starts hidden, while the text below is the description shown above
  // the packs.
  container.Bind<Late<Node>>().WithId(kMaxMemberCountReached);
  container.Bind<Late<Text>>().WithId(kMaxMemberCountText);
  // This button belongs to the members section, so BuildLicencePackShopCanvas does not set it.
  container.Bind<Late<ui::IBaseButton>>().WithId(kMembersLicenceButton);
  BindController<LicencePackShopAnimatorControllerController>(container);
  BindController<LicencePackShopListController>(container);
  BindStream<GetLicencePackListAnswerStream>(container);
  BindStream<LicencePackListFailedStream>(container);
  BindStream<WantToGetIAPProductLicencesStream>(container);
  BindStream<WantToCloseLicencePackShopStream>(container);
  BindStream<WantToOpenLicencePackShopStream>(container);
  BindStream<BuyLicencePackAnswerStream>(container);
  BindStream<WantToBuyLicencePackProductStream>(container);
  BindStream<WantToBuyChipLicencePackStream>(container);
  BindStream<WantToBuyRealMoneyLicencePackStream>(container);
  BindStream<AllLicencePackListInfoReceivedStream>(container);
  BindStream<LicencePackTransactionFinishedStream>(container);
  BindStream<WantToInitLicencePurchaseAnswerStream>(container);
  BindController<LicencePackShopBuyProductController>(container);
  BindController<MaximumMemberCountDescriptionTextController>(container);
  BindController<NoLicencePackAvailableTextController>(container);
}

ClubsLicencePackShopInstallerSO AddClubsLicencePackShopInstallerSO(Node& owner) {
  return {.popupBuyLicencePackSuccess = ui::AddNotice(owner, "CLUB_BUY_LICENCEPACK_SUCCESS_POPUP_TITLE", ""),
          .popupBuyLicencePackFailed = ui::AddNotice(owner, "CLUB_BUY_LICENCEPACK_FAILED_POPUP_TITLE", "")};
}

// There are no popups to hold, so the method is static and needs no installer object.
void ClubsBoostersInfosInstallerSO::InstallBindings(Container& container) {
  // The views of the canvas, given by its build; its button to the shop is the shop's.
  container.Bind<Late<ui::IBaseButton>>().WithId(kInfosShopButton);
  container.Bind<Late<ui::IBaseButton>>().WithId(kInfosClose);
  container.Bind<Late<ui::FullscreenPopupScript>>().WithId(kInfosFullScreen);
  container.Bind<Late<Node>>().WithId(kInfosRoot);
  container.Bind<Late<Text>>().WithId(kInfosReminderDesc);
  // The next three slots share one id and differ by type alone: the block itself, its line of text
  // and its timer.
  container.Bind<Late<Node>>().WithId(kInfosTimeInfos);
  container.Bind<Late<Text>>().WithId(kInfosTimeInfos);
  container.Bind<Late<ui::TimerScript>>().WithId(kInfosTimeInfos);
  container.Bind<Late<Text>>().WithId(kInfosMultiplier);
  container.Bind<Late<animbind::CanvasBoosterInfosControllerReceiver>>();
  container.Bind<Late<animbind::CanvasBoosterInfosControllerDispatcher>>();
  // Filled later than the other slots of this canvas, when the panel starts rather than while it
  // is being built.
  container.Bind<Late<ClubsBoosterInfosListManager>>();
  BindController<CanvasBoostersInfosController>(container);
  BindStream<CanvasBoosterInfosOpenStream>(container);
}

}  // namespace zedivi::clubs::shops
