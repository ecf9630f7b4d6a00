#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "clubs/records/boosters.h"
#include "clubs/records/licence_packs.h"
#include "engine/rx/observable.h"
#include "foundation/result/result.h"
#include "shop/products.h"

// The club shops as streams: the boosters shop and the licence-pack shop, their catalogues and their purchases.

namespace zedivi::clubs {

using ShopBooster = std::shared_ptr<GetBoostersListAnswer::Booster>;
using ShopBoosters = std::vector<ShopBooster>;
using ShopLicencePack = std::shared_ptr<GetLicencePackListAnswer::LicencePack>;
using ShopLicencePacks = std::vector<ShopLicencePack>;

/// A booster on sale with the price level chosen for it; no level when it has none of quantity 1.
struct BoosterQtyVO {
  ShopBooster Booster;
  BoosterPriceQuantity* PriceQuantity = nullptr;
};

// The boosters shop.

struct IWantToOpenBoostersShopStream : virtual IObservable<Unit> {};
struct IWantToCloseBoostersShopStream : virtual IObservable<Unit> {};
/// Each catalogue answer, with its discounts and first and last levels marked.
struct IGetBoostersListAnswerStream : virtual IObservable<GetBoostersListAnswer> {};
/// One result of the store step per catalogue answer: whether the store knows its products.
struct IBoosterIAPInitCompletedStream : virtual IObservable<bool> {};
/// Each answer's boosters once the store step is done, those paid with money at the store's price.
struct IAllBoostersListInfoReceivedStream : virtual IObservable<ShopBoosters> {};
/// The same, personal ones first, then by price.
struct IAllBoostersSortedListInfoReceivedStream : virtual IObservable<ShopBoosters> {};
/// The closes of a shop opened since without a chips purchase.
struct IBoosterShopClosedWithoutPurchaseStream : virtual IObservable<Unit> {};
struct IWantToChangeBoosterQtyStream : virtual IObservable<BoosterQtyVO> {};
struct IWantToBuyBoosterProductStream : virtual IObservable<ShopBooster> {};
struct IWantToBuyBoosterWithQtyStream : virtual IObservable<BoosterQtyVO> {};
struct IWantToBuyChipBoosterProductStream : virtual IObservable<BoosterQtyVO> {};
struct IWantToBuyRealMoneyBoosterStream : virtual IObservable<ShopBooster> {};
/// The answer of every chips purchase, in arrival order.
struct IBuyBoosterChipsAnswerStream : virtual IObservable<BuyBoosterAnswer> {};
struct IBoosterTransactionFinishedStream : virtual IObservable<Unit> {};
/// For each catalogue answer, the ids of its boosters paid with money.
struct IWantToGetIAPProductBoostersStream : virtual IObservable<std::vector<int>> {};

// The licence-pack shop.

struct IWantToOpenLicencePackShopStream : virtual IObservable<Unit> {};
struct IWantToCloseLicencePackShopStream : virtual IObservable<Unit> {};
struct IGetLicencePackListAnswerStream : virtual IObservable<GetLicencePackListAnswer> {};
struct ILicencePackIAPInitCompletedStream : virtual IObservable<bool> {};
struct IAllLicencePackListInfoReceivedStream : virtual IObservable<ShopLicencePacks> {};
struct IWantToBuyLicencePackProductStream : virtual IObservable<ShopLicencePack> {};
struct IWantToBuyChipLicencePackStream : virtual IObservable<ShopLicencePack> {};
struct IWantToBuyRealMoneyLicencePackStream : virtual IObservable<ShopLicencePack> {};
/// The answer of every chips purchase, in arrival order.
struct IBuyLicencePackAnswerStream : virtual IObservable<BuyLicencePackAnswer> {};
/// Each purchase paid with money, with the server's record of it.
struct IWantToInitLicencePurchaseAnswerStream
    : virtual IObservable<std::pair<ShopLicencePack, Result<shop::InitPurchaseAnswer>>> {};
struct ILicencePackTransactionFinishedStream : virtual IObservable<Unit> {};
struct IWantToGetIAPProductLicencesStream : virtual IObservable<std::vector<int>> {};

// The boosters information.

/// True at each opening, false at each close.
struct ICanvasBoosterInfosOpenStream : virtual IObservable<bool> {};

}  // namespace zedivi::clubs
