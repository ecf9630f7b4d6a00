#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "animbind/canvas_boosters_shop_controller.h"
#include "clubs/chat/kind_streams.h"
#include "clubs/club_services.h"
#include "clubs/config/config_streams.h"
#include "clubs/main_menu/sections.h"
#include "clubs/my_club/contracts.h"
#include "clubs/shops/contracts.h"
#include "clubs/shops/shop_parts.h"
#include "engine/di/late.h"
#include "engine/rx/subject.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "shop/iap/iap_helper.h"
#include "shop/iap/iap_manager.h"
#include "ui/back_button.h"
#include "ui/buttons/base_buttons.h"
#include "ui/screen_host.h"

// The boosters shop: what opens it, its catalogue with the store's prices, their order, and what closes it.

namespace zedivi::clubs::shops {

inline constexpr char kMyClubBoostersButton[] = "Clubs/MyClub/Actions/Boosters/BuyButton";
inline constexpr char kJournalCurrentBooster[] = "Clubs/MyClub/Journal/BoosterMenu/BoosterCurrent";
inline constexpr char kHeaderElementBuy[] = "Clubs/MyClub/Header/ElementBuy";
inline constexpr char kHeaderElementBooster[] = "Clubs/MyClub/Header/ElementBooster";
inline constexpr char kBoostersShopClose[] = "CanvasBoostersShop/Top/ButtonClose";
inline constexpr char kBoostersShopFullScreen[] = "CanvasBoostersShop/FullScreenPopupScript";
inline constexpr char kBoostersShopRoot[] = "CanvasBoostersShop/Root";
inline constexpr char kBoostersShopLimitLeft[] = "CanvasBoostersShop/List/LimitLeft";
inline constexpr char kNoBoosterAvailable[] = "Lobby/Clubs/MyClub/BoosterShop/NoBoosterProductAvailable";
/// The boosters information's button to the shop, given by its canvas once built.
inline constexpr char kInfosShopButton[] = "ClubBooster/Bottom/BtnBoosterShop";

/// A catalogue call that failed, or whose answer could not be read: the shop closes, and the spinner hides.
struct IBoostersListFailedStream : virtual IObservable<Unit> {};

/// The shop, built at its first opening.
struct BoostersShopCanvas {
  ui::LazyPanel panel;
};

/// The clicks that open the shop, while the clubs' configuration offers it. The journal's button opens it only
/// while no booster runs. The shop is built before a click reaches anyone, so that its own controllers hear the click
/// that opens it.
class WantToOpenBoostersShopStream final : public AbstractHotStream<Unit, IWantToOpenBoostersShopStream> {
  Observable<Unit> Describe() override;

  Inject<BoostersShopCanvas> canvas_;
  Inject<IClubsConfigStream> config_;
  Inject<IMyClubOverviewActiveBoostersStream> activeBoosters_;
  // The clubs screen's and the boosters information's, once built.
  Inject<Late<ui::IBaseButton>> myClubButton_{kMyClubBoostersButton};
  Inject<Late<ui::IBaseButton>> infosButton_{kInfosShopButton};
  Inject<Late<ui::IBaseButton>> journalButton_{kJournalCurrentBooster};
};

/// Shows the shop's entry points as the configuration and the running boosters say.
class BoosterShopOpenButtonController final : public AbstractController {
  void InitializeController() override;

  Inject<IClubsConfigStream> config_;
  Inject<IMyClubOverviewActiveBoostersStream> activeBoosters_;
  /// Shows the latest state on the entry points that are built.
  void Show();

  // The clubs screen's and the boosters information's, once built.
  Inject<Late<Node>> headerBuy_{kHeaderElementBuy};
  Inject<Late<Node>> headerBooster_{kHeaderElementBooster};
  Inject<Late<ui::IBaseButton>> infosShopButton_{kInfosShopButton};
  /// Whether the shop is offered, and whether a booster runs.
  std::optional<std::pair<bool, bool>> shown_;
};

/// The catalogue, asked at each opening and at each booster message of the club while the shop is open.
class GetBoostersListAnswerStream final : public LatestCatalogue<GetBoostersListAnswer, IGetBoostersListAnswerStream> {
 public:
  /// Reads an answer's text for the shop: marks each booster's first and last levels, and gives every level its
  /// discount against the level of quantity 1.
  static Result<GetBoostersListAnswer> AnswerStream(const web::TextResult& text);

