#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/container.h"
#include "engine/rx/subject.h"
#include "foundation/io/io_service.h"
#include "foundation/streams/controller.h"
#include "foundation/streams/streams.h"
#include "shop/iap/iap_records.h"

// The ids of the store products that this device has bought or had handed back, kept in a file.

namespace zedivi::shop {

struct InAppPurchaseSaveData {
  static std::shared_ptr<InAppPurchaseSaveData> CreateDefault() { return std::make_shared<InAppPurchaseSaveData>(); }
  /// Each id once, in the order of its first purchase.
  void AddNewPurchasedProduct(const std::string& productId);
  bool IsValid() const { return true; }

  std::vector<std::string> purchasedProductIds;

  void Fields(auto& field) { field("purchasedProductIds", purchasedProductIds); }
};

/// One record, shared by all that hold it: an addition changes it in place.
using InAppPurchaseSaveDataPtr = std::shared_ptr<InAppPurchaseSaveData>;

struct CurrentInAppPurchaseSave {
  InAppPurchaseSaveDataPtr InAppPurchaseSaveData;
};

struct InAppPurchasePaths {
  static std::filesystem::path InAppPurchaseSaveDataPath();
};

/// The file's record, or the empty one for a file that is missing or that cannot be read.
InAppPurchaseSaveDataPtr ReadInAppPurchaseSaveData(const std::string& text);

struct IInAppPurchaseSaveDataStream : virtual IObservable<InAppPurchaseSaveDataPtr> {};
struct IInAppPurchaseSaveDataToSaveStream : virtual IObservable<InAppPurchaseSaveDataPtr> {};
struct ILastInAppPurchaseSaveDataStream : virtual IObservable<InAppPurchaseSaveDataPtr> {};

struct ICurrentInAppPurchaseSave {
  virtual ~ICurrentInAppPurchaseSave() = default;
  virtual const CurrentInAppPurchaseSave& CurrentSave() const = 0;
};

/// The file, read once as the stream starts.
class InAppPurchaseSaveDataFromJsonStream final
    : public AbstractReplayLastStream<InAppPurchaseSaveDataPtr, IInAppPurchaseSaveDataStream> {
  Observable<InAppPurchaseSaveDataPtr> Describe() override;
  Inject<IIoService> ioService_;
};

/// The current record, each time a product is bought or handed back, with that product's id added.
class InAppPurchaseSaveDataToSaveStream final
    : public AbstractHotStream<InAppPurchaseSaveDataPtr, IInAppPurchaseSaveDataToSaveStream> {
  Observable<InAppPurchaseSaveDataPtr> Describe() override;
  Inject<ICurrentInAppPurchaseSave> currentInAppPurchaseSave_;
  Inject<IObservable<PurchasedProduct>> inAppProductPurchasedStream_;
  Inject<IObservable<RestoredProduct>> inAppProductRestoredStream_;
};

class LastInAppPurchaseSaveDataStream final
    : public AbstractReplayLastStream<InAppPurchaseSaveDataPtr, ILastInAppPurchaseSaveDataStream> {
  Observable<InAppPurchaseSaveDataPtr> Describe() override;
  InjectOptional<IInAppPurchaseSaveDataStream> inAppPurchaseSaveDataStream_;
  InjectOptional<IInAppPurchaseSaveDataToSaveStream> inAppPurchaseSaveDataToSaveStream_;
};

class CurrentInAppPurchaseSaveController final : public AbstractController,
                                                 public Implements<ICurrentInAppPurchaseSave> {
 public:
  const CurrentInAppPurchaseSave& CurrentSave() const override { return current_; }

 private:
  void InitializeController() override;

  InjectOptional<ILastInAppPurchaseSaveDataStream> lastInAppPurchaseSaveDataStream_;
  CurrentInAppPurchaseSave current_{InAppPurchaseSaveData::CreateDefault()};
};

/// Writes the record after each addition.
class InAppPurchaseSaveDataController final : public AbstractController {
  void InitializeController() override;

  InjectOptional<IInAppPurchaseSaveDataToSaveStream> inAppPurchaseSaveDataToSaveStream_;
  Inject<IIoService> ioService_;
};

struct IAPSaveDataInstaller {
  static void InstallBindings(Container& container);
};

/// The purchase package's own bindings of the save data, with the purchasing service. Nothing installs it beside the
/// lobby's, which binds the service's flow.
struct IAPPackageInstaller {
  static void InstallBindings(Container& container);
};

}  // namespace zedivi::shop
