#include "analytics/event_logger.h"
#include "analytics/setting_keys.h"
#include "app/project_installers.h"

#include "analytics/batch/batch_manager.h"
#include "analytics/batch/batch_table.h"
#include "analytics/batch/preferences.h"
#include "analytics/batch_generated.h"
#include "analytics/task_helper.h"
#include "engine/io/encoding.h"
#include "engine/io/files.h"
#include "foundation/config/config_asset.h"
#include "standin/collector.h"
#include "standin/kits/simulated_kits.h"
#include "support/engine_test.h"

namespace zedivi::analytics {
namespace {

namespace data = ::Tavelo::Analytics::Data;
namespace props = data::UserProperties;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using Bytes = std::vector<uint8_t>;

struct Analytics : EngineTest {
  Analytics() { kits.Install(); }

  void Start(bool withCollector = true) {
    kits.Install();
    for (const auto& [key, value] : server.Settings()) {
      if (withCollector && key.starts_with("Analytics")) MainConfig().SetString(key, value);
    }
    Scenes().BuildProject([](Node& root) {
      app::ProjectMiscInstaller{.APIKey = MainConfig().GetString(kAnalyticsApiKeyKey)}.InstallBindings(root.Context());
    });
    logger = Scenes().Project().Resolve<IEventLogger>();
  }

  std::vector<std::string> CustomEventsReceived() const {
    std::vector<std::string> names;
    for (const auto& upload : uploads) {
      const auto batch = data::UnPackBatch(upload.batch.data());
      for (const auto& event : batch->custom_events) names.push_back(event->name);
    }
    std::ranges::sort(names);
    return names;
  }

  void WritePreferences(uint16_t version, uint64_t current, uint64_t oldest, uint32_t schema, size_t size = 38) {
    Bytes content(38);
    std::iota(&content[2], &content[18], 1);
    std::memcpy(&content[0], &version, 2);
    std::memcpy(&content[18], &current, 8);
    std::memcpy(&content[26], &oldest, 8);
    std::memcpy(&content[34], &schema, 4);
    content.resize(size);
    WriteFile(home.Path() / "ia_prefs.dat", content);
  }

  void WriteBatch(uint64_t index, uint32_t schema = kCurrentSchema) {
    flatbuffers::FlatBufferBuilder out;
    out.Finish(data::CreateBatch(out, 0, 0, 0, index));
    WriteFile(FileHelper().GetBinaryFilePath(index, schema), Gzip({out.GetBufferPointer(), out.GetSize()}));
  }

