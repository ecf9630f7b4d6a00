#include <thread>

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

// The kits are installed in the constructor for the tests that use a part without starting the
// logger, and again in Start, which some tests call a second time after a restart.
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

  // Batches may arrive in another order than they were logged, newest first for a backlog, so the
  // names are sorted. Duplicates are kept: an event delivered twice would make a comparison with
  // the full list fail.
  std::vector<std::string> CustomEventsReceived() const {
    std::vector<std::string> names;
    for (const auto& upload : uploads) {
      const auto batch = data::UnPackBatch(upload.batch.data());
      for (const auto& event : batch->custom_events) names.push_back(event->name);
    }
    std::ranges::sort(names);
    return names;
  }

  // Lays out the preferences by hand: version in bytes 0 and 1, sixteen GUID bytes with the values
  // 1 to 16 from offset 2, current index at 18, oldest at 26 and schema at 34, 38 bytes in all. A
  // smaller size cuts the end off, so 34 leaves out the schema, and 40 adds two zero bytes behind
  // it.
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

  // The batch holds nothing but its index. It is gzipped and put where the schema's files are
  // looked for, so the logger takes it for one left by an earlier run.
  void WriteBatch(uint64_t index, uint32_t schema = kCurrentSchema) {
    flatbuffers::FlatBufferBuilder out;
    out.Finish(data::CreateBatch(out, 0, 0, 0, index));
    WriteFile(FileHelper().GetBinaryFilePath(index, schema), Gzip({out.GetBufferPointer(), out.GetSize()}));
  }

  standin::SimulatedKits kits;
  standin::StandIn server{host};
  // A reference into the server's shared collector, so uploads that arrive later show here; it
  // needs the server declared above it.
  std::deque<standin::Collector::Upload>& uploads = server.Shared<standin::Collector>().uploads;
  Ref<IEventLogger> logger;
};

TEST_F(Analytics, TheCollectorReadsBackWhatWasLogged) {
  Start();
  auto& pool = Scenes().Project().Resolve<IParameterListPool>();
  ParameterList parameters = pool.GetItem();
  // The number given with the name wins over the text set afterwards: the collector gets a long of
  // 3 and no string.
  parameters.emplace_back("count", 3).StringValue = "ignored";
  parameters.emplace_back("ratio").FloatValue = 0.5f;
  parameters.emplace_back("flag").BoolValue = true;
  parameters.emplace_back("nothing");
  logger->CustomEvent("gift", true, parameters);
  pool.FreeItem(std::move(parameters));
  // Two displays that differ in their parameters: none passed here, an empty list from the pool
  // below. The first must arrive without the field, the second with a list of size 0.
  logger->InterstitialDisplay("lobby");
  logger->BannerDisplay(pool.GetItem());
  // This purchase is not written and the next one is, so a single in-app event arrives. Its price
  // goes out in micros: 1.99 times 1,000,000 is 1,990,000.
  logger->InAppPurchase(false, 5, "EUR", 1, "test", "t0", true);
  logger->InAppPurchase(true, 1.99, "EUR", 1, "chips", "t1", true);
  logger->SetStockCoins(700);
  // Setting the same amount again is no change. With the login service removed below, which is
  // told as an empty name, the batch lists two changes and not three.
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

  // The second batch comes without any further call: a heartbeat fills it, and the stock of coins
  // returns as a plain property because its change has already been told.
  RunFor(35s);
  ASSERT_EQ(uploads.size(), 2u);
  const auto& next = *data::GetBatch(uploads[1].batch.data());
  EXPECT_EQ(next.user_activities()->size(), 1u);
  EXPECT_EQ(next.user_properties()->Get(0)->stock_coins()->value(), 700);
}

TEST_F(Analytics, FileNamesHoldTheLastEightDigitsOfTheIndexInTheSchemasFolder) {
  const FileHelper files;
  EXPECT_EQ(files.GetRootPathForSchema(10000), files.RootPath);
  EXPECT_EQ(files.GetRootPathForSchema(20000), files.RootPath / "20000");
  EXPECT_EQ(files.GetBinaryFilePath(42, 20100), files.RootPath / "20100" / "ia_batch_00000042.bin");
  // The name keeps the index modulo 100,000,000: 123456789 gives 23456789, while 42 is padded to
  // 00000042. Schema 10000 uses the root itself; 20000 and 20100 have folders named after them.
  EXPECT_EQ(files.GetBinaryFilePath(123456789, 10000), files.RootPath / "ia_batch_23456789.bin");
  EXPECT_EQ(files.GetBinaryFilePath(0, 10000), files.RootPath / "ia_batch_00000000.bin");
}

TEST_F(Analytics, ASchemasFolderThatCannotBeMadeIsLoggedAtOnce) {
  const FileHelper files;
  // A plain file with the folder's name blocks its creation. Once it is gone the same helper
  // succeeds, so the failure is not remembered.
  WriteFile(files.GetRootPathForSchema(kCurrentSchema), Bytes{1});
  files.EnsureFolderForVersion(kCurrentSchema);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Exception: [Quillo] - cannot create root folder: ")));
  RemoveFile(files.GetRootPathForSchema(kCurrentSchema));
  files.EnsureFolderForVersion(kCurrentSchema);
  EXPECT_TRUE(std::filesystem::is_directory(files.GetRootPathForSchema(kCurrentSchema)));
}

