/*
 * Slides the chips shop in once a priced catalogue has come, and out when it is quit. Enabling a
 * closed shop sets the panels off screen, shows the spinner and asks for a catalogue, whose
 * arrival fills the list and starts the slide in. `isOpen_` holds from the start of that slide to
 * the end of the slide out, `closing_` during the slide out alone, and they decide what a
 * catalogue, a quit or a new showing does. The entry script builds the screen on demand and
 * forwards to it.
 */
#include "shop/chips/canvas_shop.h"

#include "engine/async/waits.h"
#include "foundation/helpers/animation_helper.h"
#include "foundation/localization/localization_manager.h"

namespace zedivi::shop {
namespace {

float UnscaledNow() { return static_cast<float>(UnscaledTime().count()); }

// Both scripts below use this one test, so a purchase that makes the entry build the shop also
// makes the shop ask for a new catalogue.
bool RefillsTheShop(const TransactionParameters& transaction) {
  using enum PurchaseAnswerProductItemType;
  const auto type = transaction.ProductItemType;
  return transaction.Status == TransactionAnswer::Ok &&
         (type == ChipsPack || type == RecurrentChipPack || type == StopAds);
}

}  // namespace

void CanvasShopScript::MyInitialize() {
  shopProductReceivedStream_->Subscribe(*this, [this](const ShopInfos& catalogue) { HandleShopReceived(catalogue); });
  flashSalesEndTimeStream_->Subscribe(*this, [this](float endTime) { InitFlashSale(endTime); });
  confirmedTransactionParametersStream_->Subscribe(*this, [this](const TransactionParameters& transaction) {
    if (!RefillsTheShop(transaction)) return;
    ShowSpinner(true);
    // Keeps the incentive popup away when the shop is next disabled; the next slide in clears it.
    purchaseDone_ = true;
    wantToRequestShopSetter_->RequestShop(false);
  });
  quitButton->Clicked().Connect(*this, [this] { HandleQuitClicked(); });
}

Task<> CanvasShopScript::GoToShopTask(CancellationToken token) {
  co_await NextFrame(std::move(token));
  // While it slides out it is still active: it opens again once it has gone.
  if (closing_) {
    reopenAfterClosing_ = true;
    co_return;
  }
  GetNode().SetActive(true);
}

void CanvasShopScript::OnEnabled() {
  // Until its catalogue comes, the shop is its backdrop and the spinner.
  if (!isOpen_) {
    top->SetAnchoredPosition({0, top->ExtraSize().y});
    AnimationHelper::SetMenuAnchoredPosition(*main, MenuPosition::Right);
    bottom->SetAnchoredPosition({0, -bottom->ExtraSize().y});
  }
  ShowSpinner(true);
  wantToRequestShopSetter_->RequestShop(false);
}

void CanvasShopScript::OnDisabled() {
  if (exitGame_) return;
  if (!purchaseDone_ && wantToShowShopIncentiveSetter_) {
    wantToShowShopIncentiveSetter_->RequestShowShopIncentivePopup(false);
  }
  ShowSpinner(false);
}

void CanvasShopScript::HandleShopReceived(const ShopInfos& catalogue) {
  ShowSpinner(false);
  allProducts_.clear();
  allProducts_.reserve(catalogue.NbProduct());
  allProducts_.insert(allProducts_.end(), catalogue.StopAdsList.begin(), catalogue.StopAdsList.end());
  allProducts_.insert(allProducts_.end(), catalogue.ProductList.begin(), catalogue.ProductList.end());
  shopList_->RepopulateList(allProducts_, 0);
  // A catalogue asked for while the shop is hidden, after a purchase, slides it in there: its next showing does not.
  if (!isOpen_) Opening().Forget(slides_);
}

Task<> CanvasShopScript::Opening() {
  // Set before the first wait, so that a second catalogue coming during the slide refills the list
  // without starting another slide.
  isOpen_ = true;
  purchaseDone_ = false;
  // A sale that has ended since its end was set shows no strip.
  InitFlashSale(flashSalesEnd_);
  const float h = top->ExtraSize().y;
  const float b = bottom->ExtraSize().y;
  top->SetAnchoredPosition({0, h});
  AnimationHelper::SetMenuAnchoredPosition(*main, MenuPosition::Right);
  std::vector<Task<>> moves;
  moves.push_back(TweenAnchoredPosition(slides_, *top, {0, 0}, AnimationDuration).Wait({}, OnCancel::JumpToEnd));
  moves.push_back(AnimationHelper::GetAnimationMoveXMenuTask(*main, MenuPosition::Middle, AnimationDuration));
  bottom->SetAnchoredPosition({0, -b});
  Rect offsets = main->Offsets();
  // The strip takes the foot of the screen during a sale: with b at 64 the main panel ends 64
  // above the edge, otherwise it reaches the edge.
  offsets.min.y = flashSales_ ? b : 0;
  main->SetOffsets(offsets);
  if (flashSales_) {
    moves.push_back(TweenAnchoredPosition(slides_, *bottom, {0, 0}, AnimationDuration).Wait({}, OnCancel::JumpToEnd));
  }
  co_await WhenAll(std::move(moves));
}

void CanvasShopScript::HandleQuitClicked() {
  // A failed load also ends here, with the shop perhaps hidden or already sliding out; neither may
  // start a slide.
  if (!IsActiveAndEnabled() || closing_) return;
  ShowSpinner(false);
  Closing().Forget(slides_);
}

Task<> CanvasShopScript::Closing() {
  closing_ = true;
  const float h = top->ExtraSize().y;
  const float b = bottom->ExtraSize().y;
  std::vector<Task<>> moves;
  moves.push_back(TweenAnchoredPosition(slides_, *top, {0, h}, AnimationDuration).Wait({}, OnCancel::JumpToEnd));
  moves.push_back(AnimationHelper::GetAnimationMoveXMenuTask(*main, MenuPosition::Right, AnimationDuration));
  if (flashSales_) {
    moves.push_back(TweenAnchoredPosition(slides_, *bottom, {0, -b}, AnimationDuration).Wait({}, OnCancel::JumpToEnd));
  }
  co_await WhenAll(std::move(moves));
  // Both flags fall before the node is switched: a showing that follows must find `isOpen_` false
  // to set the panels off screen again and let its catalogue slide them in.
  isOpen_ = false;
  closing_ = false;
  Quit();
  if (std::exchange(reopenAfterClosing_, false)) GetNode().SetActive(true);
}

void CanvasShopScript::Quit() {
  ShowSpinner(false);
  GetNode().SetActive(false);
}

void CanvasShopScript::InitFlashSale(float endTime) {
  // Kept so that `Opening` can test it again. It is a moment, not a length: an end of 500 shows
  // the strip at 480 and hides it at 500. The stream's starting value of 0 hides it too.
  flashSalesEnd_ = endTime;
  flashSales_ = UnscaledNow() < endTime;
  shopList_->FlashSalesOnGoing = flashSales_;
  flashSalesContainer->SetActive(flashSales_);
  if (!flashSales_) return;
  flashSalesDesc->SetText(LocalizationManager::Instance().Get(FlashSalesKey));
  timer->Initialize(Seconds(endTime), Seconds(0));
}

void ChipsShopEntryScript::MyInitialize() {
  // The shop, built for it, hears it from the scene's keeper.
  confirmedTransactionParametersStream_->Subscribe(*this, [this](const TransactionParameters& transaction) {
    if (RefillsTheShop(transaction)) panel.Built();
  });
}

CanvasShopScript& ChipsShopEntryScript::Screen() {
  // This runs the callback given in `InstallShop`, which sets `screen`, so it must come before the
  // dereference.
  panel.Built();
  return *screen;
}

void ChipsShopEntryScript::GoToShop() {
  auto& shop = Screen();
  shop.GoToShopTask(shop.Token()).Forget(shop);
}

void CanvasShopScript::ShowSpinner(bool show) {
  // A hide with no earlier show from this screen stops here and does not reach the injected
  // spinner.
  if (showingSpinner_ == show) return;
  showingSpinner_ = show;
  spinnerTopMost_->ShowTextSpinner(show, LoadingSpinnerKey);
}

}  // namespace zedivi::shop
