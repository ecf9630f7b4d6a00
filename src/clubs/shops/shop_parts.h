#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "engine/async/waits.h"
#include "engine/canvas/screen.h"
#include "engine/canvas/scroll/scroll_view.h"
#include "engine/di/late.h"
#include "engine/rx/subject.h"
#include "foundation/result/result.h"
#include "foundation/streams/controller.h"
#include "lists/collection_managers.h"
#include "lists/dismiss_scroll.h"
#include "lists/row_events.h"
#include "shop/chips/shop_chips.h"
#include "shop/iap/iap_helper.h"
#include "shop/iap/iap_manager.h"
#include "ui/popups/popup_manager.h"
#include "web/reading.h"

// What the two club shops share: the latest catalogue, their lists, the store step and the failed popup.

namespace zedivi::clubs::shops {

/// A catalogue's calls that failed, or whose answer could not be read.
template <class Answer>
struct ICatalogueFailures {
  virtual ~ICatalogueFailures() = default;
  virtual Observable<Unit> Failures() const = 0;
};

/// The catalogue, asked at each opening and at each message of the club while the shop is open. A newer request drops
/// the answer of the one before; a call that fails, or whose answer cannot be read, is told on `failed`.
template <class Answer, class Contract>
class LatestCatalogue : public AbstractController,
                        public Subject<Answer>,
                        public Implements<Contract, ICatalogueFailures<Answer>> {
 public:
  Subject<Unit> failed;
  Observable<Unit> Failures() const override { return failed.AsObservable(); }

 protected:
  /// The answer's text.
  virtual Task<Result<std::string>> Call(CancellationToken token) = 0;
  /// Its record, or why there is none.
  virtual Result<Answer> ReadAnswer(const web::TextResult& text) { return web::Read<Answer>(text); }

  /// Asks at once, then at each message until the shop has closed.
  void Open(const Observable<Unit>& messages, const Observable<Unit>& closed) {
    Request();
    watch_ = std::make_unique<Lifetime>();
    messages.TakeUntil(closed).Subscribe(*watch_, [this] { Request(); });
  }

 private:
  void Request() { Fetch(request_.Renew()).Forget(*this); }

  Task<> Fetch(CancellationToken token) {
    const Result<Answer> result = ReadAnswer(co_await Call(token)).LogIfException();
    if (token.IsCancellationRequested()) co_return;
    Answer answer;
    if (!result.TryUnwrap(answer)) {
      failed.OnNext();
      co_return;
    }
    this->OnNext(answer);
  }

  std::unique_ptr<Lifetime> watch_;
  CancellationSource request_;
};

/// The products of a shop, left to right, behind the few product views of its list: each view that a scroll moves to an
/// end is given the product of its new place, and the content is as wide as all the products. A catalogue is added a
/// frame after it comes, once the list is enabled; disabled, the list forgets its products.
template <class View, class Model>
class ShopManagerList : public lists::ASizedDismissibleCollectionManagerScript<View, Model> {
  using Base = lists::ASizedDismissibleCollectionManagerScript<View, Model>;

 public:
  using Item = typename Base::Item;

  void AddRangeItem(const std::vector<Item>& items) override {
    tempItems_ = items;
    if (this->IsActiveAndEnabled()) this->StartRoutine(AddPending(this->Routines().Token()));
  }
  void ResetItems() { this->Items.clear(); }

 protected:
  void ApplyConversion(View& view, int index) override {
    Base::ApplyConversion(view, index);
    const bool shown = this->HasModel(index);
    view.GetNode().SetActive(shown);
    if (shown) view.SetInfos(this->Items[index]);
  }

 private:
  void OnEnabled() override {
    if (tempItems_) this->StartRoutine(AddPending(this->Routines().Token()));
  }
  void OnDisabled() override { ResetItems(); }

  Task<> AddPending(CancellationToken token) {
    co_await NextFrame(token);
    if (!tempItems_) co_return;
    const std::vector<Item> items = *std::exchange(tempItems_, std::nullopt);
    for (const Item& item : items) Base::AddItem(item);
    this->CheckScrollSize();
  }

  std::optional<std::vector<Item>> tempItems_;
};

/// The product views of a shop's list, which it moves from one end to the other as the list scrolls; all of them are
/// made with the list. Disabled, it hides them all.
template <class View>
class ShopDismissableList : public lists::ADismissScript<View>, public Implements<lists::IListRows<View>> {
 public:
  const std::vector<Ref<View>>& Rows() const override { return this->items; }
  Event<Ref<View>>& RowMade() override { return made_; }
  void ResetItems() {
    for (const Ref<View>& view : this->items) view->GetNode().SetActive(false);
  }