TEST_F(Analytics, EventsSurviveAFailedUploadAPauseAndARestart) {
  // The server answers uploads with a 500 until the clear below, so what the collector holds at
  // the end must have waited on disk.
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
  // The restart keeps the home folder, so the new logger finds the batches that the failed uploads
  // left there. Four names without a repeat show that nothing was lost at the pause and nothing
  // was delivered twice.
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
  // Counts the frames after which the next work falls due in less than one frame. A loop that
  // asked for work at every frame would bring the count to 300; the bound of 15 leaves room for
  // the loops' regular steps.
  for (int frame = 0; frame < 300; ++frame) {
    Frames(1);
    framesWithWorkDue += Application::Current().NextWork() - UnscaledTime() < VirtualHost::kFrame;
  }
  EXPECT_LE(framesWithWorkDue, 15);

  const auto savedCurrentBatch = [&] {
    uint64_t index = 0;
    // The current batch index sits at offset 18 of the preferences. The bytes read live until the
    // end of the statement, so the pointer into them holds during the copy.
    std::memcpy(&index, &ReadFile(home.Path() / "ia_prefs.dat")[18], sizeof index);
    return index;
  };
  const uint64_t before = savedCurrentBatch();
  logger->CustomEvent("last in its batch", false, ParameterList{{"filler", std::string(4000, 'x')}});
  ASSERT_TRUE(RunUntil([&] { return kits.monitoring->breadcrumbs.back().starts_with("[Q] Size limit"); }));
  // Two frames are all that the save gets after the batch closes, so the new index must reach the
  // disk almost at once. Closing moves it on by one.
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

TEST_F(Analytics, WithoutACollectorTheBatchesCloseOnTheSaveLoopsTimeAndMayBeFilledFromAnyThread) {
  Start(false);
  const auto savedCurrentBatch = [&] {
    uint64_t index = 0;
    std::memcpy(&index, &ReadFile(home.Path() / "ia_prefs.dat")[18], sizeof index);
    return index;
  };
  RunFor(100ms);
  const uint64_t first = savedCurrentBatch();
  // The first heartbeat's batch closes at the fifth step (2.5 s). The quiet steps count: the sixth (3 s) ends an
  // empty batch's time, and the eighth (4 s) ends the one that the event opens, not the first step after it.
  RunFor(3100ms);
  std::thread([&] { logger->CustomEvent("from a worker", false); }).join();
  // This brings the time since the start to 0.1 + 3.1 + 0.65 = 3.85 s, short of the eighth step at
  // 4 s, so the worker's event is still in the open batch. The next 0.45 s pass that step, and the
  // index moves on.
  RunFor(650ms);
  EXPECT_EQ(savedCurrentBatch(), first + 1);
  RunFor(450ms);
  EXPECT_EQ(savedCurrentBatch(), first + 2);
  const auto files = FileHelper().ListBatchFiles(kCurrentSchema);
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[1].number, first + 1);
  const auto bytes = Gunzip(ReadFile(files[1].path));
  ASSERT_TRUE(bytes);
  const auto batch = data::UnPackBatch(bytes->data());
  ASSERT_EQ(batch->custom_events.size(), 1u);
  EXPECT_EQ(batch->custom_events[0]->name, "from a worker");
}

// The quiet steps that pass while the save loop sleeps on an empty batch count even when a pause ends the loop asleep:
// the schedule of new batches, which a restart keeps, is where the steps had brought it.
TEST_F(Analytics, APauseInAQuietSpellKeepsTheBatchesSchedule) {
  Start(false);
  const auto savedCurrentBatch = [&] {
    uint64_t index = 0;
    std::memcpy(&index, &ReadFile(home.Path() / "ia_prefs.dat")[18], sizeof index);
    return index;
  };
  RunFor(100ms);
  const uint64_t first = savedCurrentBatch();
  // The first batch closes at the fifth step (2.5 s); the quiet sixth and eighth steps put the next close at the
  // eleventh.
  RunFor(4200ms);
  EXPECT_EQ(savedCurrentBatch(), first + 1);
  // The pause comes at 4.3 s, when the loop is asleep on an empty batch and eight steps have gone
  // by. What those steps did to the schedule must be kept at this moment, as the loop that starts
  // after the pause counts anew.
  application->SetPaused(true);
  RunFor(1s);
  application->SetPaused(false);
  logger->CustomEvent("after the pause", false);
  // The loop counts from 1 again: the eleventh step is 5.5 s after the pause.
  RunFor(5300ms);
  // At 5.3 s after the pause ten steps have gone by and the batch must still be open; at 5.7 s the
  // eleventh has closed it.
  EXPECT_EQ(savedCurrentBatch(), first + 1);
  RunFor(400ms);
  EXPECT_EQ(savedCurrentBatch(), first + 2);
}

