#pragma once

#include "engine/rx/subject.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/lobby_contracts.h"
#include "foundation/streams/streams.h"
#include "shop/iap/iap_helper.h"
#include "shop/iap/iap_manager.h"

namespace zedivi::shop {

struct WantToInitializeIAPInfo {
  ProductDefinitions ShopItems;
};

struct WantToInitializeIAPSaveDataInfo {};
struct IAPSaveDataInitializedInfo {};

struct IWantToInitIapStream : virtual IObservable<WantToInitializeIAPInfo> {};
struct IWantToInitializeIAPSaveDataStream : virtual IObservable<WantToInitializeIAPSaveDataInfo> {};

struct InAppPurchaseSaveData;
struct ILastInAppPurchaseSaveDataStream;

/// At each end of the sign-in, asks for the store to start with the default product.
class WantToInitIapStream final : public AbstractHotStream<WantToInitializeIAPInfo, IWantToInitIapStream> {
  Observable<WantToInitializeIAPInfo> Describe() override;

  Inject<IIAPHelper> iapHelper_;
  Inject<ILoginOverStream> loginOverStream_;
};

/// Nothing asks for the purchases' save data.
class WantToInitializeIAPSaveDataStream final
    : public AbstractHotStream<WantToInitializeIAPSaveDataInfo, IWantToInitializeIAPSaveDataStream> {
  Observable<WantToInitializeIAPSaveDataInfo> Describe() override { return {}; }
};

/// Starts the store when asked, and again at the first 5 s tick with network after each failure.
class IAPInitializeController final : public AbstractController,
                                      public virtual IObservable<IAPSaveDataInitializedInfo> {
 public:
  rx_detail::Source Untyped() const override { return saveDataInitialized_.Untyped(); }

 private:
  void InitializeController() override;
  void Start(const ProductDefinitions& items);

  Inject<IWantToInitIapStream> wantToInitializeIAPStream_;
  Inject<IWantToInitializeIAPSaveDataStream> wantToInitializeIAPSaveDataStream_;
  Inject<IAPManager> iapManager_;
  InjectOptional<ILastInAppPurchaseSaveDataStream> lastInAppPurchaseSaveDataStream_;
  Inject<IObservable<IAPInitializedInfo>> iapInitializedStream_;
  ReplaySubject<IAPSaveDataInitializedInfo> saveDataInitialized_;
};

struct IStartPurchase {
  virtual ~IStartPurchase() = default;
  /// Buys the product of this shop id; the outcome comes on the purchase streams.
  virtual void StartPurchase(int id) = 0;
};

/// The shop ids of the purchases started.
struct IStartPurchaseStream : virtual IObservable<int> {};

/// The one entry through which every shop buys.
class StartPurchaseController final : public AbstractController,
                                      public Implements<IStartPurchase, IStartPurchaseStream> {
 public:
  void StartPurchase(int id) override { started_.OnNext(id); }
  rx_detail::Source Untyped() const override { return started_.Untyped(); }

 private:
  void InitializeController() override;

  Inject<IIAPManager> iapManager_;
  Inject<IIAPHelper> iapHelper_;
  Subject<int> started_;
};

}  // namespace zedivi::shop
