#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "analytics/event_logger.h"
#include "animbind/canvas_licence_pack_shop_controller.h"
#include "clubs/chat/kind_streams.h"
#include "clubs/club_services.h"
#include "clubs/config/config_streams.h"
#include "clubs/main_menu/sections.h"
#include "clubs/requests/request_counts.h"
#include "clubs/shops/contracts.h"
#include "clubs/shops/shop_parts.h"
#include "engine/canvas/text.h"
#include "engine/di/late.h"
#include "foundation/config/config_asset.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "lists/row_events.h"
#include "shop/iap/confirm_purchase.h"
#include "shop/iap/iap_helper.h"
#include "shop/iap/iap_manager.h"
#include "shop/iap/purchase_start.h"
#include "shop/purchase_services.h"
#include "shop/shop_records.h"
#include "ui/back_button.h"
#include "ui/buttons/base_buttons.h"
#include "ui/chips_amount_animator.h"
#include "ui/kit.h"
#include "ui/popups/popup_manager.h"
#include "ui/screen_host.h"

// The licence-pack shop: what opens it, its catalogue with the store's prices, its list, and its purchases with chips
// or with money.

namespace zedivi::clubs::shops {

inline constexpr char kMembersLicenceButton[] = "Clubs/MyClub/Members/LicencePack/BuyButton";
inline constexpr char kLicenceShopClose[] = "CanvasLicencePackShop/Top/ButtonClose";
inline constexpr char kLicenceShopRoot[] = "CanvasLicencePackShop/Root";
inline constexpr char kLicenceShopLimitLeft[] = "CanvasLicencePackShop/List/LimitLeft";
inline constexpr char kMaxMemberCountReached[] = "Lobby/Clubs/MyClub/LicencePackShop/MaxMemberCountReached";
inline constexpr char kMaxMemberCountText[] = "Lobby/Clubs/MyClub/LicencePackShop/MaxMemberCountText";
inline constexpr char kPopupBuyLicencePackSuccess[] = "PopupBuyLicencePackSuccess";
inline constexpr char kPopupBuyLicencePackFailed[] = "PopupBuyLicencePackFailed";

/// The text of a chips purchase's status.
std::string BuyLicencePackFailureKey(BuyLicencePackEnum status);

/// The shop, built at its first opening.
struct LicencePackShopCanvas {
  ui::LazyPanel panel;
};

/// The members' licence button and the join requests' one. The shop is built before a click reaches anyone, so that
/// its own controllers hear the click that opens it.
class WantToOpenLicencePackShopStream final : public AbstractHotStream<Unit, IWantToOpenLicencePackShopStream> {
  Observable<Unit> Describe() override;

  Inject<LicencePackShopCanvas> canvas_;
  /// The members section's button, once the clubs screen is built.
  Inject<Late<ui::IBaseButton>> members_{kMembersLicenceButton};
  /// The join requests' button, where they are, once their screen is built.
  InjectOptional<Late<ui::IBaseButton>> requests_{kJoinRequestsBuyLicence};
};

/// The catalogue, asked at each opening and at each licence message of the club while the shop is open.
class GetLicencePackListAnswerStream final
    : public LatestCatalogue<GetLicencePackListAnswer, IGetLicencePackListAnswerStream> {
  void InitializeController() override;
  Task<Result<std::string>> Call(CancellationToken token) override {
    return service_->GetLicencePackList(std::move(token));
  }

  Inject<IWantToOpenLicencePackShopStream> open_;
  Inject<chat::IClubLicencePurchasedStream> purchased_;
  Inject<chat::IClubLicenceCancelledStream> cancelled_;
  Inject<chat::IClubLicenceCancelledByAdminStream> cancelledByAdmin_;
  Inject<Late<animbind::CanvasLicencePackShopControllerDispatcher>> shop_;
  Inject<IClubShopsService> service_;
};

/// A catalogue call that failed: the shop closes, and the spinner hides.
struct ILicencePackListFailedStream : virtual IObservable<Unit> {};
class LicencePackListFailedStream final : public AbstractBasicStream<Unit, ILicencePackListFailedStream> {
  Observable<Unit> Describe() override { return catalogue_->Failures(); }