 private:
  void InitializeController() override;
  Task<Result<std::string>> Call(CancellationToken token) override {
    return service_->GetBoosterList(std::move(token));
  }
  Result<GetBoostersListAnswer> ReadAnswer(const web::TextResult& text) override { return AnswerStream(text); }

  Inject<IWantToOpenBoostersShopStream> open_;
  Inject<chat::IBoosterPurchasedStream> purchased_;
  Inject<chat::IBoosterCancelledStream> cancelled_;
  Inject<chat::IBoosterCancelledByAdminStream> cancelledByAdmin_;
  Inject<Late<animbind::CanvasBoostersShopControllerDispatcher>> shop_;
  Inject<IClubShopsService> service_;
};

class BoostersListFailedStream final : public AbstractBasicStream<Unit, IBoostersListFailedStream> {
  Observable<Unit> Describe() override { return catalogue_->failed.AsObservable(); }

  Inject<GetBoostersListAnswerStream> catalogue_;
};

/// Each answer's boosters, once its store step is done: those paid with money at the store's price.
class AllBoostersListInfoReceivedStream final
    : public AbstractHotStream<ShopBoosters, IAllBoostersListInfoReceivedStream> {
  Observable<ShopBoosters> Describe() override;

  Inject<IGetBoostersListAnswerStream> answers_;
  Inject<IBoosterIAPInitCompletedStream> storeSteps_;
  Inject<shop::IIAPManager> iapManager_;
  Inject<shop::IIAPHelper> iapHelper_;
};

/// Personal boosters before collective ones, then by price; equals keep the server's order.
class AllBoostersSortedListInfoReceivedStream final
    : public AbstractBasicStream<ShopBoosters, IAllBoostersSortedListInfoReceivedStream> {
 public:
  static ShopBoosters SortBoosters(ShopBoosters boosters);

 private:
  Observable<ShopBoosters> Describe() override { return lists_->Map(&SortBoosters).Share(); }

  Inject<IAllBoostersListInfoReceivedStream> lists_;
};

/// The reasons to close the shop other than a chips purchase's answer.
struct IBoostersShopClosesStream : virtual IObservable<Unit> {};
class BoostersShopClosesStream final : public AbstractHotStream<Unit, IBoostersShopClosesStream> {
  Observable<Unit> Describe() override;

  // The canvas's, once built.
  Inject<Late<ui::IBaseButton>> close_{kBoostersShopClose};
  Inject<Late<ui::FullscreenPopupScript>> fullscreen_{kBoostersShopFullScreen};
  Inject<IBoosterIAPInitCompletedStream> storeSteps_;
  Inject<IBoostersListFailedStream> failed_;
};

class WantToCloseBoostersShopStream final : public AbstractHotStream<Unit, IWantToCloseBoostersShopStream> {
  Observable<Unit> Describe() override { return rx::Merge(closes_->AsObservable(), answers_->AsUnit()); }

  Inject<IBoostersShopClosesStream> closes_;
  Inject<IBuyBoosterChipsAnswerStream> answers_;
};

/// Each opening watches its closes until a chips purchase answers; the close that the answer causes is not one.
class BoosterShopClosedWithoutPurchaseStream final
    : public AbstractBasicStream<Unit, IBoosterShopClosedWithoutPurchaseStream> {
  Observable<Unit> Describe() override;

  Inject<IWantToOpenBoostersShopStream> open_;
  Inject<IBoostersShopClosesStream> closes_;
  Inject<IBuyBoosterChipsAnswerStream> answers_;
};

/// Puts the shop on screen at each opening, and away once its graph has closed.
class BoostersShopAnimatorControllerController final : public AbstractController {
  void InitializeController() override;

  Inject<IWantToOpenBoostersShopStream> open_;
  Inject<IWantToCloseBoostersShopStream> close_;
  Inject<IGetBoostersListAnswerStream> answers_;
  // The canvas's, once built.
  Inject<Late<ui::FullscreenPopupScript>> fullscreen_{kBoostersShopRoot};
  Inject<Late<animbind::CanvasBoostersShopControllerReceiver>> receiver_;
  Inject<Late<animbind::CanvasBoostersShopControllerDispatcher>> dispatcher_;
  std::unique_ptr<Lifetime> enabled_;
};

}  // namespace zedivi::clubs::shops
