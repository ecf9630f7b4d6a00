/*
 * Runs the boosters shop from the click that opens it to the end of its closing animation. An
 * opening asks for the catalogue, whose levels PrepareLevels completes; each answer then waits for
 * its store step, takes the store's prices and is sorted for the list. Closes come from the
 * player, a failed call, a failed store step or a chips purchase's answer. Canvas parts may not
 * exist yet, so they are reached through Late handles, and the boosters are shared pointers, so
 * changes made here are seen by the other holders.
 */
#include "clubs/shops/boosters_shop.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs::shops {

namespace {

// Null boosters and those without levels are left as they are. A single level is marked both first
// and last, which disables both quantity buttons in the product view.
void PrepareLevels(GetBoostersListAnswer& answer) {
  for (const ShopBooster& booster : answer.Boosters) {
    if (!booster || booster->PriceList.empty()) continue;
    booster->PriceList.front().IsFirst = true;
    booster->PriceList.back().IsLast = true;
    const BoosterPriceQuantity* one = booster->GetQtyObjectByQtyValue(1);
    // Such a booster keeps its first and last marks but gets no discounts, and the remaining
    // boosters are still handled.
    if (!one) {
      LogError("Can't find qty 1 of this booster : {0}", ToJson(*booster).Dump());
      continue;
    }
    // This is a copy because the loop also writes to the level of quantity 1 itself, while the
    // others must be compared with its values as they were read.
    const BoosterPriceQuantity reference = *one;
    for (BoosterPriceQuantity& level : booster->PriceList) level.CalculateDiscount(reference);
  }
}

}  // namespace

Result<GetBoostersListAnswer> GetBoostersListAnswerStream::AnswerStream(const web::TextResult& text) {
  return web::Read<GetBoostersListAnswer>(text, &PrepareLevels);
}

Observable<Unit> WantToOpenBoostersShopStream::Describe() {
  const auto clicks = [](ui::IBaseButton& button) { return button.OnClickAsObservable(); };
  const Observable<Unit> myClub = LateStream<Unit>(*this, clicks, *myClubButton_);
  const Observable<Unit> infos = LateStream<Unit>(*this, clicks, *infosButton_);
  const Observable<Unit> journalClicks = LateStream<Unit>(*this, clicks, *journalButton_);
  // Each new configuration replaces the streams chosen for the previous one, so turning the shop
  // off silences all three buttons at once.
  return config_
      ->SwitchMap([this, myClub, infos, journalClicks](const ClubsConfig& config) -> Observable<Unit> {
        if (!config.BoosterShopActive) return rx::Empty<Unit>();
        // The journal's button opens the shop only after a list without a running booster.
        const Observable<Unit> journal =
            activeBoosters_->SwitchMap([journalClicks](const std::vector<BoosterPtr>& active) -> Observable<Unit> {
              return active.empty() ? journalClicks : rx::Empty<Unit>();
            });
        return rx::Merge(myClub, infos, journal);
      })
      .Do([this](Unit) { canvas_->panel.Built(); });
}

// Does nothing until a first state has arrived, and passes over parts that are not built. With the
// shop off and one booster running, the buy element and the infos button are hidden while the
// booster element stays visible.
void BoosterShopOpenButtonController::Show() {
  if (!shown_) return;
  const auto [shopActive, running] = *shown_;
  if (Node* buy = headerBuy_->Get()) buy->SetActive(shopActive);
  if (ui::IBaseButton* infos = infosShopButton_->Get()) infos->SetActive(shopActive);
  if (Node* booster = headerBooster_->Get()) booster->SetActive(shopActive || running);
}

void BoosterShopOpenButtonController::InitializeController() {
  // The clubs screen and the boosters information, built at their first opening, show the latest state.
  headerBuy_->Use(*this, [this](Node&) { Show(); });
  infosShopButton_->Use(*this, [this](ui::IBaseButton&) { Show(); });
  config_
      ->SwitchMap([this](const ClubsConfig& config) {
        // Starting with 0 lets the configuration take effect before any list of active boosters
        // arrives; until then no booster counts as running.
        return activeBoosters_->Map([](const std::vector<BoosterPtr>& active) { return std::ssize(active); })
            .StartWith(0)
            .Map([active = config.BoosterShopActive](std::ptrdiff_t count) { return std::pair{active, count}; });
      })
      .Subscribe(*this, [this](std::pair<bool, std::ptrdiff_t> state) {
        shown_ = std::pair{state.first, state.second > 0};
        Show();
      });
}