TEST_F(Analytics, ABacklogGoesNewestFirstAndItsOldestAreGivenUp) {
  // The older clients wrote the older schemas: the search goes on from the folder of the newest file given up.
  WritePreferences(1, 1105, 100, 0, 34);
  // Closing batch 1105 leaves 1,000 indexes to keep, 106 to 1105, so 104 and 105 are deleted
  // unsent. The preferences above are in version 1 and end at byte 34, so they name no schema.
  WriteBatch(104, 10000);
  WriteBatch(105, 20000);
  WriteBatch(500, 20000);
  WriteBatch(900);
  Start();
  // The name alone is 4,000 bytes, which takes the batch over its size limit, and it closes as
  // 1105 without waiting for its time.
  logger->CustomEvent(std::string(4000, 'x'), true);
  RunFor(15s);

  std::vector<std::string> order;
  for (const auto& upload : uploads) {
    // Keeps the batch number from the query, "b=1105" out of "b=1105&h=...", and puts the schema
    // version beside it. Files of schema 20000 go out as 2.0.0, those of 20100 as 2.1.0.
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
  // Heartbeats may add newer files, so the list is not compared whole: 900 and 1105 must be there
  // and nothing below 900 may remain.
  EXPECT_THAT(waiting, testing::AllOf(testing::IsSupersetOf<uint64_t>({900, 1105}), Each(testing::Ge(900u))));
  EXPECT_THAT(kits.monitoring->breadcrumbs, testing::IsSupersetOf({"[Q] - Deleted 104", "[Q] - Deleted 105"}));
  uint64_t oldest = 0;
  // The oldest index, at offset 26, moves past the files given up: 105 + 1 = 106.
  std::memcpy(&oldest, &ReadFile(home.Path() / "ia_prefs.dat")[26], sizeof oldest);
  EXPECT_EQ(oldest, 106u);
}

/// Knows no device: asking for one throws.
struct MonitoringWithoutDevice final : sdk::IMonitoring {
  void Start(bool) override {}
  void EndAppStartup(const sdk::MonitoringProperties&) override {}
  void StartMoment(const std::string&, const std::string&, bool, const sdk::MonitoringProperties&) override {}
  void EndMoment(const std::string&, const std::string&, const sdk::MonitoringProperties&) override {}
  void LogBreadcrumb(const std::string&) override {}
  void LogErrorMessage(const std::string&) override {}
  void LogNetworkRequest(const sdk::MonitoredRequest&) override {}
  void SetUserAsPayer() override {}
  // The throw strikes during an upload, which asks for the device; the other calls do nothing so
  // that the rest of the client runs on.
  std::string DeviceId() override { throw std::runtime_error("no device"); }
};

TEST_F(Analytics, AFolderThatCannotBeListedOrAnUploadThatThrowsLeavesTheFilesWaiting) {
  WritePreferences(2, 9, 3, kCurrentSchema);
  for (const uint64_t index : {4, 6}) WriteBatch(index);
  const auto folder = FileHelper().GetRootPathForSchema(kCurrentSchema);
  // The planted batches are set aside under another name and a plain file takes the folder's
  // place, so listing fails while the batches stay whole for later.
  std::filesystem::rename(folder, home.Path() / "aside");
  WriteTextFile(folder, "in the folder's way");
  const auto savedOldest = [&] {
    uint64_t oldest = 0;
    std::memcpy(&oldest, &ReadFile(home.Path() / "ia_prefs.dat")[26], sizeof oldest);
    return oldest;
  };
  Start();
  RunFor(4s);
  EXPECT_THAT(TakeErrors(), testing::Contains("[Quillo] - GetFilePathToSend, failed"));
  EXPECT_EQ(savedOldest(), 3u) << "an unreadable folder is not an empty one";

  RemoveFile(folder);
  std::filesystem::rename(home.Path() / "aside", folder);
  // With the folder back, the uploads now fail for another reason: the monitoring kit throws. The
  // error is logged, and files 4 and 6 stay for the next attempt.
  sdk::Kits::Current().Use<sdk::IMonitoring>(std::make_shared<MonitoringWithoutDevice>());
  RunFor(4s);
  EXPECT_THAT(TakeErrors(), testing::Contains("[Quillo] - Upload - Failed"));
  const auto sent = [&] {
    std::vector<std::string> queries;
    for (const auto& upload : uploads) queries.push_back(upload.query);
    return queries;
  };
  // The one upload so far has the mark f=1 of a batch sent straight from memory. The planted files
  // have not gone out.
  EXPECT_THAT(sent(), testing::ElementsAre(testing::EndsWith("&f=1"))) << "the batch that could not be written";

  kits.Install();
  RunFor(15s);
  EXPECT_THAT(sent(), testing::IsSupersetOf({testing::StartsWith("b=4&"), testing::StartsWith("b=6&")}));
}

TEST_F(Analytics, ABatchCutShortOnDiskIsDroppedAndTheOthersGo) {
  WritePreferences(2, 12, 10, kCurrentSchema);
  for (const uint64_t index : {10, 11}) WriteBatch(index);
  const auto cut = FileHelper().GetBinaryFilePath(10, kCurrentSchema);
  Bytes whole = ReadFile(cut);
  // A gzip stream ends in an eight-byte trailer; three bytes less leave it incomplete, so the file
  // cannot be unpacked in full. It is deleted unsent and does not hold up batch 11.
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
  // A repeat of the value already held is no change. Of the seven calls from the first user id to
  // the coins, this one and the second empty login service add nothing, which leaves five changes.
  manager.AddUserId("u1");
  manager.AddAdid("ad");
  manager.AddLoginService("facebook");
  manager.AddLoginService("");
  manager.AddLoginService("");
  // This amount needs more than 32 bits, so a value narrowed on its way would not come back the
  // same.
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
  // The five changes come from four kinds. The next batch starts with the last value of each, so
  // the login service at place 2 is the empty one and not "facebook".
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
  // The names alone take 400 times 100 = 40,000 bytes, well over the 20,480 that the writer starts
  // with, so it has to grow.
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
  // FlatBuffers cannot build a string, vector or table inside another table that is still open, so
  // all of them are made before StartBatch and added by their offsets.
  const std::vector events{data::Events::CreateCustomEvent(out, out.CreateString("first")),
                           data::Events::CreateCustomEvent(out, out.CreateString("second"))};
  const auto vector = Batch::CreateCustomEventsVector(out, events);
  const auto none = Batch::CreateUserPropertiesVector(out, {});
  const auto start = Batch::StartBatch(out);
  // Zero is the default of the index, so this call writes nothing; the save time below is off its
  // default and takes its slot. The application id is added last and still lands in its own slot,
  // since the order of the calls does not decide the place.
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
    // Generated tables derive privately from flatbuffers::Table, hence the cast. CheckField asks
    // whether the slot is in the bytes, which the accessor of a number cannot tell: it gives the
    // default both for a field left out and for one written with that value.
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
  // After the clear the buffer is used again, so the table read above must not be touched from
  // here on. The string is made before the table is begun, as it must be.
  const Batch::Fields fields{.ApplicationVersion = out.CreateString("2.1"), .BatchIndex = 12};
  out.Finish(Batch::CreateBatch(out, fields));
  const data::Batch& packed = *data::GetBatch(out.GetBufferPointer());
  EXPECT_EQ(std::tuple(packed.application_version()->str(), packed.batch_index(), packed.application_id()),
            std::tuple("2.1", 12u, nullptr));
  EXPECT_FALSE(holds(packed, data::Batch::VT_SAVE_TS));
}

// Each kind of event and each type of property, every field off its default, is written where the collection service
// reads it, with the kinds that this client never fills.
TEST_F(Analytics, ABatchOfEveryKindAndEveryPropertyIsWrittenWhole) {
  using UP = UserPropertyType;
  const EventParameters one{{.Name = "p", .Type = ValueType::LongType, .ValueLong = 9}};
  // Fills just the value object that belongs to the type and leaves the others unset, so the check
  // after reading can tell a value that went to the wrong slot.
  const auto property = [](UP type) {
    UserPropertyT made{.Type = type};
    switch (type) {
      case UP::Custom:
        made.CustomUserProperty = {.Key = "k",
                                   .Type = ValueType::DoubleType,
                                   .ValueString = "s",
                                   .ValueDouble = 0.5,
                                   .ValueLong = 6,
                                   .ValueByte = 7};
        break;
      case UP::UserId: made.UserIdUserProperty = {"user"}; break;
      case UP::AdId: made.AdidUserProperty = {"adid"}; break;
      case UP::GameLanguage: made.GameLanguage = {"fr"}; break;
      case UP::Experiment: made.Experiment = {"b"}; break;
      case UP::DifficultyMax: made.DifficultyMax = {4}; break;
      case UP::TrackingStatus: made.TrackingStatus = {AttResponseType::restricted}; break;
      case UP::LoginService: made.LoginService = {"facebook"}; break;
      case UP::StockCoins: made.StockCoins = {int64_t{1} << 40}; break;
      case UP::StopPub: made.StopPub = {StopPubType::Gift}; break;
      case UP::Gdpr: made.Gdpr = {GdprAcceptedType::Close}; break;
    }
    return made;
  };
  // Within an event the numbers differ from one another, so two numeric fields swapped on the way
  // would show. Most of the events are filled by position: a field inserted into one of these
  // types shifts the values behind it.
  BatchT batch{
      .ApplicationId = "zedivi",
      .ApplicationVersion = "2.1",
      .DevicePseudoId = "pseudo",
      .BatchIndex = 12,
      .UserPropertyChanged = {{.UserProperty = property(UP::Gdpr), .Ts = 50}},
      .CustomEvents = {{.Name = "first",
                        .Parameters = {{.Name = "s", .ValueString = "t"},
                                       {.Name = "d", .Type = ValueType::DoubleType, .ValueDouble = 1.5},
                                       {.Name = "l", .Type = ValueType::LongType, .ValueLong = -3},
                                       {.Name = "b", .Type = ValueType::ByteValue, .ValueByte = 1}},
                        .RealActivity = true,
                        .Ts = 1},
                       {.Name = "second", .Ts = 2}},
      .AdvertisementDisplays = {{AdType::rewardedvideo, "video", one, true, 3}},
      .AdvertisementRevenues = {{"unit", "format", "creative", "network", "place", "placement", 0.25, "exact", one,
                                 true, 4}},
      .AdvertisementOpportunityMissed = {{AdType::native_ads, "missed", one, true, 5}},
      .WaterfallInfos = {{"unit", AdType::banner, 60, 7, "fall", one, true, 8}},
      .AttResponses = {{AttResponseType::not_determined, false, 9}},
      .GameStarteds = {{"level", 10, "grid", one, false, 11}},
      .GameEndeds = {{"level", 12, 13, "grid", one, false, 14}},
      .UserPlays = {{"level", 15, "grid", "move", "action", one, false, 16}},
      .GridGenerateds = {{"level", 17, "grid", true, true, 18, 19, 0.5, 1.5, 2.5, 3.5, 4.5, 20, 21, one, true, 22}},
      .AchievementUnlocks = {{"level", 23, "grid", "grade", one, false, 24}},
      .VirtualCurrencies = {{"reason", "gold", "object", 25, 26, "grid", 27, one, true, 28}},
      .InApps = {{990000, "EUR", "t1", 2, "chips", true, true, 29}},
      .Logins = {{"facebook", one, false, 30}},
      .LoadGames = {{31, one, true, 32}},
      .FramePaces = {{33, 34, 35, 36, 37, 38.5, one, true, 39}},
      .LowMemoryWarnings = {{one, true, 40}},
      .UserActivities = {{false, 41}},
      .CollectionUnits = {{"type", 42, "reason", 43, "rare", "theme", "object", 44, 45, 46, one, true, 47}},
      .CollectionTransitions = {{"object", one, true, 48}},
      .SoftCurrencies = {{49, "coins", 50, one, true, 51}},
      .CreationTs = 60,
      .SaveTs = 61,
      .DeviceInfo = DeviceInfoT{"phone", "os", "IOS", "store", 2048, "embrace"},
      .DeviceStatus = DeviceStatusT{1 << 20, true, true, NetworkReachability::ReachableViaLocalAreaNetwork, 5, 6}};
  auto& properties = batch.UserProperties.emplace();
  // Walks the types by number from 0 to Gdpr, eleven in all, which relies on Gdpr being the last
  // and on no gap between them.
  for (int type = 0; type <= static_cast<int>(UP::Gdpr); ++type) properties.push_back(property(UP(type)));

  const auto bytes = BatchWriter().Pack(batch);
  flatbuffers::Verifier verifier(bytes.data(), bytes.size());
  // UnPackBatch follows the offsets without checking them, so the verifier has to pass first; a
  // failure ends the test here.
  ASSERT_TRUE(data::VerifyBatchBuffer(verifier));
  const auto read = data::UnPackBatch(bytes.data());
  namespace ev = data::Events;
  using data::AttResponseType;
  using data::ValueType;
  using ev::AdType;
  // The one parameter that every other kind holds.
  const auto onlyP = [](const std::vector<std::unique_ptr<ev::EventParameterT>>& parameters) {
    return parameters.size() == 1 && parameters[0]->name == "p" && parameters[0]->type == ValueType::LongType &&
           parameters[0]->value_long == 9;
  };

  EXPECT_EQ(std::tuple(read->application_id, read->application_version, read->device_pseudo_id, read->batch_index,
                       read->creation_ts, read->save_ts),
            std::tuple("zedivi", "2.1", "pseudo", 12u, 60, 61));
  const auto& info = *read->device_info;
  EXPECT_EQ(std::tuple(info.device_code, info.os, info.platform, info.store, info.memory_size, info.embrace_id),
            std::tuple("phone", "os", "IOS", "store", 2048, "embrace"));
  const auto& status = *read->device_status;
  EXPECT_EQ(std::tuple(status.device_available_bytes, status.device_available_bytes_known, status.disk_error_reported,
                       status.network_reachability, status.last_unsent_batch_index, status.current_batch_index),
            std::tuple(1u << 20, true, true, data::NetworkReachability::ReachableViaLocalAreaNetwork, 5u, 6u));

  ASSERT_EQ(read->user_properties.size(), 11u);
  for (size_t type = 0; type < 11; ++type) {
    const auto& held = *read->user_properties[type];
    SCOPED_TRACE(type);
    EXPECT_EQ(held.type, props::UserPropertyType(type));
    // The one value object of its type, and no other.
    const std::vector<bool> present{!!held.custom_user_property,
                                    !!held.user_id_user_property,
                                    !!held.adid_user_property,
                                    !!held.game_language,
                                    !!held.experiment,
                                    !!held.difficulty_max,
                                    !!held.tracking_status,
                                    !!held.login_service,
                                    !!held.stock_coins,
                                    !!held.stop_pub,
                                    !!held.gdpr};
    // One value object is set, and it is the one at the type's own number. The list above must
    // therefore follow the order of the types.
    EXPECT_EQ(std::ranges::count(present, true), 1);
    EXPECT_TRUE(present[type]);
  }
  const auto& p = read->user_properties;
  const auto& custom = *p[0]->custom_user_property;
  EXPECT_EQ(std::tuple(custom.key, custom.type, custom.value_string, custom.value_double, custom.value_long,
                       custom.value_byte),
            std::tuple("k", ValueType::DoubleType, "s", 0.5, 6, 7));
  EXPECT_EQ(std::tuple(p[1]->user_id_user_property->value, p[2]->adid_user_property->value, p[3]->game_language->value,
                       p[4]->experiment->value, p[5]->difficulty_max->value, p[6]->tracking_status->value,
                       p[7]->login_service->value, p[8]->stock_coins->value, p[9]->stop_pub->value, p[10]->gdpr->value),
            std::tuple("user", "adid", "fr", "b", 4, AttResponseType::restricted, "facebook", int64_t{1} << 40,
                       props::StopPubType::Gift, data::GdprAcceptedType::Close));
  ASSERT_EQ(read->user_property_changed.size(), 1u);
  EXPECT_EQ(read->user_property_changed[0]->ts, 50);
  EXPECT_EQ(read->user_property_changed[0]->user_property->gdpr->value, data::GdprAcceptedType::Close);

  ASSERT_EQ(read->custom_events.size(), 2u);
  const auto& custom0 = *read->custom_events[0];
  EXPECT_EQ(std::tuple(custom0.name, custom0.real_activity, custom0.ts, read->custom_events[1]->name),
            std::tuple("first", true, 1, "second"));
  std::vector<std::tuple<std::string, ValueType, std::string, double, int64_t, uint8_t>> parameters;
  for (const auto& e : custom0.parameters) {
    parameters.emplace_back(e->name, e->type, e->value_string, e->value_double, e->value_long, e->value_byte);
  }
  // A value left unset reads back as 0 or as empty text, since the unpacked parameter has no null
  // for them. The first parameter was given no type and comes back as StringType, the default.
  EXPECT_THAT(parameters, ElementsAre(std::tuple("s", ValueType::StringType, "t", 0.0, 0, 0),
                                      std::tuple("d", ValueType::DoubleType, "", 1.5, 0, 0),
                                      std::tuple("l", ValueType::LongType, "", 0.0, -3, 0),
                                      std::tuple("b", ValueType::ByteValue, "", 0.0, 0, 1)));

  // Each other kind: its one event, field for field, in slot order.
  ASSERT_EQ(read->advertisement_displays.size(), 1u);
  const auto& display = *read->advertisement_displays[0];
  EXPECT_EQ(std::tuple(display.ad_type, display.location, onlyP(display.parameters), display.real_activity, display.ts),
            std::tuple(AdType::rewardedvideo, "video", true, true, 3));
  ASSERT_EQ(read->advertisement_revenues.size(), 1u);
  const auto& revenue = *read->advertisement_revenues[0];
  EXPECT_EQ(std::tuple(revenue.adunit_id, revenue.adunit_format, revenue.creative_id, revenue.network_name,
                       revenue.network_placement, revenue.placement, revenue.publisher_revenue, revenue.precision,
                       onlyP(revenue.parameters), revenue.real_activity, revenue.ts),
            std::tuple("unit", "format", "creative", "network", "place", "placement", 0.25, "exact", true, true, 4));
  ASSERT_EQ(read->advertisement_opportunity_missed.size(), 1u);
  const auto& missed = *read->advertisement_opportunity_missed[0];
  EXPECT_EQ(std::tuple(missed.ad_type, missed.location, onlyP(missed.parameters), missed.real_activity, missed.ts),
            std::tuple(AdType::native_ads, "missed", true, true, 5));
  ASSERT_EQ(read->waterfall_infos.size(), 1u);
  const auto& fall = *read->waterfall_infos[0];
  EXPECT_EQ(std::tuple(fall.adunit_id, fall.ad_type, fall.latency, fall.len, fall.name, onlyP(fall.parameters),
                       fall.real_activity, fall.ts),
            std::tuple("unit", AdType::banner, 60, 7, "fall", true, true, 8));
  ASSERT_EQ(read->att_responses.size(), 1u);
  const auto& att = *read->att_responses[0];
  EXPECT_EQ(std::tuple(att.response, att.real_activity, att.ts), std::tuple(AttResponseType::not_determined, false, 9));
  ASSERT_EQ(read->game_starteds.size(), 1u);
  const auto& started = *read->game_starteds[0];
  EXPECT_EQ(std::tuple(started.level_id, started.level_index, started.lattice_type, onlyP(started.parameters),
                       started.real_activity, started.ts),
            std::tuple("level", 10, "grid", true, false, 11));
  ASSERT_EQ(read->game_endeds.size(), 1u);
  const auto& ended = *read->game_endeds[0];
  EXPECT_EQ(std::tuple(ended.level_id, ended.level_index, ended.score, ended.lattice_type, onlyP(ended.parameters),
                       ended.real_activity, ended.ts),
            std::tuple("level", 12, 13, "grid", true, false, 14));
  ASSERT_EQ(read->user_plays.size(), 1u);
  const auto& play = *read->user_plays[0];
  EXPECT_EQ(std::tuple(play.level_id, play.level_index, play.lattice_type, play.move_status, play.action_data,
                       onlyP(play.parameters), play.real_activity, play.ts),
            std::tuple("level", 15, "grid", "move", "action", true, false, 16));
  ASSERT_EQ(read->grid_generateds.size(), 1u);
  const auto& grid = *read->grid_generateds[0];
  // The table stores these means, deviations and the ratio as 32-bit floats. The values from 0.5
  // to 4.5 in steps of one have exact binary forms, so comparing them for equality works.
  EXPECT_EQ(std::tuple(grid.level_id, grid.level_index, grid.lattice_type, grid.shuffled, grid.loaded_from_save,
                       grid.grid_width, grid.grid_height, grid.column_std, grid.letter_count_std, grid.column_mean,
                       grid.letter_count_mean, grid.game_zone_ratio, grid.coin_balance_at_generation, grid.seed,
                       onlyP(grid.parameters), grid.real_activity, grid.ts),
            std::tuple("level", 17, "grid", true, true, 18, 19, 0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 20, 21, true, true, 22));
  ASSERT_EQ(read->achievement_unlocks.size(), 1u);
  const auto& unlock = *read->achievement_unlocks[0];
  EXPECT_EQ(std::tuple(unlock.level_id, unlock.level_index, unlock.lattice_type, unlock.grade_name,
                       onlyP(unlock.parameters), unlock.real_activity, unlock.ts),
            std::tuple("level", 23, "grid", "grade", true, false, 24));
  ASSERT_EQ(read->virtual_currencies.size(), 1u);
  const auto& currency = *read->virtual_currencies[0];
  EXPECT_EQ(std::tuple(currency.reason, currency.currency, currency.object_id, currency.amount, currency.total_amount,
                       currency.lattice_type, currency.level_index, onlyP(currency.parameters), currency.real_activity,
                       currency.ts),
            std::tuple("reason", "gold", "object", 25, 26, "grid", 27, true, true, 28));
  ASSERT_EQ(read->in_apps.size(), 1u);
  const auto& inApp = *read->in_apps[0];
  // Purchases have no parameter list, and neither have tracking responses and user activities, so
  // these tuples go without onlyP.
  EXPECT_EQ(std::tuple(inApp.localized_price_amount_micros, inApp.iso_currency_code, inApp.transaction_id,
                       inApp.quantity, inApp.product_id, inApp.validated, inApp.real_activity, inApp.ts),
            std::tuple(990000, "EUR", "t1", 2, "chips", true, true, 29));
  ASSERT_EQ(read->logins.size(), 1u);
  const auto& login = *read->logins[0];
  EXPECT_EQ(std::tuple(login.service, onlyP(login.parameters), login.real_activity, login.ts),
            std::tuple("facebook", true, false, 30));
  ASSERT_EQ(read->load_games.size(), 1u);
  const auto& load = *read->load_games[0];
  EXPECT_EQ(std::tuple(load.duration, onlyP(load.parameters), load.real_activity, load.ts),
            std::tuple(31, true, true, 32));
  ASSERT_EQ(read->frame_paces.size(), 1u);
  const auto& pace = *read->frame_paces[0];
  EXPECT_EQ(std::tuple(pace.bin1, pace.bin2, pace.bin3, pace.bin4, pace.bin5, pace.max, onlyP(pace.parameters),
                       pace.real_activity, pace.ts),
            std::tuple(33, 34, 35, 36, 37, 38.5f, true, true, 39));
  ASSERT_EQ(read->low_memory_warnings.size(), 1u);
  const auto& memory = *read->low_memory_warnings[0];
  EXPECT_EQ(std::tuple(onlyP(memory.parameters), memory.real_activity, memory.ts), std::tuple(true, true, 40));
  ASSERT_EQ(read->user_activities.size(), 1u);
  EXPECT_EQ(std::tuple(read->user_activities[0]->real_activity, read->user_activities[0]->ts), std::tuple(false, 41));
  ASSERT_EQ(read->collection_units.size(), 1u);
  const auto& unit = *read->collection_units[0];
  EXPECT_EQ(std::tuple(unit.type, unit.amount, unit.reason, unit.reason_amount, unit.rarity, unit.theme, unit.object_id,
                       unit.theme_count, unit.total_items, unit.unlocked_items, onlyP(unit.parameters),
                       unit.real_activity, unit.ts),
            std::tuple("type", 42, "reason", 43, "rare", "theme", "object", 44, 45, 46, true, true, 47));
  ASSERT_EQ(read->collection_transitions.size(), 1u);
  const auto& transition = *read->collection_transitions[0];
  EXPECT_EQ(std::tuple(transition.object_id, onlyP(transition.parameters), transition.real_activity, transition.ts),
            std::tuple("object", true, true, 48));
  ASSERT_EQ(read->soft_currencies.size(), 1u);
  const auto& soft = *read->soft_currencies[0];
  EXPECT_EQ(std::tuple(soft.amount, soft.currency, soft.max_gauge, onlyP(soft.parameters), soft.real_activity, soft.ts),
            std::tuple(49, "coins", 50, true, true, 51));
}

// A list or text made but empty is written as a vector or string of no element; a null one leaves its field out.
TEST_F(Analytics, AnEmptyListIsWrittenAndANullOneIsNot) {
  for (const bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "empty" : "null");
    BatchT batch;
    // emplace turns a null list into one that exists with no element; in the other pass the list
    // stays null. The parameter is generic because the lists differ in their element types.
    const auto make = [&](auto& list) {
      if (empty) list.emplace();
    };
    make(batch.UserProperties);
    make(batch.UserPropertyChanged);
    ForEachEventList(batch, make);
    AdvertisementDisplayEventT display;
    make(display.Parameters);
    if (empty) display.Location = "";
    // Replaces the list that the walk above may have made: one display is needed to look at the
    // fields inside an event.
    batch.AdvertisementDisplays = {display};
    UserPropertyT property{.Type = UserPropertyType::LoginService, .LoginService = LoginServicePropertyT{}};
    if (empty) property.LoginService->Value = "";
    batch.UserPropertyChanged.emplace().push_back({.UserProperty = property});
    const auto bytes = BatchWriter().Pack(batch);

    const data::Batch& read = *data::GetBatch(bytes.data());
    const auto& table = reinterpret_cast<const flatbuffers::Table&>(read);
    // The slots between the two bounds are read as vectors of tables, and vtable offsets advance
    // by two bytes per field, hence the step of 2. The two lists filled above hold an element each
    // and are skipped.
    for (flatbuffers::voffset_t slot = data::Batch::VT_USER_PROPERTIES; slot <= data::Batch::VT_SOFT_CURRENCIES;
         slot += 2) {
      SCOPED_TRACE(slot);
      if (slot == data::Batch::VT_ADVERTISEMENT_DISPLAYS || slot == data::Batch::VT_USER_PROPERTY_CHANGED) continue;
      const auto* vector = table.GetPointer<const flatbuffers::Vector<flatbuffers::uoffset_t>*>(slot);
      EXPECT_EQ(vector != nullptr, empty);
      if (vector) EXPECT_EQ(vector->size(), 0u);
    }
    const auto& written = *read.advertisement_displays()->Get(0);
    EXPECT_EQ(written.parameters() != nullptr, empty);
    EXPECT_EQ(written.location() != nullptr, empty);
    if (written.parameters()) EXPECT_EQ(written.parameters()->size(), 0u);
    if (written.location()) EXPECT_EQ(written.location()->size(), 0u);
    const auto* value = read.user_property_changed()->Get(0)->user_property()->login_service()->value();
    EXPECT_EQ(value != nullptr, empty);
    EXPECT_FALSE(read.device_info() || read.device_status());
  }
}

