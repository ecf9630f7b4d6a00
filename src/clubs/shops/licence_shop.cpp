/*
 * Runs the licence-pack shop as small reactive pieces joined by injected streams. An opening click
 * builds the canvas, shows it and asks the server for the catalogue. Each answer yields the ids of
 * its money packs, whose store step must end before the list receives the packs with the store's
 * prices. A click on a product then goes by its currency: a chips pack is bought with one service
 * call, a money pack gets a server record first and then a store purchase. Both ways end in the
 * popups of one controller, while a separate stream decides when the shop closes.
 */
#include "clubs/shops/licence_shop.h"

#include <cmath>

#include "clubs/shops/booster_rows.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/panel_streams.h"
#include "web/reading.h"

namespace zedivi::clubs::shops {

using shop::PurchaseAnswerProductItemType;
using shop::TransactionAnswer;

namespace {

// Confirmed transactions carry a product type, so each listener here tests it before acting on
// one.
bool IsLicencePack(const shop::TransactionParameters& transaction) {
  return transaction.ProductItemType == PurchaseAnswerProductItemType::ClubLicencePack;
}

}  // namespace

// Success has no case of its own and would fall to the unknown-error text, so a caller must rule
// it out first, as the handler of chips purchases does.
std::string BuyLicencePackFailureKey(BuyLicencePackEnum status) {
  switch (status) {
    case BuyLicencePackEnum::NotEnoughChips: return "CLUB_BUY_LICENCEPACK_NOT_ENOUGH_CHIPS_POPUP_DESCRIPTION";
    case BuyLicencePackEnum::UnknownIdentifier: return "CLUB_BUY_LICENCEPACK_UNKNOWN_LICENCEPACK_POPUP_DESCRIPTION";
    case BuyLicencePackEnum::NotPartOfAClub: return "CLUB_BUY_LICENCEPACK_NOT_PART_OF_A_CLUB_POPUP_DESCRIPTION";
    case BuyLicencePackEnum::ThirdPartyError: return "CLUB_BUY_LICENCEPACK_THIRD_PARTY_ERROR_POPUP_DESCRIPTION";
    case BuyLicencePackEnum::MaxLicenceCountAlreadyReached: return "CLUB_BUY_LICENCE_ERROR_POPUP_DESCRIPTION_100";
    case BuyLicencePackEnum::CurrentPurchaseWillOverflowMaxLicenceCount:
      return "CLUB_BUY_LICENCE_ERROR_POPUP_DESCRIPTION_101";
    case BuyLicencePackEnum::MaxLicenceCountReachedByOngoingPurchase:
      return "CLUB_BUY_LICENCE_ERROR_POPUP_DESCRIPTION_102";
    default: return "CLUB_BUY_LICENCEPACK_UNKNOWN_ERROR_POPUP_DESCRIPTION";
  }
}

Observable<Unit> WantToOpenLicencePackShopStream::Describe() {
  const auto build = [this](Unit) { canvas_->panel.Built(); };
  const Observable<Unit> members =
      LateStream<Unit>(*this, [](ui::IBaseButton& button) { return button.OnClickAsObservable(); }, *members_);
  // Where no join requests button is bound, the members' button alone opens the shop.
  if (!requests_) return members.Do(build);
  return rx::Merge(members,
                   LateStream<Unit>(
                       *this, [](ui::IBaseButton& button) { return button.OnClickAsObservable(); }, *requests_))
      .Do(build);
}

void GetLicencePackListAnswerStream::InitializeController() {
  // An opening watches the club's licence messages until the shop has left its closing of the products.
  const Observable<Unit> closed =
      LateEvent(*this, *shop_, &animbind::CanvasLicencePackShopControllerDispatcher::OnBaseLayerClosingProductExit);
  // Open asks at once and replaces the watch of the earlier opening, so reopening does not double
  // the requests made for each message.
  open_->Subscribe(*this, [this, closed] {
    Open(rx::Merge(purchased_->AsUnit(), cancelled_->AsUnit(), cancelledByAdmin_->AsUnit()), closed);
  });
}

void LicencePackProductExposer::OnCreated() {
  btnBuy->Clicked().Connect(*this, &LicencePackProductExposer::HandleProductClicked);
}

// Runs again whenever the list moves this view to another product, so every field is set each
// time, including the chip icon that an earlier pack may have left on.
void LicencePackProductExposer::SetInfos(ShopLicencePack pack) {
  currentLicences = std::move(pack);
  const ILicencePack& shown = *currentLicences;
  textLicencePackLicenceCountValue->SetText(LocalizeNumber(shown.LicenceCount));
  // Only counts above 1 take the plural: 1 gives the singular text, 5 the plural.
  textLicencePackLicenceCountDescriptionDesc->SetText(
      Localize(shown.LicenceCount > 1 ? DescLicencePackProductPlural : DescLicencePackProductSingular));
  textLicencePackPrice->SetText(ShopPriceText(shown.Price, shown.MoneyToUse, shown.CurrencyCode));
  chipIconImage->SetActive(shown.MoneyToUse == shop::PriceType::Jeton);
}

void LicencePackProductExposer::HandleProductClicked() {
  // A view that has not been given a pack yet emits nothing and plays no sound.
  if (!currentLicences) return;
  purchaseSubject.OnNext(currentLicences);
  PlaySound();
}

Observable<ShopLicencePacks> AllLicencePackListInfoReceivedStream::Describe() {
  // Zip pairs the first answer with the first store step, the second with the second, and so on.
  // This holds only while each answer brings exactly one step result. The step's value is not
  // looked at: after a failed step the packs still go out.
  return answers_->Zip(*storeSteps_, [this](const GetLicencePackListAnswer& answer, bool) {
    for (const ShopLicencePack& pack : answer.LicencePacks) {
      if (!pack || pack->MoneyToUse != shop::PriceType::RealMoney) continue;
      // A product that the store does not know keeps the price and currency that the server sent.
      if (const auto product = iapManager_->GetProduct(iapHelper_->GetProductThirdPartyId(pack->Id))) {
        // Written into the pack itself, which the views and later clicks share, so they need no
        // lookup of their own.
        pack->CurrencyCode = product->isoCurrencyCode;
        pack->Price = product->LocalizedPrice();
      }
    }
    return answer.LicencePacks;
  });
}

Observable<Unit> WantToCloseLicencePackShopStream::Describe() {
  // Of the store's confirmations only an Ok one closes the shop, whereas a chips answer, merged
  // below, closes it whatever its status.
  const auto confirmedOk = confirmed_->Filter([](const shop::TransactionParameters& transaction) {
    return IsLicencePack(transaction) && transaction.Status == TransactionAnswer::Ok;
  });
  const Observable<Unit> close =
      LateStream<Unit>(*this, [](ui::IBaseButton& button) { return button.OnClickAsObservable(); }, *close_);
  return rx::Merge(close, answers_->AsUnit(), confirmedOk.AsUnit(),
                   storeSteps_->Filter([](bool fetched) { return !fetched; }).AsUnit(), failed_->AsObservable());
}

// Showing and hiding start from different ends. An opening activates the canvas at once, while a
// close request only clears the graph's Open flag; the canvas is deactivated later, when the graph
// reports that it has left a closing state. Hiding it on the request itself would cut that closing
// short. Repeats are dropped, so another opening click while the shop is up changes nothing here.
void LicencePackShopAnimatorControllerController::InitializeController() {
  using Dispatcher = animbind::CanvasLicencePackShopControllerDispatcher;
  using Receiver = animbind::CanvasLicencePackShopControllerReceiver;
  // The opening builds the canvas before it is heard.
  rx::Merge(open_->AsObservable().MapTo(true),
            LateEvent(*this, *dispatcher_, &Dispatcher::OnBaseLayerClosingShopExit).MapTo(false),
            LateEvent(*this, *dispatcher_, &Dispatcher::OnBaseLayerClosingProductExit).MapTo(false))
      .DistinctUntilChanged()
      .Subscribe(*this, [this](bool active) {
        receiver_->Use(*this, [active](Receiver& receiver) {
          // The node is activated before the flag is set, so that the flag reaches a graph already
          // active.
          receiver.GetNode().SetActive(active);
          if (active) receiver.OpenSetTrue();
        });
      });
  answers_->Subscribe(*this, [this](const GetLicencePackListAnswer&) {
    receiver_->Use(*this, [](Receiver& receiver) { receiver.ProductReceivedSetTrue(); });
  });
  const Observable<Unit> backs = LateEvent(*this, *fullscreen_, &ui::FullscreenPopupScript::onCloseFullscreenPopup);
  LateStream<Unit>(
      *this, [](Receiver& receiver) { return receiver.BecameEnabled(); }, *receiver_)
      .Subscribe(*this, [this, backs] {
        // Each enabling replaces the previous lifetime and so ends its subscription; otherwise
        // every reopening would add one more close listener.
        enabled_ = std::make_unique<Lifetime>();
        rx::Merge(close_->AsObservable(), backs).Subscribe(*enabled_, [this] {
          if (Receiver* receiver = receiver_->Get()) receiver->OpenSetFalse();
        });
      });
}

void NoLicencePackAvailableTextController::InitializeController() {
  answers_->Subscribe(*this, [this](const GetLicencePackListAnswer& answer) {
    // Shown for an empty catalogue and hidden again once a later answer has packs. The flag is
    // captured by value because the object may be built after the answer is gone.
    object_->Use(*this, [empty = answer.LicencePacks.empty()](Node& object) { object.SetActive(empty); });
  });
}

void MaximumMemberCountDescriptionTextController::InitializeController() {
  maximum_->Subscribe(*this, [this](int maximum) {
    // Told also before the canvas is built: the latest shows when it is.
    text_->Use(*this, [shown = Localize("CLUB_LICENCEPACK_SHOP_DESCRIPTION_MAX_MEMBER_COUNT",
                                        {{"%MAX_CLUB_MEMBER_COUNT%", LocalizeNumber(maximum)}})](Text& text) {
      text.SetText(shown);
    });
  });
}

Observable<ShopLicencePack> WantToBuyLicencePackProductStream::Describe() {
  return LateRowStreams<ShopLicencePack>(*this, *rows_,
                                         [](const IObservable<ShopLicencePack>& view) { return view.AsObservable(); });
}

Observable<BuyLicencePackAnswer> BuyLicencePackAnswerStream::Describe() {
  // Calls may overlap and answers may come out of order, so each answer travels with its own pack.
  // The pair goes out on purchases_ before the bare answer, so the popup and the chips are dealt
  // with before that answer closes the shop.
  return clicks_
      ->FlatMap([this](const ShopLicencePack& pack) {
        return rx::FromTask([this, pack](CancellationToken token) { return Buy(pack, token); });
      })
      .MapSome([](const std::optional<LicenceChipsPurchase>& purchase) { return purchase; })
      .Do([this](const LicenceChipsPurchase& purchase) { purchases_.OnNext(purchase); })
      .Map([](const LicenceChipsPurchase& purchase) { return purchase.second; });
}

// The pack is taken by value so that the coroutine still holds it after the await.
Task<std::optional<LicenceChipsPurchase>> BuyLicencePackAnswerStream::Buy(ShopLicencePack pack,
                                                                          CancellationToken token) {
  const auto answer =
      web::Read<BuyLicencePackAnswer>(co_await service_->BuyLicencePack(pack->Id, token)).LogIfException();
  BuyLicencePackAnswer read;
  // The failure is already logged; MapSome then drops the empty result, so no chips are taken and
  // no popup shows.
  if (!answer.TryUnwrap(read)) co_return std::nullopt;
  co_return LicenceChipsPurchase{pack, read};
}

Observable<WantToInitLicencePurchaseAnswerStream::Record> WantToInitLicencePurchaseAnswerStream::Describe() {
  // Each click asks at once; the records come as they arrive.
  return clicks_->FlatMap([this](const ShopLicencePack& pack) {
    return rx::FromTask([this, pack](CancellationToken token) { return Init(pack, token); });
  });
}

Task<WantToInitLicencePurchaseAnswerStream::Record> WantToInitLicencePurchaseAnswerStream::Init(
    ShopLicencePack pack, CancellationToken /*token*/) {
  Result<shop::InitPurchaseAnswer> record = co_await records_->InitPurchase(pack->Id, {});
  // The result goes on unopened, failures included, so that the buying controller can show a popup
  // for a record that could not be made.
  co_return Record{pack, std::move(record)};
}

Observable<Unit> LicencePackTransactionFinishedStream::Describe() {
  // Any end counts, not only success: a store failure of whatever product, a chips answer or a
  // licence-pack confirmation with any status.
  return rx::Merge(failures_->AsUnit(), answers_->AsUnit(), confirmed_->Filter(&IsLicencePack).AsUnit());
}

Observable<std::vector<int>> WantToGetIAPProductLicencesStream::Describe() {
  // An answer without money packs gives an empty list rather than nothing, so the store step still
  // reports once and the Zip with the answers stays in step. With pack 3 for chips and packs 7 and
  // 9 for money, the list is 7, 9.
  return answers_->Map([](const GetLicencePackListAnswer& answer) {
    std::vector<int> ids;
    for (const ShopLicencePack& pack : answer.LicencePacks) {
      if (pack->MoneyToUse == shop::PriceType::RealMoney) ids.push_back(pack->Id);
    }
    return ids;
  });
}

void LicencePackShopBuyProductController::InitializeController() {
  using Record = std::pair<ShopLicencePack, Result<shop::InitPurchaseAnswer>>;
  records_->Subscribe(*this, [this](const Record& record) {
    shop::InitPurchaseAnswer answer;
    // Without a readable record whose status is 1, the store is never asked.
    if (!record.second.TryUnwrap(answer) || answer.PurchaseStatus != 1) {
      return ShowFailed("CLUB_BUY_LICENCEPACK_UNKNOWN_LICENCEPACK_POPUP_DESCRIPTION");
    }
    // Each purchase keeps its own wait; only a failure after the store was asked cancels its record.
    const std::string purchaseId = answer.PurchaseId;
    // The lambdas get copies, because the outcome can come long after this record is gone.
    const int id = record.first->Id;
    AwaitStoreOutcome(
        *this, *failures_, confirmed_->Filter(&IsLicencePack).AsUnit(),
        [this, id] { startPurchase_->StartPurchase(id); },
        [this, purchaseId](bool failed) {
          // A confirmation shows nothing here: the subscription to confirmed_ below picks its
          // popup, and one here would double it.
          if (!failed) return;
          recordService_->UpdatePurchaseStatus(purchaseId, shop::PurchaseStatus::Cancelled, Token()).Forget(*this);
          ShowFailed("CLUB_BUY_LICENCEPACK_THIRD_PARTY_ERROR_POPUP_DESCRIPTION");
        });
  });
  // Independent of the waits above, so a confirmation that no wait expects is shown too.
  confirmed_->Subscribe(*this, [this](const shop::TransactionParameters& transaction) {
    if (!IsLicencePack(transaction)) return;
    // Ok shows the licence count, AlreadyTaken passes in silence, and every other status shows the
    // failure popup.
    if (transaction.Status == TransactionAnswer::Ok) {
      ShowSuccess(transaction.LicenceCount);
    } else if (transaction.Status != TransactionAnswer::AlreadyTaken) {
      ShowFailed("CLUB_BUY_LICENCEPACK_UNKNOWN_LICENCEPACK_POPUP_DESCRIPTION");
    }
  });
  chips_->Purchases().Subscribe(*this, [this](const LicenceChipsPurchase& purchase) {
    const auto& [pack, answer] = purchase;
    if (answer.Status != BuyLicencePackEnum::Success) {
      return ShowFailed(BuyLicencePackFailureKey(answer.Status), answer.Status == BuyLicencePackEnum::NotEnoughChips);
    }
    // The price is cut to whole chips: with 5000 chips and a price of 1250.75, 1250 are taken and
    // 3750 stored. Storing comes first because the animation reads the amount back from the
    // config.
    if (pack->MoneyToUse == shop::PriceType::Jeton) {
      // The price of this answer's own pack.
      const int chips = config_->GetInt(PersistentData::NbChipsKey) - static_cast<int>(std::trunc(pack->Price));
      config_->SetInt(PersistentData::NbChipsKey, chips);
      eventLogger_->SetStockCoins(chips);
      chipsAmount_->AnimateChipsAmount(config_->GetInt(PersistentData::NbChipsKey));
    }
    ShowSuccess(answer.LicenceCount);
  });
}

void LicencePackShopBuyProductController::ShowSuccess(int licenceCount) {
  ui::PopupConfig& popup = *success_;
  popup.BottomText =
      Localize("CLUB_BUY_LICENCEPACK_SUCCESS_POPUP_DESCRIPTION", {{"%LICENCE_COUNT%", LocalizeNumber(licenceCount)}});
  popups_->ShowPopup(popup);
}

// All failures share one popup config, so listeners added for one refusal stay on it until
// removed. They are not removed while the popup still waits or shows, which keeps the earlier
// refusal's way to the chips shop.
void LicencePackShopBuyProductController::ShowFailed(const std::string& key, bool toChipsShop) {
  ui::PopupConfig& popup = *failed_;
  popup.BottomText = key;
  if (toChipsShop) {
    // Closed or backed out of, it leads to the chips shop; one pair of listeners however many refusals came.
    popup.AddOnBackFunction(*this, [this] { chipsShop_->OpenChipsShop(); }, true);
    popup.AddOnCloseFunction(*this, [this] { chipsShop_->OpenChipsShop(); }, true);
  } else if (!popups_->IsPopupWaitingOrShowing(popup)) {
    // Only a want of chips leads there: a failure of another kind, shown afresh, leaves the player where he is.
    popup.RemoveBackFunction();
    popup.RemoveCloseFunction();
  }
  popups_->ShowPopup(popup);
}

}  // namespace zedivi::clubs::shops
