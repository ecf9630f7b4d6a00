/*
 * Takes a booster purchase from the click in the shop to the popup that tells its outcome. For
 * chips, the click is joined with the chosen quantity level, sent to the service, and kept
 * together with its answer so that the right price is deducted. For real money, the purchase is
 * started by the booster's id and ends in a failure or a confirmed transaction. The controller at
 * the end listens to both paths and shows one of two reusable popups.
 */
#include "clubs/shops/booster_purchase.h"

#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"
#include "foundation/session/persistent_data.h"
#include "web/reading.h"

namespace zedivi::clubs::shops {

using shop::PurchaseAnswerProductItemType;
using shop::TransactionAnswer;

// The shop's popup and the running boosters' reminder both format through here, so the same
// multiplier reads alike in both.
std::string MultiplierText(float multiplier) {
  return LocalizationManager::Instance().GetNumberStringFormat(multiplier, 2, true);
}

// Meant for refusals only: a status without a text of its own, Success included, gets the unknown
// error.
std::string BuyBoosterFailureKey(BuyBoosterEnum status) {
  switch (status) {
    case BuyBoosterEnum::NotEnoughChips: return "CLUB_BUY_BOOSTER_NOT_ENOUGH_CHIPS_POPUP_DESCRIPTION";
    case BuyBoosterEnum::UnknownIdentifier: return "CLUB_BUY_BOOSTER_UNKNOWN_BOOSTER_POPUP_DESCRIPTION";
    case BuyBoosterEnum::NotPartOfAClub: return "CLUB_BUY_BOOSTER_NOT_PART_OF_A_CLUB_POPUP_DESCRIPTION";
    case BuyBoosterEnum::ThirdPartyError: return "CLUB_BUY_BOOSTER_THIRD_PARTY_ERROR_POPUP_DESCRIPTION";
    default: return "CLUB_BUY_BOOSTER_UNKNOWN_ERROR_POPUP_DESCRIPTION";
  }
}

Observable<ShopBooster> WantToBuyBoosterProductStream::Describe() {
  return LateRowStreams<ShopBooster>(*this, *rows_,
                                     [](BoosterProductExposer& view) { return view.BuyBoosterProduct.Observe(); });
}

// Two side subscriptions keep a table of the level chosen for each booster, and a click merely
// reads it. A booster starts at its DEFAULT_QUANTITY level; if the player then picks another, the
// next click carries that one.
Observable<BoosterQtyVO> WantToBuyBoosterWithQtyStream::Describe() {
  answers_->Subscribe(*this, [this](const GetBoostersListAnswer& answer) {
    // A fresh table for each answer: the keys are the addresses of that answer's boosters, and
    // earlier choices fall back to the default level.
    table_ = std::make_shared<Table>();
    for (const ShopBooster& booster : answer.Boosters) {
      (*table_)[booster.get()] = booster->GetQtyObjectByQtyValue(DEFAULT_QUANTITY);
    }
  });
  changes_->Subscribe(*this, [this](const BoosterQtyVO& change) {
    // A change that comes before the first answer has no table to go into and is dropped.
    if (table_) (*table_)[change.Booster.get()] = change.PriceQuantity;
  });
  // Clicks before the first answer are dropped. A booster missing from the table still passes,
  // with a null level, which the purchase stream filters out.
  return clicks_->Filter([this](const ShopBooster&) { return table_ != nullptr; })
      .Map([this](const ShopBooster& booster) {
        const auto found = table_->find(booster.get());
        return BoosterQtyVO{booster, found == table_->end() ? nullptr : found->second};
      });
}

Observable<BuyBoosterAnswer> BuyBoosterChipsAnswerStream::Describe() {
  // A click without a level has nothing to buy; the shop stays usable. The calls run side by side.
  return clicks_->Filter([](const BoosterQtyVO& click) { return click.PriceQuantity != nullptr; })
      .FlatMap([this](const BoosterQtyVO& click) {
        // As calls may overlap, answers can come back in another order than the clicks. Each task
        // therefore holds its own copy of the click and returns it with the answer.
        return rx::FromTask([this, click](CancellationToken token) { return Buy(click, token); });
      })
      .MapSome([](const std::optional<BoosterChipsPurchase>& purchase) { return purchase; })
      .Do([this](const BoosterChipsPurchase& purchase) { purchases_.OnNext(purchase); })
      .Map([](const BoosterChipsPurchase& purchase) { return purchase.second; });
}

// The click is taken by value so that it lives in the coroutine's frame across the wait. Its level
// must not be null, which the filter in Describe ensures.
Task<std::optional<BoosterChipsPurchase>> BuyBoosterChipsAnswerStream::Buy(BoosterQtyVO click,
                                                                           CancellationToken token) {
  const auto answer = web::Read<BuyBoosterAnswer>(
                          co_await service_->BuyBooster(click.Booster->Id(), click.PriceQuantity->Quantity, token))
                          .LogIfException();
  BuyBoosterAnswer read;
  // A call that failed or could not be read ends here, logged and without a popup. A refusal by
  // the server is a readable answer and goes on with its status.
  if (!answer.TryUnwrap(read)) co_return std::nullopt;
  co_return BoosterChipsPurchase{click, read};
}

Observable<std::vector<int>> WantToGetIAPProductBoostersStream::Describe() {
  return answers_->Map([](const GetBoostersListAnswer& answer) {
    std::vector<int> ids;
    for (const ShopBooster& booster : answer.Boosters) {
      // Only boosters sold for real money are asked for; if there are none, an empty list is still
      // sent.
      if (booster->MoneyToUse() == shop::PriceType::RealMoney) ids.push_back(booster->Id());
    }
    return ids;
  });
}

Observable<Unit> BoosterTransactionFinishedStream::Describe() {
  // Tells that a purchase is over, not how it went: store failures, chips answers and confirmed
  // transactions count whatever their status. Confirmed transactions of other products are left
  // out.
  return rx::Merge(failures_->AsUnit(), answers_->AsUnit(),
                   confirmed_
                       ->Filter([](const shop::TransactionParameters& transaction) {
                         return transaction.ProductItemType == PurchaseAnswerProductItemType::ClubBooster;
                       })
                       .AsUnit());
}

void BoostersShopBuyProductController::InitializeController() {
  realMoney_->Subscribe(*this, [this](const ShopBooster& booster) {
    // Replacing the lifetime ends the wait of an earlier click, so a later failure is reported for
    // the latest purchase only.
    realMoneyWait_ = std::make_unique<Lifetime>();
    const auto confirmedBooster = confirmed_->Filter([](const shop::TransactionParameters& transaction) {
      return transaction.ProductItemType == PurchaseAnswerProductItemType::ClubBooster;
    });
    // Only the failure is shown from here. A confirmed transaction merely ends the wait, as the
    // subscription below shows its result; a popup here as well would show it twice.
    AwaitStoreOutcome(
        *realMoneyWait_, *failures_, confirmedBooster.AsUnit(),
        [this, booster] { startPurchase_->StartPurchase(booster->Id()); },
        [this](bool failed) {
          if (failed) ShowFailed("CLUB_BUY_BOOSTER_THIRD_PARTY_ERROR_POPUP_DESCRIPTION");
        });
  });
  // Stands apart from the wait above, so a booster transaction confirmed without a click just
  // before it is shown too. AlreadyTaken passes silently, while any other status but Ok shows a
  // failure.
  confirmed_->Subscribe(*this, [this](const shop::TransactionParameters& transaction) {
    if (transaction.ProductItemType != PurchaseAnswerProductItemType::ClubBooster) return;
    if (transaction.Status == TransactionAnswer::Ok) {
      ShowSuccess(transaction.BoosterBonusPercent, transaction.BoosterDuration, transaction.BoosterType);
    } else if (transaction.Status != TransactionAnswer::AlreadyTaken) {
      ShowFailed("CLUB_BUY_BOOSTER_UNKNOWN_BOOSTER_POPUP_DESCRIPTION");
    }
  });
  chips_->Purchases().Subscribe(*this, [this](const BoosterChipsPurchase& purchase) {
    const auto& [click, answer] = purchase;
    // Nothing is deducted on a refusal. Only a want of chips asks for the way to the chips shop.
    if (answer.Status != BuyBoosterEnum::Success) {
      return ShowFailed(BuyBoosterFailureKey(answer.Status), answer.Status == BuyBoosterEnum::NotEnoughChips);
    }
    // The level that this answer's own click bought.
    const int chips = config_->GetInt(PersistentData::NbChipsKey) - click.PriceQuantity->Price;
    // Stored before the animation, which reads the amount back: with 1000 chips and a level priced
    // 250, 750 is saved, logged and then animated.
    config_->SetInt(PersistentData::NbChipsKey, chips);
    eventLogger_->SetStockCoins(chips);
    chipsAmount_->AnimateChipsAmount(config_->GetInt(PersistentData::NbChipsKey));
    ShowSuccess(answer.BonusPercentage, answer.Duration, static_cast<int>(answer.Type));
  });
}

// Serves both paths, which is why the type comes as a plain number. It ends the localization key,
// so type 1 reads the text ending in "_TYPE_1", and a new type needs a text of its own.
void BoostersShopBuyProductController::ShowSuccess(int bonusPercentage, int duration, int type) {
  ui::PopupConfig& popup = *success_;
  popup.BottomText = "CLUB_BUY_BOOSTER_SUCCESS_POPUP_DESCRIPTION";
  popup.SetKeyValueToReplace({
      {"%MULTIPLIER%", MultiplierText(BoosterHelper::MultiplierFromBonusPercentage(bonusPercentage))},
      {"%DURATION%", BoosterHelper::GetCorrectDurationTextFromBoosterDuration(duration)},
      {"%TYPE_DESCRIPTION%", Localize("CLUB_BUY_BOOSTER_SUCCESS_POPUP_DESCRIPTION_TYPE_" + std::to_string(type))},
  });
  popups_->ShowPopup(popup);
}

void BoostersShopBuyProductController::ShowFailed(const std::string& key, bool toChipsShop) {
  // One config serves all failures, so listeners added for a want of chips outlast that popup.
  // They are removed only when the popup is neither waiting nor showing; otherwise the one still
  // up would lose its way to the shop.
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
