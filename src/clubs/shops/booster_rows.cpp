/*
 * Fills a product view with one booster, steps through its price levels, and raises the buy and
 * level-change events. SetInfos stores the booster and points currentQuantity at an entry of its
 * PriceList; Move shifts that pointer, and UpdateQty and UpdatePriceAndDiscount redraw from it.
 * Each level chosen goes out with its booster through BoosterChangeQtyEvent, which
 * WantToChangeBoosterQtyStream gathers from the views. Until SetInfos has run, the click handlers
 * do nothing.
 */
#include "clubs/shops/booster_rows.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/layout/layout.h"
#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/localization/localize.h"

namespace zedivi::clubs::shops {
namespace {

// By kind: personal, then collective.
constexpr Color ColorElements[] = {Color::Hex(0x417C00), Color::Hex(0x049592)};
// Keeps the order of ColorElements, because SetInfos reads both tables with one index.
constexpr Color ColorImage[] = {Color::Hex(0x61B405), Color::Hex(0x00D6D1)};

}  // namespace

// A chips price is rounded with halves away from zero, so 1250.5 is shown as 1251. An empty
// currency code leaves a money price without a sign.
std::string ShopPriceText(double price, shop::PriceType money, const std::string& currencyCode) {
  const auto& localization = LocalizationManager::Instance();
  if (money != shop::PriceType::RealMoney) return localization.GetNumberStringFormat(std::round(price));
  return localization.GetNumberStringFormat(price, 2, true) +
         (currencyCode.empty() ? std::string() : localization.GetLocalizationCurrency(currencyCode));
}

// In the default rounding mode 12.5 gives "- 12%" and 13.5 gives "- 14%"; std::round would turn
// the first into 13.
std::string DiscountText(float discount) { return fmt::format("- {0}%", static_cast<int>(std::nearbyint(discount))); }

void BoosterProductExposer::OnCreated() {
  btnBuy->Clicked().Connect(*this, &BoosterProductExposer::HandleProductClicked);
  btnQtyLess->Clicked().Connect(*this, &BoosterProductExposer::QtyLessHandler);
  btnQtyMore->Clicked().Connect(*this, &BoosterProductExposer::QtyMoreHandler);
  textQtyLabel->SetText(Localize("CLUB_BOOSTER_SHOP_QUANTITY"));
}

void BoosterProductExposer::SetInfos(ShopBooster booster) {
  currentBooster = std::move(booster);
  const IBooster& shown = *currentBooster;
  const int kind = static_cast<int>(shown.Type());
  // Kind 1 takes index 0 and kind 2 index 1. The clamp keeps other values inside the two-entry
  // tables: 0 gives 0, 5 gives 1.
  const int colour = std::clamp(kind - 1, 0, 1);
  for (const auto& image : colorizedImageList) image->SetColor(ColorElements[colour]);
  colorizedIcon->SetColor(ColorImage[colour]);
  textBoosterScope->SetText(Localize(ShortDescBooster + std::to_string(kind)));
  iconBoosterScopeMe->SetActive(shown.Type() == Booster::Personnal);
  iconBoosterScopeClub->SetActive(shown.Type() == Booster::Collective);
  textTopDesc->SetText(Localize(TitleBooster + std::to_string(kind)));
  textBoosterDuration->SetText(BoosterHelper::GetCorrectDurationTextFromBoosterDuration(shown.RemainingSeconds()));
  chipIconImage->SetActive(shown.MoneyToUse() == shop::PriceType::Jeton);
  RebuildLayout(*textBoosterScope->GetNode().Parent());
  RebuildLayout(*textBoosterDuration->GetNode().Parent());
  // The old level belongs to the previous booster's list, so it is dropped first. It stays null
  // when the new booster has no levels or none of quantity 1.
  currentQuantity = nullptr;
  if (!currentBooster->PriceList.empty()) {
    currentQuantity = currentBooster->GetQtyObjectByQtyValue(1);
    if (!currentQuantity) LogError("Can't find qty 1 for booster product : {0}", ToJson(*currentBooster).Dump());
  }
  UpdateQty();
  UpdatePriceAndDiscount();
  // The purchase buys the level shown, so the reset is told like any change.
  if (currentQuantity) BoosterChangeQtyEvent.Invoke({currentBooster, currentQuantity});
}

// Without a level there is nothing to step through, so both buttons are hidden. At either end of
// the list the button stays visible but disabled, by the flags that PrepareLevels set when the
// catalogue was read.
void BoosterProductExposer::UpdateQty() {
  btnQtyLess->GetNode().SetActive(currentQuantity != nullptr);
  btnQtyMore->GetNode().SetActive(currentQuantity != nullptr);
  if (!currentQuantity) {
    textQty->SetText("1");
    return;
  }
  btnQtyLess->SetInteractable(!currentQuantity->IsFirst);
  btnQtyMore->SetInteractable(!currentQuantity->IsLast);
  textQty->SetText(LocalizeNumber(currentQuantity->Quantity));
}

void BoosterProductExposer::UpdatePriceAndDiscount() {
  rootDiscount->SetActive(currentQuantity && currentQuantity->Discount != 0);
  if (currentQuantity) textDiscount->SetText(DiscountText(currentQuantity->Discount));
  // The booster's own price counts only when no level is selected.
  const double price = currentQuantity ? currentQuantity->Price : currentBooster->Price();
  textBoosterPrice->SetText(ShopPriceText(price, currentBooster->MoneyToUse(), currentBooster->CurrencyCode));
}

void BoosterProductExposer::QtyLessHandler() { Move(-1); }
void BoosterProductExposer::QtyMoreHandler() { Move(1); }

void BoosterProductExposer::Move(int step) {
  if (!currentBooster || !currentQuantity) return;
  auto& levels = currentBooster->PriceList;
  // The level is found by its address, not its quantity, so currentQuantity must point into this
  // very list and not at a copy of a level.
  const auto at =
      std::ranges::find_if(levels, [this](const BoosterPriceQuantity& level) { return &level == currentQuantity; }) -
      levels.begin();
  const auto next = at + step;
  // With three levels, a step of 1 from index 2 gives 3 and is ignored, as is a step of -1 from
  // index 0. Nothing is redrawn or raised then.
  if (at == std::ssize(levels) || next < 0 || next >= std::ssize(levels)) return;
  currentQuantity = &levels[next];
  UpdateQty();
  UpdatePriceAndDiscount();
  BoosterChangeQtyEvent.Invoke({currentBooster, currentQuantity});
}

// The event carries the booster without its level, which travels apart through
// BoosterChangeQtyEvent.
void BoosterProductExposer::HandleProductClicked() {
  if (currentBooster) BuyBoosterProduct.Invoke(currentBooster);
}

Observable<BoosterQtyVO> WantToChangeBoosterQtyStream::Describe() {
  return LateRowStreams<BoosterQtyVO>(*this, *rows_,
                                      [](BoosterProductExposer& view) { return view.BoosterChangeQtyEvent.Observe(); });
}

void NoBoosterAvailableTextController::InitializeController() {
  answers_->Subscribe(*this, [this](const GetBoostersListAnswer& answer) {
    // The flag is captured by value because the text may be built only after this answer has gone.
    // A later catalogue with boosters hides the text again.
    text_->Use(*this, [empty = answer.Boosters.empty()](Node& text) { text.SetActive(empty); });
  });
}

}  // namespace zedivi::clubs::shops
