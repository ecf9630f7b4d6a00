/*
 * Checks that bought and restored product ids reach the save file and come back from it. Each test
 * opens a scene that binds the save controllers to two hand-fed streams, pushes ids into them,
 * then compares the list in memory or the text on disk. The file outlives a scene, so opening
 * another one tests the reading side.
 */
#include "shop/iap/save_data.h"
#include "engine/io/files.h"
#include "foundation/io/io_service.h"
#include "foundation/streams/bindings.h"
#include "support/engine_test.h"

namespace zedivi::shop {
namespace {

template <class T>
class Delivered final : public SubjectStream<T> {};

/// The save data's bindings in a scene of their own, fed by stand-ins for the store's purchase streams.
class SaveData : public EngineTest {
 protected:
  // Each call loads a new scene and points scene at its container, so the helpers that resolve
  // from it need an earlier call.
  void Open() {
    LoadScene([this](Node& root) {
      Container& context = root.Context();
      context.Bind<IoService>().As<IIoService>();
      BindController<Delivered<PurchasedProduct>>(context).As<IObservable<PurchasedProduct>>();
      BindController<Delivered<RestoredProduct>>(context).As<IObservable<RestoredProduct>>();
      IAPSaveDataInstaller::InstallBindings(context);
      BindController<CurrentInAppPurchaseSaveController>(context);
      BindController<InAppPurchaseSaveDataController>(context);
      scene = &context;
    });
  }

  std::vector<std::string> Kept() {
    return scene->Resolve<ICurrentInAppPurchaseSave>().CurrentSave().InAppPurchaseSaveData->purchasedProductIds;
  }
  static std::string File() {
    const auto path = InAppPurchasePaths::InAppPurchaseSaveDataPath();
    return FileExists(path) ? ReadTextFile(path) : "";
  }
  static void Write(const std::string& text) { WriteTextFile(InAppPurchasePaths::InAppPurchaseSaveDataPath(), text); }
  void Bought(const std::string& id) { scene->Resolve<Delivered<PurchasedProduct>>().OnNext({{.id = id}}); }
  void Restored(const std::string& id) { scene->Resolve<Delivered<RestoredProduct>>().OnNext({{.id = id}}); }

  Container* scene = nullptr;
};

TEST_F(SaveData, KeepsEachProductOnceAndWritesAfterEachPurchase) {
  Open();
  EXPECT_TRUE(Kept().empty());
  EXPECT_TRUE(TakeErrors().empty());

  Bought("p.1");
  EXPECT_EQ(File(), R"({"purchasedProductIds":["p.1"]})");
  // With the file gone, only a fresh write can bring it back: a repeated id is saved again but
  // listed once.
  std::filesystem::remove(InAppPurchasePaths::InAppPurchaseSaveDataPath());
  Bought("p.1");
  EXPECT_EQ(File(), R"({"purchasedProductIds":["p.1"]})");
  Restored("p.2");
  EXPECT_EQ(Kept(), (std::vector<std::string>{"p.1", "p.2"}));

  Open();
  EXPECT_EQ(Kept(), (std::vector<std::string>{"p.1", "p.2"}));
}

TEST_F(SaveData, AFileThatDoesNotReadIsTheEmptyRecord) {
  struct Case {
    std::string text;
    bool corrupt;
  };
  // Only text that is not JSON logs the message; a missing list or a number in its place quietly
  // gives an empty list.
  for (const Case& each : {Case{"{}", false}, Case{"not json", true}, Case{R"({"purchasedProductIds":7})", false}}) {
    SCOPED_TRACE(each.text);
    Write(each.text);
    Open();
    EXPECT_TRUE(Kept().empty());
    EXPECT_EQ(WasLogged("In App Puchase save is corrupted"), each.corrupt);
    TakeErrors();
    // The third case expects no message, so the second one's must not remain.
    logged.clear();
    Bought("p.3");
    EXPECT_EQ(File(), R"({"purchasedProductIds":["p.3"]})");
  }
}

}  // namespace
}  // namespace zedivi::shop