// An object starts at its table's defaults: a user's action in seven kinds, none in the others. A default is left out
// of the bytes, and reads back as itself.
TEST_F(Analytics, EachKindStartsWithItsTablesRealActivity) {
  BatchT batch;
  std::vector<bool> started;
  // The walk must visit the lists in the order of the reads further down, or the two results could
  // not be compared with the same defaults.
  ForEachEventList(batch, [&](auto& list) { started.push_back(list.emplace().emplace_back().RealActivity); });
  // The seven that start true are tracking responses, game starts, game ends, plays, achievement
  // unlocks, logins and user activities.
  const std::vector<bool> defaults{false, false, false, false, false, true,  true, true,  true,  false, true,
                                   false, false, true,  false, false, false, true, false, false, false};
  EXPECT_EQ(started, defaults);

  const auto bytes = BatchWriter().Pack(batch);
  const data::Batch& read = *data::GetBatch(bytes.data());
  std::vector<bool> readBack;
  std::vector<bool> written;
  // CheckField tells whether the bytes hold the field. For a true that is the table's default they
  // must not, and the accessor still gives true.
  const auto first = [&](const auto* vector) {
    const auto& event = *vector->Get(0);
    readBack.push_back(event.real_activity());
    written.push_back(reinterpret_cast<const flatbuffers::Table&>(event).CheckField(event.VT_REAL_ACTIVITY));
  };
  first(read.custom_events());
  first(read.advertisement_displays());
  first(read.advertisement_revenues());
  first(read.advertisement_opportunity_missed());
  first(read.waterfall_infos());
  first(read.att_responses());
  first(read.game_starteds());
  first(read.game_endeds());
  first(read.user_plays());
  first(read.grid_generateds());
  first(read.achievement_unlocks());
  first(read.virtual_currencies());
  first(read.in_apps());
  first(read.logins());
  first(read.load_games());
  first(read.frame_paces());
  first(read.low_memory_warnings());
  first(read.user_activities());
  first(read.collection_units());
  first(read.collection_transitions());
  first(read.soft_currencies());
  EXPECT_EQ(readBack, defaults);
  EXPECT_THAT(written, Each(false));
}