  Inject<ICatalogueFailures<GetLicencePackListAnswer>> catalogue_;
};

/// One pack on sale; observed, it gives the packs that the player chooses to buy.
class LicencePackProductExposer final : public ui::BaseButtonSound,
                                        public lists::IExposeTransform,
                                        public virtual IObservable<ShopLicencePack> {
 public:
  rx_detail::Source Untyped() const override { return purchaseSubject.Untyped(); }

  static constexpr char DescLicencePackProductSingular[] = "CLUB_LICENCEPACK_SHOP_PRODUCT_LICENCECOUNT_SINGULAR";
  static constexpr char DescLicencePackProductPlural[] = "CLUB_LICENCEPACK_SHOP_PRODUCT_LICENCECOUNT_PLURAL";

  void SetInfos(ShopLicencePack pack);
  void HandleProductClicked();

  Ref<Text> textLicencePackLicenceCountValue, textLicencePackLicenceCountDescriptionDesc, textLicencePackPrice;
  Ref<Node> chipIconImage;
  /// Its click plays no sound of its own: the view plays it for a pack chosen.
  Ref<ui::KitButton> btnBuy;
  ShopLicencePack currentLicences;
  Subject<ShopLicencePack> purchaseSubject;

 private:
  void OnCreated() override;
};

class LicencePackShopManagerList final
    : public ShopManagerList<LicencePackProductExposer, GetLicencePackListAnswer::LicencePack> {};
class LicencePackShopDismissableList final : public ShopDismissableList<LicencePackProductExposer> {};
/// What the list raises on its product views: a view, the views in sight, a view with its index.
using LicencePackExposerEvent = lists::RowEvent<LicencePackProductExposer>;
using LicencePackExposersEvent = lists::RowsEvent<LicencePackProductExposer>;
using LicencePackExposerWithIndexEvent = lists::RowIndexEvent<LicencePackProductExposer>;
using ILicencePackProductRows = lists::IListRows<LicencePackProductExposer>;

inline constexpr ShopListShape kLicencePackShopList{kLicenceShopRoot, kLicenceShopLimitLeft, 200, 128, 15};
class LicencePackShopListController final
    : public ShopListController<LicencePackShopManagerList, LicencePackShopDismissableList,
                                IAllLicencePackListInfoReceivedStream, IWantToGetIAPProductLicencesStream,
                                ILicencePackIAPInitCompletedStream, kLicencePackShopList> {};

/// Each answer's packs, in the server's order, once the store step is done.
class AllLicencePackListInfoReceivedStream final
    : public AbstractHotStream<ShopLicencePacks, IAllLicencePackListInfoReceivedStream> {
  Observable<ShopLicencePacks> Describe() override;

  Inject<IGetLicencePackListAnswerStream> answers_;
  Inject<ILicencePackIAPInitCompletedStream> storeSteps_;
  Inject<shop::IIAPManager> iapManager_;
  Inject<shop::IIAPHelper> iapHelper_;
};

class WantToCloseLicencePackShopStream final : public AbstractHotStream<Unit, IWantToCloseLicencePackShopStream> {
  Observable<Unit> Describe() override;

  Inject<Late<ui::IBaseButton>> close_{kLicenceShopClose};
  Inject<IBuyLicencePackAnswerStream> answers_;
  Inject<shop::IConfirmedTransactionParametersStream> confirmed_;
  Inject<ILicencePackIAPInitCompletedStream> storeSteps_;
  Inject<ILicencePackListFailedStream> failed_;
};

/// Puts the shop on screen at an opening that follows a close, and away when its graph leaves a closing state.
class LicencePackShopAnimatorControllerController final : public AbstractController {
  void InitializeController() override;

  Inject<IWantToOpenLicencePackShopStream> open_;
  Inject<IWantToCloseLicencePackShopStream> close_;
  Inject<IGetLicencePackListAnswerStream> answers_;
  // The canvas's, once built.
  Inject<Late<ui::FullscreenPopupScript>> fullscreen_{kLicenceShopRoot};
  Inject<Late<animbind::CanvasLicencePackShopControllerReceiver>> receiver_;
  Inject<Late<animbind::CanvasLicencePackShopControllerDispatcher>> dispatcher_;
  std::unique_ptr<Lifetime> enabled_;
};

class NoLicencePackAvailableTextController final : public AbstractController {
  void InitializeController() override;

  Inject<IGetLicencePackListAnswerStream> answers_;
  Inject<Late<Node>> object_{kMaxMemberCountReached};
};

class MaximumMemberCountDescriptionTextController final : public AbstractController {
  void InitializeController() override;

