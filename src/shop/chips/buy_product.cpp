/*
 * Carries a chips purchase from the wish to buy to what the player sees. Wishes are throttled and
 * passed to the purchase start; confirmed transactions come back through OnConfirmed, which stores
 * the balance and picks a popup or the chest; failures go to OnFailed. The product lists,
 * refreshed from the lobby answer and the catalogue, serve to recognise products by id. The
 * installer makes the shared popups and binds the streams and controllers.
 */
#include "shop/chips/buy_product.h"

#include "analytics/event_logger.h"
#include "engine/core/log.h"
#include "engine/io/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/session/persistent_data.h"
#include "foundation/streams/bindings.h"
#include "shop/chips/shop_chips.h"
#include "ui/popups/popup_config.h"
#include "ui/popups/popup_manager.h"

namespace zedivi::shop {
namespace {

std::string Number(int value) { return LocalizationManager::Instance().GetNumberStringFormat(value); }

// Confirmations of other item types are ignored by OnConfirmed.
bool IsChips(PurchaseAnswerProductItemType type) {
  return type == PurchaseAnswerProductItemType::ChipsPack || type == PurchaseAnswerProductItemType::RecurrentChipPack;
}

}  // namespace

void ShopChipsBuyProductController::InitializeController() {
  using Lists =
      std::pair<std::vector<std::shared_ptr<ShopProductChips>>, std::vector<std::shared_ptr<ShopProductMultiPass>>>;
  // Nothing is stored until both streams have given a value. After that, a new value from either
  // one rebuilds both lists from the latest pair.
  initLobbyAnswerStream_
      ->CombineLatest(*shopProductReceivedStream_,
                      [](const LobbyStartAnswer& answer, const ShopInfos& catalogue) {
                        // A copy, so that appending the catalogue leaves the lobby answer as it
                        // was. The special offer's products come first.
                        auto chips = answer.Read<ShopInitLobbyAnswerSection>().ProductIncentive.Products.value;
                        chips.insert(chips.end(), catalogue.ProductList.begin(), catalogue.ProductList.end());
                        return Lists{std::move(chips), catalogue.MultiPassList};
                      })
      .Subscribe(*this, [this](const Lists& lists) {
        shopProductChips_ = lists.first;
        shopProductMultiPasses_ = lists.second;
      });
  // The first wish passes and those within the next second are dropped, so a double tap starts one
  // purchase. Unscaled time keeps this working when the game's time is slowed or stopped.
  wantToBuyShopChipsProduct_->ThrottleFirst(BuyThrottle, Clock::Unscaled)
      .Subscribe(*this, [this](const std::shared_ptr<ShopProductBase>& product) {
        if (product) startPurchase_->StartPurchase(product->Id);
      });
  confirmedTransactionParametersStream_->Subscribe(
      *this, [this](const TransactionParameters& transaction) { OnConfirmed(transaction); });
  purchaseFailedProductStream_->Subscribe(*this, [this](const PurchaseFailedProduct& failure) { OnFailed(failure); });
}

void ShopChipsBuyProductController::OnConfirmed(const TransactionParameters& transaction) {
  if (!IsChips(transaction.ProductItemType)) return;
  if (transaction.Status == TransactionAnswer::Error || transaction.Status == TransactionAnswer::ProductNotFound) {
    // The player paid and the server did not credit: saying nothing would look as if the money had vanished.
    return popupManager_->ShowPopup(*popupErrorValidationShop_);
  }
  if (transaction.Status == TransactionAnswer::AlreadyTaken) {
    // Credited by an earlier confirmation whose answer was lost: the balance holds the credit, with nothing to show.
    GiveChips(transaction);
    // GiveChips has already published the balance of a restored purchase, so this covers only the
    // others and the counter is told once either way.
    if (!transaction.IsRestored) updateChipsAmountFromShopSetter_->SetNewChipsAmount(transaction.NbChips);
    return;
  }
  // Only a plain success goes further; any status not handled above ends here without a message.
  if (transaction.Status != TransactionAnswer::Ok) return;
  // Stored first: the chest's counter ends at the stored balance.
  GiveChips(transaction);

  auto& localization = LocalizationManager::Instance();
  if (transaction.ProductItemType == PurchaseAnswerProductItemType::RecurrentChipPack) {
    // A transaction without a product gives id 0 in place of a null dereference.
    const int id = transaction.Product ? iapHelper_->GetProductIdFromThirdParty(transaction.Product->Product.id) : 0;
    for (const auto& multipass : shopProductMultiPasses_) {
      // The pass is looked up by id to get its amounts, since the transaction doesn't supply them
      // here. The loop stops at the first match.
      if (multipass->Id != id) continue;
      const std::string count = Number(multipass->ClaimCount);
      const std::string initial = Number(multipass->InitialChipAmount);
      const std::string claim = Number(multipass->ClaimChipAmount);
      auto& popup = *popupBuyMultipassConfirmed_;
      // The two texts name their placeholders differently: %INITIAL_CHIPS% and %NB_CHIPS_CLAIM%
      // here, %INITIAL_CHIP_AMOUNT% and %CLAIM_CHIP_AMOUNT% below. Translations must keep the
      // names of their own key, or the raw placeholder would be shown.
      popup.UpText0 = ReplaceAll(ReplaceAll(ReplaceAll(localization.Get("SHOP_POPUP_MULTIPASS_TRANSACTION_SUCCESS_UP"),
                                                       "%CLAIM_COUNT%", count),
                                            "%INITIAL_CHIPS%", initial),
                                 "%NB_CHIPS_CLAIM%", claim);
      popup.BottomText = ReplaceAll(
          ReplaceAll(
              ReplaceAll(localization.Get("SHOP_POPUP_MULTIPASS_TRANSACTION_SUCCESS_BOTTOM"), "%CLAIM_COUNT%", count),
              "%INITIAL_CHIP_AMOUNT%", initial),
          "%CLAIM_CHIP_AMOUNT%", claim);
      popupManager_->ShowPopup(popup);
      break;
    }
  } else if (transaction.IsRestored) {
    // Shows what this purchase brought, not the total. GiveChips has already sent the total to the
    // counter.
    popupBuyShopConfirmed_->UpText1 = Number(transaction.ChipsGain);
    popupManager_->ShowPopup(*popupBuyShopConfirmed_);
  } else {
    // The counter is not told here: the animation does it when the first coin lands, so the number
    // moves with the coins.
    PlayChipsAnimation(transaction.NbChips, transaction.ChipsGain).Forget(*this);
  }
}

// Stores the server's balance as it stands instead of adding the gain, so handling the same
// transaction twice doesn't count it twice. Only a restored purchase is published at once, because
// it gets no chest.
void ShopChipsBuyProductController::GiveChips(const TransactionParameters& transaction) {
  config_->SetInt(PersistentData::NbChipsKey, transaction.NbChips);
  eventLogger_->SetStockCoins(transaction.NbChips);
  if (transaction.IsRestored) updateChipsAmountFromShopSetter_->SetNewChipsAmount(transaction.NbChips);
}

Task<> ShopChipsBuyProductController::PlayChipsAnimation(int nbChips, int chipsGain) {
  const std::string text =
      ReplaceAll(LocalizationManager::Instance().Get("ANIMATION_CHEST_CHIPS_AMOUNT", "*%CHIPS_AMOUNT% Chips*"),
                 "%CHIPS_AMOUNT%", Number(chipsGain));
  // Shared with the callback, which may be held by the coin wait after this coroutine has
  // finished; a local bool could be gone by then.
  auto moved = std::make_shared<bool>(false);
  const Ref<IUpdateChipsAmountFromShopSetter> setter(&*updateChipsAmountFromShopSetter_);
  // The chest may wait long for its press: a balance that came meanwhile (a claim, the wheel) is the newer one.
  const Ref<AbstractConfigAsset> config(&*config_);
  // Read when called, not now. If the purchase left 12000 and a claim stored 12500 while the chest
  // waited, the counter goes to 12500. Without the config it falls back to the purchase's own
  // balance.
  const auto balance = [config, nbChips] { return config ? config->GetInt(PersistentData::NbChipsKey) : nbChips; };
  // One string and one target, as ShowAnimation refuses a chest with more or fewer.
  AnimationParameters parameters{.AnimationType = AnimationType::Chest,
                                 .Strings = {text},
                                 .RectTransforms = {Ref<Node>(&canvasLobbyMenuTopScript_->ShopButtonContainer())},
                                 .CallBack = [setter, balance, moved] {
                                   *moved = true;
                                   if (auto* target = setter.Get()) target->SetNewChipsAmount(balance());
                                 }};
  try {
    // Returns after a full run and also at once after a refusal, which is why the flag is checked
    // below and not the return.
    co_await animationController_->ShowAnimation(std::move(parameters), Token());
  } catch (const OperationCanceled&) {
    // The counter still has to show the balance that the server gave.
    if (!*moved && !HasEnded()) updateChipsAmountFromShopSetter_->SetNewChipsAmount(balance());
    // Passed on after the counter is put right, so the cancellation still ends this task as one.
    throw;
  }
  // A chest that was refused, or whose coins never reached the button, leaves the counter behind the balance.
  if (!*moved) updateChipsAmountFromShopSetter_->SetNewChipsAmount(balance());
}

// Searches both lists and skips null entries. Before the first pair of lists has arrived it finds
// nothing.
bool ShopChipsBuyProductController::IsShopProduct(int id) const {
  const auto same = [id](const auto& product) { return product && product->Id == id; };
  return std::ranges::any_of(shopProductChips_, same) || std::ranges::any_of(shopProductMultiPasses_, same);
}

void ShopChipsBuyProductController::OnFailed(const PurchaseFailedProduct& failure) {
  if (!failure.Product) return;
  // The failure stream may carry products of other shops, so the error appears only for ids found
  // in this shop's lists.
  if (IsShopProduct(iapHelper_->GetProductIdFromThirdParty(failure.Product->id))) {
    popupManager_->ShowPopup(*popupErrorValidationShop_);
  }
}

void ShopChipsInstaller::InstallBindings(Node& owner) {
  using ui::AddNotice;
  using ui::TypePopup;
  Container& container = owner.Context();
  // All the popups are bound under the same type, so the id alone tells them apart. The
  // controller's injected popups ask for these same ids.
  const auto bind = [&container](ui::PopupConfig& popup, const char* id) {
    container.BindInstance<ui::PopupConfig>(popup).WithId(id);
  };
  // Kept in a variable, unlike the others, because its picture is set before it is bound.
  auto& confirmed = AddNotice(owner, "SHOP_POPUP_TRANSACTION_SUCCESS_TITLE", "",
                              {.sizeImage = {150, 113}, .type = TypePopup::Transaction});
  confirmed.ImgPopup = LoadSprite("chips/pile_2");
  bind(confirmed, kPopupBuyShopConfirmed);
  bind(AddNotice(owner, "SHOP_POPUP_TRANSACTION_ERROR_TITLE", "SHOP_POPUP_TRANSACTION_ERROR_DESC", TypePopup::Error),
       kPopupErrorValidationShop);
  // Made without texts: OnConfirmed fills in the amounts of the pass just bought each time before
  // showing it.
  bind(AddNotice(owner, "", "", TypePopup::Transaction), kPopupBuyMultipassConfirmed);
  bind(AddNotice(owner, "SHOP_POPUP_NOT_RECEIVED_TITLE", "SHOP_POPUP_NOT_RECEIVED_DESC", TypePopup::Error),
       kPopupShopNotReceived);
  bind(AddNotice(owner, "SHOP_POPUP_WHEEL_RESTORED_TITLE", "SHOP_POPUP_WHEEL_RESTORED_DESC", TypePopup::Transaction),
       kPopupWheelPremiumRestoreConfirmed);
  bind(
      AddNotice(owner, "SHOP_POPUP_WHEEL_ALREADY_TAKEN_TITLE", "SHOP_POPUP_WHEEL_ALREADY_TAKEN_DESC", TypePopup::Error),
      kPopupShopWheelAlreadyTaken);
  BindStream<WantToBuyShopChipsProduct>(container);
  BindStream<UpdateChipsAmountFromShopStream>(container);
  BindStream<WantToRequestShopProductStream>(container);
  BindController<ShopChipsBuyProductController>(container);
  BindController<ShopChipsController>(container);
}

}  // namespace zedivi::shop