// Without a collector it is lost, with nothing posted to an address that is not there.
TEST_F(Analytics, AClosedBatchThatCannotBeWrittenIsSentAtOnceWhereThereIsACollector) {
  WriteTextFile(home.Path() / "20100", "in the folder's way");
  // The pass without a collector goes first: uploads is then still empty, and the one upload
  // expected in the second pass is that pass's own.
  for (const bool collector : {false, true}) {
    SCOPED_TRACE(collector);
    Restart();
    Start(collector);
    logger->CustomEvent("kept", false);
    RunFor(3s);
    ASSERT_EQ(uploads.size(), collector ? 1u : 0u);
    if (collector) EXPECT_THAT(uploads[0].query, testing::EndsWith("&f=1"));
    EXPECT_THAT(std::exchange(kits.monitoring->errors, {}), testing::Contains("[Q] Cannot create folder"));
    // The logger makes sure of its folder as it starts.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[Quillo] - cannot create root folder")));
  }
}

TEST_F(Analytics, PreferencesOfAnUnknownVersionAreReadAsTheDefaults) {
  WritePreferences(3, 7, 3, 20000);
  const Preferences preferences;
  // The numbers in the file, 7, 3 and 20000, are not taken over: the index starts at 1, the oldest
  // at 0, and the schema is the current one.
  EXPECT_EQ(std::tuple(preferences.CurrentBatchIndex(), preferences.OldestBatchIndex(), preferences.LastSchemaKnown()),
            std::tuple(1u, 0u, 20100u));
  EXPECT_THAT(kits.monitoring->breadcrumbs, testing::IsSupersetOf({"[Q] Preferences red 1 0 20100"}));
  EXPECT_THAT(TakeErrors(), ElementsAre("[Quillo] - Preferences - Cannot read preferences version 3"));
}

