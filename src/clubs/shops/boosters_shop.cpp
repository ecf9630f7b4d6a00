#include "clubs/shops/boosters_shop.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "foundation/streams/panel_streams.h"

namespace zedivi::clubs::shops {

namespace {

void PrepareLevels(GetBoostersListAnswer& answer) {
  for (const ShopBooster& booster : answer.Boosters) {
    if (!booster || booster->PriceList.empty()) continue;
    booster->PriceList.front().IsFirst = true;
    booster->PriceList.back().IsLast = true;
    const BoosterPriceQuantity* one = booster->GetQtyObjectByQtyValue(1);
    if (!one) {
      LogError("Can't find qty 1 of this booster : {0}", ToJson(*booster).Dump());
      continue;
    }
    const BoosterPriceQuantity reference = *one;
    for (BoosterPriceQuantity& level : booster->PriceList) level.CalculateDiscount(reference);
  }
}

}  // namespace

Result<GetBoostersListAnswer> GetBoostersListAnswerStream::AnswerStream(const web::TextResult& text) {
  return web::Read<GetBoostersListAnswer>(text, &PrepareLevels);
}

Observable<Unit> WantToOpenBoostersShopStream::Describe() {
  const Observable<Unit> infos =
      LateStream<Unit>(*this, *infosButton_, [](ui::IBaseButton& button) { return button.OnClickAsObservable(); });
  return config_
      ->SwitchMap([this, infos](const ClubsConfig& config) -> Observable<Unit> {
        if (!config.BoosterShopActive) return rx::Empty<Unit>();
        // The journal's button opens the shop only after a list without a running booster.
        const Observable<Unit> journal =
            activeBoosters_->SwitchMap([this](const std::vector<BoosterPtr>& active) -> Observable<Unit> {
              return active.empty() ? journalButton_->OnClickAsObservable() : rx::Empty<Unit>();
            });
        return rx::Merge(myClubButton_->OnClickAsObservable(), infos, journal);
      })
      .Do([this](Unit) { canvas_->panel.Built(); });
}

void BoosterShopOpenButtonController::InitializeController() {
  // The boosters information, built at its first opening, shows the latest state.
  infosShopButton_->Use(*this, [this](ui::IBaseButton& infos) {
    if (infosShopActive_) infos.SetActive(*infosShopActive_);
  });
  config_
      ->SwitchMap([this](const ClubsConfig& config) {
        return activeBoosters_->Map([](const std::vector<BoosterPtr>& active) { return std::ssize(active); })
            .StartWith(0)
            .Map([active = config.BoosterShopActive](std::ptrdiff_t count) { return std::pair{active, count}; });
      })
      .Subscribe(*this, [this](std::pair<bool, std::ptrdiff_t> state) {
        const auto [shopActive, running] = state;
        headerBuy_->SetActive(shopActive);
        infosShopActive_ = shopActive;
        if (ui::IBaseButton* infos = infosShopButton_->Get()) infos->SetActive(shopActive);
        headerBooster_->SetActive(shopActive || running > 0);
      });
}

void GetBoostersListAnswerStream::InitializeController() {
  open_->Subscribe(*this, [this] {
    Open(rx::Merge(purchased_->AsUnit(), cancelled_->AsUnit(), cancelledByAdmin_->AsUnit()),
         shop_->OnBaseLayerClosingProductExit.Observe());
  });
}

Observable<ShopBoosters> AllBoostersListInfoReceivedStream::Describe() {
  return answers_->Zip(*storeSteps_, [this](const GetBoostersListAnswer& answer, bool) {
    for (const ShopBooster& booster : answer.Boosters) {
      if (!booster || booster->MoneyToUse() != shop::PriceType::RealMoney) continue;
      if (const auto product = iapManager_->GetProduct(iapHelper_->GetProductThirdPartyId(booster->Id()))) {
        booster->CurrencyCode = product->isoCurrencyCode;
        booster->SetPrice(product->LocalizedPrice());
      }
    }
    return answer.Boosters;
  });
}

ShopBoosters AllBoostersSortedListInfoReceivedStream::SortBoosters(ShopBoosters boosters) {
  std::ranges::stable_sort(boosters, [](const ShopBooster& a, const ShopBooster& b) {
    if (a->Type() != b->Type()) return a->Type() < b->Type();
    return a->Price() < b->Price();
  });
  return boosters;
}

Observable<Unit> BoostersShopClosesStream::Describe() {
  return rx::Merge(close_->OnClickAsObservable(), fullscreen_->onCloseFullscreenPopup.Observe(),
                   storeSteps_->Filter([](bool fetched) { return !fetched; }).AsUnit(), failed_->AsObservable());
}

Observable<Unit> BoosterShopClosedWithoutPurchaseStream::Describe() {
  // Both roads of a chips answer are in one merge, so the answer ends the watch whatever the order of subscriptions.
  return open_->SwitchMap([this](Unit) {
    return rx::Merge(closes_->AsObservable().MapTo(true), answers_->AsUnit().MapTo(false))
        .TakeWhile([](bool close) { return close; })
        .AsUnit();
  });
}

void BoostersShopAnimatorControllerController::InitializeController() {
  Node& canvas = receiver_->GetNode();
  open_->Subscribe(*this, [this, &canvas] {
    canvas.SetActive(true);
    receiver_->OpenSetTrue();
  });
  answers_->Subscribe(*this, [this](const GetBoostersListAnswer&) { receiver_->ProductReceivedSetTrue(); });
  receiver_->BecameEnabled().Subscribe(*this, [this] {
    enabled_ = std::make_unique<Lifetime>();
    rx::Merge(close_->AsObservable(), fullscreen_->onCloseFullscreenPopup.Observe()).Subscribe(*enabled_, [this] {
      receiver_->OpenSetFalse();
    });
  });
  dispatcher_->OnBaseLayerClosingProductExit.Observe().Subscribe(*this, [&canvas] { canvas.SetActive(false); });
}

}  // namespace zedivi::clubs::shops