  Inject<IMaxMemberCountStream> maximum_;
  Inject<Late<Text>> text_{kMaxMemberCountText};
};

// The purchases.

class WantToBuyLicencePackProductStream final
    : public AbstractHotStream<ShopLicencePack, IWantToBuyLicencePackProductStream> {
  Observable<ShopLicencePack> Describe() override;

  Inject<Late<ILicencePackProductRows>> rows_;
};

template <shop::PriceType Money, class Contract>
class WantToBuyLicencePackWith final : public AbstractHotStream<ShopLicencePack, Contract> {
  Observable<ShopLicencePack> Describe() override {
    return clicks_->Filter([](const ShopLicencePack& pack) { return pack->MoneyToUse == Money; });
  }

  Inject<IWantToBuyLicencePackProductStream> clicks_;
};
using WantToBuyChipLicencePackStream =
    WantToBuyLicencePackWith<shop::PriceType::Jeton, IWantToBuyChipLicencePackStream>;
using WantToBuyRealMoneyLicencePackStream =
    WantToBuyLicencePackWith<shop::PriceType::RealMoney, IWantToBuyRealMoneyLicencePackStream>;

using ILicenceChipsPurchases = IChipsPurchases<ShopLicencePack, BuyLicencePackAnswer>;
using LicenceChipsPurchase = ILicenceChipsPurchases::Purchase;

/// Sends each chips click at once; the answers come as they arrive. A call that fails gives nothing.
class BuyLicencePackAnswerStream final
    : public AbstractHotStream<BuyLicencePackAnswer, IBuyLicencePackAnswerStream, ILicenceChipsPurchases> {
 public:
  const IObservable<LicenceChipsPurchase>& Purchases() const override { return purchases_; }

 private:
  Observable<BuyLicencePackAnswer> Describe() override;
  Task<std::optional<LicenceChipsPurchase>> Buy(ShopLicencePack pack, CancellationToken token);

  Subject<LicenceChipsPurchase> purchases_;
  Inject<IWantToBuyChipLicencePackStream> clicks_;
  Inject<IClubShopsService> service_;
};

/// Each purchase with money, with the server's record of it.
class WantToInitLicencePurchaseAnswerStream final
    : public AbstractHotStream<std::pair<ShopLicencePack, Result<shop::InitPurchaseAnswer>>,
                               IWantToInitLicencePurchaseAnswerStream> {
  using Record = std::pair<ShopLicencePack, Result<shop::InitPurchaseAnswer>>;
  Observable<Record> Describe() override;
  Task<Record> Init(ShopLicencePack pack, CancellationToken token);

  Inject<IWantToBuyRealMoneyLicencePackStream> clicks_;
  Inject<shop::IPurchaseRecordService> records_;
};

class LicencePackTransactionFinishedStream final
    : public AbstractHotStream<Unit, ILicencePackTransactionFinishedStream> {
  Observable<Unit> Describe() override;

  Inject<IObservable<shop::PurchaseFailedProduct>> failures_;
  Inject<IBuyLicencePackAnswerStream> answers_;
  Inject<shop::IConfirmedTransactionParametersStream> confirmed_;
};

class WantToGetIAPProductLicencesStream final
    : public AbstractHotStream<std::vector<int>, IWantToGetIAPProductLicencesStream> {
  Observable<std::vector<int>> Describe() override;

  Inject<IGetLicencePackListAnswerStream> answers_;
};

/// The result popups of both roads, the chips that a purchase costs, and the store's purchases.
class LicencePackShopBuyProductController final : public AbstractController {
  void InitializeController() override;
  void ShowSuccess(int licenceCount);
  void ShowFailed(const std::string& key, bool toChipsShop = false);

  Inject<IWantToInitLicencePurchaseAnswerStream> records_;
  Inject<ILicenceChipsPurchases> chips_;
  Inject<shop::IConfirmedTransactionParametersStream> confirmed_;
  Inject<IObservable<shop::PurchaseFailedProduct>> failures_;
  Inject<shop::IPurchaseRecordService> recordService_;
  Inject<AbstractConfigAsset> config_;
  Inject<ui::IChipsAmountAnimator> chipsAmount_;
  Inject<ui::IPopupManager> popups_;
  Inject<shop::IStartPurchase> startPurchase_;
  Inject<ui::PopupConfig> success_{kPopupBuyLicencePackSuccess};
  Inject<ui::PopupConfig> failed_{kPopupBuyLicencePackFailed};
  Inject<shop::IOpenChipsShop> chipsShop_;
  Inject<analytics::IEventLogger> eventLogger_;
};

}  // namespace zedivi::clubs::shops
