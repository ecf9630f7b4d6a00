/*
 * Keeps the ids of bought and restored products in memory and in a JSON file. The record read from
 * the file and the records changed by purchases merge into one stream, whose latest value becomes
 * the current save. A purchase then adds its id to that current record, which goes round the same
 * stream again and is also written to the file. The parts share one record by pointer, so a change
 * made by one is seen by all that hold it.
 */
#include "shop/iap/save_data.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/json_record.h"
#include "foundation/streams/bindings.h"
#include "shop/iap/iap_manager.h"
#include "shop/iap/purchase_start.h"

namespace zedivi::shop {

void InAppPurchaseSaveData::AddNewPurchasedProduct(const std::string& productId) {
  // A repeated id changes nothing: with "a" and "b" stored, adding "a" leaves the two in their
  // order.
  if (std::ranges::find(purchasedProductIds, productId) == purchasedProductIds.end()) {
    purchasedProductIds.push_back(productId);
  }
}

std::filesystem::path InAppPurchasePaths::InAppPurchaseSaveDataPath() {
  return TheHost().Settings().dataFolder / "inAppPurchaseSaveData.json";
}

InAppPurchaseSaveDataPtr ReadInAppPurchaseSaveData(const std::string& text) {
  std::string error;
  const auto json = Json::TryParse(text, &error);
  // Text that is not JSON is logged and replaced by an empty record, so callers get a record
  // rather than an error.
  if (!json) {
    LogError("In App Puchase save is corrupted and got exception : {0}", error);
    return InAppPurchaseSaveData::CreateDefault();
  }
  // Valid JSON of another shape, such as an array or an object without the ids, also gives the
  // empty record, but without a log.
  if (!json->IsObject() || !json->Has("purchasedProductIds")) return InAppPurchaseSaveData::CreateDefault();
  try {
    // The key may be there with a value of the wrong type; the conversion's exception is caught
    // here and ends in the empty record too.
    return std::make_shared<InAppPurchaseSaveData>(FromJson<InAppPurchaseSaveData>(*json));
  } catch (const std::exception& exception) {
    LogError("In App Puchase save is corrupted and got exception : {0}", exception.what());
    return InAppPurchaseSaveData::CreateDefault();
  }
}

Observable<InAppPurchaseSaveDataPtr> InAppPurchaseSaveDataFromJsonStream::Describe() {
  // `Defer` puts the reading off until subscription, so that building the stream does not touch
  // the file.
  return rx::Defer([this] {
           return rx::Return(ioService_->SafeReadFileAndConvertIfPresentOrDefault(
               InAppPurchasePaths::InAppPurchaseSaveDataPath(), ReadInAppPurchaseSaveData,
               InAppPurchaseSaveData::CreateDefault, false, false, true));
         })
      .Concat(Observable<InAppPurchaseSaveDataPtr>());
}

Observable<InAppPurchaseSaveDataPtr> InAppPurchaseSaveDataToSaveStream::Describe() {
  const auto ids =
      inAppProductPurchasedStream_->Map([](const PurchasedProduct& bought) { return bought.Product.id; })
          .Merge(inAppProductRestoredStream_->Map([](const RestoredProduct& restored) { return restored.Product.id; }));
  return ids.Map([this](const std::string& id) {
    // The record is fetched for each id, not once when the stream is built, because the current
    // save may have been replaced since, as by the one from the file.
    InAppPurchaseSaveDataPtr record = currentInAppPurchaseSave_->CurrentSave().InAppPurchaseSaveData;
    record->AddNewPurchasedProduct(id);
    // Emitted even when the id was already present, so a repeated purchase still causes a write.
    return record;
  });
}

Observable<InAppPurchaseSaveDataPtr> LastInAppPurchaseSaveDataStream::Describe() {
  std::vector<Observable<InAppPurchaseSaveDataPtr>> sources;
  if (inAppPurchaseSaveDataStream_) sources.emplace_back(*inAppPurchaseSaveDataStream_);
  if (inAppPurchaseSaveDataToSaveStream_) sources.emplace_back(*inAppPurchaseSaveDataToSaveStream_);
  return rx::Merge(sources);
}

void CurrentInAppPurchaseSaveController::InitializeController() {
  // Without the stream, the current save stays the empty record it was created with, so
  // `CurrentSave` still gives a usable pointer.
  if (!lastInAppPurchaseSaveDataStream_) return;
  lastInAppPurchaseSaveDataStream_->Subscribe(
      *this, [this](const InAppPurchaseSaveDataPtr& record) { current_.InAppPurchaseSaveData = record; });
}

void InAppPurchaseSaveDataController::InitializeController() {
  if (!inAppPurchaseSaveDataToSaveStream_) return;
  inAppPurchaseSaveDataToSaveStream_->Subscribe(*this, [this](const InAppPurchaseSaveDataPtr& record) {
    ioService_
        ->SafeSerializeToStringAndWriteDataToFile(
            *record, [](const InAppPurchaseSaveData& data) { return WriteJson(data); },
            InAppPurchasePaths::InAppPurchaseSaveDataPath(), false)
        .LogIfException();
  });
}

void IAPSaveDataInstaller::InstallBindings(Container& container) {
  BindStream<LastInAppPurchaseSaveDataStream>(container);
  BindStream<InAppPurchaseSaveDataFromJsonStream>(container);
  BindStream<InAppPurchaseSaveDataToSaveStream>(container);
}

// The save data streams come from `IAPSaveDataInstaller`; where they are not bound, the two save
// controllers here return without subscribing.
void IAPPackageInstaller::InstallBindings(Container& container) {
  BindController<IAPInitializeController>(container);
  BindController<InAppPurchaseSaveDataController>(container);
  BindController<IAPManager>(container);
  BindController<CurrentInAppPurchaseSaveController>(container);
}

}  // namespace zedivi::shop
