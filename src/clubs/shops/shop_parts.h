#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/async/waits.h"
#include "engine/canvas/screen.h"
#include "engine/rx/subject.h"
#include "foundation/result/result.h"
#include "foundation/streams/controller.h"
#include "lists/item_async_list.h"
#include "lists/row_events.h"
#include "shop/chips/shop_chips.h"
#include "shop/iap/iap_helper.h"
#include "shop/iap/iap_manager.h"
#include "ui/popups/popup_manager.h"

// What the two club shops share: the latest catalogue, their lists, the store step and the failed popup.

namespace zedivi::clubs::shops {

/// The catalogue, asked at each opening and at each message of the club while the shop is open. A newer request drops
/// the answer of the one before; a call that fails, or whose answer cannot be read, is told on `failed`.
template <class Answer, class Contract>
class LatestCatalogue : public AbstractController, public Subject<Answer>, public Implements<Contract> {
 public:
  Subject<Unit> failed;

 protected:
  virtual Task<Result<Answer>> Call(CancellationToken token) = 0;
  virtual void Prepare(Answer& answer) {}

  /// Asks at once, then at each message until the shop has closed.
  void Open(const Observable<Unit>& messages, const Observable<Unit>& closed) {
    Request();
    watch_ = std::make_unique<Lifetime>();
    messages.TakeUntil(closed).Subscribe(*watch_, [this] { Request(); });
  }

 private:
  void Request() { Fetch(request_.Renew()).Forget(*this); }

  Task<> Fetch(CancellationToken token) {
    const Result<Answer> result = (co_await Call(token)).LogIfException();
    if (token.IsCancellationRequested()) co_return;
    Answer answer;
    if (!result.TryUnwrap(answer)) {
      failed.OnNext();
      co_return;
    }
    Prepare(answer);
    this->OnNext(answer);
  }

  std::unique_ptr<Lifetime> watch_;
  CancellationSource request_;
};

/// The products of a shop, left to right: a view for each one in sight, which shows its model with `SetInfos`, and
/// the views made so far. A catalogue is added a frame after it comes, once the list is enabled; while the list is
/// disabled it shows nothing.
template <class View, class Model>
class ShopManagerList : public lists::PlainItemAsyncList<View, std::shared_ptr<Model>>, public lists::MadeRows<View> {
  using Base = lists::PlainItemAsyncList<View, std::shared_ptr<Model>>;

 public:
  using Item = std::shared_ptr<Model>;

  void AddRangeItem(const std::vector<Item>& items) {
    tempItems_ = items;
    if (this->IsActiveAndEnabled()) this->StartRoutine(AddPending(this->Routines().Token()));
  }

 private:
  void OnEnabled() override {
    Base::OnEnabled();
    if (tempItems_) this->StartRoutine(AddPending(this->Routines().Token()));
  }
  void OnDisabled() override {
    Base::OnDisabled();
    this->ResetItems();
  }

  Task<> AddPending(CancellationToken token) {
    co_await NextFrame(token);
    if (!tempItems_) co_return;
    this->AppendModels(*std::exchange(tempItems_, std::nullopt));
    this->RefreshList();
  }

  std::optional<std::vector<Item>> tempItems_;
};

/// Registers the products of these shop ids with the store as consumables; `done` tells whether it knows them.
void FetchStoreProducts(shop::IIAPManager& manager, shop::IIAPHelper& helper, const std::vector<int>& ids,
                        Function<void(bool)> done);

/// Where a shop's list lies, and how wide its views are.
struct ShopListShape {
  const char* canvas;
  const char* limitLeft;
  float sizeElem, posMin, decalLeft;
};

/// Fills a shop's list with each catalogue, and carries out each catalogue's store step: one result for each.
template <class Manager, class ListsStream, class IdsStream, class Contract, const ShopListShape& Shape>
class ShopListController : public AbstractController, public Subject<bool>, public Implements<Contract> {
 public:
  static constexpr float sizeElem = Shape.sizeElem;
  static constexpr float posMin = Shape.posMin;
  static constexpr float decalLeft = Shape.decalLeft;

  /// Where the list starts: centred when it is shorter than the canvas, else at `posMin`.
  static float CenterScrollIfNeeded(float canvasWidth, int count) {
    const float width = count * sizeElem;
    return width < canvasWidth ? (canvasWidth - width) * 0.5f + posMin - 2 * decalLeft : posMin;
  }

 private:
  void InitializeController() override {
    lists_->Subscribe(*this, [this](const std::vector<typename Manager::Item>& models) {
      manager_->ResetItems();
      count_ = static_cast<int>(models.size());
      PlaceList();
      manager_->AddRangeItem(models);
    });
    // A new window size centres the list again, once the canvas has its new width.
    TheScreen().resized.Observe().DelayFrames(1).Subscribe(*this, [this] {
      if (count_ > 0) PlaceList();
    });
    realMoney_->Subscribe(*this, [this](const std::vector<int>& ids) {
      const Ref<ShopListController> self(this);
      FetchStoreProducts(*iapManager_, *iapHelper_, ids, [self](bool fetched) {
        auto* controller = self.Get();
        if (!controller) return;
        if (!fetched) controller->popups_->ShowPopup(*controller->popupShopNotReceived_);
        controller->OnNext(fetched);
      });
    });
  }

  void PlaceList() {
    Rect offsets = limitLeft_->Offsets();
    offsets.min.x = CenterScrollIfNeeded(canvas_->Size().x, count_);
    limitLeft_->SetOffsets(offsets);
  }

  int count_ = 0;
  Inject<Manager> manager_;
  Inject<ListsStream> lists_;
  Inject<IdsStream> realMoney_;
  Inject<shop::IIAPHelper> iapHelper_;
  Inject<shop::IIAPManager> iapManager_;
  Inject<ui::IPopupManager> popups_;
  Inject<ui::PopupConfig> popupShopNotReceived_{shop::kPopupShopNotReceived};
  Inject<Node> canvas_{Shape.canvas};
  Inject<Node> limitLeft_{Shape.limitLeft};
};

/// Whether the store purchase that `start` begins failed (true) or was confirmed (false) first, as the given lifetime
/// waits. A failure told while the purchase starts counts only when it names its product: one that names none (the
/// store is not ready, or knows no such product) is the purchase service's own to show, and is no failure of this
/// purchase; a known product that cannot be bought is told only here.
void AwaitStoreOutcome(Lifetime& owner, const Observable<shop::PurchaseFailedProduct>& failures,
                       const Observable<Unit>& confirmed, Function<void()> start, Function<void(bool)> outcome);

/// The failed popup with a text. Only a want of chips leads, once it is closed or backed out of, to the chips shop.
Task<> ShowFailedPopup(Ref<ui::IPopupManager> popups, Ref<ui::PopupConfig> popup, Ref<shop::IOpenChipsShop> chipsShop,
                       std::string key, bool toChipsShop, CancellationToken token);

}  // namespace zedivi::clubs::shops