TEST_F(Analytics, DamagedPreferencesKeepTheGuidAndEveryWaitingBatch) {
  for (const uint64_t index : {5, 7, 8}) WriteBatch(index);
  // The first case is whole, but files 7 and 8 already use its current index and a later one.
  // Sizes 20 and 30 end inside the current and the oldest index. Then come an oldest above the
  // current, an unknown schema and a current index at the 64-bit maximum.
  const std::tuple<uint64_t, uint64_t, uint32_t, size_t> cases[] = {
      {7, 3, 20100, 38},  {7, 3, 20100, 20}, {7, 3, 20100, 30},
      {7, 99, 20100, 38}, {7, 3, 12345, 38}, {~0ull, 3, 20100, 38},
  };
  for (const auto& [current, oldest, schema, size] : cases) {
    WritePreferences(2, current, oldest, schema, size);
    const Preferences preferences;
    // The GUID was written as bytes 1 to 16. Its first group of four bytes and the next two of two
    // are stored low byte first, so 01 02 03 04 reads as 04030201, then 0605 and 0807; the last
    // eight keep their order.
    EXPECT_EQ(preferences.Guid(), "0403020106050807090a0b0c0d0e0f10");
    // One past the highest file, 8 + 1 = 9, so a new batch overwrites none of those waiting. The
    // oldest must not exceed 5, or that file would be passed over.
    EXPECT_EQ(preferences.CurrentBatchIndex(), 9u);
    EXPECT_LE(preferences.OldestBatchIndex(), 5u);
    EXPECT_EQ(preferences.LastSchemaKnown(), 20100u);
  }
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("Read prefs failed")));
}