  standin::SimulatedKits kits;
  standin::StandIn server{host};
  std::deque<standin::Collector::Upload>& uploads = server.Shared<standin::Collector>().uploads;
  Ref<IEventLogger> logger;
};

TEST_F(Analytics, TheCollectorReadsBackWhatWasLogged) {
  Start();
  auto& pool = Scenes().Project().Resolve<IParameterListPool>();
  ParameterList parameters = pool.GetItem();
  parameters.emplace_back("count", 3).StringValue = "ignored";
  parameters.emplace_back("ratio").FloatValue = 0.5f;
  parameters.emplace_back("flag").BoolValue = true;
  parameters.emplace_back("nothing");
  logger->CustomEvent("gift", true, parameters);
  pool.FreeItem(std::move(parameters));
  logger->InterstitialDisplay("lobby");
  logger->BannerDisplay(pool.GetItem());
  logger->InAppPurchase(false, 5, "EUR", 1, "test", "t0", true);
  logger->InAppPurchase(true, 1.99, "EUR", 1, "chips", "t1", true);
  logger->SetStockCoins(700);
  logger->SetStockCoins(700);
  logger->RemoveLoginService();
  RunFor(4s);

  ASSERT_EQ(uploads.size(), 1u);
  EXPECT_THAT(uploads[0].query, testing::MatchesRegex("b=1&h=[0-9]+"));
  EXPECT_EQ(FindHeader(uploads[0].headers, "Schema-Version"), "2.1.0");
  const auto& batch = *data::GetBatch(uploads[0].batch.data());
  const auto& sent = *batch.custom_events()->Get(0)->parameters();
  EXPECT_EQ(sent[0]->value_long(), 3);
  EXPECT_EQ(sent[0]->value_string(), nullptr);
  EXPECT_EQ(sent[1]->value_double(), 0.5);
  EXPECT_EQ(sent[2]->type(), data::ValueType::ByteValue);
  EXPECT_EQ(sent[3]->value_string(), nullptr);
  EXPECT_EQ(batch.advertisement_displays()->Get(0)->parameters(), nullptr);
  EXPECT_EQ(batch.advertisement_displays()->Get(1)->parameters()->size(), 0u);
  ASSERT_EQ(batch.in_apps()->size(), 1u);
  EXPECT_EQ(batch.in_apps()->Get(0)->localized_price_amount_micros(), 1'990'000);
  ASSERT_EQ(batch.user_property_changed()->size(), 2u);
  EXPECT_EQ(batch.user_property_changed()->Get(1)->user_property()->login_service()->value()->str(), "");
  EXPECT_EQ(batch.user_activities(), nullptr) << "the user's action puts the heartbeat off";

  RunFor(35s);
  ASSERT_EQ(uploads.size(), 2u);
  const auto& next = *data::GetBatch(uploads[1].batch.data());
  EXPECT_EQ(next.user_activities()->size(), 1u);
  EXPECT_EQ(next.user_properties()->Get(0)->stock_coins()->value(), 700);
}

TEST_F(Analytics, EventsSurviveAFailedUploadAPauseAndARestart) {
  server.Command("fail event always 500");
  Start();
  logger->CustomEvent("closed", false);
  // An oversized batch is closed by the next save step; the pause comes before its file is written.
  logger->CustomEvent("last in its batch", false, ParameterList{{"filler", std::string(4000, 'x')}});
  ASSERT_TRUE(RunUntil([&] { return kits.monitoring->breadcrumbs.back().starts_with("[Q] Size limit"); }));
  application->SetPaused(true);
  RunFor(1s);
  logger->CustomEvent("while paused", false);
  application->SetPaused(false);
  RunFor(4s);
  logger->CustomEvent("open", false);
  RunFor(600ms);
  const auto errors = TakeErrors();
  EXPECT_THAT(errors, testing::AllOf(testing::Not(testing::IsEmpty()), Each(HasSubstr("Upload failed 500"))));

  server.Command("clear");
  Restart();
  Start();
  RunFor(20s);
  EXPECT_THAT(CustomEventsReceived(), ElementsAre("closed", "last in its batch", "open", "while paused"));
}

TEST_F(Analytics, ThePreferencesAreSavedSoonAfterAChangeAndNotLookedAtOtherwise) {
  Start();
  RunFor(1s);
  // At rest only the batch and send loops have steps due: no work is asked for at every frame.
  int framesWithWorkDue = 0;
  for (int frame = 0; frame < 300; ++frame) {
    Frames(1);
    framesWithWorkDue += Application::Current().NextWork() - UnscaledTime() < VirtualHost::kFrame;
  }
  EXPECT_LE(framesWithWorkDue, 15);

  const auto savedCurrentBatch = [&] {
    uint64_t index = 0;
    std::memcpy(&index, &ReadFile(home.Path() / "ia_prefs.dat")[18], sizeof index);
    return index;
  };
  const uint64_t before = savedCurrentBatch();
  logger->CustomEvent("last in its batch", false, ParameterList{{"filler", std::string(4000, 'x')}});
  ASSERT_TRUE(RunUntil([&] { return kits.monitoring->breadcrumbs.back().starts_with("[Q] Size limit"); }));
  Frames(2);
  EXPECT_EQ(savedCurrentBatch(), before + 1);
}

TEST_F(Analytics, WithoutACollectorTheBatchesWaitOnDiskForARunThatHasOne) {
  Start(false);
  logger->Login("Guest");
  logger->CustomEvent("offline", true);
  RunFor(30s);
  EXPECT_THAT(server.Calls(), testing::IsEmpty());
  EXPECT_THAT(FileHelper().ListBatchFiles(kCurrentSchema), testing::Not(testing::IsEmpty()));
  // Once the batch is closed and saved, a quiet game asks for no work.
  EXPECT_GT(Application::Current().NextWork() - UnscaledTime(), 5s);

  Restart();
  Start();
  RunFor(20s);
  EXPECT_THAT(CustomEventsReceived(), ElementsAre("offline"));
}

TEST_F(Analytics, ABacklogGoesNewestFirstAndItsOldestAreGivenUp) {
  WritePreferences(1, 1105, 100, 0, 34);
  for (const uint64_t index : {104, 105, 900}) WriteBatch(index);
  WriteBatch(500, 20000);
  Start();
  logger->CustomEvent(std::string(4000, 'x'), true);
  RunFor(15s);

  std::vector<std::string> order;
  for (const auto& upload : uploads) {
    order.push_back(upload.query.substr(0, upload.query.find('&')) + ' ' +
                    *FindHeader(upload.headers, "Schema-Version"));
  }
  EXPECT_THAT(order, ElementsAre("b=1105 2.1.0", "b=900 2.1.0", "b=500 2.0.0"));
  EXPECT_THAT(kits.monitoring->breadcrumbs,
              testing::IsSupersetOf({"[Q] Size limit Next 1105", "[Q] - Deleted 104", "[Q] - Deleted 105"}));
}

TEST_F(Analytics, WithoutACollectorTheBacklogStaysWithinItsLongest) {
  WritePreferences(2, 1105, 100, kCurrentSchema);
  for (const uint64_t index : {104, 105, 900}) WriteBatch(index);
  Start(false);
  logger->CustomEvent(std::string(4000, 'x'), true);
  ASSERT_TRUE(RunUntil([&] { return kits.monitoring->breadcrumbs.back().starts_with("[Q] Size limit"); }));
  RunFor(2s);

  std::vector<uint64_t> waiting;
  for (const auto& file : FileHelper().ListBatchFiles(kCurrentSchema)) waiting.push_back(file.number);
  EXPECT_THAT(waiting, testing::AllOf(testing::IsSupersetOf<uint64_t>({900, 1105}), Each(testing::Ge(900u))));
  EXPECT_THAT(kits.monitoring->breadcrumbs, testing::IsSupersetOf({"[Q] - Deleted 104", "[Q] - Deleted 105"}));
  uint64_t oldest = 0;
  std::memcpy(&oldest, &ReadFile(home.Path() / "ia_prefs.dat")[26], sizeof oldest);
  EXPECT_EQ(oldest, 106u);
}

TEST_F(Analytics, ABatchCutShortOnDiskIsDroppedAndTheOthersGo) {
  WritePreferences(2, 12, 10, kCurrentSchema);
  for (const uint64_t index : {10, 11}) WriteBatch(index);
  const auto cut = FileHelper().GetBinaryFilePath(10, kCurrentSchema);
  Bytes whole = ReadFile(cut);
  whole.resize(whole.size() - 3);
  WriteFile(cut, whole);
  Start();
  RunFor(15s);

  std::vector<std::string> sent;
  for (const auto& upload : uploads) sent.push_back(upload.query.substr(0, upload.query.find('&')));
  EXPECT_THAT(sent, testing::AllOf(testing::Contains("b=11"), testing::Not(testing::Contains("b=10"))));
  EXPECT_FALSE(FileExists(cut));
}

TEST_F(Analytics, EachKindOfUserPropertyIsToldOnceAndStartsTheNextBatch) {
  BatchManager manager({});
  manager.AddUserId("u1");
  manager.AddUserId("u1");
  manager.AddAdid("ad");
  manager.AddLoginService("facebook");
  manager.AddLoginService("");
  manager.AddLoginService("");
  manager.AddStockCoins(int64_t{1} << 40);
  manager.AddEvent(CustomEventT{"any"});
  const auto first = manager.PrepareBatchToWrite(true, 3072);
  manager.AddEvent(CustomEventT{"any"});
  const auto next = manager.PrepareBatchToWrite(true, 3072);

  const auto told = data::UnPackBatch(first->bytes.data());
  std::vector<props::UserPropertyType> changes;
  for (const auto& change : told->user_property_changed) changes.push_back(change->user_property->type);
  EXPECT_THAT(changes, ElementsAre(props::UserPropertyType::UserId, props::UserPropertyType::AdId,
                                   props::UserPropertyType::LoginService, props::UserPropertyType::LoginService,
                                   props::UserPropertyType::StockCoins));
  const auto& kept = *data::GetBatch(next->bytes.data());
  EXPECT_EQ(kept.user_property_changed(), nullptr);
  ASSERT_EQ(kept.user_properties()->size(), 4u);
  EXPECT_EQ(kept.user_properties()->Get(2)->login_service()->value()->str(), "");
  EXPECT_EQ(kept.user_properties()->Get(3)->stock_coins()->value(), int64_t{1} << 40);
}

TEST_F(Analytics, OneBuilderWritesEveryBatchClearedAndGrownOnce) {
  BatchWriter writer;
  BatchT small;
  small.ApplicationId = "zedivi";
  small.CustomEvents = {{.Name = "one", .Ts = 1}};
  const auto first = writer.Pack(small);
  EXPECT_EQ(writer.Capacity(), 20480u);
  BatchT big;
  auto& events = big.CustomEvents.emplace();
  for (int i = 0; i < 400; ++i) events.push_back({.Name = std::string(100, 'e'), .Ts = i});
  const size_t bigSize = writer.Pack(big).size();
  const size_t grown = writer.Capacity();
  EXPECT_GT(grown, 20480u);
  // Nothing of the big batch is left in the small one, and the room that it took is kept.
  const auto bytes = writer.Pack(small);
  EXPECT_LT(bytes.size(), bigSize);
  EXPECT_EQ(bytes, first);
  EXPECT_EQ(writer.Capacity(), grown);
  EXPECT_EQ(data::GetBatch(bytes.data())->custom_events()->size(), 1u);
}

// Each field goes to its slot, a default value is left out of the bytes, and a vector keeps the order of its offsets.
TEST_F(Analytics, TheRootTablesOperationsWriteEachFieldAtItsSlotAndLeaveDefaultsOut) {
  flatbuffers::FlatBufferBuilder out;
  const auto application = out.CreateString("zedivi");
  const std::vector events{data::Events::CreateCustomEvent(out, out.CreateString("first")),
                           data::Events::CreateCustomEvent(out, out.CreateString("second"))};
  const auto vector = Batch::CreateCustomEventsVector(out, events);
  const auto none = Batch::CreateUserPropertiesVector(out, {});
  const auto start = Batch::StartBatch(out);
  Batch::AddBatchIndex(out, 0);
  Batch::AddSaveTs(out, 7);
  Batch::AddCustomEvents(out, vector);
  Batch::AddUserProperties(out, none);
  Batch::AddApplicationId(out, application);
  out.Finish(Batch::EndBatch(out, start));

  const uint8_t* bytes = out.GetBufferPointer();
  // No identifier and no size: the buffer begins with the offset of its root table.
  EXPECT_EQ(flatbuffers::ReadScalar<flatbuffers::uoffset_t>(bytes), flatbuffers::GetRoot<uint8_t>(bytes) - bytes);
  const auto holds = [](const data::Batch& table, flatbuffers::voffset_t slot) {
    return reinterpret_cast<const flatbuffers::Table&>(table).CheckField(slot);
  };
  const data::Batch& batch = *data::GetBatch(bytes);
  EXPECT_FALSE(holds(batch, data::Batch::VT_BATCH_INDEX));
  EXPECT_FALSE(holds(batch, data::Batch::VT_CREATION_TS));
  EXPECT_TRUE(holds(batch, data::Batch::VT_SAVE_TS));
  EXPECT_EQ(batch.save_ts(), 7);
  EXPECT_EQ(batch.application_id()->str(), "zedivi");
  ASSERT_EQ(batch.custom_events()->size(), 2u);
  EXPECT_EQ(batch.custom_events()->Get(0)->name()->str(), "first");
  EXPECT_EQ(batch.custom_events()->Get(1)->name()->str(), "second");
  // An empty vector is written as one; one never added stays absent.
  ASSERT_NE(batch.user_properties(), nullptr);
  EXPECT_EQ(batch.user_properties()->size(), 0u);
  EXPECT_EQ(batch.logins(), nullptr);

  // The whole table at once, as a batch is packed: only what is set is written.
  out.Clear();
  const Batch::Fields fields{.ApplicationVersion = out.CreateString("2.1"), .BatchIndex = 12};
  out.Finish(Batch::CreateBatch(out, fields));
  const data::Batch& packed = *data::GetBatch(out.GetBufferPointer());
  EXPECT_EQ(std::tuple(packed.application_version()->str(), packed.batch_index(), packed.application_id()),
            std::tuple("2.1", 12u, nullptr));
  EXPECT_FALSE(holds(packed, data::Batch::VT_SAVE_TS));
}

// Without a collector it is lost, with nothing posted to an address that is not there.
TEST_F(Analytics, AClosedBatchThatCannotBeWrittenIsSentAtOnceWhereThereIsACollector) {
  WriteTextFile(home.Path() / "20100", "in the folder's way");
  for (const bool collector : {false, true}) {
    SCOPED_TRACE(collector);
    Restart();
    Start(collector);
    logger->CustomEvent("kept", false);
    RunFor(3s);
    ASSERT_EQ(uploads.size(), collector ? 1u : 0u);
    if (collector) EXPECT_THAT(uploads[0].query, testing::EndsWith("&f=1"));
    EXPECT_THAT(std::exchange(kits.monitoring->errors, {}), testing::Contains("[Q] Cannot create folder"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

TEST_F(Analytics, DamagedPreferencesKeepTheGuidAndEveryWaitingBatch) {
  for (const uint64_t index : {5, 7, 8}) WriteBatch(index);
  const std::tuple<uint64_t, uint64_t, uint32_t, size_t> cases[] = {
      {7, 3, 20100, 38},  {7, 3, 20100, 20}, {7, 3, 20100, 30},
      {7, 99, 20100, 38}, {7, 3, 12345, 38}, {~0ull, 3, 20100, 38},
  };
  for (const auto& [current, oldest, schema, size] : cases) {
    WritePreferences(2, current, oldest, schema, size);
    const Preferences preferences;
    EXPECT_EQ(preferences.Guid(), "0403020106050807090a0b0c0d0e0f10");
    EXPECT_EQ(preferences.CurrentBatchIndex, 9u);
    EXPECT_LE(preferences.OldestBatchIndex, 5u);
    EXPECT_EQ(preferences.LastSchemaKnown, 20100u);
  }
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("Read prefs failed")));
}

TEST_F(Analytics, APreferencesFileThatCannotBeWrittenSaysSo) {
  Preferences preferences;
  MakeFolder(home.Path() / "ia_prefs.dat");
  EXPECT_FALSE(preferences.Write());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Write failed")));

  // The logger tells the collector so with its next batch.
  Start();
  logger->CustomEvent("told", false);
  RunFor(20s);
  ASSERT_FALSE(uploads.empty());
  EXPECT_TRUE(data::GetBatch(uploads.back().batch.data())->device_status()->disk_error_reported());
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("Write failed")));
}

TEST_F(Analytics, TheSendLoopDriftsAndRecoversFromAnErrorAtOnce) {
  using enum TaskRhythmTarget;
  const std::vector rhythms{CruisingSpeed, Fast, Error, CruisingSpeed, NotApplicable, Fast};
  std::vector<double> waits;
  TaskHelper::RunLoopTask({3000ms, 500ms, 5000ms, 30000ms}, owner, [&, last = 0.0]() mutable {
    waits.push_back(UnscaledTime().count() - std::exchange(last, UnscaledTime().count()));
    return TaskFromResult(rhythms.at(waits.size() - 1));
  });
  ASSERT_TRUE(RunUntil([&] { return waits.size() == rhythms.size(); }));
  EXPECT_THAT(waits, testing::Pointwise(testing::DoubleNear(0.02), {3.0, 3.4, 2.82, 8.256, 5.0, 0.5}));
}

}  // namespace
}  // namespace zedivi::analytics