void GetBoostersListAnswerStream::InitializeController() {
  // An opening ends when the canvas's graph leaves its closing state, not at the click that asks
  // for the close.
  const Observable<Unit> closed =
      LateEvent(*this, *shop_, &animbind::CanvasBoostersShopControllerDispatcher::OnBaseLayerClosingProductExit);
  open_->Subscribe(*this, [this, closed] {
    Open(rx::Merge(purchased_->AsUnit(), cancelled_->AsUnit(), cancelledByAdmin_->AsUnit()), closed);
  });
}

Observable<ShopBoosters> AllBoostersListInfoReceivedStream::Describe() {
  // Zip pairs answers and store steps by position, so exactly one step is needed per answer; a
  // missing or extra one would shift every later pair. The step's value is not used, so the list
  // is sent even after a false one.
  return answers_->Zip(*storeSteps_, [this](const GetBoostersListAnswer& answer, bool) {
    for (const ShopBooster& booster : answer.Boosters) {
      if (!booster || booster->MoneyToUse() != shop::PriceType::RealMoney) continue;
      // A product that the store does not know keeps the price and currency code it already has.
      if (const auto product = iapManager_->GetProduct(iapHelper_->GetProductThirdPartyId(booster->Id()))) {
        booster->CurrencyCode = product->isoCurrencyCode;
        booster->SetPrice(product->LocalizedPrice());
      }
    }
    return answer.Boosters;
  });
}

// Compares Price(), so it must run after the store's prices are set. Personal boosters at 5 and 3
// with a collective one at 1 come out as personal 3, personal 5, collective 1.
ShopBoosters AllBoostersSortedListInfoReceivedStream::SortBoosters(ShopBoosters boosters) {
  std::ranges::stable_sort(boosters, [](const ShopBooster& a, const ShopBooster& b) {
    if (a->Type() != b->Type()) return a->Type() < b->Type();
    return a->Price() < b->Price();
  });
  return boosters;
}

// The chips answer is left out here so that BoosterShopClosedWithoutPurchaseStream can tell it
// from a plain close. A store step that gives false closes the shop.
Observable<Unit> BoostersShopClosesStream::Describe() {
  return rx::Merge(LateStream<Unit>(
                       *this, [](ui::IBaseButton& button) { return button.OnClickAsObservable(); }, *close_),
                   LateEvent(*this, *fullscreen_, &ui::FullscreenPopupScript::onCloseFullscreenPopup),
                   storeSteps_->Filter([](bool fetched) { return !fetched; }).AsUnit(), failed_->AsObservable());
}

Observable<Unit> BoosterShopClosedWithoutPurchaseStream::Describe() {
  // Both roads of a chips answer are in one merge, so the answer ends the watch whatever the order of subscriptions.
  return open_->SwitchMap([this](Unit) {
    // A close maps to true and passes; an answer maps to false and completes the inner stream
    // unsent. Open then close gives one event, while open, answer, close gives none. The next
    // opening starts a new watch.
    return rx::Merge(closes_->AsObservable().MapTo(true), answers_->AsUnit().MapTo(false))
        .TakeWhile([](bool close) { return close; })
        .AsUnit();
  });
}

void BoostersShopAnimatorControllerController::InitializeController() {
  using Dispatcher = animbind::CanvasBoostersShopControllerDispatcher;
  using Receiver = animbind::CanvasBoostersShopControllerReceiver;
  // The opening builds the canvas before it is heard.
  open_->Subscribe(*this, [this] {
    receiver_->Use(*this, [](Receiver& receiver) {
      receiver.GetNode().SetActive(true);
      receiver.OpenSetTrue();
    });
  });
  answers_->Subscribe(*this, [this](const GetBoostersListAnswer&) {
    receiver_->Use(*this, [](Receiver& receiver) { receiver.ProductReceivedSetTrue(); });
  });
  const Observable<Unit> backs = LateEvent(*this, *fullscreen_, &ui::FullscreenPopupScript::onCloseFullscreenPopup);
  LateStream<Unit>(
      *this, [](Receiver& receiver) { return receiver.BecameEnabled(); }, *receiver_)
      .Subscribe(*this, [this, backs] {
        // Replacing the lifetime drops the subscription of the previous enabling, so repeated
        // openings do not pile up close handlers.
        enabled_ = std::make_unique<Lifetime>();
        rx::Merge(close_->AsObservable(), backs).Subscribe(*enabled_, [this] {
          if (Receiver* receiver = receiver_->Get()) receiver->OpenSetFalse();
        });
      });
  // OpenSetFalse only starts the closing; the node is switched off here, once the graph has left
  // that state, since doing it earlier would cut the animation short.
  LateEvent(*this, *dispatcher_, &Dispatcher::OnBaseLayerClosingProductExit).Subscribe(*this, [this] {
    if (Receiver* receiver = receiver_->Get()) receiver->GetNode().SetActive(false);
  });
}

}  // namespace zedivi::clubs::shops