TEST_F(Analytics, APreferencesFileThatCannotBeWrittenSaysSo) {
  Preferences preferences;
  // A folder in the file's place cannot be opened for writing, whatever the rights of the user who
  // runs the test.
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

TEST_F(Analytics, PreferencesAreWrittenInPlaceAndOnlyAfterAChange) {
  const auto file = home.Path() / "ia_prefs.dat";
  // Two bytes more than the known fields take, as a longer layout would have; they must outlast
  // the write.
  WritePreferences(2, 7, 3, kCurrentSchema, 40);
  Preferences preferences;
  preferences.SetOldestBatchIndex(5);
  ASSERT_TRUE(preferences.Write());
  const Bytes written = ReadFile(file);
  ASSERT_EQ(written.size(), 40u) << "the fields are replaced and the tail stays";
  uint64_t oldest = 0;
  std::memcpy(&oldest, &written[26], sizeof oldest);
  EXPECT_EQ(oldest, 5u);

  // A change and its undoing is still a change.
  preferences.SetOldestBatchIndex(6);
  preferences.SetOldestBatchIndex(5);
  // With the file removed, a write shows by the file's return. The first Write below brings it
  // back; the second has no change to save, returns true and leaves it missing.
  RemoveFile(file);
  ASSERT_TRUE(preferences.Write());
  EXPECT_TRUE(FileExists(file));
  RemoveFile(file);
  EXPECT_TRUE(preferences.Write());
  EXPECT_FALSE(FileExists(file)) << "nothing changed since the last write";

  // A write that the disk refuses once the file is open is no success either.
  std::filesystem::create_symlink("/dev/full", file);
  // On Linux /dev/full opens like a file and answers writes with no space left, so the failure
  // comes after the opening. The change of index is needed: without one Write would return true
  // and not touch the file.
  preferences.SetCurrentBatchIndex(8);
  EXPECT_FALSE(preferences.Write());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[Quillo] - Preferences - Write failed")));
}

// A fixed loop with a rest makes no step while it is idle; once woken it counts the steps that passed as idle ones and
// takes up its rhythm: the asynchronous loop half a second after its last step, the synchronous one at its next tick.
TEST_F(Analytics, AnIdleFixedLoopSleepsUntilWokenThenCountsTheStepsThatPassed) {
  const Seconds start = UnscaledTime();
  const auto since = [&] { return std::lround((UnscaledTime() - start).count() * 1000); };
  bool idle = true;
  std::vector<int> idleSteps;
  std::vector<std::pair<int, long>> steps;
  LoopRest rest(owner, [&] { return idle; }, [&](int count) { idleSteps.push_back(count); });
  TaskHelper::RunLoopTask(
      500ms, owner,
      [&](int count) -> Task<> {
        steps.emplace_back(count, since());
        idle = true;
        co_return;
      },
      &rest);
  RunFor(1200ms);
  EXPECT_TRUE(steps.empty());
  idle = false;
  rest.Wake();
  // Woken at 1.2 s, the loop reports steps 1 and 2, due at 0.5 and 1.0 s, as idle and makes step 3
  // at 1.5 s. That step sets idle again, so the steps due from 2.0 s on are neither made nor
  // reported before the check.
  RunFor(2500ms);
  EXPECT_THAT(idleSteps, ElementsAre(1, 2));
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].first, 3);
  EXPECT_NEAR(steps[0].second, 1500, 20);

  bool dirty = false;
  std::vector<std::pair<int, long>> ticks;
  LoopRest quiet(owner, [&] { return !dirty; });
  const Seconds ticking = UnscaledTime();
  TaskHelper::RunLoopTask(
      10ms, owner,
      [&](int count) {
        ticks.emplace_back(count, std::lround((UnscaledTime() - ticking).count() * 1000));
        dirty = false;
      },
      &quiet);
  RunFor(1234ms);
  EXPECT_TRUE(ticks.empty());
  dirty = true;
  quiet.Wake();
  RunFor(500ms);
  ASSERT_EQ(ticks.size(), 1u);
  // 1,234 ms hold 123 ticks of 10 ms, so the first one made is at least number 124, and its time
  // must agree with its number to within 20 ms.
  EXPECT_GE(ticks[0].first, 124);
  EXPECT_NEAR(ticks[0].second, 10 * ticks[0].first, 20);
}