 private:
  void OnDisabled() override { ResetItems(); }

  Event<Ref<View>> made_;
};

/// Registers the products of these shop ids with the store as consumables; `done` tells whether it knows them.
void FetchStoreProducts(shop::IIAPManager& manager, shop::IIAPHelper& helper, const std::vector<int>& ids,
                        Function<void(bool)> done);

/// Binds, in the scene, the canvas's views that a shop's list controller uses: the canvas's build gives them.
template <class Manager, class Views>
void BindLateShopList(Container& scene, const char* canvas, const char* limitLeft) {
  scene.Bind<Late<Manager>>();
  scene.Bind<Late<Views>>();
  scene.Bind<Late<Node>>().WithId(canvas);
  scene.Bind<Late<Node>>().WithId(limitLeft);
}

/// Where a shop's list lies, and how wide its views are.
struct ShopListShape {
  const char* canvas;
  const char* limitLeft;
  float sizeElem, posMin, decalLeft;
};

/// Fills a shop's list with each catalogue, and carries out each catalogue's store step: one result for each.
template <class Manager, class Views, class ListsStream, class IdsStream, class Contract, const ShopListShape& Shape>
class ShopListController : public AbstractController, public Implements<Contract> {
 public:
  rx_detail::Source Untyped() const override { return iapInitializedSubject_.Untyped(); }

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
    // The lists come once the opening has built the canvas.
    lists_->Subscribe(*this, [this](const std::vector<typename Manager::Item>& models) {
      Manager* manager = manager_->Get();
      Views* views = views_->Get();
      if (!manager || !views) return;
      manager->ResetItems();
      views->ResetItems();
      count_ = static_cast<int>(models.size());
      PlaceList();
      manager->AddRangeItem(models);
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
        controller->iapInitializedSubject_.OnNext(fetched);
      });
    });
  }

  void PlaceList() {
    Node* limitLeft = limitLeft_->Get();
    Node* canvas = canvas_->Get();
    if (!limitLeft || !canvas) return;
    Rect offsets = limitLeft->Offsets();
    offsets.min.x = CenterScrollIfNeeded(canvas->Size().x, count_);
    limitLeft->SetOffsets(offsets);
  }

  int count_ = 0;
  /// Each store step's result, without replay.
  Subject<bool> iapInitializedSubject_;
  // The canvas's, once built.
  Inject<Late<Manager>> manager_;
  Inject<Late<Views>> views_;
  Inject<ListsStream> lists_;
  Inject<IdsStream> realMoney_;
  Inject<shop::IIAPHelper> iapHelper_;
  Inject<shop::IIAPManager> iapManager_;
  Inject<ui::IPopupManager> popups_;
  Inject<ui::PopupConfig> popupShopNotReceived_{shop::kPopupShopNotReceived};
  Inject<Late<Node>> canvas_{Shape.canvas};
  Inject<Late<Node>> limitLeft_{Shape.limitLeft};
};

/// Whether the store purchase that `start` begins failed (true) or was confirmed (false) first, as the given lifetime
/// waits. A failure told while the purchase starts counts only when it names its product: one that names none (the
/// store is not ready, or knows no such product) is the purchase service's own to show, and is no failure of this
/// purchase; a known product that cannot be bought is told only here.
void AwaitStoreOutcome(Lifetime& owner, const Observable<shop::PurchaseFailedProduct>& failures,
                       const Observable<Unit>& confirmed, Function<void()> start, Function<void(bool)> outcome);

/// What `of` gives of every product view of a shop that is built late: nothing before its build, then of every view,
/// as `lists::RowStreams`, for as long as `owner` lives.
template <class Item, class Row, class Of>
Observable<Item> LateRowStreams(Lifetime& owner, Late<lists::IListRows<Row>>& rows, Of of) {
  auto made = std::make_shared<Subject<Item>>();
  rows.Use(owner, [owner = &owner, made, of](lists::IListRows<Row>& built) {
    lists::RowStreams<Item>(built, of).Subscribe(*owner, [made](const Item& item) { made->OnNext(item); });
  });
  return made->AsObservable();
}

/// A chips purchase and its answer, so that each answer is taken by its own click.
template <class Click, class Answer>
struct IChipsPurchases {
  using Purchase = std::pair<Click, Answer>;
  /// Each answer with the click that it answers, given just before the answer itself.
  virtual const IObservable<Purchase>& Purchases() const = 0;

 protected:
  ~IChipsPurchases() = default;
};

}  // namespace zedivi::clubs::shops