// The synchronous loop numbers its steps one by one and waits its delay from the end of each: a frame longer than the
// delay makes one step, not all those whose time it passed over.
TEST_F(Analytics, TheSynchronousLoopWaitsItsDelayAfterEachStep) {
  // A wait ends at the first frame past its delay: one frame covers 10 ms, and 25 ms take two. The
  // steps are therefore whole frames apart.
  for (const auto& [delay, frames] : {std::pair{10ms, 1}, std::pair{25ms, 2}}) {
    SCOPED_TRACE(delay.count());
    std::vector<int> counts;
    std::vector<Seconds> times;
    Lifetime loop;
    TaskHelper::RunLoopTask(delay, loop, [&](int count) {
      counts.push_back(count);
      times.push_back(UnscaledTime());
    });
    ASSERT_TRUE(RunUntil([&] { return counts.size() == 5; }));
    EXPECT_THAT(counts, ElementsAre(1, 2, 3, 4, 5));
    for (size_t step = 1; step < times.size(); ++step) {
      EXPECT_NEAR((times[step] - times[step - 1]).count(), (frames * VirtualHost::kFrame).count(), 1e-6) << step;
    }
  }
}

TEST_F(Analytics, TheSendLoopDriftsAndRecoversFromAnErrorAtOnce) {
  using enum TaskRhythmTarget;
  // The loop starts at 3 s, and a wait moves a fifth of the way to the target of the last answer:
  // 3.0 + 0.2 * (5 - 3) = 3.4 for cruising, 3.4 + 0.2 * (0.5 - 3.4) = 2.82 for fast, 2.82 + 0.2 *
  // (30 - 2.82) = 8.256 for the error. Cruising after an error goes straight to 5, and
  // NotApplicable straight to 0.5.
  const std::vector rhythms{CruisingSpeed, Fast, Error, CruisingSpeed, NotApplicable, Fast};
  std::vector<double> waits;
  TaskHelper::RunLoopTask({3000ms, 500ms, 5000ms, 30000ms}, owner, [&, last = 0.0](int) mutable {
    // Measures the time since the step before. last starts at 0, so the first value is a true wait
    // only if the virtual clock stood at 0 when the loop began.
    waits.push_back(UnscaledTime().count() - std::exchange(last, UnscaledTime().count()));
    // The answer given at a step sets the wait after it, so the sixth answer is asked for but its
    // wait is not measured.
    return TaskFromResult(rhythms.at(waits.size() - 1));
  });
  ASSERT_TRUE(RunUntil([&] { return waits.size() == rhythms.size(); }));
  EXPECT_THAT(waits, testing::Pointwise(testing::DoubleNear(0.02), {3.0, 3.4, 2.82, 8.256, 5.0, 0.5}));
}

}  // namespace
}  // namespace zedivi::analytics
